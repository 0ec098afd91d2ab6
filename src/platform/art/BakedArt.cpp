#include "platform/art/BakedArt.h"

#include <atomic>
#include <filesystem>

#include "platform/Log.h"

namespace zabo {
namespace {
std::atomic<bool> g_paintAlways{false};
}  // namespace

std::string BakedArt::Folder() {
  return ZABO_BAKED_DIR;
}

void BakedArt::PaintAlways(bool always) {
  g_paintAlways = always;
}

bool BakedArt::Painting() {
  return g_paintAlways;
}

Bitmap BakedArt::LoadOr(const std::string& name, int width, int height,
                        const std::function<Bitmap()>& paint) {
  return LoadOr(Folder(), name, width, height, paint);
}

Bitmap BakedArt::LoadOr(const std::string& folder, const std::string& name, int width, int height,
                        const std::function<Bitmap()>& paint) {
  if (g_paintAlways) return paint();
  const std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return paint();
  try {
    Bitmap baked = Bitmap::LoadPng(path.string());
    if (baked.Width() == width && baked.Height() == height) return baked;
    Log::Warning("The baked picture " + path.string() + " has another size; painting it");
  } catch (const std::exception& e) {
    Log::Warning(std::string(e.what()) + "; painting it");
  }
  return paint();
}

}  // namespace zabo
