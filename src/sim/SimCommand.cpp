/*
 * Plays a batch of bot games by starting this same program once per game and reading what each
 * prints. Run checks the options, keeps up to `jobs` children going, stores each summary line at
 * its game's index, and only then parses the lines into games.csv, the table and the picture. That
 * index also gives the seed and the data folder, so results do not depend on which child ends
 * first.
 */
#include "sim/SimCommand.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "run/WholeNumber.h"
#include "sim/SimGame.h"
#include "sim/SimReport.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

constexpr int kBadUsage = 2;
// A bot game lasts a few game minutes; ten game hours means the game is stuck.
constexpr long long kFrameLimit = 60LL * 60 * 60 * 10;

struct SimOptions {
  int games = 200;
  std::uint64_t seed = 1;
  // hardware_concurrency may return 0 when the count is unknown; at least one job is needed for
  // the loop to start a game.
  int jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string mode = "normal";
  std::string bot = "good";
  std::string out = "sim-results";
};

// A game under way: its child process and the pipe of its standard output.
struct Running {
  // Place in seed order: the game's seed is the first seed plus this, and its summary goes to the
  // same place in `lines`.
  std::size_t index;
  FILE* pipe;
};

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The summary line is the last line the game prints on its standard output.
std::string Finish(Running& game) {
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, game.pipe)) output += buffer;
  // Waits for the child to end. Its exit status is not used; the summary line decides whether the
  // game counts.
  pclose(game.pipe);
  while (!output.empty() && output.back() == '\n') output.pop_back();
  // With no newline left the whole text is the line; otherwise it starts one past the last
  // newline. Empty output gives an empty line.
  return output.substr(output.rfind('\n') == std::string::npos ? 0 : output.rfind('\n') + 1);
}

void Progress(std::size_t done, std::size_t total) {
  constexpr int kWidth = 40;
  // Multiplied before dividing, as these are whole numbers: 50 of 200 gives 40 * 50 / 200 = 10
  // marks, where 50 / 200 first would give 0.
  const int filled = static_cast<int>(kWidth * done / total);
  std::fprintf(stderr, "\r[%s%s] %zu/%zu", std::string(filled, '#').c_str(),
               std::string(kWidth - filled, '.').c_str(), done, total);
  if (done == total) std::fprintf(stderr, "\n");
}

}  // namespace

