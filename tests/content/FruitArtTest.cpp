/*
 * Holds the fruits' numbers, outlines and pictures against one another, then loads art and sounds
 * by path as the game registers them. Kinds run from 1 to 11, and the radius, outline and sprite
 * of a kind outside that range throw. Outline points are in units of the fruit's radius, so the
 * picture test scales them to pixels before it samples the sprite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/FruitArt.h"
#include "content/GameContent.h"
#include "content/ItemArt.h"
#include "platform/Presentation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"

namespace zabo {
namespace {

TEST(FruitArtTest, KindsGrowSteadilyAndHaveDistinctColours) {
  for (int kind = 2; kind <= FruitArt::kKinds; ++kind) {
    EXPECT_GT(FruitArt::Radius(kind), FruitArt::Radius(kind - 1) * 1.1f) << kind;
    EXPECT_LT(FruitArt::Radius(kind), FruitArt::Radius(kind - 1) * 1.4f) << kind;
  }
  // The steps alone do not ensure this: ten of them at just over 1.1 would make the last fruit
  // only about 2.6 times the first.
  EXPECT_GT(FruitArt::Radius(11), 5 * FruitArt::Radius(1));
  for (int a = 1; a <= FruitArt::kKinds; ++a)
    for (int b = a + 1; b <= FruitArt::kKinds; ++b) {
      const Color ca = FruitArt::MainColor(a), cb = FruitArt::MainColor(b);
      // Distance over the three channels together: a difference of 0.1 in each gives about 0.17
      // and passes, 0.08 in each gives about 0.14 and fails.
      EXPECT_GT(std::hypot(ca.r - cb.r, ca.g - cb.g, ca.b - cb.b), 0.15f) << a << " and " << b;
    }
  for (int bad : {0, 12}) {
    EXPECT_THROW(FruitArt::Radius(bad), std::out_of_range);
    EXPECT_THROW(FruitArt::Outline(bad), std::out_of_range);
    EXPECT_THROW(FruitArt::Sprite(bad), std::out_of_range);
  }
}

// The collider outline is the drawn body: just inside it the picture is solid, just outside it
// (below the middle, where no stem or leaf sticks out) it is no more than a soft shadow.
TEST(FruitArtTest, OutlineIsCounterClockwiseAndMatchesThePicture) {
  for (int kind = 1; kind <= FruitArt::kKinds; ++kind) {
    const auto& outline = FruitArt::Outline(kind);
    ASSERT_GE(outline.size(), 16u);
    ASSERT_LE(outline.size(), 32u);
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      // The shoelace sum, twice the signed area: with y upwards it is positive for a
      // counter-clockwise outline. From (1, 0) to (0, 1) it adds 1 * 1 - 0 * 0 = 1. The modulo
      // above closes the loop from the last point to the first.
      area += a.x * b.y - b.x * a.y;
      // No point lies beyond the radius, save for rounding, nor deeper inside than three quarters
      // of it.
      EXPECT_LE(a.Length(), 1.001f);
      EXPECT_GE(a.Length(), 0.75f);
    }
    EXPECT_GT(area, 0) << "kind " << kind << " winds clockwise";

    const auto sprite = FruitArt::Sprite(kind);
    const float r = FruitArt::Radius(kind) * sprite->PixelsPerUnit();
    const float cx = sprite->Width() / 2.0f, cy = sprite->Height() / 2.0f;
    auto alphaAt = [&](Vec2 v, float k) {
      // Pixel rows count downwards while the outline's y points up, hence the minus; k moves the
      // sample inwards or outwards along the line from the centre.
      const int x = static_cast<int>(cx + v.x * r * k), y = static_cast<int>(cy - v.y * r * k);
      return sprite->Pixels().At(x, y).a / 255.0f;
    };
    for (const Vec2 v : outline) {
      EXPECT_GT(alphaAt(v, 0.95f), 0.95f) << "kind " << kind;
      if (v.y < -0.2f) {
        EXPECT_LT(alphaAt(v, 1.08f), 0.3f) << "kind " << kind;
      }
    }
  }
}

TEST(ArtResourcesTest, PreviewsItemsAndSoundsAreThereByPath) {
  Resources resources;
  GameContent::RegisterResources(resources);
  for (int kind = 1; kind <= 5; ++kind) {
    const auto preview = resources.Load<Sprite>("Next/" + std::to_string(kind));
    ASSERT_TRUE(preview) << kind;
    EXPECT_EQ(preview->Width(), 256);
  }
  // Only kinds 1 to 5 have a preview; a path with nothing registered gives an empty result.
  EXPECT_FALSE(resources.Load<Sprite>("Next/6"));
  for (int type = 1; type <= 4; ++type)
    EXPECT_TRUE(resources.Load<Sprite>("Textures/Items/" + ItemArt::FileName(type))) << type;
  EXPECT_TRUE(resources.Load<Sprite>("Textures/Fruits/11"));
  const auto theme = resources.Load<AudioClip>("Audio/BGM/MainTheme");
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->Name(), "MainTheme");
  const auto se = resources.Load<AudioMixerGroup>("Audio/Mixer/SE");
  ASSERT_TRUE(se);
  // Compares the objects, not their names: the parent has to be the very group that the Master
  // path gives.
  EXPECT_EQ(se->Parent(), resources.Load<AudioMixerGroup>("Audio/Mixer/Master"));
}

}  // namespace
}  // namespace zabo
