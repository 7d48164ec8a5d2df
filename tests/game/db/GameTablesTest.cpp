#include "game/db/GameTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/files/ReadWholeFile.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// On failure the result is empty and the reason is in error, which the callers print with their
// assert.
std::optional<GameTables> LoadShipped(std::string& error) {
  return GameTables::Load(fs::path(ROVANE_DATA_DIR) / "tables", error);
}

TEST(GameTablesTest, ShippedTablesLoadWithTheShapeThePlayNeeds) {
  std::string error;
  const std::optional<GameTables> tables = LoadShipped(error);
  ASSERT_TRUE(tables) << error;
  ASSERT_EQ(tables->levelDB.dataList.size(), 7u);
  for (int type = 1; type <= 7; ++type) {
    // Row order matters as well as content: the level of type n has to sit at index n - 1 and
    // carry id n.
    const LevelDBData& level = tables->levelDB.dataList[static_cast<size_t>(type - 1)];
    EXPECT_EQ(level.id, type);
    EXPECT_EQ(static_cast<int>(level.equipmenttype), type);
  }
  EXPECT_EQ(tables->GetLevelDBData(EquipmentType::Weapon)->maxequipmentid, 10);
  EXPECT_EQ(tables->GetLevelDBData(EquipmentType::Amulet)->maxequipmentid, 20);
  EXPECT_EQ(tables->upgradeStanardDB.dataList.size(), 35u);
  EXPECT_EQ(tables->runesDB.dataList.size(), 15u);
  EXPECT_EQ(tables->boxDB.dataList.size(), 5u);
  EXPECT_GE(tables->dailyRewardDB.dataList.size(), 30u);
}

TEST(GameTablesTest, LookupsTakeTheFirstMatchAndGiveNullForUnknownKeys) {
  std::string error;
  const std::optional<GameTables> tables = LoadShipped(error);
  ASSERT_TRUE(tables) << error;
  const EquipmentDBData* shield3 = tables->GetEquipmentDBData(3, EquipmentType::Shield);
  ASSERT_NE(shield3, nullptr);
  EXPECT_EQ(shield3->id, 3);
  EXPECT_EQ(shield3->equipmenttype, EquipmentType::Shield);
  // Weapons end at id 10, so 11 is just past the end. None has no rows at all, whatever the id.
  EXPECT_EQ(tables->GetEquipmentDBData(11, EquipmentType::Weapon), nullptr);
  EXPECT_EQ(tables->GetEquipmentDBData(1, EquipmentType::None), nullptr);
  ASSERT_NE(tables->GetAchievementDBData(2, AchType::MergeItems), nullptr);
  EXPECT_EQ(tables->GetAchievementDBData(2, AchType::MergeItems)->achtype, AchType::MergeItems);
  // Achievement levels start at 1, so 0 finds nothing.
  EXPECT_EQ(tables->GetAchievementDBData(0, AchType::EarnGold), nullptr);
  EXPECT_EQ(tables->GetRunesDBData(15)->runeslevel, RunesLevel::Legendary);
  EXPECT_EQ(tables->GetRunesDBData(16), nullptr);
  EXPECT_EQ(tables->GetBoxDB(0), nullptr);
  EXPECT_EQ(tables->GetLevelDBData(EquipmentType::None), nullptr);
}

// A copy of the shipped tables with one text replaced, to break one rule at a time.
class BrokenTables {
 public:
  BrokenTables() {
    // The random suffix keeps test processes that run at the same time from sharing a directory.
    // The destructor removes it again.
    dir_ = fs::temp_directory_path() / ("rovane-tables-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    fs::copy(fs::path(ROVANE_DATA_DIR) / "tables", dir_, fs::copy_options::recursive);
  }
  ~BrokenTables() { fs::remove_all(dir_); }

  // Replaces the first `from` of the file; the edit must apply.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    // A failed assert leaves only this method, not the calling test. The tables then stay intact,
    // and LoadError reports that they loaded.
    std::optional<std::string> read = ReadWholeFile(dir_ / file).bytes;
    ASSERT_TRUE(read) << file << " cannot be read";
    std::string content = std::move(*read);
    const size_t at = content.find(from);
    // Without this check an edit that no longer matches the shipped data would change nothing, and
    // the cause would be hard to see.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    content.replace(at, from.size(), to);
    // Binary mode writes line endings and UTF-8 text back unchanged. The temporary stream closes
    // at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(dir_ / file, std::ios::binary | std::ios::trunc) << content;
  }
  void Remove(const std::string& file) { fs::remove(dir_ / file); }

