#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace zabo {
namespace {

// A camera showing 10 units of height around the origin (192 canvas pixels a unit) and one
// sprite of 2 x 1 units at (1, 1).
class SceneRendererTest : public ::testing::Test {
 protected:
  SceneRendererTest() {
    SceneObject& camera = engine_.CreateObject("Main Camera");
    camera.Tag("MainCamera");
    camera_ = &camera.AddComponent<Camera>(5.0f);
    SceneObject& thing = engine_.CreateObject("Thing");
    thing.Position({1, 1, 0});
    sprite_ = &thing.AddComponent<SpriteRenderer>(Sprite::Create(Bitmap(200, 100), 100));
  }
  DrawItem Drawn() {
    const DrawList list = SceneRenderer::Build(engine_);
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.empty() ? DrawItem{} : list.items.front();
  }

  Engine engine_{EngineConfig{1, 0.02f}};
  Camera* camera_ = nullptr;
  SpriteRenderer* sprite_ = nullptr;
};

TEST_F(SceneRendererTest, PictureScaleDrawOffsetAndClipChangeOnlyTheDrawing) {
  const DrawItem plain = Drawn();
  EXPECT_EQ(plain.size, (Vec2{384, 192}));
  EXPECT_EQ(plain.center, (Vec2{540 + 192, 960 - 192}));
  EXPECT_FALSE(plain.clip);

  sprite_->PictureScale({1.5f, 0.5f});
  camera_->DrawOffset({7, -3});
  sprite_->WorldClip(Rect{-1, -2, 3, 4});  // x -1..2, y -2..2
  const DrawItem changed = Drawn();
  EXPECT_EQ(changed.size, (Vec2{576, 96}));
  EXPECT_EQ(changed.center, (plain.center + Vec2{7, -3}));
  ASSERT_TRUE(changed.clip);
  EXPECT_EQ(*changed.clip, (Rect{540 - 192 + 7, 960 - 2 * 192 - 3, 3 * 192, 4 * 192}));
  // The world itself is where it was: the object, and the pointer's world position.
  EXPECT_EQ(sprite_->Object().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(camera_->ScreenToWorld({540, 960}), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace zabo
