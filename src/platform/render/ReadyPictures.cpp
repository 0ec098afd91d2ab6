/*
 * Keeps one process-wide list of weak references to sprites under a mutex, with a count that Keep
 * raises. All locks the same mutex and hands out the live sprites together with that count. The
 * request to have them all ready is a separate atomic count, read and raised without the lock.
 */
#include "platform/render/ReadyPictures.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace zabo {
namespace {

struct Kept {
  std::mutex guard;
  std::vector<std::weak_ptr<Sprite>> sprites;
  std::uint64_t generation = 0;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

}  // namespace

void ReadyPictures::Keep(const std::vector<SpritePtr>& sprites) {
  Kept& kept = TheKept();
  std::lock_guard lock(kept.guard);
  std::erase_if(kept.sprites, [](const std::weak_ptr<Sprite>& sprite) { return sprite.expired(); });
  for (const SpritePtr& sprite : sprites)
    if (sprite && std::none_of(kept.sprites.begin(), kept.sprites.end(),
                               [&](const std::weak_ptr<Sprite>& k) { return k.lock() == sprite; }))
      kept.sprites.push_back(sprite);
  // Raised even when nothing new was added, so equal counts mean no Keep came in between.
  ++kept.generation;
}

std::vector<SpritePtr> ReadyPictures::All(std::uint64_t& generation) {
  Kept& kept = TheKept();
  std::lock_guard lock(kept.guard);
  generation = kept.generation;
  std::vector<SpritePtr> live;
  for (const std::weak_ptr<Sprite>& sprite : kept.sprites)
    if (SpritePtr s = sprite.lock()) live.push_back(std::move(s));
  return live;
}

namespace {
std::atomic<std::uint64_t> g_neededNow{0};
}  // namespace

void ReadyPictures::NeedAllNow() {
  ++g_neededNow;
}

std::uint64_t ReadyPictures::NeededNow() {
  return g_neededNow.load();
}

}  // namespace zabo
