#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "helpers/ChildProcess.h"
#include "helpers/TempFolder.h"

namespace zabo::test {
namespace {

using namespace std::chrono_literals;

struct Case {
  int signal;
  int status;
  bool headless;  // windowed runs (on the test's video driver) end the same way
};

// A run far from its frame limit is ended from outside once it is under way: it still ends in
// order, with its summary line and the exit status of a run cut short by that signal.
TEST(QuitSignalsTest, ARunEndedBySignalPrintsItsSummary) {
  for (const Case c :
       {Case{SIGTERM, 143, true}, Case{SIGINT, 130, true}, Case{SIGTERM, 143, false}}) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.headless ? " headless" : " windowed"));
    TempFolder data;
    std::vector<std::string> arguments = {ZABO_BINARY,  "--autoplay",        "--seed",
                                          "3",          "--frames",          "100000000",
                                          "--data-dir", data.Path().string()};
    if (c.headless) arguments.push_back("--headless");
    ChildProcess zabo(arguments);
    // The first log line comes after the handlers are in place; a quiet start is sent anyway.
    zabo.WaitForOutput(20s);
    zabo.Signal(c.signal);
    ASSERT_TRUE(zabo.Wait(60s)) << "still running\n" << zabo.Err();
    EXPECT_EQ(zabo.Status(), c.status) << zabo.Err();
    EXPECT_TRUE(std::regex_search(zabo.Out(), std::regex("^frames=[0-9]+ scene=\\S+")))
        << zabo.Out();
    EXPECT_NE(zabo.Err().find("Quitting on signal"), std::string::npos) << zabo.Err();
  }
}

}  // namespace
}  // namespace zabo::test
