/*
 * Checks the item data from three sides: the record of which items were used, the catalogue that
 * looks items up by id, and the loader that builds the catalogue from JSON. The loader tests
 * create a LogCapture before loading, because faults in the data show up as log lines beside a
 * catalogue that is still returned, not as exceptions. Most feed the loader small JSON texts
 * written here; the last loads the game's own catalogue and follows its terms and file names into
 * the translation table and the registered item art.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ItemArt.h"
#include "items/ItemMaster.h"
#include "items/ItemMasterLoader.h"
#include "items/ItemUsageInformation.h"
#include "platform/Log.h"
#include "platform/engine/Container.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/system/Localization.h"

namespace zabo::test {
namespace {

// Each value carries its item's number or a name of its own, so a field read from the wrong entry
// or key shows up in the comparison.
constexpr const char* kFourItems = R"({"itemParams": [
  {"id": 1, "name": "N1", "detail": "D1", "fileName": "Karashi"},
  {"id": 2, "name": "N2", "detail": "D2", "fileName": "Shichimi"},
  {"id": 3, "name": "N3", "detail": "D3", "fileName": "Miso"},
  {"id": 4, "name": "N4", "detail": "D4", "fileName": "Yuzu"}]})";

// One use is enough to make CanUsage false for that item. The uses 3, 1, 3 must give two entries,
// not three: item 3 with a count of 2, then item 1 with a count of 1, so a repeat raises the count
// without moving the entry.
TEST(ItemUsageInformationTest, CountsUsesPerItemInOrderOfFirstUse) {
  ItemUsageInformation usage;
  EXPECT_TRUE(usage.CanUsage(3));
  usage.AddItemUsage(3);
  usage.AddItemUsage(1);
  usage.AddItemUsage(3);  // the menu never allows it, but the record must stay right
  EXPECT_FALSE(usage.CanUsage(3));
  EXPECT_FALSE(usage.CanUsage(1));
  EXPECT_TRUE(usage.CanUsage(2));
  ASSERT_EQ(usage.ItemUsages().size(), 2u);
  EXPECT_EQ(usage.ItemUsages()[0].ItemId(), 3);
  EXPECT_EQ(usage.ItemUsages()[0].UsageCount(), 2);
  EXPECT_EQ(usage.ItemUsages()[1].ItemId(), 1);
  EXPECT_EQ(usage.ItemUsages()[1].UsageCount(), 1);
}

// Both records with id 1 stay in Data, hence the size of 3; only the lookup prefers the earlier
// one. An unknown id gives an empty result rather than a default record.
TEST(ItemMasterTest, GetItemGivesTheFirstRecordOfAnIdOrNone) {
  ItemMaster master({{1, "first", "d", "f"}, {2, "two", "d", "f"}, {1, "second", "d", "f"}});
  ASSERT_TRUE(master.GetItem(1));
  EXPECT_EQ(master.GetItem(1)->name, "first");
  EXPECT_FALSE(master.GetItem(7));
  EXPECT_EQ(master.Data().size(), 3u);
}

TEST(ItemMasterTest, BindsItselfInTheContainer) {
  auto master = std::make_shared<ItemMaster>(std::vector<ItemMaster::ItemParam>{});
  Container container;
  master->InstallBindings(container);
  // Compares addresses, so a copy with equal contents would fail.
  EXPECT_EQ(&container.Resolve<ItemMaster>(), master.get());
}

TEST(ItemMasterLoaderTest, ReadsAWellFormedCatalogueWithoutComplaint) {
  LogCapture log;
  auto master = ItemMasterLoader::LoadText(kFourItems, "items.json");
  // No line of any level may appear, so even a warning about good data fails the test.
  EXPECT_TRUE(log.Lines().empty());
  ASSERT_EQ(master->Data().size(), 4u);
  EXPECT_EQ(master->GetItem(2)->name, "N2");
  EXPECT_EQ(master->GetItem(2)->detail, "D2");
  EXPECT_EQ(master->GetItem(2)->fileName, "Shichimi");
}

// Each fault is an error that names the file and the entry; the good entries stay usable.
TEST(ItemMasterLoaderTest, BadDataIsReportedByFileAndEntryAndNeverThrows) {
  // One broken catalogue, with the error it must cause and the number of entries that must survive
  // it.
  struct Case {
    const char* what;
    std::string json;
    std::string expectedError;  // part of the one error line
    std::size_t entriesKept;
  };
  // Good entries with ids 2 to 4, placed behind a faulty first entry. Three kept entries then show
  // that only the faulty one was dropped.
  const std::string three = R"({"id": 2, "name": "N2", "detail": "D2", "fileName": "S"},
    {"id": 3, "name": "N3", "detail": "D3", "fileName": "M"},
    {"id": 4, "name": "N4", "detail": "D4", "fileName": "Y"})";
  // The entry number in a message is its position counted from 0, so the item with id 1 is "entry
  // 0". The id is added in brackets once a number could be read, even one that is then refused for
  // its size. Without a readable list nothing is kept; with a single bad entry the other three
  // are. The last case expects a 5000-character id to be cut short in the message.
  const Case cases[] = {
      {"not JSON", "{\"itemParams\": [", "bad.json: not valid JSON", 0},
      {"no list", R"({"items": []})", "bad.json: needs a list \"itemParams\"", 0},
      {"entry not a record", "{\"itemParams\": [7, " + three + "]}",
       "bad.json: entry 0 is not a record", 3},
      {"no id", R"({"itemParams": [{"name": "N", "detail": "D", "fileName": "F"}, )" + three + "]}",
       "bad.json: entry 0 has no \"id\"", 3},
      {"id as text",
       R"({"itemParams": [{"id": "1", "name": "N", "detail": "D", "fileName": "F"}, )" + three +
           "]}",
       "bad.json: entry 0 \"id\" must be a whole number", 3},
      // Read by a plain cast, the largest unsigned 64-bit number would pass for -1.
      {"id past 32 bits",
       R"({"itemParams": [{"id": 18446744073709551615, )"
       R"("name": "N", "detail": "D", "fileName": "F"}, )" +
           three + "]}",
       "bad.json: entry 0 (id 18446744073709551615) \"id\" must be a whole number", 3},
      {"no detail", R"({"itemParams": [{"id": 1, "name": "N", "fileName": "F"}, )" + three + "]}",
       "bad.json: entry 0 (id 1) has no \"detail\"", 3},
      {"empty file name",
       R"({"itemParams": [{"id": 1, "name": "N", "detail": "D", "fileName": ""}, )" + three + "]}",
       "bad.json: entry 0 (id 1) \"fileName\" must be a non-empty text", 3},
      {"id 1 missing", "{\"itemParams\": [" + three + "]}", "bad.json: has no entry for item id 1",
       3},
      // Written out in the message, a list this deep would overflow the stack.
      {"name nested deep",
       R"({"itemParams": [{"id": 1, "name": )" + std::string(200000, '[') +
           std::string(200000, ']') + R"(, "detail": "D", "fileName": "F"}, )" + three + "]}",
       "bad.json: entry 0 (id 1) \"name\" must be a non-empty text, not a list", 3},
      {"long id text",
       R"({"itemParams": [{"id": ")" + std::string(5000, 'x') +
           R"(", "name": "N", "detail": "D", "fileName": "F"}, )" + three + "]}",
       "\"id\" must be a whole number, not \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...; the entry",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so errors from earlier cases are not counted again.
    LogCapture log;
    // Declared outside the macro, which runs its statement in a block of its own, because the
    // catalogue is still needed below.
    std::shared_ptr<ItemMaster> master;
    ASSERT_NO_THROW(master = ItemMasterLoader::LoadText(c.json, "bad.json"));
    // Counts only lines holding the expected text. Dropping the entry with id 1 may bring further
    // lines, so their total is printed on failure but not checked.
    EXPECT_EQ(log.Count(LogLevel::Error, c.expectedError), 1)
        << "log lines: " << log.Lines().size();
    // Dereferenced in every case, so the loader must return a catalogue, not null, even for text
    // that is not JSON.
    EXPECT_EQ(master->Data().size(), c.entriesKept);
  }
}

// The path must appear in exactly one error, and lookups in the empty catalogue must still work
// and find nothing.
TEST(ItemMasterLoaderTest, AMissingFileIsAnErrorNamingItAndGivesAnEmptyCatalogue) {
  LogCapture log;
  auto master = ItemMasterLoader::LoadFile("/nonexistent/ItemMaster.json");
  EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/ItemMaster.json"), 1);
  EXPECT_TRUE(master->Data().empty());
  EXPECT_FALSE(master->GetItem(1));
}

// The catalogue the game ships: ids 1 to 4, every term in both languages, every icon drawn.
TEST(ItemMasterLoaderTest, TheGamesCatalogueIsComplete) {
  LogCapture log;
  auto master = ItemMasterLoader::LoadFile(ItemMasterLoader::DefaultPath());
  EXPECT_TRUE(log.Lines().empty());
  Localization texts;
  // Asserted, not just expected: without the table the translation checks below would tell nothing
  // about the catalogue.
  ASSERT_TRUE(texts.LoadFile(Localization::DefaultTablePath()));
  Resources resources;
  ItemArt::RegisterResources(resources);
  for (int id = 1; id <= 4; ++id) {
    SCOPED_TRACE(id);
    const auto record = master->GetItem(id);
    // Stops here when an id is missing, since the record is dereferenced below.
    ASSERT_TRUE(record);
    for (const char* language : {Localization::kEnglish, Localization::kJapanese}) {
      // The language must be set before translating. A result equal to the term itself is taken to
      // mean that the table has no entry for it in that language.
      texts.SetLanguage(language);
      EXPECT_NE(texts.Translate(record->name), record->name) << language;
      EXPECT_NE(texts.Translate(record->detail), record->detail) << language;
    }
    // The record's file name completes the resource path: "Miso" would be looked up as
    // "Textures/Items/Miso".
    EXPECT_TRUE(resources.Has("Textures/Items/" + record->fileName));
  }
}

}  // namespace
}  // namespace zabo::test
