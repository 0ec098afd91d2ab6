/*
 * Gives the engine's resource store a factory that builds the message dialog from code. The
 * factory lays out one canvas, then hands the text, the backdrop and the three buttons to a
 * DialogView, and the view to a DialogPresenter on the same root. Neither class looks its parts up
 * here by name, so a new part needs its own link.
 */
#include "scenes/DialogTemplate.h"

#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopMotion.h"
#include "platform/ui/Text.h"
#include "scenes/SafeArea.h"
#include "scenes/SceneText.h"

namespace zabo {

void RegisterDialogTemplate(Engine& engine) {
  Engine* e = &engine;
  // Captures the engine as a copied pointer, so the engine must still be alive whenever the
  // factory runs.
  engine.GetResources().Register<SceneObject>(DialogPresenter::TEMPLATE_NAME, [e] {
    using namespace UiFactory;
    SceneObject& root = e->CreateTemplate("DialogCanvas", Engine::TemplateScope::Project);
    root.AddComponent<zabo::Canvas>(100);  // above every screen's canvases
    root.AddComponent<RectTransform>(RectTransform::Stretched());
    auto& background = root.AddComponent<Image>(nullptr, kDim, true);
    background.Backdrop(true);
    SceneObject& panel = UiFactory::Rect(*e, SafeArea::AboveBanner(*e, root), "Panel",
                                         RectTransform({0.5f, 0.5f}, {0, 0}, {880, 620}));
    panel.AddComponent<Image>(RoundedSprite(kPanel, 44, true), Color::White(), true);
    root.AddComponent<PopMotion>(panel);
    // The bottom inset of 230 keeps the text clear of the buttons, which take 56 + 150 = 206 of
    // the panel's height.
    Text& text = Label(*e, panel, "Description", RectTransform::Stretched(60, 60, 60, 230), "", 46);
    text.Wrap(true);
    Button& ok = MakeButton(*e, panel, "OK Button",
                            RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                            SceneText(*e, "OK"), ButtonStyle::Primary);
    // Yes covers -370 to -30 and No 30 to 370 about the panel's middle. OK covers -210 to 210 on
    // the same line, so it cannot be shown together with the pair.
    Button& yes = MakeButton(*e, panel, "Yes Button",
                             RectTransform({0.5f, 1}, {-200, -56}, {340, 150}, {0.5f, 1}),
                             SceneText(*e, "Yes"), ButtonStyle::Primary);
    Button& no = MakeButton(*e, panel, "No Button",
                            RectTransform({0.5f, 1}, {200, -56}, {340, 150}, {0.5f, 1}),
                            SceneText(*e, "No"), ButtonStyle::Secondary);
    auto& view = root.AddComponent<DialogView>();
    view.description = Ref<Text>(&text);
    view.okButton = Ref<Button>(&ok);
    view._background = Ref<Image>(&background);
    view.yesButton = Ref<Button>(&yes);
    view.noButton = Ref<Button>(&no);
    root.AddComponent<DialogPresenter>()._dialogView = Ref<DialogView>(&view);
    return root.shared_from_this();
  });
}

}  // namespace zabo
