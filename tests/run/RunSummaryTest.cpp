/*
 * Checks the one-line text that a run summary builds from an engine and its added parts: the frame
 * count and scene name come first, then the text of the parts.
 */
#include "run/RunSummary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace zabo {
namespace {

TEST(RunSummaryTest, EngineKeysFirstThenPartsInOrderSkippingEmptyAndBrokenOnes) {
  Engine engine(EngineConfig{1, 0.02f});
  RunSummary summary(engine);
  EXPECT_EQ(summary.Line(), "frames=0 scene=-");  // no scene yet, no parts

  summary.Add([] { return std::string("a=1"); });
  summary.Add([] { return std::string(); });
  summary.Add([]() -> std::string { throw std::runtime_error("broken part"); });
  summary.Add([] { return std::string("b=2"); });
  engine.RegisterScene({"Field", nullptr, [](Engine&) {}});
  engine.LoadScene("Field");
  engine.Frame();
  engine.Frame();

  // The parts run inside Line(), not when they are added, so a capture begun here still sees the
  // exception logged.
  LogCapture log;
  EXPECT_EQ(summary.Line(), "frames=2 scene=Field a=1 b=2");
  EXPECT_EQ(log.Count(LogLevel::Error, "Exception in a summary: broken part"), 1);
}

}  // namespace
}  // namespace zabo
