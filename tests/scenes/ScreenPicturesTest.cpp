#include "scenes/ScreenPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/FruitArt.h"
#include "helpers/GameRunFixture.h"
#include "platform/render/ReadyPictures.h"
#include "support/SupportSceneButton.h"

namespace zabo::test {
namespace {

class ScreenPicturesTest : public GameRunTest {
 protected:
  // As the presentation does: every fruit is kept ready before the title.
  ScreenPicturesTest() { FruitArt::KeepReady(); }

  static std::vector<SpritePtr> Ready() {
    std::uint64_t generation = 0;
    return ReadyPictures::All(generation);
  }
  // What the scene shows that was not among `ready`, by name and size.
  std::vector<std::string> NotAmong(const std::vector<SpritePtr>& ready) {
    std::vector<std::string> missing;
    for (const SpritePtr& sprite : ScreenPictures::Shown(engine_))
      if (std::find(ready.begin(), ready.end(), sprite) == ready.end())
        missing.push_back(sprite->Name() + " (" + std::to_string(sprite->Width()) + "x" +
                          std::to_string(sprite->Height()) + ")");
    return missing;
  }
};

// The screens built only once the title is left (the store with its cards, its dialogs and the
// refusal bubble, the collection with its level-up dialog, the support screen) show no picture
// that was not kept ready from the boot: between two games none of them waits for a picture.
TEST_F(ScreenPicturesTest, TheScreensBuiltLaterShowOnlyPicturesKeptReadyFromTheBoot) {
  BootToTitle();
  const std::vector<SpritePtr> ready = Ready();
  for (const std::string& scene :
       {std::string("Shop"), std::string("Collection"), SupportSceneButton::kSupportScene}) {
    SCOPED_TRACE(scene);
    engine_.LoadScene(scene);
    Frames(5);
    ASSERT_EQ(engine_.ActiveSceneName(), scene);
    EXPECT_GE(ScreenPictures::Shown(engine_).size(), 3u);  // the backdrop, the card, a button
    EXPECT_EQ(NotAmong(ready), std::vector<std::string>{});
  }
}

// The second game, its result's screens and the title after it show the pictures kept ready
// by the first: none of them is a picture of its own to be made again.
TEST_F(ScreenPicturesTest, TheNextGameAndTheTitleAfterItShowOnlyPicturesKeptReady) {
  BootToTitle();
  engine_.LoadScene("MainScene");
  Frames(3);
  const std::vector<SpritePtr> ready = Ready();
  for (const char* scene : {"Title", "MainScene"}) {
    SCOPED_TRACE(scene);
    engine_.LoadScene(scene);
    Frames(3);
    ASSERT_EQ(engine_.ActiveSceneName(), scene);
    EXPECT_EQ(NotAmong(ready), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace zabo::test
