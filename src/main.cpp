#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlatformServices.h"
#include "platform/Presentation.h"
#include "platform/render/SdlFrontend.h"
#include "platform/ui/FontLibrary.h"

namespace {

struct Options {
  bool headless = false;
  long long frames = 0;
  std::optional<float> dt;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string scene;
  std::string dataDir;
  std::string lang;
  std::string ads = "fill";
  std::string screenshot;
  bool autoplay = false;
  int games = 0;
  std::string logLevel = "info";
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  const CLI::Validator WholeNumber(
      [](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
          return "expected a whole number of 0 or more, got \"" + text + "\"";
        return {};
      },
      "N");
  CLI::App app{"Zabo: drop fruits, merge them, make a watermelon."};
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option("--frames", o.frames, "Quit after N frames")->check(WholeNumber);
  app.add_option("--dt", o.dt,
                 "Fixed frame time in seconds, for exact runs (headless runs: 1/60 unless given)")
      ->check(CLI::Range(0.0001, 1.0));
  auto* seedOption = app.add_option("--seed", o.seed, "Seed of the random generator");
  app.add_option("--scene", o.scene, "Start from this scene instead of the boot scene");
  app.add_option("--data-dir", o.dataDir, "Folder of the save file and the preferences");
  app.add_option("--lang", o.lang, "Language of the texts")
      ->check(CLI::IsMember({"English", "Japanese"}));
  app.add_option("--ads", o.ads, "Outcome of the simulated ad network")
      ->check(CLI::IsMember({"fill", "nofill", "failopen"}));
  app.add_option("--screenshot", o.screenshot, "Write the last frame as PNG at quit");
  app.add_flag("--autoplay", o.autoplay, "Let a simple bot play");
  auto* gamesOption =
      app.add_option("--games", o.games,
                     "With --autoplay: quit back on the title once N games have ended (0: never; "
                     "with --scene the default is 1)")
          ->check(WholeNumber);
  app.add_option("--log-level", o.logLevel, "Lowest level of log lines printed")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  o.seedGiven = seedOption->count() > 0;
  // A run that starts inside a scene is there to try that scene: its bot plays one game.
  if (o.autoplay && gamesOption->count() == 0 && !o.scene.empty() && o.scene != "Boot") o.games = 1;

  using zabo::LogLevel;
  zabo::Log::SetLevel(o.logLevel == "error"     ? LogLevel::Error
                      : o.logLevel == "warning" ? LogLevel::Warning
                                                : LogLevel::Info);

  zabo::EngineConfig config;
  config.seed = o.seedGiven ? o.seed : static_cast<std::uint64_t>(std::random_device{}());
  config.fixedFrameTime = o.dt;
  // Without a window nothing paces the frames: a headless run plays 60 frames per game second as
  // fast as it can, instead of spinning through millions of tiny real-time frames.
  if (o.headless && !o.dt) config.fixedFrameTime = 1.0f / 60;
  zabo::Engine engine(config);
  zabo::PlatformOptions platform;
  platform.dataDir = o.dataDir;
  platform.language = o.lang;
  platform.ads = o.ads;
  platform.openBrowser = !o.headless;
  zabo::PlatformServices services(engine, platform);
  services.Install(engine.ProjectContainer());
  zabo::SetUpGame(engine, {o.autoplay, o.games});
  const std::string first = o.scene.empty() ? "Boot" : o.scene;
  if (!engine.HasScene(first)) {
    std::cerr << "zabo: there is no scene \"" << first << "\"\n";
    return 2;
  }

  // The window (or the offscreen renderer for --screenshot), the art, the sound.
  zabo::PresentationOptions look;
  look.headless = o.headless;
  look.screenshot = o.screenshot;
  look.frames = o.frames;
  std::unique_ptr<zabo::Presentation> presentation;
  try {
    presentation = std::make_unique<zabo::Presentation>(engine, look);
  } catch (const zabo::NoDisplayError& e) {
    std::cerr << "zabo: cannot open a window: " << e.what() << "\n"
              << "zabo: there seems to be no display; run with --headless to play without a window"
                 " (add --screenshot FILE.png to see the last frame)\n";
    return 1;
  } catch (const zabo::FontError& e) {
    std::cerr << "zabo: " << e.what() << "\n";
    return 1;
  }

  engine.LoadScene(first);
  engine.Run(o.frames);
  const std::string summary = engine.Summary();  // before the shutdown takes the scene away
  engine.Shutdown();
  int status = 0;
  try {
    presentation->Finish();
  } catch (const std::exception& e) {
    std::cerr << "zabo: " << e.what() << "\n";
    status = 1;
  }
  std::cout << summary << std::endl;
  return status;
}
