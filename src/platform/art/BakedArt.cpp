/*
 * Lets painted pictures be read back from a folder instead of being painted again. In a baking run
 * PaintAlways(true) comes first, so that Made runs the makers and notes their sprites, and
 * SaveAsked then writes those as PNG files with a catalogue. In a normal run Made looks a key up
 * in that catalogue and hands out a lazy sprite, whose pixels come through LoadOr or LoadShrunkOr;
 * both check the file's header before decoding and paint when there is a problem. The painting
 * flag, the catalogues read so far and the noted sprites are shared by the whole process.
 */
#include "platform/art/BakedArt.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <mutex>
#include <span>
#include <sstream>

#include "platform/Log.h"
#include "platform/image/ImageHeader.h"
#include "platform/system/OutsideFile.h"

namespace zabo {
namespace {

// Atomic because BakedFile, Made and Painting read it without taking the registry's lock.
std::atomic<bool> g_paintAlways{false};

constexpr const char* kCatalogue = "sprites.tsv";

// What the catalogue says of one baked sprite: all a sprite needs before its pixels are read.
struct Entry {
  std::string file;
  int width = 0, height = 0;
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  bool turnFree = false;
  std::string name;
};

// One line a sprite: key, file, width, height, pixels per unit, pivot x and y, border left, top,
// right and bottom, turn-free (0 or 1), name; separated by tabs.
std::map<std::string, Entry> ReadCatalogue(const std::string& path) {
  std::map<std::string, Entry> entries;
  // Without it every picture made by code is painted at each start: slow, but whole.
  if (std::string kind = OutsideFile::KindProblem(path); !kind.empty()) {
    Log::Warning("The baked art's catalogue is unusable: " + kind + "; its pictures are painted");
    return entries;
  }
  std::ifstream in(path);
  if (!in) {
    Log::Warning("There is no baked art's catalogue " + path + "; its pictures are painted");
    return entries;
  }
  if (in.peek() == std::ifstream::traits_type::eof())
    Log::Warning("The baked art's catalogue " + path + " is empty; its pictures are painted");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> fields;
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    Entry e;
    try {
      // Twelve, not thirteen: the flag and the name share the last cell, parted by a space, so "1
      // Coin" is turn-free and named Coin. An empty name leaves "0 " there, whereas an empty last
      // cell of its own would not be returned by getline and the count would fall short.
      if (fields.size() != 12) throw std::invalid_argument("12 fields expected");
      e.file = fields[1];
      e.width = std::stoi(fields[2]);
      e.height = std::stoi(fields[3]);
      e.pixelsPerUnit = std::stof(fields[4]);
      e.pivot = {std::stof(fields[5]), std::stof(fields[6])};
      e.border = {std::stof(fields[7]), std::stof(fields[8]), std::stof(fields[9]),
                  std::stof(fields[10])};
      e.turnFree = fields[11].starts_with('1');
      const auto space = fields[11].find(' ');
      e.name = space == std::string::npos ? "" : fields[11].substr(space + 1);
      const SpriteBorder& b = e.border;
      // std::stof accepts "nan" and "inf", and a NaN border would pass the comparisons with zero
      // below, so these are refused first.
      for (float number : {e.pixelsPerUnit, e.pivot.x, e.pivot.y, b.left, b.top, b.right, b.bottom})
        if (!std::isfinite(number)) throw std::invalid_argument("a number that is no number");
      if (!(e.pixelsPerUnit > 0) || b.left < 0 || b.top < 0 || b.right < 0 || b.bottom < 0)
        throw std::invalid_argument("a negative size");
      // The name is joined to the folder as it stands, so a slash is refused; the ending is
      // required because Made cuts off the last four characters without looking.
      if (e.width < 1 || e.height < 1 || e.file.find('/') != std::string::npos ||
          !e.file.ends_with(".png"))
        throw std::invalid_argument("no picture of that size or name");
    } catch (const std::exception&) {
      Log::Warning("Line " + std::to_string(number) + " of the baked art's catalogue " + path +
                   " is unreadable; its picture will be painted");
      continue;
    }
    // Reached only by a line that passed the checks above; when a key comes twice, the later line
    // wins.
    entries[fields[0]] = e;
  }
  return entries;
}

// What calls of Made share; `guard` covers both maps. A folder whose catalogue was missing or
// empty keeps an empty map here, so it is read, and warned about, once.
struct Registry {
  std::mutex guard;
  std::map<std::string, std::map<std::string, Entry>>
      catalogues;  // by folder, read when first asked
  std::map<std::string, SpritePtr> asked;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The file of the baked picture `name`, unless there is none or the baker is painting: the baker
// paints everything afresh, whatever an earlier build left in the folder.
std::optional<std::filesystem::path> BakedFile(const std::string& folder, const std::string& name) {
  if (g_paintAlways) return std::nullopt;
  std::filesystem::path path = std::filesystem::path(folder) / (name + ".png");
  std::error_code ec;
  // With an error_code a failed look at the disk counts as no file instead of throwing, so the
  // caller paints.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

// Why the baked picture at `path` is not read: its header, read before anything is decoded,
// must claim a PNG of exactly width x height, so that a small file claiming a huge picture costs
// nothing. Empty when it may be read.
std::string PictureProblem(const std::filesystem::path& path, int width, int height) {
  // The largest picture baked is far below this; a PNG is never larger than its pixels.
  constexpr std::size_t kMaxBytes = 64u << 20;
  std::ifstream file(path, std::ios::binary);
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec || !file) return "The baked picture " + path.string() + " cannot be read";
  if (bytes > kMaxBytes) return "The baked picture " + path.string() + " is too large a file";
  std::array<unsigned char, 64> head{};
  file.read(reinterpret_cast<char*>(head.data()), head.size());
  // gcount passes on only the bytes really read: a 10-byte file gives a span of 10, not 64 with
  // zeros at the end.
  const auto size = ReadImageSize(
      std::span<const unsigned char>(head.data(), static_cast<std::size_t>(file.gcount())));
  if (!size || size->format != ImageFormat::Png)
    return "The baked picture " + path.string() + " is no PNG, or its header is damaged";
  if (size->width != width || size->height != height)
    return "The baked picture " + path.string() + " claims " + std::to_string(size->width) + " x " +
           std::to_string(size->height) + " pixels, not " + std::to_string(width) + " x " +
           std::to_string(height);
  return {};
}

}  // namespace

std::string BakedArt::Folder() {
  // Tests point a run at a folder of their own, to see what damaged art does to it.
  if (const char* folder = std::getenv("ZABO_BAKED_DIR"); folder && *folder) return folder;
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
  const auto path = BakedFile(folder, name);
  if (!path) return paint();
  if (std::string problem = PictureProblem(*path, width, height); !problem.empty()) {
    Log::Warning(problem + "; painting it");
    return paint();
  }
  try {
    Bitmap baked = Bitmap::LoadPng(path->string());
    // The size is compared again on the decoded picture; a mismatch, like a failed decode, ends in
    // painting.
    if (baked.Width() == width && baked.Height() == height) return baked;
    Log::Warning("The baked picture " + path->string() + " has another size; painting it");
  } catch (const std::exception& e) {
    Log::Warning(std::string(e.what()) + "; painting it");
  }
  return paint();
}

Bitmap BakedArt::LoadShrunkOr(const std::string& name, int width, int height, int shrunkWidth,
                              int shrunkHeight, const std::function<Bitmap()>& paint) {
  return LoadShrunkOr(Folder(), name, width, height, shrunkWidth, shrunkHeight, paint);
}

Bitmap BakedArt::LoadShrunkOr(const std::string& folder, const std::string& name, int width,
                              int height, int shrunkWidth, int shrunkHeight,
                              const std::function<Bitmap()>& paint) {
  const auto path = BakedFile(folder, name);
  // Without a file the problem is empty too, so the next branch asks for `path` again and a
  // missing picture falls through to painting, unlogged.
  if (std::string problem = path ? PictureProblem(*path, width, height) : ""; !problem.empty()) {
    Log::Warning(problem + "; painting it");
  } else if (path) {
    try {
      return Bitmap::LoadPngShrunk(path->string(), width, height, shrunkWidth, shrunkHeight);
    } catch (const std::exception& e) {
      Log::Warning(std::string(e.what()) + "; painting it");
    }
  }
  // The painter takes no size, so its picture is shrunk afterwards; this line serves a missing, a
  // refused and an undecodable file alike.
  return paint().Shrunk(shrunkWidth, shrunkHeight);
}

SpritePtr BakedArt::Made(const std::string& key, const std::function<SpritePtr()>& make) {
  return Made(Folder(), key, make);
}

SpritePtr BakedArt::Made(const std::string& folder, const std::string& key,
                         const std::function<SpritePtr()>& make) {
  Registry& r = TheRegistry();
  // Copied out of the map so that the lock is gone before `make` runs: `make` may call Made for
  // another picture, and one thread must not lock a std::mutex twice.
  std::optional<Entry> entry;
  if (!g_paintAlways) {
    std::lock_guard lock(r.guard);
    // Searched and filled under the lock, so that two threads asking at once read a folder's
    // catalogue one time; later changes to the file are not seen in this run.
    auto known = r.catalogues.find(folder);
    if (known == r.catalogues.end())
      known = r.catalogues.emplace(folder, ReadCatalogue(folder + "/" + kCatalogue)).first;
    if (auto it = known->second.find(key); it != known->second.end()) entry = it->second;
  }
  SpritePtr sprite;
  if (entry) {
    // BakedFile puts the ending back: "made-7.png" becomes "made-7" here and "made-7.png" again
    // there.
    const std::string stem = entry->file.substr(0, entry->file.size() - 4);
    // The sprite may ask for its pixels long after this call, so the lambda owns copies of the
    // folder, stem, sizes and maker. `make` runs only if the file turns out to be missing or
    // unusable by then.
    sprite = Sprite::Lazy(
        entry->width, entry->height,
        [folder, stem, width = entry->width, height = entry->height, make] {
          return LoadOr(folder, stem, width, height, [&make] { return make()->Pixels(); });
        },
        entry->pixelsPerUnit, entry->pivot, entry->border, entry->name);
    sprite->SetShrunkPainter([folder, stem, width = entry->width, height = entry->height, make](
                                 int shrunkWidth, int shrunkHeight) {
      return LoadShrunkOr(folder, stem, width, height, shrunkWidth, shrunkHeight,
                          [&make] { return make()->Pixels(); });
    });
    if (entry->turnFree) sprite->SetTurnFree();
  } else {
    if (!g_paintAlways) Log::Info("Painting at run time what the baker did not paint: " + key);
    sprite = make();
  }
  if (g_paintAlways) {
    std::lock_guard lock(r.guard);
    // An earlier sprite under the key stays and is the one SaveAsked writes, though this call
    // still returns its own.
    r.asked.emplace(key, sprite);
  }
  return sprite;
}

SpritePtr BakedArt::Kept(const std::string& key, const std::function<SpritePtr()>& make) {
  static std::mutex guard;
  static std::map<std::string, SpritePtr> kept;
  {
    std::lock_guard lock(guard);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
  }
  // Made outside the lock: making one picture may ask for another.
  SpritePtr sprite = Made(key, make);
  // Two threads may both have made the picture by now; emplace keeps the first and drops the
  // other, so both callers get the same sprite.
  std::lock_guard lock(guard);
  return kept.emplace(key, std::move(sprite)).first->second;
}

std::vector<std::pair<std::string, SpritePtr>> BakedArt::Asked() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.guard);
  return {r.asked.begin(), r.asked.end()};
}

