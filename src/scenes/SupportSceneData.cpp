/*
 * Lays out the support screen: a title, a card with one button for each of four web pages, and a
 * button back. SupportSceneData hands the engine a scene name, a function that installs the
 * bindings and Build, which makes the objects. Build works from the outside in, canvas, screen,
 * card, buttons, and adds the view and the presenter last, on the screen object that holds all the
 * buttons.
 */
#include "scenes/SupportSceneData.h"

#include "app/BackLayer.h"
#include "app/SupportSceneInstaller.h"
#include "content/UiFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasCover.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PlayFieldArt.h"
#include "scenes/PromoSettings.h"
#include "scenes/SceneText.h"
#include "scenes/SoundSceneParts.h"
#include "support/SupportSceneButton.h"
#include "support/SupportScenePresenter.h"
#include "support/SupportSceneView.h"

namespace zabo {
namespace {

using namespace UiFactory;

void Build(Engine& engine) {
  BuildSoundManagers(engine, SoundNames::kMainTheme);
  SceneObject& canvas = UiFactory::Canvas(engine, "Support Canvas", 0);
  Picture(engine, canvas, "Background", RectTransform::Stretched(), PlayFieldArt::Background())
      .Object()
      .AddComponent<CanvasCover>(&PlayFieldArt::Background);
  SceneObject& screen =
      UiFactory::Rect(engine, canvas, "Support Screen", RectTransform::Stretched());
  Label(engine, screen, "Title", RectTransform({0.5f, 0}, {0, 60}, {900, 120}, {0.5f, 0}),
        SceneText(engine, "SupportTitle"), 84, kCoral)
      .Bold(true);

  // The four pages on one card, one button a page.
  SceneObject& card = UiFactory::Rect(engine, screen, "Links",
                                      RectTransform({0.5f, 0}, {0, 220}, {900, 1000}, {0.5f, 0}));
  card.AddComponent<Image>(RoundedSprite(kPanel, 44, true), Color::White(), false).BorderScale(1);
  Label(engine, card, "Note", RectTransform({0.5f, 0}, {0, 40}, {780, 120}, {0.5f, 0}),
        SceneText(engine, "SupportNote"), 42)
      .LineSpacing(1.1f);
  // `object` is the name the button gets in the scene, `term` the key its text is looked up by.
  struct Link {
    const char* object;
    const char* term;
  };
  const Link links[] = {{"LicenseButton", "SupportLicense"},
                        {"SupportButton", "SupportForm"},
                        {"PrivacyButton", "SupportPrivacy"},
                        {"TermsOfServiceButton", "SupportTerms"}};
  // Tops inside the card: 200, 395, 590 and 785. A button is 160 tall, so 35 px stay between two,
  // and the last ends at 945 of the card's 1000; a fifth would need a taller card.
  float y = 200;
  for (const Link& link : links) {
    MakeButton(engine, card, link.object, RectTransform({0.5f, 0}, {0, y}, {700, 160}, {0.5f, 0}),
               SceneText(engine, link.term), ButtonStyle::Secondary);
    y += 195;
  }

  Button& back = MakeButton(engine, screen, "BackButton",
                            RectTransform({0.5f, 0}, {0, 1546}, {420, 150}, {0.5f, 0}),
                            SceneText(engine, "Back"), ButtonStyle::Primary);
  // The Back key presses this same button, so the key and a tap leave by one path.
  BackLayer::AnswerWith(screen, back, BackLayer::Kind::Screen);

  auto& view = screen.AddComponent<SupportSceneView>();
  view.Reset();
  auto& presenter = screen.AddComponent<SupportScenePresenter>();
  // Set after the component is added, so its constructor cannot use these addresses.
  presenter.licenseURL = PromoSettings::LicenseNoticesUrl;
  presenter.supportURL = PromoSettings::SupportFormUrl;
  presenter.privacyPolicyURL = PromoSettings::PrivacyPolicyUrl;
  presenter.termsOfServiceURL = PromoSettings::TermsOfServiceUrl;
}

}  // namespace

SceneData SupportSceneData() {
  return {SupportSceneButton::kSupportScene,
          [](Container& c) { SupportSceneInstaller().InstallBindings(c); }, Build};
}

}  // namespace zabo
