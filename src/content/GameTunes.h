#pragma once

#include <memory>

namespace zabo {

class AudioClip;

// The game's two looping tunes, composed note by note. Each is a whole number of bars whose last
// notes ring on into its first frames, so it loops without a seam.
class GameTunes {
 public:
  // The title's and the menus': eight bars at 120 beats a minute in C.
  static constexpr float kTitleSeconds = 8 * 4 * 0.5f;
  // The play field's: eight livelier bars at 96 beats a minute in D, so a game sounds apart
  // from the menus.
  static constexpr float kPlaySeconds = 8 * 4 * 0.625f;

  static std::shared_ptr<AudioClip> MakeTitle();
  static std::shared_ptr<AudioClip> MakePlay();
};

}  // namespace zabo
