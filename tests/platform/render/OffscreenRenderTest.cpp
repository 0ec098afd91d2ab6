#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/FruitArt.h"
#include "content/UiFactory.h"
#include "helpers/FrameCapture.h"
#include "platform/engine/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlFrontend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/TextLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zabo {
namespace {

// How much a region of the picture varies: 0 for a flat colour.
float Spread(const Bitmap& image, const Rect& r) {
  const Color mean = image.Average(static_cast<int>(r.x), static_cast<int>(r.y),
                                   static_cast<int>(r.w), static_cast<int>(r.h));
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x) {
      const Rgba8 p = image.At(x, y);
      // The three channels are added, not averaged: a region half black and half white gives 1.5.
      sum += std::abs(p.r / 255.0 - mean.r) + std::abs(p.g / 255.0 - mean.g) +
             std::abs(p.b / 255.0 - mean.b);
      ++n;
    }
  // The region must hold at least one pixel, since n is the divisor.
  return static_cast<float>(sum / n);
}

// Pixels of a region close to a colour.
int CountNear(const Bitmap& image, const Rect& r, Color c, float tolerance = 0.12f) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x) {
      const Rgba8 p = image.At(x, y);
      // Every channel has to be within the tolerance by itself; 0.12 is about 30 of the 255 steps.
      if (std::abs(p.r / 255.0f - c.r) < tolerance && std::abs(p.g / 255.0f - c.g) < tolerance &&
          std::abs(p.b / 255.0f - c.b) < tolerance)
        ++n;
    }
  return n;
}

class OffscreenRenderTest : public ::testing::Test {
 protected:
  OffscreenRenderTest() : engine_(EngineConfig{1, 1.0f / 60}) {}
  Engine engine_;
};

TEST_F(OffscreenRenderTest, SceneWithSpriteTextsButtonAndSliderIsDrawnWhereEachBelongs) {
  const Color brown = UiFactory::kBrown;
  engine_.RegisterScene(
      {"Look", nullptr, [&](Engine& e) {
         SceneObject& camera = e.CreateObject("Main Camera");
         camera.Tag("MainCamera");
         camera.AddComponent<Camera>(5.0f).BackgroundColor(Color::Rgb(0xFB, 0xEE, 0xDD));
         // A watermelon in the middle of the world: (0, 0) is the canvas centre.
         SceneObject& fruit = e.CreateObject("Fruit");
         fruit.AddComponent<SpriteRenderer>(FruitArt::Sprite(11));
         // Smaller fruits along the bottom, turned a little, to see the art.
         for (int kind = 1; kind <= 10; ++kind) {
           SceneObject& small = e.CreateObject("Kind" + std::to_string(kind));
           small.Position({-2.4f + ((kind - 1) % 5) * 1.2f, kind <= 5 ? -2.6f : -4.0f, 0});
           small.LocalRotation(kind * 7.0f);
           const float scale = 0.5f / FruitArt::Radius(kind);
           small.LocalScale({scale, scale, 1});
           small.AddComponent<SpriteRenderer>(FruitArt::Sprite(kind));
         }

         SceneObject& root = UiFactory::Canvas(e, "Canvas", 0);
         UiFactory::Picture(e, root, "Panel",
                            RectTransform({0.5f, 0}, {0, 60}, {980, 400}, {0.5f, 0}),
                            UiFactory::RoundedSprite(UiFactory::kPanel, 44, true));
         UiFactory::Label(e, root, "English",
                          RectTransform({0.5f, 0}, {0, 110}, {880, 100}, {0.5f, 0}), "Score 1234",
                          72, brown)
             .Bold(true);
         UiFactory::Label(e, root, "Japanese",
                          RectTransform({0.5f, 0}, {0, 230}, {880, 100}, {0.5f, 0}),
                          "スイカを作ろう！", 64, brown);
         UiFactory::MakeButton(e, root, "Button",
                               RectTransform({0.5f, 1}, {0, -420}, {560, 160}, {0.5f, 1}), "Play",
                               UiFactory::ButtonStyle::Primary);
         UiFactory::Rect(e, root, "Slider",
                         RectTransform({0.5f, 1}, {0, -200}, {700, 80}, {0.5f, 1}))
             .AddComponent<Slider>(0, 8, 3, true);
       }});
  engine_.LoadScene("Look");

  SdlFrontend::Options options;
  options.window = false;
  options.capture = SdlFrontend::Capture::EveryFrame;
  SdlFrontend frontend(options);
  engine_.SetFrontend(&frontend);
  engine_.Frame();
  test::SettleMotion(engine_);  // past the new scene's fade
  engine_.Frame();

  const std::string path =
      (std::filesystem::path(::testing::TempDir()) / "zabo_offscreen.png").string();
  frontend.SaveScreenshot(path, engine_);
  engine_.SetFrontend(nullptr);
  const Bitmap image = Bitmap::LoadPng(path);
  ASSERT_EQ(image.Width(), 1080);
  ASSERT_EQ(image.Height(), 1920);
  test::Kept(image, "offscreen-scene");

  // The background away from everything is the camera's colour.
  const Color corner = image.Average(1000, 700, 40, 40);
  EXPECT_NEAR(corner.r, 0xFB / 255.0f, 0.03f);
  EXPECT_NEAR(corner.b, 0xDD / 255.0f, 0.03f);
  // The watermelon: green in the middle of the canvas, with stripes (not flat).
  const Color melon = image.Average(500, 920, 80, 80);
  EXPECT_GT(melon.g, melon.r + 0.15f);
  EXPECT_GT(Spread(image, {380, 800, 320, 320}), 0.05f);
  // Both texts: dark brown glyphs inside their boxes, not a filled block.
  for (const Rect box : {Rect{100, 110, 880, 100}, Rect{100, 230, 880, 100}}) {
    const int ink = CountNear(image, box, brown);
    EXPECT_GT(ink, 800) << "text at y " << box.y;
    EXPECT_LT(ink, static_cast<int>(box.w * box.h * 0.5f)) << "text at y " << box.y;
  }
  // The button: coral in its face, white label inside.
  const Rect button{260, 1920 - 420 - 160, 560, 160};
  const Color face =
      image.Average(static_cast<int>(button.x + 60), static_cast<int>(button.y + 70), 40, 20);
  EXPECT_GT(face.r, 0.9f);
  EXPECT_LT(face.b, 0.6f);
  EXPECT_GT(CountNear(image, button, Color::White(), 0.06f), 500);
  // The slider: its coral fill on the left part, the pale track on the right, a white knob.
  const Rect slider{190, 1920 - 200 - 80, 700, 80};
  EXPECT_GT(
      CountNear(image, {slider.x, slider.y, 200, slider.h}, Color::Rgb(0xFF, 0x8A, 0x5B), 0.08f),
      300);
  EXPECT_GT(CountNear(image, {slider.x + 500, slider.y, 200, slider.h},
                      Color::Rgb(0xEF, 0xE0, 0xCF), 0.04f),
            300);
}

