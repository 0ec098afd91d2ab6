#pragma once

#include <string>

#include "platform/render/Sprite.h"

namespace zabo {

class Resources;

// The four condiment items, drawn by code: 1 mustard (a tube), 2 chili pepper flakes (a red
// pepper with flakes), 3 miso (a wooden tub), 4 yuzu (a bumpy yellow citrus with a leaf).
// Icons are 192 pixels square on a transparent ground.
class ItemArt {
 public:
  static SpritePtr Icon(int itemType);  // 1..4, else std::out_of_range
  // The name each icon is registered under in "Textures/Items/" (Karashi, Shichimi, Miso, Yuzu).
  static std::string FileName(int itemType);
  // Registers "Textures/Items/<name>" for the four names; RegisterAs adds another name for an item
  // when the item catalogue spells its file names otherwise.
  static void RegisterResources(Resources& resources);
  static void RegisterAs(Resources& resources, const std::string& fileName, int itemType);
};

}  // namespace zabo
