#include "scenes/PromoOverlays.h"

#include "app/BackLayer.h"
#include "app/GameConstants.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopMotion.h"
#include "platform/ui/Text.h"
#include "promo/AndroidReviewDialogPresenter.h"
#include "promo/AndroidReviewDialogView.h"
#include "promo/HouseAdService.h"
#include "promo/HttpClient.h"
#include "promo/Review.h"
#include "scenes/PromoSettings.h"
#include "scenes/SafeArea.h"
#include "scenes/SceneText.h"
#include "scenes/UiDialog.h"

namespace zabo {
namespace {

using namespace UiFactory;

// Above the title's own panels.
constexpr int kPromoCanvasOrder = 20;

// Builds the dialog and returns its presenter, which sits on the layer together with the view, not
// on the visible panel. Dialog hands that panel back through the out parameter, so it can be used
// only after the call.
AndroidReviewDialogPresenter& ReviewDialog(Engine& engine, SceneObject& canvas) {
  SceneObject* panel = nullptr;
  // Back closes it without an answer, as leaving the app would: it asks again later.
  SceneObject& layer = Dialog(engine, canvas, "Review Dialog", {880, 950}, &panel);
  SafeArea::StandOnBanner(*panel);  // like the title's own panels
  Label(engine, *panel, "Caption", RectTransform({0.5f, 0}, {0, 48}, {780, 110}, {0.5f, 0}),
        SceneText(engine, "ReviewTitle"), 64, kCoral)
      .Bold(true);
  Label(engine, *panel, "Message", RectTransform({0.5f, 0}, {0, 166}, {760, 210}, {0.5f, 0}),
        SceneText(engine, "ReviewMessage"), 42);
  // The three answers are stacked with gaps of 20: 396 + 160 = 556, then 576 + 150 = 726, then 746
  // + 150 = 896. That leaves 54 below the last in a panel 950 high, so a taller button or a fourth
  // one needs a taller panel.
  Button& review = MakeButton(engine, *panel, "Review Button",
                              RectTransform({0.5f, 0}, {0, 396}, {640, 160}, {0.5f, 0}),
                              SceneText(engine, "ReviewWrite"), ButtonStyle::Primary);
  Button& request = MakeButton(engine, *panel, "Request Button",
                               RectTransform({0.5f, 0}, {0, 576}, {640, 150}, {0.5f, 0}),
                               SceneText(engine, "ReviewRequest"), ButtonStyle::Secondary);
  Button& decline = MakeButton(engine, *panel, "Not Review Button",
                               RectTransform({0.5f, 0}, {0, 746}, {640, 150}, {0.5f, 0}),
                               SceneText(engine, "ReviewDecline"), ButtonStyle::Secondary);
  // The view only carries the button references. It is added and filled before the presenter, so
  // the buttons are in place by the time the presenter is attached.
  auto& view = layer.AddComponent<AndroidReviewDialogView>();
  view._reviewButton = Ref<Button>(&review);
  view._requestButton = Ref<Button>(&request);
  view._notReviewButton = Ref<Button>(&decline);
  auto& presenter = layer.AddComponent<AndroidReviewDialogPresenter>();
  presenter.requestUrl = PromoSettings::SupportFormUrl;
  return presenter;
}

// The client's own object holds the touch guard and the popup, so that deactivating it (either
// button) takes the whole house ad away.
HttpClient& HouseAd(Engine& engine, SceneObject& canvas) {
  SceneObject& root = UiFactory::Rect(engine, canvas, "House Ad", RectTransform::Stretched());
  Image& guard = Picture(engine, root, "Touch Guard", RectTransform::Stretched(), nullptr, kDim);
  guard.Backdrop(true);
  // The popup is centred in what the banner leaves of the screen.
  SceneObject& dialog = SafeArea::AboveBanner(engine, root, "Dialog");
  SceneObject& panel =
      UiFactory::Rect(engine, dialog, "Panel", RectTransform({0.5f, 0.5f}, {0, 0}, {920, 1300}));
  panel.AddComponent<Image>(RoundedSprite(kPanel, 44, true), Color::White(), true);
  root.AddComponent<PopMotion>(panel);

  Text& title = Label(engine, panel, "Title",
                      RectTransform({0.5f, 0}, {0, 50}, {820, 150}, {0.5f, 0}), "", 60, kCoral);
  title.Bold(true);
  // The picture keeps its proportions inside its frame, whatever size the service sends.
  Image& picture = Picture(engine, panel, "Picture",
                           RectTransform({0.5f, 0}, {0, 220}, {820, 560}, {0.5f, 0}), nullptr);
  picture.PreserveAspect(true);
  Text& description = Label(engine, panel, "Description",
                            RectTransform({0.5f, 0}, {0, 800}, {820, 280}, {0.5f, 0}), "", 42);
  Button& yes = MakeButton(engine, panel, "Yes Button",
                           RectTransform({0.5f, 1}, {-215, -50}, {390, 150}, {0.5f, 1}), "Yes",
                           ButtonStyle::Primary);
  Button& no = MakeButton(engine, panel, "No Button",
                          RectTransform({0.5f, 1}, {215, -50}, {390, 150}, {0.5f, 1}), "No",
                          ButtonStyle::Secondary);
  // Back answers as the second button: the popup goes, nothing opens.
  BackLayer::AnswerWith(dialog, no);

  auto& client = root.AddComponent<HttpClient>();
  client._touchGuardPanel = Ref<SceneObject>(&guard.Object());
  client._dialog = Ref<SceneObject>(&dialog);
  client._titleText = Ref<Text>(&title);
  client._descriptionText = Ref<Text>(&description);
  client._image = Ref<Image>(&picture);
  client._yesButton = Ref<Button>(&yes);
  client._noButton = Ref<Button>(&no);
  client._yesButtonText = Ref<Text>(yes.Object().GetComponentInChildren<Text>());
  client._noButtonText = Ref<Text>(no.Object().GetComponentInChildren<Text>());
  return client;
}

}  // namespace

void BuildPromoOverlays(Engine& engine) {
  SceneObject& canvas = UiFactory::Canvas(engine, "Promo Canvas", kPromoCanvasOrder);

  // Test controls: beside the coins the service in use; under the tagline, between the fruits, a
  // button that fetches the popup again. It stands above every panel of the title (the mode
  // menu's buttons among them), since this canvas is drawn over the title's and takes the
  // pointer first.
  Text& remote =
      Label(engine, canvas, "Debug Remote", RectTransform({0, 0}, {60, 1472}, {280, 64}, {0, 0}),
            "", 36, kBrown, TextAlign::MiddleLeft);
  remote.Object().SetActive(false);
  Button& again = MakeButton(engine, canvas, "Debug Request Button",
                             RectTransform({0.5f, 0}, {0, 736}, {280, 140}, {0.5f, 0}), "House ad",
                             ButtonStyle::Secondary);
  again.Object().SetActive(false);

  SceneObject& reviewObject = engine.CreateObject("Review");
  auto& review = reviewObject.AddComponent<Review>();
  review.androidURL = PromoSettings::AndroidStorePage;
  review.iosURL = PromoSettings::IosStorePage;
  review._androidReviewDialogPresenter =
      Ref<AndroidReviewDialogPresenter>(&ReviewDialog(engine, canvas));

  HttpClient& client = HouseAd(engine, canvas);
  client.BundleIdentifier = PromoSettings::BundleIdentifier;
  client._connectionMode = PromoSettings::ConnectionMode;
  client.productionHost = PromoSettings::ProductionApiHost;
  client.localHost = PromoSettings::LocalHost;
  client.localPort = PromoSettings::LocalPort;
  client.homePageUrl = PromoSettings::MakerHomePage;
  client.IsDebugMode = GameConstants::IsDebugMode;
  client._debugRequestButton = Ref<Button>(&again);
  client._debugRemoteText = Ref<Text>(&remote);
  client._review = Ref<Review>(&review);
  if (const HouseAdService* service = engine.ProjectContainer().TryResolve<HouseAdService>()) {
    client._connectionMode = HttpClient::ConnectionMode::Local;
    client.localHost = service->host;
    client.localPort = service->port;
  }
}

}  // namespace zabo
