/*
 * Runs the game's program as a child process on a damaged copy of the baked art and sound folder,
 * once for each kind of damage. Each round copies the folder, damages the copy, records its
 * contents, points the child at it through an environment variable and lets it play 400 frames.
 * The exit status, the output and the folder's contents afterwards show that the damage was
 * reported, did not stop the run and was not written over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/PictureBytes.h"
#include "helpers/TempFolder.h"
#include "platform/art/BakedArt.h"

namespace zabo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Binary mode keeps each byte as it is. A file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  // The stream is a temporary, so the file is closed at the end of this statement and can be read
  // straight after it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The sample rate of a WAV made one sample a second.
std::string OneSampleASecond(std::string wav) {
  // The rate lies 12 bytes after the start of the chunk's name: 4 for the name, 4 for the chunk's
  // size, 2 for the format and 2 for the channels. It is stored low byte first, and the explicit
  // length of 4 keeps the zero bytes in the string.
  const auto at = wav.find("fmt ") + 12;
  wav.replace(at, 4, std::string("\x01\0\0\0", 4));
  return wav;
}

struct Case {
  const char* name;
  std::function<void(const fs::path& baked)> damage;
  const char* says;  // in a warning
};

// A copy of the baked folder with one thing damaged: a run in a window (with sound, on the test's
// drivers) that plays a game ends as usual, logs what it did not use, and made it itself; the
// baked folder is left as it was.
TEST(BakedFileRunTest, DamagedBakedArtAndClipsAreLoggedAndMadeAnew) {
  const std::vector<Case> cases = {
      {"a tune one sample a second",
       [](const fs::path& b) {
         Write(b / "PlayTheme.wav", OneSampleASecond(Slurp(b / "PlayTheme.wav")));
       },
       "PlayTheme.wav has a format chunk that cannot be played"},
      {"a tune of noise", [](const fs::path& b) { Write(b / "PlayTheme.wav", "RIFX noise"); },
       "PlayTheme.wav is not a WAV file"},
      {"a tune cut short", [](const fs::path& b) { fs::resize_file(b / "PlayTheme.wav", 100000); },
       "PlayTheme.wav is cut short"},
      {"a clip that is empty", [](const fs::path& b) { Write(b / "Drop.wav", ""); },
       "Drop.wav is not a WAV file"},
      {"a huge fruit",
       [](const fs::path& b) {
         for (const auto& entry : fs::directory_iterator(b))
           if (entry.path().filename().string().starts_with("fruit-"))
             Write(entry.path(), Png(16384, 16384));
       },
       "claims 16384 x 16384 pixels"},
      {"no catalogue", [](const fs::path& b) { fs::remove(b / "sprites.tsv"); },
       "There is no baked art's catalogue"},
      {"an empty catalogue", [](const fs::path& b) { Write(b / "sprites.tsv", ""); },
       "sprites.tsv is empty"},
      {"a catalogue with no number and a negative one",
       [](const fs::path& b) {
         std::string text = Slurp(b / "sprites.tsv");
         // Gives the position where a field starts, with lines and fields counted from 0: tab(1,
         // 7) skips one line break and then seven tabs.
         const auto tab = [&text](std::size_t line, int field) {
           std::size_t at = 0;
           for (std::size_t i = 0; i < line; ++i) at = text.find('\n', at) + 1;
           for (int i = 0; i < field; ++i) at = text.find('\t', at) + 1;
           return at;
         };
         text.replace(tab(0, 4), text.find('\t', tab(0, 4)) - tab(0, 4), "nan");
         // The first replacement may have moved all that follows it, so the positions are searched
         // again in the changed text. This edit is in the second line, the one the expected
         // warning names.
         text.replace(tab(1, 7), text.find('\t', tab(1, 7)) - tab(1, 7), "-3");
         Write(b / "sprites.tsv", text);
       },
       "Line 2 of the baked art's catalogue"},
  };
  // The last argument of 0 leaves a driver alone that is already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path baked = folder / "baked";
    fs::copy(BakedArt::Folder(), baked);
    c.damage(baked);
    // Recorded after the damage, so a repaired, added or deleted file in the copy would show up as
    // a difference.
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(baked))
      before.push_back(entry.path().filename().string() + Slurp(entry.path()));
    // The child gets its environment when it starts, so the variable is set just before that and
    // removed right after, and it does not reach the next round.
    setenv("ZABO_BAKED_DIR", baked.c_str(), 1);
    ChildProcess zabo({ZABO_BINARY, "--scene", "MainScene", "--autoplay", "--seed", "3", "--dt",
                       "0.0166667", "--frames", "400", "--lang", "English", "--data-dir",
                       (folder / "data").string()});
    unsetenv("ZABO_BAKED_DIR");
    ASSERT_TRUE(zabo.Wait(60s)) << "still running\n" << zabo.Err();
    EXPECT_EQ(zabo.Status(), 0) << zabo.Err();
    // The space after the number is part of the search, so "frames=4000 " would not match.
    EXPECT_NE(zabo.Out().find("frames=400 "), std::string::npos) << zabo.Out();
    EXPECT_NE(zabo.Err().find(c.says), std::string::npos) << zabo.Err();
    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(baked))
      after.push_back(entry.path().filename().string() + Slurp(entry.path()));
    EXPECT_EQ(after, before) << "the baked folder was changed";
  }
}

}  // namespace
}  // namespace zabo::test
