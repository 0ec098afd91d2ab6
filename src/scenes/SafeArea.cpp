/*
 * Measures the ad banner and lays out rects around it: AboveBanner insets a rect's bottom by
 * BannerHeight, and StandOnBanner pins a widget to that bottom edge.
 */
#include "scenes/SafeArea.h"

#include "ads/AdMobBanner.h"
#include "platform/ads/AdSdk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace zabo::SafeArea {

float BannerHeight(Engine& engine) {
  const AdSdk* sdk = engine.ProjectContainer().TryResolve<AdSdk>();
  return sdk ? AdMobBanner::CanvasHeight(*sdk) : 0;
}

SceneObject& AboveBanner(Engine& engine, SceneObject& parent, const std::string& name) {
  SceneObject& area = engine.CreateObject(name, &parent);
  // The height is read once, here; the rect does not follow a later change.
  area.AddComponent<RectTransform>(RectTransform::Stretched(0, 0, 0, BannerHeight(engine)))
      .CanvasArea(RectTransform::Area::Safe);
  return area;
}

// The widget must already have a RectTransform. Y grows downwards, so the negative offset lifts
// it.
void StandOnBanner(SceneObject& widget) {
  auto* rect = widget.GetComponent<RectTransform>();
  rect->AnchorMin({0.5f, 1});
  rect->AnchorMax({0.5f, 1});
  rect->Pivot({0.5f, 1});
  rect->AnchoredPosition({0, -kEdgeMargin});
}

}  // namespace zabo::SafeArea
