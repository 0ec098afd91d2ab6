/*
 * Sums up a batch of games as a text table and as a picture of three stacked bar charts. Table
 * pulls each figure out of the games and takes its mean and quantiles. SavePicture sorts scores
 * and lengths into bins with Histogram, counts the largest kinds itself, and hands each set of
 * counts to Bars, which draws with Box and Label. Both need at least one game, because they divide
 * by the count or look for a largest value.
 */
#include "sim/SimReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

#include "platform/Log.h"
#include "platform/render/Painter.h"
#include "platform/ui/FontLibrary.h"

namespace zabo {
namespace {

// The picture is 1200 wide and three panels of 420 high, 1260 in all.
constexpr int kWidth = 1200, kPanelHeight = 420, kMargin = 70;
constexpr int kKinds = 11;  // up to the watermelon
const Color kBackground{0.98f, 0.97f, 0.93f, 1};
const Color kInk{0.2f, 0.18f, 0.16f, 1};
const Color kBar{0.85f, 0.42f, 0.3f, 1};

// The value at fraction `q` of the sorted values (nearest rank).
double Quantile(std::vector<double> values, double q) {
  // Works on a copy, so the caller's order stays as it was. There must be at least one value.
  std::sort(values.begin(), values.end());
  // Of 200 values the median is rank 100, index 99 after sorting; no average of the two middle
  // values is taken. The clamp turns rank 0 into the smallest value.
  const auto rank = static_cast<std::size_t>(std::ceil(q * values.size()));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Text is a help, not a need: without the font the charts are drawn bare.
void Label(Painter& painter, const std::string& text, int x, int y, int size) {
  Bitmap line;
  try {
    line = FontLibrary::Shared().RenderLine(text, size, false);
  } catch (const FontError&) {
    return;
  }
  // The alpha of each text pixel is used as the strength of the ink, and pixels outside the
  // picture are skipped.
  for (int py = 0; py < line.Height(); ++py)
    for (int px = 0; px < line.Width(); ++px)
      if (const int a = line.At(px, py).a; a > 0 && x + px < painter.Width() &&
                                           y + py < painter.Height() && x + px >= 0 && y + py >= 0)
        painter.Blend(x + px, y + py, kInk, a / 255.0f);
}

// RoundedBox takes the centre and the half sizes, so the corners are converted; radius 0 leaves
// them square. The bounds reach a little past the box so that its edges are not cut off.
void Box(Painter& painter, float x0, float y0, float x1, float y1, Color color) {
  painter.FillColor(
      [=](float x, float y) {
        return shape::RoundedBox(x, y, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2,
                                 0);
      },
      color, static_cast<int>(x0) - 1, static_cast<int>(y0) - 1, static_cast<int>(x1) + 2,
      static_cast<int>(y1) + 2);
}

// A bar chart in the panel whose top is `top`: one bar per count, labels under some of them.
void Bars(Painter& painter, int top, const std::string& title, const std::vector<int>& counts,
          const std::function<std::string(std::size_t)>& label, std::size_t labelEvery) {
  // For the panel at top 420 the base line is at 780 and the tallest bar ends at 480, leaving room
  // for the title above and the labels below.
  const float left = kMargin, right = kWidth - kMargin / 2.0f;
  const float bottom = top + kPanelHeight - 60.0f, high = top + 60.0f;
  Label(painter, title, kMargin, top + 12, 28);
  Box(painter, left, bottom, right, bottom + 2, kInk);
  // At least 1, so that counts of all zeros do not divide by zero below. `counts` must not be
  // empty.
  const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
  Label(painter, std::to_string(most), 8, static_cast<int>(high) - 10, 18);
  // 20 bars share 1095 pixels, 54.75 each, and two pixels are left free on either side of every
  // bar.
  const float step = (right - left) / static_cast<float>(counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const float x0 = left + step * i + 2, x1 = left + step * (i + 1) - 2;
    const float height = (bottom - high) * counts[i] / most;
    if (counts[i] > 0) Box(painter, x0, bottom - height, x1, bottom, kBar);
    if (i % labelEvery == 0) Label(painter, label(i), static_cast<int>(x0), bottom + 8, 18);
  }
}

// Counts of `values` in `bins` equal bins from 0 to a round number above the largest.
std::vector<int> Histogram(const std::vector<double>& values, int bins, double& binWidth) {
  const double top = std::max(1.0, *std::max_element(values.begin(), values.end()));
  // Rounds the bin width up to a whole multiple of a power of ten. A largest value of 4730 in 20
  // bins gives 236.5, magnitude 100 and so a width of 300.
  const double magnitude = std::pow(10.0, std::floor(std::log10(top / bins)));
  binWidth = std::ceil(top / bins / magnitude) * magnitude;
  std::vector<int> counts(bins, 0);
  // A value right on the upper end belongs to the last bin: with a top of 20 and a width of 1, the
  // value 20 would land at index 20, one past the end.
  for (double v : values)
    ++counts[std::min<std::size_t>(static_cast<std::size_t>(v / binWidth), bins - 1)];
  return counts;
}

std::string Whole(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

}  // namespace

std::string SimReport::Table() const {
  struct Figure {
    const char* name;
    std::function<double(const SimGame&)> of;
  };
  // The names are those of the CSV columns, so the table and the file can be compared.
  const Figure figures[] = {
      {"score", [](const SimGame& g) { return g.score; }},
      {"watermelons", [](const SimGame& g) { return g.watermelons; }},
      {"drops", [](const SimGame& g) { return g.drops; }},
      {"seconds", [](const SimGame& g) { return g.Seconds(); }},
      {"largest_kind", [](const SimGame& g) { return g.largestKind; }},
      {"coins", [](const SimGame& g) { return g.coins; }},
  };
  std::string table;
  char row[160];
  const std::string games = "games=" + std::to_string(games_.size());
  std::snprintf(row, sizeof row, "%-13s %10s %10s %10s %10s\n", games.c_str(), "mean", "median",
                "p10", "p90");
  table += row;
  for (const Figure& f : figures) {
    std::vector<double> values;
    for (const SimGame& g : games_) values.push_back(f.of(g));
    // The start value 0.0 makes the sum a double.
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    std::snprintf(row, sizeof row, "%-13s %10.2f %10.2f %10.2f %10.2f\n", f.name, mean,
                  Quantile(values, 0.5), Quantile(values, 0.1), Quantile(values, 0.9));
    table += row;
  }
  return table;
}

void SimReport::SavePicture(const std::string& path) const {
  Painter painter(kWidth, 3 * kPanelHeight);
  // A distance of -1 everywhere counts each pixel as inside the shape, so the background covers
  // the whole picture.
  painter.FillColor([](float, float) { return -1.0f; }, kBackground);
  std::vector<double> scores, seconds;
  std::vector<int> kinds(kKinds, 0);
  for (const SimGame& g : games_) {
    scores.push_back(g.score);
    seconds.push_back(g.Seconds());
    // Kind 1 goes to index 0 and kind 11 to index 10. A game that reports 0 is counted with kind
    // 1.
    ++kinds[std::clamp(g.largestKind, 1, kKinds) - 1];
  }
  // Histogram sets these widths, so it has to run before Bars asks for labels. With a width of
  // 300, the bar at index 4 is labelled 1200.
  double scoreBin = 1, secondsBin = 1;
  const std::vector<int> scoreCounts = Histogram(scores, 20, scoreBin);
  Bars(
      painter, 0, "Score (" + std::to_string(games_.size()) + " games)", scoreCounts,
      [&](std::size_t i) { return Whole(i * scoreBin); }, 4);
  const std::vector<int> secondCounts = Histogram(seconds, 20, secondsBin);
  Bars(
      painter, kPanelHeight, "Game length (game seconds)", secondCounts,
      [&](std::size_t i) { return Whole(i * secondsBin); }, 4);
  Bars(
      painter, 2 * kPanelHeight, "Largest kind reached", kinds,
      [](std::size_t i) { return std::to_string(i + 1); }, 1);
  painter.Finish().SavePng(path);
}

}  // namespace zabo