TEST(FontLibraryTest, OneFontDrawsJapaneseAndLatin) {
  FontLibrary& fonts = FontLibrary::Shared();
  for (char32_t c : {U'A', U'z', U'7', U'あ', U'ア', U'漢', U'。', U'！'})
    EXPECT_TRUE(fonts.HasGlyph(c)) << static_cast<int>(c);
  // Three full-width characters should be about three times as wide as one; 2.5 leaves some slack
  // for spacing.
  EXPECT_GT(fonts.Width("スイカ", 48, true), fonts.Width("ス", 48, true) * 2.5f);
}

// Each language is drawn with its own region's face: the same Han character has its Japanese,
// Korean, Simplified and Traditional Chinese forms; Latin and Cyrillic come from the JP face.
TEST(FontLibraryTest, EachLanguageHasItsRegionsFace) {
  FontLibrary& fonts = FontLibrary::Shared();
  const std::string before = TextLanguage::Get();
  const auto pixels = [&](const char* language, const char* text) {
    TextLanguage::Set(language);
    const Bitmap line = fonts.RenderLine(text, 64, false);
    std::vector<int> alpha;
    for (int y = 0; y < line.Height(); ++y)
      for (int x = 0; x < line.Width(); ++x) alpha.push_back(line.At(x, y).a);
    return alpha;
  };
  const std::pair<const char*, long> faces[] = {
      {"Japanese", 0},           {"Korean", 1}, {"ChineseSimplified", 2},
      {"ChineseTraditional", 3}, {"German", 0}, {"Russian", 0}};
  for (const auto& [language, face] : faces) {
    TextLanguage::Set(language);
    EXPECT_EQ(fonts.File(false).index, face) << language;
    EXPECT_EQ(fonts.File(true).index, face) << language;
  }
  // 骨 and 直 are drawn differently in Japan and in either Chinese.
  const auto japanese = pixels("Japanese", "骨直");
  for (const char* language : {"ChineseSimplified", "ChineseTraditional"})
    EXPECT_NE(pixels(language, "骨直"), japanese) << language;
  EXPECT_EQ(pixels("Russian", "Арбуз"), pixels("English", "Арбуз"));
  TextLanguage::Set("Korean");
  EXPECT_TRUE(fonts.HasGlyph(U'수'));
  TextLanguage::Set(before);
}

}  // namespace
}  // namespace zabo
