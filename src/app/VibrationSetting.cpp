/*
 * Loads the choice once at construction, then writes each change straight through to the
 * preferences.
 */
#include "app/VibrationSetting.h"

#include <string>

#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace zabo {

VibrationSetting::VibrationSetting(Preferences* preferences) : prefs_(preferences) {
  if (!prefs_ || !prefs_->HasKey(Key)) return;
  // The fallback of -1 is neither accepted value, so it cannot pass for a choice and on_ keeps its
  // initial true.
  const int kept = prefs_->GetInt(Key, -1);
  if (kept == 0 || kept == 1) {
    on_ = kept == 1;
    return;
  }
  Log::Error(std::string("The preference ") + Key +
             " holds no 0 or 1 (off or on); vibration stays on until the switch is turned");
}

void VibrationSetting::On(bool on) {
  on_ = on;
  if (!prefs_) return;
  prefs_->SetInt(Key, on ? 1 : 0);
  prefs_->Save();
}

}  // namespace zabo
