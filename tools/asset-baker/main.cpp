// Paints the game's art and synthesises its sounds once, at build time, into the build tree's
// folder of baked pictures (BakedArt::Folder()), from the same painting code the game would
// otherwise run at start. Usage:
//   asset-baker STAMP           (STAMP is touched once everything is written, for the build)
//   asset-baker --icons FOLDER  (the page's icons, icon-192.png and icon-512.png, into FOLDER)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppIcon.h"
#include "platform/art/BakedArt.h"
#include "platform/art/FruitArt.h"
#include "platform/audio/GameSounds.h"

int main(int argc, char** argv) {
  try {
    if (argc > 2 && std::string(argv[1]) == "--icons") {
      std::filesystem::create_directories(argv[2]);
      for (const int size : {192, 512})
        zabo::AppIcon::Paint(size).SavePng(std::string(argv[2]) + "/icon-" + std::to_string(size) +
                                           ".png");
      return 0;
    }
    std::filesystem::create_directories(zabo::BakedArt::Folder());
    zabo::FruitArt::Bake();
    zabo::GameSounds::Bake();
    if (argc > 1) std::ofstream(argv[1]) << "baked\n";
  } catch (const std::exception& e) {
    std::fprintf(stderr, "asset-baker: %s\n", e.what());
    return 1;
  }
  return 0;
}
