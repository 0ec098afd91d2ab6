/*
 * Feeds WavCheck::Problem small WAV files built in memory and written to disk, and checks the
 * reason it gives for each refusal. One table pairs the bytes with a part of the expected message,
 * and one loop writes and checks each pair. Paths that are no ordinary file are tried after the
 * loop.
 */
#include "platform/audio/WavCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/TempFolder.h"
#include "helpers/WavBytes.h"

namespace zabo {
namespace {

using test::Pcm16;
using test::WavBytes;

// The fields of a format chunk that SDL's reader would take and then fail on (or crash on), and
// the other ways a file is no playable sound, each refused before SDL sees it.
TEST(WavCheckTest, OnlyAWavTheMixerCanPlayPasses) {
  test::TempFolder folder;
  const std::string tone = Pcm16({0, 1000, -1000, 0});
  std::string damagedSize = WavBytes(44100, 2, 16, tone);
  // Byte 16 is the low byte of the format chunk's size, after RIFF, the file size, WAVE and the
  // chunk's own name.
  damagedSize[16] = 2;  // a format chunk of 2 bytes
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;  // empty: passes
  };
  // The header takes 44 bytes and the tone 8, so cutting at 48 leaves half of the data, while
  // cutting at 30 leaves 10 of the format chunk's 16 bytes. 660,001 one-byte samples at 1000 a
  // second last just over eleven minutes.
  const std::vector<Case> cases = {
      {"16-bit stereo", WavBytes(44100, 2, 16, tone), ""},
      {"8-bit mono", WavBytes(8000, 1, 8, "\x80\x90"), ""},
      {"float", WavBytes(48000, 1, 32, std::string(8, '\0'), 3), ""},
      {"empty", "", "not a WAV file"},
      {"random", "RIFX\x01\x02\x03 some noise", "not a WAV file"},
      {"no channels", WavBytes(44100, 0, 16, tone), "cannot be played"},
      {"three channels", WavBytes(44100, 3, 16, std::string(12, '\0')), "cannot be played"},
      {"one sample a second", WavBytes(1, 2, 16, tone), "cannot be played"},
      {"a rate past 384000", WavBytes(400000, 2, 16, tone), "cannot be played"},
      {"24-bit", WavBytes(44100, 2, 24, std::string(12, '\0')), "samples other than"},
      {"ADPCM", WavBytes(44100, 2, 16, tone, 2), "samples other than"},
      {"a format chunk cut short", damagedSize, "damaged format chunk"},
      {"no data", WavBytes(44100, 2, 16, ""), "no sound data"},
      {"cut in its data", WavBytes(44100, 2, 16, tone).substr(0, 48), "cut short"},
      {"cut in its header", WavBytes(44100, 2, 16, tone).substr(0, 30), "damaged format chunk"},
      {"eleven minutes", WavBytes(1000, 1, 8, std::string(660'001, '\x80')), "longer than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = (folder / "sound.wav").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    const std::string problem = WavCheck::Problem(path);
    if (*c.says == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
      // A refusal must also name the file, so that the message is of use by itself.
      EXPECT_NE(problem.find(path), std::string::npos) << problem;
    }
  }
  // Opening a FIFO to read normally blocks until something writes to it, and nothing does here, so
  // a check that simply opened it would hang.
  const auto fifo = folder / "fifo.wav";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_NE(WavCheck::Problem(fifo.string()).find("is a FIFO"), std::string::npos);
  EXPECT_NE(WavCheck::Problem(folder.Path().string()).find("is a folder"), std::string::npos);
  EXPECT_NE(WavCheck::Problem((folder / "missing.wav").string()).find("no file"),
            std::string::npos);
}

}  // namespace
}  // namespace zabo
