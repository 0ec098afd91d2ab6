#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "helpers/SaveOnDisk.h"
#include "helpers/TempFolder.h"
#include "platform/storage/SaveFile.h"

namespace zabo {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// A damaged save whose restore fails for lack of room, at any of its writes, with or without hard
// links: the player is told so, plays on the copy's coins in memory, and nothing is overwritten or
// left half done; once there is room the next start puts the copy back, keeping the damaged file
// aside whole.
TEST(SaveRestoreFaultTest, ARestoreOnAFullDiskOverwritesNothingAndIsDoneAtTheNextStart) {
  for (const bool hardLinks : {true, false}) {
    for (int step = 1; step <= 4; ++step) {
      SCOPED_TRACE(std::string(hardLinks ? "hard links" : "no hard links") + ", full at write " +
                   std::to_string(step));
      test::TempFolder folder;
      const fs::path file = folder / SaveFile::kFileName;
      { SaveFile(file).Save("Money", 701); }
      { SaveFile start(file); }
      const std::string copy = test::FileBytes(file.string() + ".bak");
      const std::string damaged(8192, 'x');
      std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

      SaveFile::Options full;
      full.hardLinks = hardLinks;
      full.beforeRestoreStep = [step](int n) {
        if (n == step)
          throw fs::filesystem_error("write", std::make_error_code(std::errc::no_space_on_device));
      };
      {
        SaveFile save(file, full);
        EXPECT_EQ(save.Store().Opening(), StoreOpening::NotRestored);
        const auto notices = save.TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, SaveNotice::Kind::NotRestored);
        EXPECT_EQ(notices[0].fault, StoreFault::DiskFull);
        EXPECT_EQ(save.Load<int>("Money", -1), 701);
        save.Save("Money", 702);
      }
      EXPECT_EQ(test::FileBytes(file), damaged);
      EXPECT_EQ(test::FileBytes(file.string() + ".bak"), copy);
      EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"save.db", "save.db.bak"}));

      SaveFile::Options room;
      room.hardLinks = hardLinks;
      SaveFile next(file, room);
      EXPECT_EQ(next.Store().Opening(), StoreOpening::Restored);
      EXPECT_EQ(next.Load<int>("Money", -1), 701);
      EXPECT_EQ(test::FileBytes(file.string() + ".bak"), copy);
      const fs::path aside = next.Store().MovedAside();
      EXPECT_EQ(test::FileBytes(aside), damaged);
      // A whole copy where links are refused: the damaged file's one name was taken away.
      EXPECT_EQ(fs::hard_link_count(aside), 1u);
    }
  }
}

}  // namespace
}  // namespace zabo
