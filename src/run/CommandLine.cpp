/*
 * Turns the arguments into RunOptions or an exit status. The options are declared first, many with
 * a function that throws CLI11's ValidationError on bad text. Once the line has been read, files
 * and folders are checked, a replay is loaded and its start put over the options, and last the
 * bot's default number of games is filled in. Errors from reading, files and replay end in the
 * same catch blocks, which print the message and choose the status.
 */
#include "run/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/ApplicationVersionView.h"
#include "platform/Presentation.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/DecimalText.h"
#include "platform/system/LanguageNames.h"
#include "platform/system/OutsideFile.h"
#include "promo/HouseAdService.h"
#include "run/RunLimits.h"
#include "run/WholeNumber.h"

namespace zabo {
namespace {

// Accepts the text only if the number takes up all of it: "0.01s" stops at the s and is refused.
// The range is tested on the double, before narrowing to float can round a value at a limit.
float FrameTime(const std::string& option, const std::string& text) {
  constexpr double kMin = RunLimits::kMinFrameTime, kMax = RunLimits::kMaxFrameTime;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = DoubleFromChars(text.data(), end, value);
  // Written so that NaN fails too: it compares false with everything.
  const bool inRange = std::isfinite(value) && value >= kMin && value <= kMax;
  if (text.empty() || error != std::errc() || stop != end || !inRange)
    throw CLI::ValidationError(
        option, "expected a number of seconds from 0.0001 to 1, got \"" + text + "\"");
  return static_cast<float>(value);
}

// "390x844": two whole numbers from 200 to 8000, a screen's width and height.
std::pair<int, int> ScreenShape(const std::string& option, const std::string& text) {
  // Made here and thrown below, so both failures quote the whole text and not just the side at
  // fault.
  const auto fail = [&] {
    return CLI::ValidationError(
        option,
        "expected WIDTHxHEIGHT, each a whole number from 200 to 8000, got \"" + text + "\"");
  };
  // Splits at the first x. "390x844x2" leaves "844x2" on the right, where the number stops before
  // the end, so it is refused below.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) throw fail();
  int sides[2] = {0, 0};
  const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
  for (int i = 0; i < 2; ++i) {
    const char* end = parts[i].data() + parts[i].size();
    const auto [stop, error] = std::from_chars(parts[i].data(), end, sides[i]);
    // from_chars reports a number too large for int as an error and takes neither a leading space
    // nor a plus sign; a minus is read but falls below 200.
    if (parts[i].empty() || error != std::errc() || stop != end || sides[i] < 200 ||
        sides[i] > 8000)
      throw fail();
  }
  return {sides[0], sides[1]};
}

// An empty value must fail here because an empty string in the options stands for an option that
// was not given, as CheckFiles reads it.
std::string NonEmpty(const std::string& option, const std::string& text) {
  if (text.empty()) throw CLI::ValidationError(option, "expected a value, got an empty one");
  return text;
}

// Folders are looked at once every value has been read, so that a typo elsewhere on the line
// does not leave a new data folder behind.
void CheckFiles(const RunOptions& options) {
  // First of the three, since it may create the folder that the screenshot or the record is to go
  // into.
  if (!options.dataDir.empty())
    if (std::string problem = DataFolder::Prepare(options.dataDir); !problem.empty())
      throw CLI::ValidationError("--data-dir", problem);
  if (!options.screenshot.empty())
    if (std::string problem = Presentation::ScreenshotProblem(options.screenshot); !problem.empty())
      throw CLI::ValidationError("--screenshot", problem);
  if (!options.record.empty())
    if (std::string problem = OutsideFile::WriteProblem(options.record); !problem.empty())
      throw CLI::ValidationError("--record", problem);
}

}  // namespace

std::variant<RunOptions, int> CommandLine::Parse(int argc, const char* const* argv) {
  RunOptions o;
  CLI::App app{"Zabo: drop fruits, merge them, make a watermelon."};
  // Options that need a check are read through a function, so the check sees the text as given
  // (CLI11 passes no empty value to validators).
  const auto text = [&app](const std::string& name, std::string& target, std::string help) {
    // The stored function outlives this call, so it copies the name; target is held by reference
    // and must last until app.parse, as the locals of Parse do. The returned option lets a caller
    // replace the type name.
    return app
        .add_option_function<std::string>(
            name, [name, &target](const std::string& value) { target = NonEmpty(name, value); },
            std::move(help))
        ->type_name("TEXT");
  };
  app.add_flag("--headless", o.headless, "Run without a window");
  app.add_option_function<std::string>(
         "--frames",
         [&o](const std::string& value) { o.frames = WholeNumber<long long>("--frames", value); },
         "Quit after N frames (0: no limit)")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--dt", [&o](const std::string& value) { o.dt = FrameTime("--dt", value); },
         "Fixed frame time in seconds, from 0.0001 to 1, for exact runs (headless runs: 1/60 "
         "unless given)")
      ->type_name("SECONDS");
  app.add_option_function<std::string>(
         "--seed",
         [&o](const std::string& value) { o.seed = WholeNumber<std::uint64_t>("--seed", value); },
         "Seed of the random generator, a whole number from 0 to 18446744073709551615 "
         "(2^64 - 1)")
      ->type_name("N");
  text("--scene", o.scene, "Start from this scene instead of the boot scene");
  text("--data-dir", o.dataDir, "Folder of the save file and the preferences, created if missing")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--lang",
         [&o](const std::string& value) {
           // What is kept is the result of the lookup, not the text as typed; an empty result
           // means no language matched.
           o.lang = LanguageNames::Find(value);
           if (o.lang.empty())
             throw CLI::ValidationError("--lang",
                                        "expected a language by name or code (English, "
                                        "ja, zh-Hant, ...), got \"" +
                                            value + "\"");
         },
         "Language of the texts for this run, by name or code: English (en), Japanese (ja), "
         "ChineseSimplified (zh-Hans), ChineseTraditional (zh-Hant), Korean (ko), Spanish (es), "
         "Portuguese (pt-BR), French (fr), German (de), Italian (it), Russian (ru), Indonesian "
         "(id); it goes before the language chosen in the settings")
      ->type_name("LANGUAGE");
  app.add_option("--ads", o.ads, "Outcome of the simulated ad network")
      ->check(CLI::IsMember({"fill", "nofill", "failopen"}));
  app.add_option_function<std::string>(
         "--shape", [&o](const std::string& value) { o.shape = ScreenShape("--shape", value); },
         "Lay the screens out for a screen of this shape, as a phone of 390x844 shows them (the "
         "canvas keeps 1080 wide or 1920 tall and grows the other way); with a window, the window "
         "opens at this size. Headless runs use 1080x1920 unless given")
      ->type_name("WxH");
  text("--screenshot", o.screenshot,
       "Write the last frame as PNG at quit; the name ends in .png and its folder must exist")
      ->type_name("FILE.png");
  // An optional value: --autoplay alone takes the careful bot.
  app.add_option_function<std::string>(
         "--autoplay",
         [&o](const std::string& value) {
           // Only the aim is picked here, and no value counts as good. Whether a bot plays at all
           // is settled after parsing, by counting the option.
           if (!value.empty() && value != "good" && value != "random")
             throw CLI::ValidationError("--autoplay",
                                        "expected good or random, got \"" + value + "\"");
           o.randomBot = value == "random";
         },
         "Let a bot play: good (the default) aims where the landing looks best, random anywhere")
      ->type_name("[good|random]")
      ->expected(0, 1)
      ->default_str("good");
  app.add_option("--mode", o.mode, "The mode of a game started with --scene MainScene")
      ->check(CLI::IsMember(
          std::vector<std::string>(RunLimits::kModes.begin(), RunLimits::kModes.end())));
  // Kept so that the end of Parse can tell a typed --games 0 from no --games at all.
  auto* games =
      app.add_option_function<std::string>(
             "--games",
             [&o](const std::string& value) { o.games = WholeNumber<int>("--games", value); },
             "With --autoplay: quit back on the title once N games have ended (0: "
             "never; with --scene the default is 1)")
          ->type_name("N");
  app.add_option("--log-level", o.logLevel, "Lowest level of log lines printed")
      ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
  app.add_option_function<std::string>(
         "--house-ad",
         [&o](const std::string& value) {
           std::string problem;
           // Parsed only to refuse a bad address now; the text itself is kept, and SetUpGame
           // parses such a text again.
           if (!HouseAdService::Parse(value, problem))
             throw CLI::ValidationError("--house-ad", problem);
           o.houseAd = value;
         },
         "The house-ad service: local (the development server on 127.0.0.1:3000) or a test "
         "server at HOST:PORT; without it, the production service")
      ->type_name("local|HOST:PORT");
  text("--record", o.record,
       "Write a replay of the run to FILE: its start and every input event with its frame; its "
       "folder must exist and be writable")
      ->type_name("FILE");
  std::string replay;
  text("--replay", replay,
       "Play a replay written by --record (windowed or headless): a regular file of at most 32 "
       "MiB and two hours of game time")
      ->type_name("FILE");
  app.footer(
      "At quit one summary line is printed: frames=N scene=NAME ... SIGINT and SIGTERM end the run "
      "after the frame under way, still with its summary line, and exit with 130 and 143; a "
      "bad option or value exits at once with 2.");
  try {
    // The checks after parsing stay inside this try, so a bad folder or replay ends with a message
    // and status 2 just like a bad option.
    app.parse(argc, argv);
    CheckFiles(o);
    if (!replay.empty()) {
      if (app.count("--autoplay"))
        throw CLI::ValidationError("--replay", "a replay plays itself; --autoplay cannot join it");
      std::string problem;
      o.replay = ReplayFile::Load(replay, ApplicationVersionView::CreateVersionText(), problem);
      if (!o.replay) throw CLI::ValidationError("--replay", problem);
      // The replay's own start replaces whatever --seed, --dt, --scene, --mode and --frames gave:
      // recorded input only fits the run it was taken from.
      o.seed = o.replay->seed;
      o.dt = o.replay->dt;
      o.scene = o.replay->scene;
      o.mode = o.replay->mode;
      o.frames = o.replay->frames;
    }
  } catch (const CLI::CallForHelp& e) {
    // Caught before ParseError, its base class, whose handler would turn a request for help into
    // kBadUsage. exit prints the usage and returns 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called for its message only: the library's own status differs by kind of error and is
    // dropped for the one fixed status.
    app.exit(e);
    return kBadUsage;
  }
  // With --autoplay --scene MainScene the bot gets one game; with no scene or with Boot the number
  // stays as it was, and a typed --games is kept.
  o.autoplay = app.count("--autoplay") > 0;
  // A run that starts inside a scene is there to try that scene: its bot plays one game.
  if (o.autoplay && games->count() == 0 && !o.scene.empty() && o.scene != "Boot") o.games = 1;
  return o;
}

}  // namespace zabo
