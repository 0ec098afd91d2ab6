/*
 * Writes the lock's problem to standard error first, then, if a window is wanted, loads the text
 * table itself and puts the same problem into a message box. The lock's state picks one of two
 * texts. A box that cannot be shown is only logged, so the call still returns normally.
 */
#include "run/FolderLockNotice.h"

#include <iostream>

#include "platform/Log.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/system/ErrorBox.h"
#include "platform/system/Localization.h"

namespace zabo {

void FolderLockNotice::Tell(const DataFolderLock& lock, const std::string& language, bool window) {
  const bool elsewhere = lock.GetState() == DataFolderLock::State::HeldElsewhere;
  std::cerr << "zabo: " << lock.Problem() << "\n";
  if (!elsewhere) std::cerr << "zabo: the game does not run on a data folder it cannot lock\n";
  if (!window) return;
  Localization texts;
  texts.LoadFile(Localization::DefaultTablePath());
  texts.ChooseLanguage(language);
  const std::string text = Localization::Filled(
      texts.Translate(elsewhere ? "FolderInUse" : "FolderNotLocked"), lock.Problem());
  // Without a display SDL says so and shows nothing; the line above has been written.
  if (std::string problem; !ErrorBox::Show(texts.Translate("TitleName"), text, problem))
    Log::Info("No message box for the data folder: " + problem);
}

}  // namespace zabo
