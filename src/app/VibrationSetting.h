#pragma once

namespace zabo {

class Preferences;

// Whether the game vibrates on a drop and a merge: the player's switch on the settings panel,
// on until turned off, and kept in the preferences so that the next start feels as this one was
// left. One instance for the whole process, made by the project container.
class VibrationSetting {
 public:
  // Preference key: 1 on, 0 off.
  static constexpr const char* Key = "VibrationOn";

  // Reads the kept choice. A kept value that is neither 0 nor 1 (or not a number) is logged and
  // reads as on; it stays in the file until the player turns the switch. Without preferences (a
  // bare test engine) the choice lasts for the process only.
  explicit VibrationSetting(Preferences* preferences);

  bool On() const { return on_; }
  // Kept at once: the switch is pressed rarely, and a phone may end the page at any moment.
  void On(bool on);

 private:
  Preferences* prefs_;
  bool on_ = true;
};

}  // namespace zabo
