#include "platform/ads/SimulatedAdScreen.h"

#include <cmath>
#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/system/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zabo {
namespace {

// Opaque, as a real full-screen ad is: nothing of the game shows through it.
constexpr Color kAdBackdrop{0.12f, 0.13f, 0.16f, 1};
constexpr Color kBannerColor{0.16f, 0.17f, 0.2f, 0.94f};
constexpr Color kAdText{0.93f, 0.94f, 0.96f, 1};

SceneObject& Node(SceneObject& parent, std::string name, RectTransform rect) {
  SceneObject& object = parent.GetEngine().CreateObject(std::move(name), &parent);
  object.AddComponent<RectTransform>(rect);
  return object;
}

Text& Label(SceneObject& parent, std::string name, RectTransform rect, std::string text,
            int fontSize, Color color) {
  return Node(parent, std::move(name), rect)
      .AddComponent<Text>(std::move(text), fontSize, color, TextAlign::MiddleCenter);
}

// Moves a widget onto a rectangle of the network's: canvas pixels, top-left origin.
void PlaceAt(SceneObject& widget, const AdRect& r) {
  auto* rect = widget.GetComponent<RectTransform>();
  if (!rect) return;
  rect->AnchorMin({0, 0});
  rect->AnchorMax({0, 0});
  rect->Pivot({0, 0});
  // The network's rectangles are in canvas pixels and keep clear of the notch themselves.
  rect->CanvasArea(RectTransform::Area::Whole);
  rect->AnchoredPosition({r.x, r.y});
  rect->SizeDelta({r.width, r.height});
}

std::string Say(Engine& engine, const std::string& term) {
  if (Localization* texts = engine.ProjectContainer().TryResolve<Localization>())
    return texts->Translate(term);
  return term;
}

}  // namespace

SceneObject& SimulatedAdScreen::Create(Engine& engine, SimulatedAdLook look) {
  SceneObject& ads = engine.CreateObject("Simulated Ads");
  ads.AddComponent<Canvas>(kSortingOrder);
  ads.AddComponent<RectTransform>(RectTransform::Stretched());
  ads.AddComponent<SimulatedAdScreen>(std::move(look));
  engine.DontDestroyOnLoad(ads);
  return ads;
}

void SimulatedAdScreen::OnCreate() {
  Engine& engine = GetEngine();
  SceneObject& root = Object();

  // The banner first: a full-screen ad covers it, as a real one does.
  SceneObject& banner = Node(root, "Test Banner", RectTransform());
  banner.AddComponent<Image>(nullptr, kBannerColor, false);
  Label(banner, "Label", RectTransform::Stretched(20, 0, 20, 0), Say(engine, "TestAdBanner"), 36,
        kAdText);
  banner.SetActive(false);
  banner_ = Ref<SceneObject>(&banner);

  SceneObject& overlay = Node(root, "Test Ad", RectTransform::Stretched());
  Node(overlay, "Backdrop", RectTransform::Stretched()).AddComponent<Image>(nullptr, kAdBackdrop);
  overlayTitle_ = Ref<Text>(&Label(
      overlay, "Title", RectTransform({0.5f, 0.5f}, {0, -120}, {900, 140}), "", 72, kAdText));
  overlayTitle_->Bold(true);
  // Wide enough for an ad unit id on one line; the id shrinks before it is cut in two.
  overlayNote_ = Ref<Text>(
      &Label(overlay, "Note", RectTransform({0.5f, 0.5f}, {0, 60}, {960, 200}), "", 44, kAdText));
  overlayNote_->Wrap(true);
  SceneObject& closeObject = Node(overlay, "Close", RectTransform());
  closeObject.AddComponent<Image>(look_.closeFace, look_.closeFace ? Color::White() : kAdText);
  Button& close = closeObject.AddComponent<Button>();
  const float inset = look_.closeInset;
  Label(closeObject, "Label", RectTransform::Stretched(inset + 24, inset, inset + 24, inset + 10),
        "×", 56, look_.closeLabel)
      .Bold(true);
  Ref<SimulatedAdScreen> self(this);
  close.OnClick().Add([self] {
    if (!self) return;
    // Closed as such, not as a tap on the ad: this tap came through the game's pointer, which a
    // recording of the run holds already. Taken as the ad's as well, a replay would close the ad
    // before the pointer's press came, and the press would go to the game behind it.
    if (SimulatedAdNetwork* network = self->Network()) network->CloseOverlay();
  });
  closeButton_ = Ref<SceneObject>(&close.Object());
  overlay.SetActive(false);
  overlay_ = Ref<SceneObject>(&overlay);
}

void SimulatedAdScreen::OnUpdate() {
  SimulatedAdNetwork* network = Network();
  ShowOverlay(network);
  ShowBanner(network);
}

SimulatedAdNetwork* SimulatedAdScreen::Network() const {
  return GetEngine().ProjectContainer().TryResolve<SimulatedAdNetwork>();
}

void SimulatedAdScreen::ShowOverlay(SimulatedAdNetwork* network) {
  if (!overlay_) return;
  const auto shown = network ? network->CurrentOverlay() : std::nullopt;
  if (overlay_->ActiveSelf() != shown.has_value()) overlay_->SetActive(shown.has_value());
  if (!shown) return;
  Engine& engine = GetEngine();
  const bool rewarded = shown->kind == AdOverlay::Kind::Rewarded;
  if (overlayTitle_)
    overlayTitle_->Value(Say(engine, rewarded ? "TestAdRewarded" : "TestAdCaption"));
  if (overlayNote_) {
    std::string note = shown->adUnitId;
    if (rewarded) {
      const int left = static_cast<int>(std::ceil(shown->length - shown->secondsShown));
      note = shown->ended ? Say(engine, "TestAdRewardEarned")
                          : Localization::Filled(Say(engine, "TestAdRewardIn"),
                                                 std::to_string(left > 0 ? left : 0));
    }
    overlayNote_->Value(note);
  }
  if (closeButton_) PlaceAt(*closeButton_, shown->closeButton);
}

void SimulatedAdScreen::ShowBanner(SimulatedAdNetwork* network) {
  if (!banner_) return;
  // Every banner the game asked for lies at the same edge; the newest loaded one is on top.
  const AdBannerStrip* strip = nullptr;
  const auto strips = network ? network->Banners() : std::vector<AdBannerStrip>{};
  for (const AdBannerStrip& s : strips)
    if (s.loaded && s.visible) strip = &s;
  if (banner_->ActiveSelf() != (strip != nullptr)) banner_->SetActive(strip != nullptr);
  if (!strip) return;
  PlaceAt(*banner_, strip->rect);
}

}  // namespace zabo