void BakedArt::SaveAsked() {
  std::ofstream catalogue(Folder() + "/" + kCatalogue);
  // Nine significant digits bring a finite float back unchanged through the text.
  catalogue << std::setprecision(9);
  int number = 0;
  for (const auto& [key, sprite] : Asked()) {
    // Either would shift the cells or split the line for ReadCatalogue, so baking stops here
    // instead.
    if (key.find('\t') != std::string::npos || key.find('\n') != std::string::npos)
      throw std::invalid_argument("a baked picture's key with a tab or a line break: " + key);
    // Numbered in key order, since Asked is sorted: the first key gets made-1.png. A new key can
    // therefore renumber the files after it, so pictures and catalogue belong to one run.
    const std::string file = "made-" + std::to_string(++number) + ".png";
    sprite->Pixels().SavePng(Folder() + "/" + file);
    const SpriteBorder& b = sprite->SliceBorder();
    catalogue << key << '\t' << file << '\t' << sprite->Width() << '\t' << sprite->Height() << '\t'
              << sprite->PixelsPerUnit() << '\t' << sprite->Pivot().x << '\t' << sprite->Pivot().y
              << '\t' << b.left << '\t' << b.top << '\t' << b.right << '\t' << b.bottom << '\t'
              << (sprite->TurnFree() ? 1 : 0) << ' ' << sprite->Name() << '\n';
  }
  // The stream remembers a failure, so a catalogue that could not be opened is reported here,
  // after the pictures are saved.
  if (!catalogue) throw std::runtime_error("cannot write the baked art's catalogue");
}

}  // namespace zabo
