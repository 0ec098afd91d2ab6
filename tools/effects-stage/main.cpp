// Opens the play scene in a window and makes things happen on a timetable. A cue SECONDS:KIND
// puts two fruits of that kind side by side in the box, so that they merge; SECONDS:oneKIND puts
// one; SECONDS:shichimi and SECONDS:karashi use the item (one is given for it). A line
// "merge KIND at SECONDS" (or "one", "shichimi", "karashi") is printed as each cue is played.
// The run ends a few seconds after the last one.
//
//   effects-stage DATA_DIR [SECONDS:CUE ...]      (default: 1:3 3.5:9 6.5:10)
//
// STAGE_LANG=Japanese (or English) picks the language of the texts.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "items/ItemUser.h"
#include "items/Player.h"
#include "platform/Presentation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/PlatformServices.h"
#include "platform/ui/FontLibrary.h"
#include "play/BreadController.h"
#include "play/FieldBox.h"
#include "play/MainManager.h"
#include "run/GameSetup.h"
#include "scenes/MainSceneData.h"

namespace {

using namespace zabo;

struct Cue {
  float seconds;
  std::string what;
};

class MergeTimetable : public Component {
  ZABO_COMPONENT(MergeTimetable)
 public:
  std::vector<Cue> cues;
  float endAfter = 3;

 protected:
  void OnUpdate() override {
    clock_ += GetEngine().GetTime().unscaledDeltaTime;
    while (next_ < cues.size() && clock_ >= cues[next_].seconds) Stage(cues[next_++]);
    if (next_ == cues.size() && clock_ >= cues.back().seconds + endAfter) GetEngine().Quit();
  }

 private:
  void Stage(const Cue& cue) {
    if (cue.what == "shichimi" || cue.what == "karashi") {
      const int item = cue.what == "karashi" ? 1 : 2;
      GetEngine().SceneContainer().Resolve<Player>().AddItem(item, 1);
      if (auto* user = GetEngine().FindObjectOfType<ItemUser>()) user->UseItem(item);
      std::cout << cue.what << " at " << clock_ << std::endl;
      return;
    }
    const bool one = cue.what.starts_with("one");
    const int kind = std::atoi(cue.what.c_str() + (one ? 3 : 0));
    auto* field = GetEngine().FindObjectOfType<MainManager>();
    if (!field || field->republicControllerTemplates.empty()) return;
    Ref<SceneObject> tmpl = field->republicControllerTemplates.front();
    for (int k = 1; k < kind && tmpl; ++k)
      tmpl = tmpl->GetComponent<BreadController>()->nextBreadController;
    if (!tmpl) return;
    const auto box = FieldBox::Interior(GetEngine());
    const float centre = box ? box->x + box->w / 2 : 0;
    const float reach = tmpl->GetComponent<BreadController>()->HalfWidth();
    // Low in the box, overlapping a little, so that they touch at once.
    const float y = box ? box->y + 0.6f + 1.2f * reach : 0;
    for (float side : one ? std::vector<float>{0} : std::vector<float>{-1, 1}) {
      SceneObject& copy = GetEngine().Instantiate(*tmpl, {centre + side * 0.9f * reach, y, 0});
      copy.GetComponent<BreadController>()->SetRepublicInit();
    }
    std::cout << (one ? "one " : "merge ") << kind << " at " << clock_ << std::endl;
  }

  float clock_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: effects-stage DATA_DIR [SECONDS:KIND ...]\n";
    return 2;
  }
  std::vector<Cue> cues;
  for (int i = 2; i < argc; ++i) {
    const std::string cue = argv[i];
    const auto colon = cue.find(':');
    if (colon == std::string::npos) return 2;
    cues.push_back({std::stof(cue.substr(0, colon)), cue.substr(colon + 1)});
  }
  if (cues.empty()) cues = {{1, "3"}, {3.5f, "9"}, {6.5f, "10"}};

  DataFolder::Override(argv[1]);
  FontLibrary::Shared().OpenAhead();
  Engine engine(EngineConfig{});
  PlatformOptions platform;
  platform.dataDir = argv[1];
  if (const char* lang = std::getenv("STAGE_LANG")) platform.language = lang;
  PlatformServices services(engine, platform);
  services.Install(engine.ProjectContainer());
  SetUpGame(engine, {});
  SceneData stage = MainSceneData();
  stage.name = "EffectsStage";
  stage.build = [build = stage.build, cues](Engine& e) {
    build(e);
    e.CreateObject("Merge Timetable").AddComponent<MergeTimetable>().cues = cues;
  };
  engine.RegisterScene(stage);
  Presentation presentation(engine, {}, GameContent::ForPresentation());
  engine.LoadScene("EffectsStage");
  FrameLoop::Run(engine, 0, [&] {
    engine.Shutdown();
    presentation.Finish();
  });
  return 0;
}
