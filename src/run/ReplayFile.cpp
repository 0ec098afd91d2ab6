#include "run/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <istream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/system/DecimalText.h"
#include "platform/system/OutsideFile.h"
#include "run/RunLimits.h"

namespace zabo {
namespace {

constexpr const char* kMagic = "zabo-replay 1";

// FNV-1a: enough to tell a damaged file, not meant to stop a forger.
std::uint64_t Checksum(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Nine significant digits carry a float there and back exactly.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

using Kind = ReplayFile::Event::Kind;
using Type = Input::EventType;

// One kind of event line: its word, what it stands for and how many numbers follow (the wheel's
// notches, a place on the canvas, or the canvas's size and safe insets).
struct Shape {
  const char* word;
  Kind kind;
  Type type;
  std::size_t numbers;
};
constexpr Shape kShapes[] = {
    {"move", Kind::Input, Type::Move, 2},
    {"press", Kind::Input, Type::Press, 2},
    {"release", Kind::Input, Type::Release, 2},
    {"back", Kind::Input, Type::Back, 0},
    {"wheel", Kind::Input, Type::Wheel, 1},
    {"ad", Kind::AdTap, Type::Press, 2},
    {"background", Kind::Background, Type::Move, 0},
    {"foreground", Kind::Foreground, Type::Move, 0},
    {"canvas", Kind::Canvas, Type::Move, 6},
};

// A canvas the game could have laid out: the portrait canvas grown one way, each inset inside
// its side.
bool SaneCanvas(const ReplayFile::Event& e) {
  constexpr float kLongest = 8 * CanvasSize::Height;
  const Vec2 c = e.canvas;
  const Insets& s = e.safe;
  return c.x >= CanvasSize::Width && c.y >= CanvasSize::Height && c.x <= kLongest &&
         c.y <= kLongest && s.left >= 0 && s.top >= 0 && s.right >= 0 && s.bottom >= 0 &&
         s.left + s.right < c.x && s.top + s.bottom < c.y;
}

const Shape& ShapeOf(const ReplayFile::Event& e) {
  for (const Shape& shape : kShapes)
    if (shape.kind == e.kind && (e.kind != Kind::Input || shape.type == e.event.type)) return shape;
  return kShapes[0];
}

template <class T>
bool Read(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  if constexpr (std::is_floating_point_v<T>) {
    // The browser's library reads only whole numbers with from_chars.
    // Only finite numbers that fit: a pointer at infinity has no place on the canvas.
    double read = 0;
    const auto [stop, error] = DoubleFromChars(text.data(), end, read);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(read) ||
        std::fabs(read) > std::numeric_limits<T>::max())
      return false;
    value = static_cast<T>(read);
    return true;
  } else {
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
  }
}

// The header's lines after the first, each held to the range the command line holds its option
// to; false with `problem` naming the field that is wrong.
bool ReadHeader(std::istream& lines, ReplayFile& replay, std::string& problem) {
  std::string line;
  auto field = [&lines, &line, &problem](const std::string& key, std::string& value) {
    if (!std::getline(lines, line) || line.rfind(key + " ", 0) != 0) {
      problem = "the replay's header has no \"" + key + "\" line where it belongs";
      return false;
    }
    value = line.substr(key.size() + 1);
    return true;
  };
  const auto wrong = [&problem](const std::string& key, const std::string& value,
                                const std::string& expected) {
    problem = "the replay's " + key + " is \"" + value + "\", expected " + expected;
    return false;
  };
  std::string seed, dt, frames;
  if (!field("version", replay.version) || !field("seed", seed) || !field("dt", dt) ||
      !field("scene", replay.scene) || !field("mode", replay.mode) || !field("frames", frames))
    return false;
  if (!Read(seed, replay.seed))
    return wrong("seed", seed, "a whole number from 0 to 18446744073709551615");
  // Held as the float the run steps by: the recording wrote that float, so the range's ends are
  // compared as floats too.
  if (!Read(dt, replay.dt) || !(replay.dt >= static_cast<float>(RunLimits::kMinFrameTime) &&
                                replay.dt <= static_cast<float>(RunLimits::kMaxFrameTime)))
    return wrong("dt", dt, "a number of seconds from 0.0001 to 1");
  if (!replay.mode.empty() && std::find(RunLimits::kModes.begin(), RunLimits::kModes.end(),
                                        replay.mode) == RunLimits::kModes.end())
    return wrong("mode", replay.mode, "normal, item or nothing");
  // A replay ends by its length: none would play for ever.
  const auto longest = static_cast<long long>(RunLimits::kMaxReplaySeconds / replay.dt);
  if (!Read(frames, replay.frames) || replay.frames < 1 || replay.frames > longest)
    return wrong("frames", frames,
                 "a whole number from 1 to " + std::to_string(longest) +
                     " (two hours of game time at its dt)");
  return true;
}

}  // namespace

std::string ReplayFile::Text() const {
  std::ostringstream out;
  out << kMagic << '\n'
      << "version " << version << '\n'
      << "seed " << seed << '\n'
      << "dt " << Number(dt) << '\n'
      << "scene " << scene << '\n'
      << "mode " << mode << '\n'
      << "frames " << frames << '\n';
  for (const Event& e : events) {
    const Shape& shape = ShapeOf(e);
    out << "e " << e.frame << ' ' << shape.word;
    if (shape.numbers == 1) out << ' ' << Number(e.event.notches);
    if (shape.numbers == 2)
      out << ' ' << Number(e.event.position.x) << ' ' << Number(e.event.position.y);
    if (shape.numbers == 6)
      for (float v : {e.canvas.x, e.canvas.y, e.safe.left, e.safe.top, e.safe.right, e.safe.bottom})
        out << ' ' << Number(v);
    out << '\n';
  }
  std::string text = out.str();
  return text + "check " + Hex(Checksum(text)) + "\n";
}

void ReplayFile::Save(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << Text();
  file.close();
  if (!file) throw std::runtime_error("cannot write the replay " + path);
}

std::optional<ReplayFile> ReplayFile::Load(const std::string& path, const std::string& version,
                                           std::string& problem) {
  const std::optional<std::string> text =
      OutsideFile::Read(path, RunLimits::kMaxReplayBytes, problem);
  if (!text) return std::nullopt;
  auto replay = Parse(*text, version, problem);
  if (!replay) problem = "\"" + path + "\": " + problem;
  return replay;
}

std::optional<ReplayFile> ReplayFile::Parse(const std::string& given, const std::string& version,
                                            std::string& problem) {
  // A replay that went through a tool writing Windows line ends is still the same replay.
  std::string text;
  text.reserve(given.size());
  for (std::size_t i = 0; i < given.size(); ++i)
    if (given[i] != '\r' || i + 1 == given.size() || given[i + 1] != '\n') text += given[i];
  const std::size_t checkAt = text.rfind("check ");
  if (text.rfind(kMagic, 0) != 0 || checkAt == std::string::npos || text.back() != '\n' ||
      (checkAt > 0 && text[checkAt - 1] != '\n')) {
    problem = "not a replay, or cut short";
    return std::nullopt;
  }
  // The version first: a replay of another build is refused for that, whatever else it holds.
  const std::size_t versionAt = text.find('\n') + 1;
  const std::size_t versionEnd = text.find('\n', versionAt);
  const std::string versionLine = text.substr(versionAt, versionEnd - versionAt);
  if (versionLine.rfind("version ", 0) == 0 && versionLine.substr(8) != version) {
    problem =
        "the replay was recorded by version " + versionLine.substr(8) + ", this is " + version;
    return std::nullopt;
  }
  const std::string body = text.substr(0, checkAt);
  if (text.substr(checkAt + 6, text.size() - checkAt - 7) != Hex(Checksum(body))) {
    problem = "the replay is damaged (its checksum does not match)";
    return std::nullopt;
  }
  ReplayFile replay;
  std::istringstream lines(body);
  std::string line;
  std::getline(lines, line);
  if (!ReadHeader(lines, replay, problem)) return std::nullopt;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string tag, frame, type;
    std::vector<std::string> numbers;
    words >> tag >> frame >> type;
    for (std::string word; words >> word;) numbers.push_back(word);
    const Shape* shape = nullptr;
    for (const Shape& candidate : kShapes)
      if (type == candidate.word) shape = &candidate;
    Event e;
    bool good = tag == "e" && shape && numbers.size() == shape->numbers && Read(frame, e.frame) &&
                e.frame >= 0 && e.frame <= replay.frames;
    if (good) {
      e.kind = shape->kind;
      e.event.type = shape->type;
      if (shape->numbers == 1) good = Read(numbers[0], e.event.notches);
      if (shape->numbers == 2)
        good = Read(numbers[0], e.event.position.x) && Read(numbers[1], e.event.position.y);
      if (shape->numbers == 6)
        good = Read(numbers[0], e.canvas.x) && Read(numbers[1], e.canvas.y) &&
               Read(numbers[2], e.safe.left) && Read(numbers[3], e.safe.top) &&
               Read(numbers[4], e.safe.right) && Read(numbers[5], e.safe.bottom) && SaneCanvas(e);
    }
    if (!good) {
      problem = "the replay has a damaged event line: \"" + line + "\"";
      return std::nullopt;
    }
    replay.events.push_back(e);
  }
  return replay;
}

}  // namespace zabo
