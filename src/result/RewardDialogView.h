/*
 * Hands the dialog's presenter its button and two texts as plain pointers, null where a scene link
 * is not set, which is why the presenter tests each before use.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the reward dialog.
class RewardDialogView : public Component {
  ZABO_COMPONENT(RewardDialogView)
 public:
  Ref<Button> _okButton;
  Ref<Text> _scoreBonusText;
  Ref<Text> _watermelonBonusText;

  Button* OkButton() const { return _okButton.Get(); }
  Text* ScoreBonusText() const { return _scoreBonusText.Get(); }
  Text* WatermelonBonusText() const { return _watermelonBonusText.Get(); }
};

}  // namespace zabo
