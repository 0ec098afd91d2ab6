// Paints the game's art and synthesises its sounds once, at build time, into the build tree's
// folder of baked pictures (BakedArt::Folder()), from the same painting code the game would
// otherwise run at start. Usage: asset-baker STAMP   (STAMP is touched once everything is written,
// for the build)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/art/BakedArt.h"
#include "platform/art/FruitArt.h"
#include "platform/audio/GameSounds.h"

int main(int argc, char** argv) {
  try {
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
