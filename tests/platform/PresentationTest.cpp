/*
 * Runs the real program through the shell and judges it by its exit status, its printed text and
 * the picture it writes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "helpers/TempFolder.h"
#include "platform/render/Bitmap.h"

namespace zabo {
namespace {

struct Outcome {
  // The exit code, or -1 when the shell could not be started or did not exit normally.
  int status;
  std::string output;
};

// Each run has a data folder of its own: runs that shared the player's would refuse each other
// when the tests run side by side.
Outcome Zabo(const std::string& environment, const std::string& arguments) {
  const test::TempFolder data;
  // The environment text goes in front of the program, so it can be empty or a whole env command;
  // error output is merged into the same pipe.
  const std::string command = environment + " " + ZABO_BINARY + " " + arguments + " --data-dir " +
                              data.Path().string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 256> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  const int status = pipe ? pclose(pipe) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(PresentationTest, HeadlessScreenshotIsACanvasSizedPngOfTheShapeAskedFor) {
  struct Case {
    std::string shape;
    int width, height;
  };
  // The canvas grows along one side to match the shape: 1080 * 844 / 390 gives 2337 high, and 1920
  // * 844 / 390 gives 4155 wide.
  for (const Case& c : {Case{"", 1080, 1920}, Case{"--shape 390x844", 1080, 2337},
                        Case{"--shape 844x390", 4155, 1920}}) {
    SCOPED_TRACE(c.shape);
    const auto path = std::filesystem::path(::testing::TempDir()) / "zabo_headless.png";
    // The cases share one path, so a picture left by the previous case would hide a run that wrote
    // none.
    std::filesystem::remove(path);
    const Outcome run =
        Zabo("", "--headless --frames 2 " + c.shape + " --screenshot " + path.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const Bitmap image = Bitmap::LoadPng(path.string());
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
  }
}

TEST(PresentationTest, WindowWithoutADisplayNamesHeadlessAndFails) {
  // Unsetting these variables leaves the window no display to open on, even on a desktop machine.
  const Outcome run = Zabo("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1");
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zabo
