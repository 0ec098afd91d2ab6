#include "run/ReplayFile.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/system/DecimalText.h"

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
// notches, or a place on the canvas).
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
};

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
    double read = 0;
    const auto [stop, error] = DoubleFromChars(text.data(), end, read);
    value = static_cast<T>(read);
    return !text.empty() && error == std::errc() && stop == end;
  } else {
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
  }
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
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    problem = "cannot read \"" + path + "\"";
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  auto replay = Parse(text, version, problem);
  if (!replay) problem = "\"" + path + "\": " + problem;
  return replay;
}

std::optional<ReplayFile> ReplayFile::Parse(const std::string& text, const std::string& version,
                                            std::string& problem) {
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
  auto field = [&lines, &line](const std::string& key, std::string& value) {
    if (!std::getline(lines, line) || line.rfind(key + " ", 0) != 0) return false;
    value = line.substr(key.size() + 1);
    return true;
  };
  std::string seed, dt, frames;
  if (!field("version", replay.version) || !field("seed", seed) || !field("dt", dt) ||
      !field("scene", replay.scene) || !field("mode", replay.mode) || !field("frames", frames) ||
      !Read(seed, replay.seed) || !Read(dt, replay.dt) || !Read(frames, replay.frames) ||
      !(replay.dt > 0)) {
    problem = "the replay's header is damaged";
    return std::nullopt;
  }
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
    bool good = tag == "e" && shape && numbers.size() == shape->numbers && Read(frame, e.frame);
    if (good) {
      e.kind = shape->kind;
      e.event.type = shape->type;
      if (shape->numbers == 1) good = Read(numbers[0], e.event.notches);
      if (shape->numbers == 2)
        good = Read(numbers[0], e.event.position.x) && Read(numbers[1], e.event.position.y);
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
