/*
 * Turns a recorded run of input into text and back. Text writes a header in a fixed order, one
 * line per event and a closing checksum line; Save and Load move that text to and from a file.
 * Parse tests the frame of the text, then the version, the checksum, the header and the events,
 * and the first failure ends it with a problem text and no replay. Whatever Text writes, Parse
 * must read in the same order.
 */
#include "app/ReplayFile.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/DecimalText.h"

namespace zabo {
namespace {

constexpr const char* kMagic = "zabo-replay 1";

// FNV-1a: enough to tell a damaged file, not meant to stop a forger.
std::uint64_t Checksum(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  // The unsigned char keeps bytes above 127 from being sign-extended, and the product wraps at 64
  // bits, as the hash intends.
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string Hex(std::uint64_t value) {
  // Sixteen digits and the closing zero. The padding gives each checksum the same width, so Parse
  // can compare it as text.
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

const char* Name(Input::EventType type) {
  switch (type) {
    case Input::EventType::Move:
      return "move";
    case Input::EventType::Press:
      return "press";
    case Input::EventType::Release:
      return "release";
    case Input::EventType::Back:
      return "back";
    case Input::EventType::Wheel:
      return "wheel";
  }
  return "move";
}

std::optional<Input::EventType> TypeNamed(const std::string& name) {
  using T = Input::EventType;
  // Names are compared through Name, so writing and reading cannot drift apart. A new event type
  // must join both this list and that switch. "ad" is missing here because Parse handles it
  // itself.
  for (T type : {T::Move, T::Press, T::Release, T::Back, T::Wheel})
    if (name == Name(type)) return type;
  return std::nullopt;
}

// Succeeds only when the whole text is one number: "12" passes, while "12x" and an empty text
// fail. After a failure `value` may already be overwritten, so it must not be used.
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
    // A press in frame 12 at (3.5, 7) becomes "e 12 press 3.5 7". An ad tap has "ad" in place of
    // the type's name, but the numbers still follow its type; Parse expects two of them after
    // "ad".
    out << "e " << e.frame << ' ' << (e.adTap ? "ad" : Name(e.event.type));
    if (e.event.type == Input::EventType::Wheel)
      out << ' ' << Number(e.event.notches);
    else if (e.event.type != Input::EventType::Back)
      out << ' ' << Number(e.event.position.x) << ' ' << Number(e.event.position.y);
    out << '\n';
  }
  std::string text = out.str();
  // The checksum covers every byte before "check ", the last line break included; Parse cuts the
  // body at the same place.
  return text + "check " + Hex(Checksum(text)) + "\n";
}

void ReplayFile::Save(const std::string& path) const {
  // Binary mode keeps line breaks as written on every platform, so the bytes still match the
  // checksum.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << Text();
  // Closing flushes what is buffered, so a write that fails only then is still seen by the test
  // below.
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
  // The last "check " is the one wanted, as a scene or mode name could contain the same letters.
  const std::size_t checkAt = text.rfind("check ");
  // The prefix test comes first and refuses an empty text, so back() has a character to read.
  if (text.rfind(kMagic, 0) != 0 || checkAt == std::string::npos || text.back() != '\n' ||
      (checkAt > 0 && text[checkAt - 1] != '\n')) {
    problem = "not a replay, or cut short";
    return std::nullopt;
  }
  // The version first: a replay of another build is refused for that, whatever else it holds.
  const std::size_t versionAt = text.find('\n') + 1;
  const std::size_t versionEnd = text.find('\n', versionAt);
  const std::string versionLine = text.substr(versionAt, versionEnd - versionAt);
  // A second line that is no version line is not judged here; the checksum or the header test
  // below refuses it.
  if (versionLine.rfind("version ", 0) == 0 && versionLine.substr(8) != version) {
    problem =
        "the replay was recorded by version " + versionLine.substr(8) + ", this is " + version;
    return std::nullopt;
  }
  const std::string body = text.substr(0, checkAt);
  // Skips the six characters of "check " and drops the final line break. With checkAt 100 and a
  // size of 123, that leaves the 16 characters from 106 on.
  if (text.substr(checkAt + 6, text.size() - checkAt - 7) != Hex(Checksum(body))) {
    problem = "the replay is damaged (its checksum does not match)";
    return std::nullopt;
  }
  ReplayFile replay;
  std::istringstream lines(body);
  std::string line;
  // Passes over the first line, whose beginning was tested above.
  std::getline(lines, line);
  // Takes the next line only if it opens with the key and a space: for "seed", the line "seed 42"
  // gives "42". A missing or misplaced line fails.
  auto field = [&lines, &line](const std::string& key, std::string& value) {
    if (!std::getline(lines, line) || line.rfind(key + " ", 0) != 0) return false;
    value = line.substr(key.size() + 1);
    return true;
  };
  std::string seed, dt, frames;
  // Evaluation from left to right consumes the lines in the order Text wrote them, and numbers are
  // read only after all six are found. Writing the last test as !(dt > 0) refuses NaN as well as
  // zero and negative steps.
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
    Event e;
    e.adTap = type == "ad";
    const std::optional<Input::EventType> known =
        e.adTap ? std::optional(Input::EventType::Press) : TypeNamed(type);
    // Back carries no number, Wheel its notches, the others x and y. An unknown type also lands on
    // 2, but `known` is empty then and the line is refused.
    const std::size_t count = known == Input::EventType::Back    ? 0
                              : known == Input::EventType::Wheel ? 1
                                                                 : 2;
    // The count must match exactly, so a surplus word spoils the line as much as a missing one. An
    // empty line fails on its tag.
    bool good = tag == "e" && known && numbers.size() == count && Read(frame, e.frame);
    if (good) {
      e.event.type = *known;
      if (count == 1) good = Read(numbers[0], e.event.notches);
      if (count == 2)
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
