/*
 * Checks how dialogs are made, answered and removed, using one DialogPresenter as the service and
 * others as the dialogs it shows. ShowDialog builds a dialog from the registered template and
 * makes it the service's current one; the caller then sets the callbacks on the returned dialog. A
 * button press is followed by a frame, after which the answered dialog is destroyed and the
 * current slot is empty. The template has to be registered before the first successful ShowDialog.
 */
#include "app/DialogPresenter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/DialogView.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "scenes/DialogTemplate.h"

namespace zabo {
namespace {

// An empty scene with the real dialog template; buttons are pressed by raising their click.
class DialogPresenterTest : public ::testing::Test {
 protected:
  DialogPresenterTest() : engine_(EngineConfig{1, 0.02f}) {
    RegisterDialogTemplate(engine_);
    engine_.RegisterScene({"Screen", nullptr, [](Engine&) {}});
    engine_.LoadScene("Screen");
    engine_.Frame();
    service_ = DialogPresenter::Instance();
    engine_.Frame();  // the service's first frame, which clears its current dialog, is behind us
  }

  // Raises the click directly, without input or hit testing, so it reaches buttons on hidden
  // dialogs too. A failed assertion leaves only this helper, not the calling test.
  static void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
  }
  // A missing button counts as not shown, and one under an inactive parent does as well.
  static bool Shown(Button* button) { return button && button->Object().ActiveInHierarchy(); }
  static DialogView& ViewOf(DialogPresenter* dialog) { return *dialog->_dialogView; }

  // Declared before the engine, so it is constructed first and destroyed last, and covers the
  // engine's whole life.
  LogCapture log_;
  Engine engine_;
  DialogPresenter* service_ = nullptr;
};

TEST_F(DialogPresenterTest, OkDialogShowsOnlyOkAndNeverCallsOnYes) {
  DialogPresenter* dialog = service_->ShowDialog("Saved.", DialogPresenter::DialogType::OK);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog, service_);
  EXPECT_EQ(service_->CurrentDialog(), dialog);
  EXPECT_EQ(ViewOf(dialog).Description()->Value(), "Saved.");
  EXPECT_TRUE(Shown(ViewOf(dialog).OKButton()));
  EXPECT_FALSE(Shown(ViewOf(dialog).YesButton()));
  EXPECT_FALSE(Shown(ViewOf(dialog).NoButton()));

  int yes = 0, destroyed = 0;
  dialog->onYes = [&] { ++yes; };
  dialog->onDestroyed = [&] { ++destroyed; };
  // Kept only to print its address if the last check fails; the object is destroyed by then and
  // must not be dereferenced.
  SceneObject* object = &dialog->Object();
  Press(ViewOf(dialog).OKButton());
  engine_.Frame();

  EXPECT_EQ(yes, 0);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(service_->CurrentDialog(), nullptr);
  EXPECT_EQ(engine_.Find("DialogCanvas"), nullptr) << object;
}

