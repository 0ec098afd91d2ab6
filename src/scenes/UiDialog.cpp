#include "scenes/UiDialog.h"

#include "app/BackLayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopMotion.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SafeArea.h"

namespace zabo::UiFactory {

SceneObject& Dialog(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 size,
                    SceneObject** panel) {
  SceneObject& layer = Rect(engine, canvas, name, RectTransform::Stretched());
  // The backdrop takes every press, so nothing behind the dialog can be pressed.
  layer.AddComponent<Image>(nullptr, kDim, true).Backdrop(true);
  SceneObject& box = Rect(engine, SafeArea::AboveBanner(engine, layer), "Panel",
                          RectTransform({0.5f, 0.5f}, {0, 0}, size));
  box.AddComponent<Image>(RoundedSprite(kPanel, 44, true), Color::White(), true);
  if (panel) *panel = &box;
  layer.AddComponent<PopMotion>(box);
  // Back closes it; a dialog with a way out of its own names that button instead.
  layer.AddComponent<BackLayer>();
  layer.SetActive(false);
  return layer;
}

}  // namespace zabo::UiFactory
