#pragma once

#include <string>

#include "app/BackLayer.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MainManager;

// Back on the play field with nothing open: a game in progress asks before it is left. The
// question is a Yes/No message dialog; while it is open the field stands still. Yes goes back
// to the title as the end of a game does (the unfinished game stores nothing); No, or Back
// again, closes the question and the game goes on. Once the game has ended, its own screens
// lead on, and Back on the bare field does nothing.
class FieldBackKey : public BackLayer {
  ZABO_COMPONENT(FieldBackKey)
 public:
  FieldBackKey() : BackLayer(Kind::Screen) {}

  Ref<MainManager> field;  // scene link
  std::string question;    // setting: the question in the player's language

  bool OnBack() override;
};

}  // namespace zabo