TEST_F(DialogPresenterTest, YesAndNoEachCallTheirCallbackOnceThenTheDialogGoes) {
  for (const bool pressYes : {true, false}) {
    SCOPED_TRACE(pressYes ? "Yes" : "No");
    DialogPresenter* dialog = service_->ShowDialog("Sure?", DialogPresenter::DialogType::YesNo);
    EXPECT_FALSE(Shown(ViewOf(dialog).OKButton()));
    EXPECT_TRUE(Shown(ViewOf(dialog).YesButton()));
    EXPECT_TRUE(Shown(ViewOf(dialog).NoButton()));
    int yes = 0, no = 0, destroyed = 0;
    dialog->onYes = [&] { ++yes; };
    dialog->onNo = [&] { ++no; };
    dialog->onDestroyed = [&] { ++destroyed; };

    // Three clicks arrive before any frame. In the Yes round they are Yes, Yes, No and must count
    // as one yes and no no; in the No round all three are No and must count once.
    Button* pressed = pressYes ? ViewOf(dialog).YesButton() : ViewOf(dialog).NoButton();
    Press(pressed);
    Press(pressed);                    // a double tap within the frame
    Press(ViewOf(dialog).NoButton());  // and the other button in the same frame
    engine_.Frame();
    engine_.Frame();

    EXPECT_EQ(yes, pressYes ? 1 : 0);
    EXPECT_EQ(no, pressYes ? 0 : 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(service_->CurrentDialog(), nullptr);
    EXPECT_EQ(engine_.Find("DialogCanvas"), nullptr);
  }
}

TEST_F(DialogPresenterTest, DialogOpenedFromOnYesStaysOpenAndIsNotCurrent) {
  DialogPresenter* first = service_->ShowDialog("Watch?", DialogPresenter::DialogType::YesNo);
  DialogPresenter* second = nullptr;
  // The second dialog is opened while the first is still being answered. Once the first has gone
  // the service holds no current dialog, although the second is on screen.
  first->onYes = [&] {
    second = DialogPresenter::Instance()->ShowDialog("Failed.", DialogPresenter::DialogType::OK);
  };
  Press(ViewOf(first).YesButton());
  engine_.Frame();

  ASSERT_NE(second, nullptr);
  EXPECT_EQ(service_->CurrentDialog(), nullptr);
  service_->Close();  // nothing is current: the message stays on screen
  EXPECT_TRUE(second->Object().ActiveInHierarchy());
  // The single view left is the second dialog's, so the first was really removed.
  EXPECT_EQ(engine_.FindObjectsOfType<DialogView>().size(), 1u);
}

TEST_F(DialogPresenterTest, CloseHidesOnlyTheCurrentDialogAndOtherwiseDoesNothing) {
  service_->Close();  // none was ever shown

  DialogPresenter* dialog = service_->ShowDialog("Hello", DialogPresenter::DialogType::OK);
  int destroyed = 0;
  dialog->onDestroyed = [&] { ++destroyed; };
  dialog->Close();  // a dialog has made no dialog of its own
  EXPECT_TRUE(dialog->Object().ActiveSelf());

  service_->Close();
  engine_.Frame();
  // Close only deactivates the object: it still exists and onDestroyed has not run.
  EXPECT_FALSE(dialog->Object().ActiveSelf());
  EXPECT_FALSE(dialog->Object().IsDestroyed());
  EXPECT_EQ(destroyed, 0);

  // Answering the hidden dialog still destroys it, which raises the count from 0 to 1. The Close
  // after that must cope with a current dialog that no longer exists.
  Press(ViewOf(dialog).OKButton());
  engine_.Frame();
  service_->Close();  // the current one was destroyed
  EXPECT_EQ(destroyed, 1);
}

// Builds its own engine because the fixture's constructor would already have registered the
// template.
TEST(DialogTemplateTest, AMissingTemplateIsAnErrorAndTheNextCallTriesAgain) {
  LogCapture log;
  Engine engine(EngineConfig{1, 0.02f});
  engine.RegisterScene({"Screen", nullptr, [](Engine&) {}});
  engine.LoadScene("Screen");
  engine.Frame();
  DialogPresenter* service = DialogPresenter::Instance();

  EXPECT_THROW(service->ShowDialog("x", DialogPresenter::DialogType::OK), std::runtime_error);
  // The failed call must leave no partly built dialog in the scene.
  EXPECT_EQ(engine.FindObjectsOfType<DialogView>().size(), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "The dialog template \"Prefabs/UI/Dialog/DialogCanvas\" could not be loaded"),
            1);

  // The same service succeeds once the template exists, so the earlier failure must not be
  // remembered.
  RegisterDialogTemplate(engine);
  EXPECT_NE(service->ShowDialog("x", DialogPresenter::DialogType::OK), nullptr);
}

}  // namespace
}  // namespace zabo
