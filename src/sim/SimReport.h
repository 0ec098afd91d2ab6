#pragma once

#include <string>
#include <vector>

#include "sim/SimGame.h"

namespace zabo {

// What a balance run shows of its games: a table of figures for the terminal and a picture of
// how they spread.
class SimReport {
 public:
  explicit SimReport(std::vector<SimGame> games) : games_(std::move(games)) {}

  // Mean, median, 10th and 90th percentile of each figure, one row each.
  std::string Table() const;
  // Histograms of score and game length and a bar chart of the largest kind reached; throws
  // std::runtime_error when the file cannot be written.
  void SavePicture(const std::string& path) const;

 private:
  std::vector<SimGame> games_;
};

}  // namespace zabo