  std::string LoadError() const {
    std::string error;
    // If the damaged tables load after all, the test fails here and the returned text is empty.
    EXPECT_FALSE(GameTables::Load(dir_, error).has_value());
    return error;
  }

 private:
  fs::path dir_;
};

struct BrokenCase {
  // Also becomes the suffix of the test name, so it must be unique and made of letters and digits
  // only.
  const char* what;
  const char* file;
  // Only the first match in the file is replaced, so this must be specific enough to hit the
  // intended row. A leading newline ties it to the start of a row.
  const char* from;
  const char* to;
  const char* place;  // "File.csv:line" the error must start with
  const char* rule;   // words of the broken rule
};

class GameTablesBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(GameTablesBrokenTest, NamesTheFileTheRowAndTheRule) {
  const BrokenCase& c = GetParam();
  BrokenTables tables;
  tables.Replace(c.file, c.from, c.to);
  const std::string error = tables.LoadError();
  EXPECT_THAT(error, StartsWith(c.place));
  EXPECT_THAT(error, HasSubstr(c.rule));
  // The error must stay on one line, however the offending cell looks.
  EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GameTablesBrokenTest,
    ::testing::Values(
        BrokenCase{"EquipmentGap", "EquipmentDB.csv", "\n3,青铜剑,1,", "\n4,青铜剑,1,",
                   "EquipmentDB.csv:4:", "without gaps"},
        BrokenCase{"BadOutputText", "EquipmentDB.csv", ",1,24.2,", ",1,24.2Q,", "EquipmentDB.csv:4:", "outputspeed"},
        BrokenCase{"BadSlotColour", "EquipmentDB.csv", "#9E9E9E", "grey", "EquipmentDB.csv:2:", "HTML colour"},
        BrokenCase{"SecondLevelOfAType", "LevelDB.csv", "\n2,2,", "\n2,1,", "LevelDB.csv:3:", "a second level"},
        BrokenCase{"LevelIdsOutOfOrder", "LevelDB.csv", "\n3,3,", "\n4,3,", "LevelDB.csv:4:", "level ids"},
        BrokenCase{"LevelBeyondItsEquipment", "LevelDB.csv", "1,1,0,10", "1,1,0,11",
                   "LevelDB.csv:2:", "maxequipmentid 11"},
        BrokenCase{"ForgeLevelBelowOne", "UpgradeStanardDB.csv", "8,200,4.5,1.5,1,1,0,1", "8,200,4.5,1.5,0.5,1,0,1",
                   "UpgradeStanardDB.csv:2:", "baseeffectvalue"},
        BrokenCase{"TypeWithoutForgeLevel", "UpgradeStanardDB.csv", "8,200,4.5,1.5,1,1,0,1", "8,200,4.5,1.5,1,1,4,1",
                   "UpgradeStanardDB.csv:6:", "a second NBEquipment"},
        BrokenCase{"UnknownEnumValue", "RunesDB.csv", "\n1,1,0,5,0,3", "\n1,1,3,5,0,3", "RunesDB.csv:2:", "RunesType"},
        BrokenCase{"BoxNamesMissingRune", "BoxDB.csv", "1;6;11", "1;6;16", "BoxDB.csv:2:", "rune 16"},
        BrokenCase{"BoxWithEmptyDraw", "BoxDB.csv", ",1;6;11,", ",,", "BoxDB.csv:2:", "runeslist1 is empty"},
        BrokenCase{"DailyBoxMissing", "DailyRewardDB.csv", "\n3,2,0,0,1,", "\n3,2,0,0,9,",
                   "DailyRewardDB.csv:4:", "boxid 9"},
        BrokenCase{"AchievementLevelSkipped", "AchievementDB.csv", "\n2,0,累计获得{0}金币,2,",
                   "\n2,0,累计获得{0}金币,3,", "AchievementDB.csv:3:", "levels must run"},
        BrokenCase{"AchievementTargetNotANumber", "AchievementDB.csv", ",1,10,10,10K,1", ",1,10,10,ten,1",
                   "AchievementDB.csv:2:", "targetvalue"},
        BrokenCase{"ColumnMisspelt", "ItemDB.csv", "itemname", "itemnam", "ItemDB.csv:1:", "unknown column"},
        BrokenCase{"WrongCellCount", "LevelDB.csv", "1,1,0,10", "1,1,0", "LevelDB.csv:2:", "the row has 3"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.what); });

TEST(GameTablesTest, AMissingFileIsNamed) {
  BrokenTables tables;
  tables.Remove("BoxDB.csv");
  // With no file there is no row to point at, so only the file name is expected at the start.
  EXPECT_THAT(tables.LoadError(), StartsWith("BoxDB.csv"));
}

}  // namespace
}  // namespace rovane
