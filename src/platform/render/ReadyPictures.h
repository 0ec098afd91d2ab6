#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"

namespace zabo {

// The pictures a game shows at any moment of play without warning (a merge makes a kind it has
// not shown yet): every renderer makes their textures ahead, beside the frames before play, and
// keeps them for as long as their sprites live (the fruits' for the life of the process), so that
// no frame of play waits for one.
class ReadyPictures {
 public:
  // Adds `sprites` to the pictures kept ready, best once they are painted (on any thread); only
  // observed, they go from here when nobody else holds them.
  static void Keep(const std::vector<SpritePtr>& sprites);
  // Those kept ready that live, and how many times Keep was called (so that a renderer can tell
  // whether it has seen them all).
  static std::vector<SpritePtr> All(std::uint64_t& generation);
  // Those kept ready still without a texture are needed before the next frame is shown (a game
  // is about to start): every renderer makes them all at its next frame rather than a few.
  static void NeedAllNow();
  // How many times NeedAllNow was called.
  static std::uint64_t NeededNow();
};

}  // namespace zabo
