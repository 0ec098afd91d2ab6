#include "platform/storage/StoreFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "helpers/TempFolder.h"

namespace zabo {
namespace {

// However many damaged files are kept in one second, each gets a name of its own and none is
// written over.
TEST(StoreFilesTest, FilesKeptAsideNeverTakeATakenName) {
  test::TempFolder folder;
  const auto file = folder / "save.db";
  std::set<std::filesystem::path> names;
  for (int i = 0; i < 1100; ++i) {
    std::ofstream(file, std::ios::trunc) << i;
    names.insert(LinkAside(file, ".damaged-"));
    std::filesystem::remove(file);
  }
  EXPECT_EQ(names.size(), 1100u);
  std::ifstream first(*names.begin());
  int kept = -1;
  first >> kept;
  EXPECT_EQ(kept, 0);
}

}  // namespace
}  // namespace zabo
