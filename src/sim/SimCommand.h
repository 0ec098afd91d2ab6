#pragma once

namespace zabo {

// `zabo sim`: a balance run. Plays N headless bot games, each in a process of its own (the game
// binary itself, so that no game sees another's state), shows a progress bar on a terminal,
// prints a table of figures and writes DIR/games.csv and DIR/report.png. Game i has seed S + i,
// and the rows are in seed order, so the same seed and count give the same file whatever the
// number of jobs.
class SimCommand {
 public:
  // Runs with the arguments after "sim"; the exit status: 0, 1 when a game or a file failed,
  // 2 for a bad option or value.
  static int Run(int argc, const char* const* argv);
};

}  // namespace zabo
