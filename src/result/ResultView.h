#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the result screen.
class ResultView : public Component {
  ZABO_COMPONENT(ResultView)
 public:
  Ref<Button> _okButton;
  Ref<Button> _watchBoardButton;
  Ref<Text> _scoreText;
  Ref<Text> _bestScoreText;
  Ref<SceneObject> _newBestMark;  // hidden unless the score is a new best

  Button* OkButton() const { return _okButton.Get(); }
  Button* WatchBoardButton() const { return _watchBoardButton.Get(); }
  Text* ScoreText() const { return _scoreText.Get(); }
  Text* BestScoreText() const { return _bestScoreText.Get(); }
  SceneObject* NewBestMark() const { return _newBestMark.Get(); }
};

}  // namespace zabo
