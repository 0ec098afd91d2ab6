/*
 * Builds a frame as one flat list in drawing order: world sprites, then canvas graphics, with the
 * fade wash slipped in before the first overlay. World positions and sizes go through the main
 * camera into canvas pixels here. Without a main camera the world adds nothing, but the canvases
 * are still drawn.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiTree.h"

namespace zabo {

DrawList SceneRenderer::Build(const Engine& engine) {
  DrawList list;
  if (const Camera* camera = Camera::Main()) list.clearColor = camera->BackgroundColor();
  AddWorld(engine, list);
  Color wash = list.clearColor;
  wash.a = SceneFade(engine);
  AddCanvases(engine, list, wash);
  return list;
}

float SceneRenderer::SceneFade(const Engine& engine) {
  if (engine.ActiveSceneName().empty()) return 0;
  const double since = engine.GetTime().unscaledTime - engine.SceneLoadedAt();
  // Held at 1 once the fade time has passed, so no wash is left from then on; 0.11 s after the
  // load t is 0.5.
  const float t = std::clamp(static_cast<float>(since / kSceneFadeSeconds), 0.0f, 1.0f);
  return 1 - Evaluate(Ease::OutQuad, t);
}

void SceneRenderer::AddWorld(const Engine& engine, DrawList& list) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  std::vector<const SpriteRenderer*> sprites;
  for (const SpriteRenderer* s : engine.FindObjectsOfType<SpriteRenderer>())
    if (s->IsActiveAndEnabled() && s->Sprite() && s->Alpha() > 0) sprites.push_back(s);
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->SortingOrder() < b->SortingOrder();
                   });
  const float ppu = camera->PixelsPerUnit();
  for (const SpriteRenderer* s : sprites) {
    const Sprite& sprite = *s->Sprite();
    const SceneObject& object = s->Object();
    const Vec3 objectScale = object.LossyScale();
    const Vec3 scale{objectScale.x * s->PictureScale().x, objectScale.y * s->PictureScale().y,
                     objectScale.z};
    const float degrees = object.Rotation();
    const Vec2 size = sprite.WorldSize();
    // The pivot sits at the object's position; the picture's centre is offset from it.
    const Vec2 local{(0.5f - sprite.Pivot().x) * size.x * scale.x,
                     (sprite.Pivot().y - 0.5f) * size.y * scale.y};
    // The offset turns with the object, y up: a pivot of (0.5, 0) on a picture 2 high at scale 1
    // gives (0, -1), which a turn of 90 degrees makes (1, 0).
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const Vec3 p = object.Position();
    const Vec3 centre{p.x + local.x * std::cos(r) - local.y * std::sin(r),
                      p.y + local.x * std::sin(r) + local.y * std::cos(r), p.z};
    DrawItem item;
    item.sprite = s->Sprite();
    item.source = {0, 0, static_cast<float>(sprite.Width()), static_cast<float>(sprite.Height())};
    item.center = camera->WorldToScreen(centre) + camera->DrawOffset();
    item.size = {std::abs(size.x * scale.x) * ppu, std::abs(size.y * scale.y) * ppu};
    // World angles run counterclockwise, the list's clockwise, hence the sign.
    item.angle = sprite.TurnFree() ? 0 : -degrees;
    // A negative x scale and FlipX cancel each other; the size above has already dropped the sign.
    item.flipX = (scale.x < 0) != s->FlipX();
    item.flipY = scale.y < 0;
    item.color = s->Color();
    // World y points up, so the clip's top edge is y + h.
    if (const auto& clip = s->WorldClip()) {
      const Vec2 topLeft =
          camera->WorldToScreen({clip->x, clip->y + clip->h, 0}) + camera->DrawOffset();
      item.clip = Rect{topLeft.x, topLeft.y, clip->w * ppu, clip->h * ppu};
    }
    list.items.push_back(item);
  }
}

void SceneRenderer::AddCanvases(const Engine& engine, DrawList& list, Color wash) {
  const std::vector<UiNode> nodes = UiTree::Collect(engine);
  // Stacked dialogs dim the screen once: the lowest backdrop, as dark as the darkest.
  float dim = 0;
  for (const UiNode& node : nodes)
    if (node.graphic->Backdrop())
      dim = std::max(dim, node.context.tint.a * node.graphic->Color().a);
  bool dimmed = false, washed = wash.a <= 0;
  auto addWash = [&] {
    // Wider than any canvas, which grows with the window.
    const Vec2 size = CanvasShape::Size();
    list.AddRect({-size.x, -size.y, 3 * size.x, 3 * size.y}, wash);
    washed = true;
  };
  for (const UiNode& node : nodes) {
    // Relies on the nodes coming in sorting order: the first overlay triggers the wash, and the
    // flag keeps it to one.
    if (!washed && node.sortingOrder >= kOverlaySortingOrder) addWash();
    if (node.context.tint.a <= 0) continue;
    if (node.graphic->Backdrop()) {
      // Later backdrops are skipped, since the first one already carries the whole dimming.
      if (std::exchange(dimmed, true)) continue;
      UiDrawContext context = node.context;
      const float own = node.graphic->Color().a;
      // Tint times own alpha comes back to dim: with dim 0.6 and own 0.8 the tint is 0.75.
      context.tint.a = own > 0 ? dim / own : 0;
      node.graphic->Draw(list, context);
      continue;
    }
    node.graphic->Draw(list, node.context);
  }
  // With no overlay among the nodes nothing triggered the wash, so it goes on top here.
  if (!washed) addWash();
}

}  // namespace zabo
