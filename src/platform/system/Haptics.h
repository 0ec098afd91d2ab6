#pragma once

namespace zabo {

// The device's vibration motor, for short taps of feel. The page's build asks the browser
// (navigator.vibrate), which vibrates only where it has a motor and the player has touched the
// page; where it has none, and on the desktop, a pulse does nothing. Tests stand in for it to
// count the pulses. Main thread only.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // One vibration of about `milliseconds`; it cuts short one still running. 0 or less: none.
  virtual void Pulse(int milliseconds);
};

}  // namespace zabo
