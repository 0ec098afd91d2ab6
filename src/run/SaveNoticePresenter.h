#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace zabo {

class SaveFile;
struct SaveNotice;

// Tells the player what became of the save file: brought back from its good copy, started
// afresh, not readable or not written. Each notice of the save file becomes an OK message dialog
// in the player's language on the screen in front, and the same text goes to the log as an
// error. A game in play is not interrupted: what comes up during it waits for its end. The
// dialogs outlive scene loads, so a notice that comes as a screen is left is read on the next.
class SaveNoticePresenter : public Component {
  ZABO_COMPONENT(SaveNoticePresenter)
 public:
  // The text of `notice`, its terms put through `translate`.
  static std::string Describe(const SaveNotice& notice,
                              const std::function<std::string(const std::string&)>& translate);

 protected:
  void OnUpdate() override;

 private:
  bool GameInPlay() const;
  SaveFile* save_ = nullptr;
};

}  // namespace zabo
