#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace zabo {
namespace {

// Reads the selection in its every-frame moment, as the play field does before it drops.
class SelectionReader : public Component {
  ZABO_COMPONENT(SelectionReader)
 public:
  SceneObject* seen = nullptr;

 protected:
  void OnUpdate() override { seen = EventSystem::Selected(); }
};

// A canvas with two buttons, a slider and a hidden full-screen blocker on top.
//   button: x 340..740, y 880..1040    other: x 100..300, y 100..200
//   slider: x 240..840, y 1640..1720; its handle travels x 280..800 for 0..10
class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() : engine_(EngineConfig{1, 0.02f}) {
    engine_.RegisterScene(
        {"UI", nullptr, [this](Engine& e) {
           reader_ =
               &e.CreateObject("Reader").AddComponent<SelectionReader>();  // before the system
           SceneObject& root = UiFactory::Canvas(e, "Canvas", 0);          // with the event system
           button_ = &UiFactory::MakeButton(e, root, "Button",
                                            RectTransform({0.5f, 0.5f}, {0, 0}, {400, 160}), "OK",
                                            UiFactory::ButtonStyle::Primary);
           other_ = &UiFactory::MakeButton(e, root, "Other",
                                           RectTransform({0, 0}, {100, 100}, {200, 100}, {0, 0}),
                                           "No", UiFactory::ButtonStyle::Secondary);
           slider_ = &UiFactory::Rect(e, root, "Slider",
                                      RectTransform({0.5f, 1}, {0, -200}, {600, 80}, {0.5f, 1}))
                          .AddComponent<Slider>(0, 10, 3, true);
           blocker_ = &UiFactory::Rect(e, root, "Blocker", RectTransform::Stretched());
           blocker_->AddComponent<Image>(nullptr, UiFactory::kDim, true);
           blocker_->SetActive(false);
         }});
    engine_.LoadScene("UI");
    engine_.Frame();
    button_->OnClick().Add([this] { ++clicks_; });
    slider_->OnValueChanged().Add([this](float v) { values_.push_back(v); });
  }

  void Frame() { engine_.Frame(); }
  Input& In() { return engine_.GetInput(); }

  Engine engine_;
  SelectionReader* reader_ = nullptr;
  Button* button_ = nullptr;
  Button* other_ = nullptr;
  Slider* slider_ = nullptr;
  SceneObject* blocker_ = nullptr;
  int clicks_ = 0;
  std::vector<float> values_;
};

TEST_F(EventSystemTest, PressAndReleaseOnTheButtonClickOnce) {
  In().QueueTap({540, 960});  // within one frame
  Frame();
  EXPECT_EQ(clicks_, 1);

  In().QueuePress({400, 900});  // over two frames, moving inside the button
  Frame();
  EXPECT_EQ(clicks_, 1);
  EXPECT_LT(button_->Object().GetComponent<RectTransform>()->VisualScale(), 1);  // pressed look
  In().QueueMove({700, 1000});
  In().QueueRelease({700, 1000});
  Frame();
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(button_->Object().GetComponent<RectTransform>()->VisualScale(), 1);
  Frame();
  EXPECT_EQ(clicks_, 2);  // a click is taken once
}

TEST_F(EventSystemTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
  In().QueuePress({540, 960});
  Frame();
  In().QueueRelease({540, 1300});  // dragged off the button
  Frame();
  EXPECT_EQ(clicks_, 0);

  In().QueuePress({540, 1300});  // pressed off it, released on it
  Frame();
  In().QueueRelease({540, 960});
  Frame();
  EXPECT_EQ(clicks_, 0);

  button_->Interactable(false);
  In().QueueTap({540, 960});
  Frame();
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(EventSystem::Selected(), nullptr);  // a disabled button does not take the selection
}

TEST_F(EventSystemTest, APaleButtonIsToldOfAWholeTapOnItAndNothingElse) {
  int refusals = 0;
  button_->OnRefused().Add([&] { ++refusals; });
  In().QueueTap({540, 960});  // while it is live: a click, not a refusal
  Frame();
  EXPECT_EQ(std::pair(clicks_, refusals), std::pair(1, 0));

  button_->Interactable(false);
  In().QueueTap({540, 960});
  Frame();
  EXPECT_EQ(std::pair(clicks_, refusals), std::pair(1, 1));

  In().QueuePress({540, 960});  // pressed on it, let go elsewhere: no tap at all
  Frame();
  In().QueueRelease({150, 150});
  Frame();
  In().QueuePress({150, 150});  // and the other way round
  Frame();
  In().QueueRelease({540, 960});
  Frame();
  EXPECT_FALSE(button_->Click());  // a key answering with it is no finger on it
  button_->Object().SetActive(false);
  In().QueueTap({540, 960});  // a hidden button hears nothing
  Frame();
  EXPECT_EQ(std::pair(clicks_, refusals), std::pair(1, 1));
}

TEST_F(EventSystemTest, PressSelectsTheWidgetAndPressElsewhereClearsIt) {
  In().QueueTap({540, 960});
  Frame();
  EXPECT_EQ(EventSystem::Selected(), &button_->Object());
  // Read in the same frame by a component that runs before the event system's own moment.
  EXPECT_EQ(reader_->seen, &button_->Object());

  Frame();
  EXPECT_EQ(EventSystem::Selected(), &button_->Object());  // stays until the next press

  In().QueuePress({150, 150});
  Frame();
  EXPECT_EQ(EventSystem::Selected(), &other_->Object());

  In().QueuePress({900, 600});  // nothing there
  Frame();
  EXPECT_EQ(EventSystem::Selected(), nullptr);
  EXPECT_EQ(reader_->seen, nullptr);
}

TEST_F(EventSystemTest, BlockingPanelStopsPressesBehindIt) {
  In().QueueTap({150, 150});
  Frame();
  blocker_->SetActive(true);
  In().QueueTap({540, 960});
  Frame();
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(EventSystem::Selected(), nullptr);  // the press hit the panel, which selects nothing

  blocker_->SetActive(false);
  In().QueueTap({540, 960});
  Frame();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(EventSystemTest, DraggingTheSliderRaisesValueChangedWithEachNewValue) {
  In().QueuePress({280, 1680});  // the handle jumps to the press
  Frame();
  In().QueueMove({540, 1680});
  Frame();
  Frame();                      // held still: nothing new
  In().QueueMove({900, 1500});  // beyond the end, and off the slider: still dragging
  Frame();
  In().QueueRelease({900, 1500});
  Frame();
  In().QueueMove({540, 1680});  // released: moving does nothing
  Frame();
  EXPECT_EQ(values_, (std::vector<float>{0, 5, 10}));
  EXPECT_EQ(slider_->Value(), 10);
  EXPECT_EQ(EventSystem::Selected(), &slider_->Object());
}

TEST(SliderTest, SettingTheValueNotifiesOnlyChangesAndRespectsTheRange) {
  Slider slider(0, 8, 3, true);
  std::vector<float> values;
  slider.OnValueChanged().Add([&](float v) { values.push_back(v); });
  slider.SetValueWithoutNotify(5);
  slider.Value(5);     // no change
  slider.Value(2.6f);  // whole numbers: 3
  slider.Value(20);    // clamped to 8
  EXPECT_EQ(values, (std::vector<float>{3, 8}));
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);

  Slider fine(0, 8, 0);
  fine.Value(2.9f);
  EXPECT_FLOAT_EQ(fine.Value(), 2.9f);
}

}  // namespace
}  // namespace zabo