int SimCommand::Run(int argc, const char* const* argv) {
  SimOptions o;
  CLI::App app{"zabo sim: plays headless bot games and reports their figures."};
  app.name("zabo sim");
  // `target` is held by reference and written during parse, so it must outlive the call; the
  // fields of `o` do.
  const auto count = [&app](const char* name, int& target, int lowest, const char* help) {
    app.add_option_function<std::string>(
           name,
           [name, &target, lowest](const std::string& value) {
             target = WholeNumber<int>(name, value);
             if (target < lowest)
               throw CLI::ValidationError(
                   name, "expected at least " + std::to_string(lowest) + ", got \"" + value + "\"");
           },
           help)
        ->type_name("N");
  };
  count("--games", o.games, 1, "Games to play (200 unless given)");
  count("--jobs", o.jobs, 1, "Games played at once (as many as cores unless given)");
  app.add_option_function<std::string>(
         "--seed",
         [&o](const std::string& value) { o.seed = WholeNumber<std::uint64_t>("--seed", value); },
         "Seed of the first game; game i has seed S + i (1 unless given)")
      ->type_name("S");
  app.add_option("--mode", o.mode, "Mode of the games")->check(CLI::IsMember({"normal", "item"}));
  app.add_option("--bot", o.bot, "The bot that plays")->check(CLI::IsMember({"good", "random"}));
  app.add_option("--out", o.out, "Folder of games.csv and report.png, created if missing")
      ->type_name("DIR");
  try {
    app.parse(argc, argv);
    if (o.out.empty()) throw CLI::ValidationError("--out", "expected a folder, got an empty one");
    // Subtracting from the maximum avoids a sum that could wrap round to a small number. `games`
    // is at least 1 by now.
    if (o.seed > UINT64_MAX - static_cast<std::uint64_t>(o.games))
      throw CLI::ValidationError("--seed", "the seeds of the games would pass 2^64 - 1");
    // Made once every option has passed: a refused run leaves no folder behind.
    std::error_code error;
    // The error is not read: the check below decides, and a folder that already exists passes it.
    fs::create_directories(o.out, error);
    if (!fs::is_directory(o.out))
      throw CLI::ValidationError("--out", "cannot make the folder \"" + o.out + "\"");
  } catch (const CLI::CallForHelp& e) {
    // Must come before the ParseError handler, which would also catch a call for help and turn it
    // into a bad-usage status.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kBadUsage;
  }

  std::error_code noLink;
  const std::string self = fs::read_symlink("/proc/self/exe", noLink).string();
  if (self.empty()) {
    std::cerr << "zabo sim: cannot find the game binary\n";
    return 1;
  }
  // Each game gets a fresh data folder: a save left by one game must not help the next.
  char folderTemplate[] = "/tmp/zabo-sim-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
  if (!mkdtemp(folderTemplate)) {
    std::cerr << "zabo sim: cannot make a temporary folder\n";
    return 1;
  }
  const fs::path scratch = folderTemplate;
  const std::size_t total = static_cast<std::size_t>(o.games);
  std::vector<std::string> lines(total);
  std::deque<Running> running;
  const bool terminal = isatty(STDERR_FILENO) == 1;
  std::size_t started = 0, done = 0;
  while (done < total) {
    // Fills the free slots, then waits for one game. With two jobs, if game 1 ends before game 0,
    // game 2 still starts only after game 0 has been read.
    while (started < total && running.size() < static_cast<std::size_t>(o.jobs)) {
      const fs::path data = scratch / std::to_string(started);
      fs::create_directories(data);
      // popen runs this through a shell, so the paths are quoted. The bot and the mode are not,
      // being limited to fixed words by the option checks.
      const std::string command =
          Quoted(self) + " --headless --scene MainScene --games 1 --log-level error --autoplay " +
          o.bot + " --mode " + o.mode + " --seed " + std::to_string(o.seed + started) +
          " --dt 0.0166667 --frames " + std::to_string(kFrameLimit) + " --data-dir " +
          Quoted(data.string()) + " 2>/dev/null";
      FILE* pipe = popen(command.c_str(), "r");
      // `started` has not moved, so this game is tried again once a running one ends. With none
      // running the loop stops, and the lines left empty are reported as failed games below.
      if (!pipe) break;
      running.push_back({started++, pipe});
    }
    if (running.empty()) break;
    // The oldest first: the games are of like length, and the order of the rows is by seed.
    Running game = running.front();
    running.pop_front();
    lines[game.index] = Finish(game);
    ++done;
    if (terminal) Progress(done, total);
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);

  std::vector<SimGame> games;
  std::ofstream csv(fs::path(o.out) / "games.csv", std::ios::binary);
  csv << SimGame::CsvHeader() << '\n';
  for (std::size_t i = 0; i < total; ++i) {
    const auto game = SimGame::FromSummary(lines[i], o.seed + i, o.mode);
    if (!game) {
      std::cerr << "zabo sim: the game of seed " << o.seed + i << " did not end as expected: \""
                << lines[i] << "\"\n";
      return 1;
    }
    csv << game->CsvRow() << '\n';
    games.push_back(*game);
  }
  // Closing flushes what is still buffered, so the one check after it covers opening, writing and
  // the last flush.
  csv.close();
  if (!csv) {
    std::cerr << "zabo sim: cannot write " << (fs::path(o.out) / "games.csv").string() << "\n";
    return 1;
  }
  const SimReport report(std::move(games));
  // Printed before the picture is tried, so the figures are shown even if saving it fails.
  std::cout << report.Table() << std::flush;
  try {
    report.SavePicture((fs::path(o.out) / "report.png").string());
  } catch (const std::exception& e) {
    std::cerr << "zabo sim: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace zabo
