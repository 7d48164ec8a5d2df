/*
 * Reads nine CSV tables from one directory and hands them over as a GameTables only when every
 * rule holds. For each row type, Columns pairs header names with fields; ReadTable uses those
 * pairs to convert cells and keeps the CSV line of each row in a SourceTable. Load then copies the
 * rows into the GameTables and runs the checks in a fixed order, since boxes look up runes, daily
 * rewards look up boxes, levels count equipment and upgrades rely on levels. The first problem
 * ends the load with one message. The lookups at the end scan the loaded rows and return pointers
 * into them.
 */
#include "game/db/GameTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/CsvReader.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/Trim.h"
#include "game/base/BigNumber.h"

namespace rovane {
namespace {

// These names are joined to the tables directory, kept as SheetName and put at the front of error
// messages, so a renamed file needs a change only here.
constexpr std::string_view kEquipmentFile = "EquipmentDB.csv";
constexpr std::string_view kAchievementFile = "AchievementDB.csv";
constexpr std::string_view kItemFile = "ItemDB.csv";
constexpr std::string_view kUpgradeFile = "UpgradeStanardDB.csv";
constexpr std::string_view kLevelFile = "LevelDB.csv";
constexpr std::string_view kRunesFile = "RunesDB.csv";
constexpr std::string_view kDailyRewardFile = "DailyRewardDB.csv";
constexpr std::string_view kBoxFile = "BoxDB.csv";
constexpr std::string_view kLanguageFile = "DBLanguage.csv";

constexpr char kListSeparator = ';';
// Fifteen kinds are three families of five levels. CheckRunes derives both enums from these two
// numbers, while its messages spell out 15 and the id ranges as text, so the two must change
// together.
constexpr int kRuneKinds = 15;
constexpr int kRunesPerFamily = 5;
// Decimals kept when a top-level effect is worked out for its check; see EffectAtMaxLevel.
constexpr int kEffectDecimalsEquipmentLevel = 2;
constexpr int kEffectDecimalsForgeTime = 2;
constexpr float kSmallestForgedId = 1.0f;

// ---- names for messages ----

constexpr std::array<std::string_view, 5> kUpgradeTypeNames = {"EquipmentLevel", "NewEquipmentTIme", "Diamond",
                                                               "Double", "NBEquipment"};
// Indexed by the enum's integer value, so the order of the names has to follow the order of the
// enumerators.
constexpr std::array<std::string_view, 3> kRunesTypeNames = {"Profit", "Haste", "Fortune"};
constexpr std::array<std::string_view, 5> kRunesLevelNames = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

// The overloads that index an array do no bounds check, so the value must be a real enumerator.
// ReadEnum ensures that for rows, and CheckRunes refuses ids above 15 before it casts.
std::string Name(EquipmentType value) { return std::string(EnumName(value)); }
std::string Name(AchType value) { return std::string(EnumName(value)); }
std::string Name(UpgradeType value) { return std::string(kUpgradeTypeNames[static_cast<int>(value)]); }
std::string Name(RunesType value) { return std::string(kRunesTypeNames[static_cast<int>(value)]); }
std::string Name(RunesLevel value) { return std::string(kRunesLevelNames[static_cast<int>(value)]); }

// A line of 0 or less means that no line applies and leaves the number out: "BoxDB.csv:4: rule"
// against "BoxDB.csv: rule".
std::string TableError(std::string_view file, int line, std::string_view rule) {
  std::string text(file);
  if (line > 0) {
    text += ":" + std::to_string(line);
  }
  return text + ": " + std::string(rule);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// ---- cells ----

// Why a cell does not fit its field; nullopt when it does.
using CellProblem = std::optional<std::string>;

// The spaces and tabs spreadsheets pad cells with; any other character is part of the cell.
constexpr std::string_view kCellPadding = " \t";

// Strips padding before parsing, so " 12 " reads as 12. The messages of the callers still quote
// the cell untrimmed.
template <typename Number>
std::optional<Number> ParseCell(std::string_view text) {
  return ParseNumber<Number>(Trim(text, kCellPadding));
}

// On failure out keeps its earlier value and the returned text says why; the other readers report
// in the same way.
CellProblem ReadInt(std::string_view cell, int& out) {
  const std::optional<int> value = ParseCell<int>(cell);
  if (!value) {
    return Quoted(cell) + " is not an integer";
  }
  out = *value;
  return std::nullopt;
}

CellProblem ReadFloat(std::string_view cell, float& out) {
  const std::optional<float> value = ParseCell<float>(cell);
  if (!value) {
    return Quoted(cell) + " is not a number";
  }
  out = *value;
  return std::nullopt;
}

// Splits at ';' and parses each piece, so "3; 7;9" gives 3, 7, 9. A blank cell is a valid empty
// list here; whether a list may be empty is left to the table checks. On a bad piece out still
// holds the pieces before it, so it must not be used after a problem.
CellProblem ReadIntList(std::string_view cell, std::vector<int>& out) {
  out.clear();
  if (Trim(cell, kCellPadding).empty()) {
    return std::nullopt;
  }
  std::string_view rest = cell;
  while (true) {
    const size_t separator = rest.find(kListSeparator);
    // With no separator left, find returns npos and substr takes all that remains, so the last
    // piece goes through the same code.
    const std::optional<int> value = ParseCell<int>(rest.substr(0, separator));
    if (!value) {
      return Quoted(cell) + " is not a list of integers separated by ';'";
    }
    out.push_back(*value);
    if (separator == std::string_view::npos) {
      return std::nullopt;
    }
    // Drops the piece and its separator: "4;5" becomes "5". A text ending in ';' therefore gets
    // one more pass with an empty piece.
    rest.remove_prefix(separator + 1);
  }
}

// The integer is tested before the cast, so no row ever holds a value outside the enum. enumName
// serves only the message.
template <typename E>
CellProblem ReadEnum(std::string_view cell, std::string_view enumName, E& out) {
  const std::optional<int> value = ParseCell<int>(cell);
  if (!value || !IsValidEnum<E>(*value)) {
    return Quoted(cell) + " is not a value of " + std::string(enumName) + " (an integer from 0 to " +
           std::to_string(EnumRange<E>::max) + ")";
  }
  out = static_cast<E>(*value);
  return std::nullopt;
}

// Amounts are kept as authored; the game parses them where it reads them, and an unreadable one
// would silently count as zero there.
CellProblem CheckBigNumberText(std::string_view cell) {
  // Parsed only to test the text; the value is dropped and the row keeps the string.
  BigNumber value;
  if (!BigNumber::TryParse(cell, value)) {
    return Quoted(cell) + " is not a big-number text (such as 150, 1.5K or 2.25M)";
  }
  // Zero passes; only amounts below it are refused.
  if (value < BigNumber::zero()) {
    return Quoted(cell) + " is negative; amounts are zero or more";
  }
  return std::nullopt;
}

// ---- columns ----

template <typename Row>
struct Column {
  // A view, not a copy: the text it points at must outlive the column. The Columns functions pass
  // string literals, which do.
  std::string_view name;
  // Converts one cell into its field of the given row, and returns the problem if the cell does
  // not fit.
  std::function<CellProblem(const std::string& cell, Row& row)> read;
};

// The member pointer is captured by value, so the column stays usable after this call and can fill
// that field in any row handed to it.
template <typename Row>
Column<Row> IntField(std::string_view name, int Row::*field) {
  return {name, [field](const std::string& cell, Row& row) { return ReadInt(cell, row.*field); }};
}

template <typename Row>
Column<Row> FloatField(std::string_view name, float Row::*field) {
  return {name, [field](const std::string& cell, Row& row) { return ReadFloat(cell, row.*field); }};
}

// Accepts any text, the empty one included, and keeps its padding. Fields that must be filled in
// or have a set shape are tested later by the table checks.
template <typename Row>
Column<Row> TextField(std::string_view name, std::string Row::*field) {
  return {name, [field](const std::string& cell, Row& row) -> CellProblem {
            row.*field = cell;
            return std::nullopt;
          }};
}

// The text is stored before it is checked. That does no harm, because ReadTable drops the row as
// soon as a problem comes back.
template <typename Row>
Column<Row> BigNumberField(std::string_view name, std::string Row::*field) {
  return {name, [field](const std::string& cell, Row& row) {
            row.*field = cell;
            return CheckBigNumberText(cell);
          }};
}

template <typename Row>
Column<Row> IntListField(std::string_view name, std::vector<int> Row::*field) {
  return {name, [field](const std::string& cell, Row& row) { return ReadIntList(cell, row.*field); }};
}

// enumName is captured as a view as well, so it too has to be a literal or something else that
// lives as long.
template <typename Row, typename E>
Column<Row> EnumField(std::string_view name, std::string_view enumName, E Row::*field) {
  return {name, [field, enumName](const std::string& cell, Row& row) { return ReadEnum(cell, enumName, row.*field); }};
}

// The pointer is never read; its type alone picks the overload, which is why ReadTable can pass
// null. The order of the entries need not match the file, as MapHeader finds each column by name.
// Adding an entry makes that column required in the file.
std::vector<Column<AchievementDBData>> Columns(const AchievementDBData*) {
  using R = AchievementDBData;
  return {IntField("id", &R::id),
          EnumField("achtype", "AchType", &R::achtype),
          TextField("achname", &R::achname),
          IntField("achlevel", &R::achlevel),
          IntField("maxlevel", &R::maxlevel),
          BigNumberField("rewardcount", &R::rewardcount),
          BigNumberField("targetvalue", &R::targetvalue),
          EnumField("achcountmethod", "AchCountMethod", &R::achcountmethod)};
}

// The rune lists are read only as integers here; whether the ids exist is tested in CheckBoxes,
// once the runes are loaded.
std::vector<Column<BoxDBData>> Columns(const BoxDBData*) {
  using R = BoxDBData;
  return {IntField("id", &R::id),
          IntField("itemid", &R::itemid),
          EnumField("runeslevel", "RunesLevel", &R::runeslevel),
          IntListField("runeslist1", &R::runeslist1),
          IntListField("runeslist2", &R::runeslist2),
          IntField("opencost", &R::opencost)};
}

// All three amount columns are read on every row, whatever its reward type; CheckDailyRewards then
// tests the one that the type uses.
std::vector<Column<DailyRewardDBData>> Columns(const DailyRewardDBData*) {
  using R = DailyRewardDBData;
  return {IntField("id", &R::id),
          EnumField("rewardtype", "RewardType", &R::rewardtype),
          IntField("rewardcount", &R::rewardcount),
          IntField("rewardtime", &R::rewardtime),
          IntField("boxid", &R::boxid),
          TextField("desc", &R::desc),
          TextField("descen", &R::descen)};
}

std::vector<Column<DBLanguageData>> Columns(const DBLanguageData*) {
  using R = DBLanguageData;
  return {TextField("key", &R::key), TextField("chinese", &R::chinese), TextField("english", &R::english)};
}

// slotcolor is read as plain text; CheckEquipment tests its shape.
std::vector<Column<EquipmentDBData>> Columns(const EquipmentDBData*) {
  using R = EquipmentDBData;
  return {IntField("id", &R::id),
          TextField("equipmentname", &R::equipmentname),
          EnumField("equipmenttype", "EquipmentType", &R::equipmenttype),
          BigNumberField("outputspeed", &R::outputspeed),
          TextField("slotcolor", &R::slotcolor),
          TextField("icon", &R::icon)};
}

std::vector<Column<ItemDBData>> Columns(const ItemDBData*) {
  using R = ItemDBData;
  return {IntField("id", &R::id), TextField("itemname", &R::itemname), EnumField("itemtype", "ItemType", &R::itemtype)};
}

std::vector<Column<LevelDBData>> Columns(const LevelDBData*) {
  using R = LevelDBData;
  return {IntField("id", &R::id), EnumField("equipmenttype", "EquipmentType", &R::equipmenttype),
          BigNumberField("unlockcost", &R::unlockcost), IntField("maxequipmentid", &R::maxequipmentid)};
}

std::vector<Column<RunesDBData>> Columns(const RunesDBData*) {
  using R = RunesDBData;
  return {IntField("id", &R::id),
          IntField("index", &R::index),
          EnumField("runestype", "RunesType", &R::runestype),
          IntField("effectvalue", &R::effectvalue),
          EnumField("runeslevel", "RunesLevel", &R::runeslevel),
          IntField("upgradecost", &R::upgradecost)};
}

// maxlevel, baseeffectvalue and effectvalueadd together decide the effect at the top level, so
// changing one of them can make CheckUpgrades refuse a table that passed before.
std::vector<Column<UpgradeStanardDBData>> Columns(const UpgradeStanardDBData*) {
  using R = UpgradeStanardDBData;
  return {IntField("id", &R::id),
          TextField("upgradename", &R::upgradename),
          TextField("upgradedes", &R::upgradedes),
          IntField("maxlevel", &R::maxlevel),
          BigNumberField("baseupgradecost", &R::baseupgradecost),
          FloatField("costaddmulti", &R::costaddmulti),
          FloatField("mincostaddmulti", &R::mincostaddmulti),
          FloatField("baseeffectvalue", &R::baseeffectvalue),
          FloatField("effectvalueadd", &R::effectvalueadd),
          EnumField("upgradetype", "UpgradeType", &R::upgradetype),
          EnumField("equipmenttype", "EquipmentType", &R::equipmenttype),
          TextField("upgradenameen", &R::upgradenameen),
          TextField("upgradedesen", &R::upgradedesen)};
}

// ---- reading a file into rows ----

// A table as read, with the CSV line of every row so the checks can point at it.
template <typename Row>
struct SourceTable {
  // A view of one of the file name constants above, which live for the whole program.
  std::string_view file;
  DataTable<Row> table;
  // Runs parallel to the rows: lines[i] is the CSV line of row i. Anything that adds, removes or
  // sorts rows must do the same here, or messages point at the wrong line.
  std::vector<int> lines;
  int lastLine = 0;

  const std::vector<Row>& rows() const { return table.dataList; }
  // row is an index into the table, not an id or a CSV line, and must be below the number of rows.
  std::string At(size_t row, std::string_view rule) const { return TableError(file, lines[row], rule); }
  // For rows that should exist but do not: the table ends without them.
  std::string AtEnd(std::string_view rule) const { return TableError(file, lastLine, rule); }
};

// Maps every field to its header position; unknown and doubled columns are refused to catch typos.
template <typename Row>
bool MapHeader(const CsvReader::Document& document, std::string_view file, const std::vector<Column<Row>>& columns,
               std::vector<size_t>& positions, std::string& error) {
  // The largest size_t, which no header cell can have as its position.
  constexpr size_t kUnset = static_cast<size_t>(-1);
  positions.assign(columns.size(), kUnset);
  for (size_t cell = 0; cell < document.header.size(); ++cell) {
    const std::string& name = document.header[cell];
    // Names are compared exactly, so a difference in case or a stray space makes a column unknown.
    const auto column = std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.name == name; });
    if (column == columns.end()) {
      error = TableError(file, document.headerLine, "unknown column " + Quoted(name));
      return false;
    }
    // positions is indexed by the entry in Columns and holds the place in the header. For the
    // language table a header of "english,key,chinese" gives 1, 2, 0 for key, chinese and english.
    size_t& position = positions[static_cast<size_t>(column - columns.begin())];
    if (position != kUnset) {
      error = TableError(file, document.headerLine, "column " + Quoted(name) + " appears twice");
      return false;
    }
    position = cell;
  }
  // A column that the header lacks still has its unset mark after the first pass. Without this
  // test ReadTable would use that mark as an index into the cells.
  for (size_t i = 0; i < columns.size(); ++i) {
    if (positions[i] == kUnset) {
      error = TableError(file, document.headerLine, "missing column " + Quoted(columns[i].name));
      return false;
    }
  }
  return true;
}

// Fills out row by row and stops at the first cell that does not fit. On false, out may be partly
// filled and only error is of use.
template <typename Row>
bool ReadTable(const std::filesystem::path& dir, std::string_view file, SourceTable<Row>& out, std::string& error) {
  CsvReader::Error csvError;
  const std::optional<CsvReader::Document> document = CsvReader::ReadFile(dir / file, csvError);
  if (!document) {
    error = TableError(file, csvError.line, csvError.message);
    return false;
  }
  // The typed null pointer selects the Columns overload for Row.
  const std::vector<Column<Row>> columns = Columns(static_cast<const Row*>(nullptr));
  std::vector<size_t> positions;
  if (!MapHeader(*document, file, columns, positions, error)) {
    return false;
  }
  out.file = file;
  out.table.SheetName = std::string(file);
  out.lastLine = document->lastLine;
  for (const CsvReader::Row& csvRow : document->rows) {
    // A fresh row each time, so no value carries over from the row before.
    Row row;
    for (size_t i = 0; i < columns.size(); ++i) {
      // The index is not checked, so each CSV row has to have as many cells as the header.
      const CellProblem problem = columns[i].read(csvRow.cells[positions[i]], row);
      if (problem) {
        // The message names file, line and column, as in "BoxDB.csv:4: opencost: 'x' is not an
        // integer".
        error = TableError(file, csvRow.line, std::string(columns[i].name) + ": " + *problem);
        return false;
      }
    }
    // Both pushes belong together; they keep lines in step with the rows.
    out.table.dataList.push_back(std::move(row));
    out.lines.push_back(csvRow.line);
  }
  return true;
}

// ---- rules of each table ----

// "(found 5 after 3)" or "(found 2 first)" for a sequence that should have counted up by one.
std::string Found(int value, int previous) {
  // Sequences start at 1, so a previous value of 0 can only mean that nothing came before.
  if (previous == 0) {
    return "(found " + std::to_string(value) + " first)";
  }
  return "(found " + std::to_string(value) + " after " + std::to_string(previous) + ")";
}

// The length is tested first, which makes front() and begin() + 1 valid even for an empty text.
// Digits may be in either case: "#1A2b3C" passes.
bool IsHtmlColour(std::string_view text) {
  constexpr size_t kLength = 7;  // "#RRGGBB"
  if (text.size() != kLength || text.front() != '#') {
    return false;
  }
  // isxdigit is undefined for negative values, which a plain char can have; the cast prevents
  // that.
  return std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// The place of a row fixes its id, family and level, so the checks compare each row with what its
// index demands.
bool CheckRunes(const SourceTable<RunesDBData>& runes, std::string& error) {
  const auto& rows = runes.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const RunesDBData& rune = rows[i];
    const int expected = static_cast<int>(i) + 1;
    if (rune.id != expected) {
      error = runes.At(i, "rune ids must run 1, 2, 3... up to 15 " + Found(rune.id, expected - 1));
      return false;
    }
    // A sixteenth row with id 16 passes the test above and is stopped here, before 15 / 5 = 3
    // would be cast to a family that does not exist.
    if (rune.id > kRuneKinds) {
      error = runes.At(i, "there are only 15 rune kinds (1-5 Profit, 6-10 Haste, 11-15 Fortune)");
      return false;
    }
    // Rune 8 is at index 7: 7 / 5 = 1 gives Haste and 7 % 5 = 2 gives Rare.
    const auto family = static_cast<RunesType>(i / kRunesPerFamily);
    const auto level = static_cast<RunesLevel>(i % kRunesPerFamily);
    if (rune.runestype != family) {
      error = runes.At(i, "rune " + std::to_string(rune.id) + " must be " + Name(family) +
                              " (1-5 Profit, 6-10 Haste, 11-15 Fortune), not " + Name(rune.runestype));
      return false;
    }
    if (rune.runeslevel != level) {
      error = runes.At(i, "rune " + std::to_string(rune.id) + " must be " + Name(level) +
                              ": each family runs Common to Legendary, not " + Name(rune.runeslevel));
      return false;
    }
    // Legendary is the top of its family and has no next rune to make, so its cost is not tested.
    if (level != RunesLevel::Legendary && rune.upgradecost <= 0) {
      error = runes.At(i, "upgradecost must be above 0 below Legendary: it is how many runes make the next one");
      return false;
    }
  }
  // The ids are known to run from 1 without gaps by now, so the row count is also the last id.
  if (rows.size() < kRuneKinds) {
    error = runes.AtEnd("the table ends after rune " + std::to_string(rows.size()) + "; rune ids run 1 to 15");
    return false;
  }
  return true;
}

// Looks each id up in tables, so the runes must already be copied there. The same id may appear
// more than once in a list.
bool CheckRuneList(const SourceTable<BoxDBData>& boxes, size_t i, std::string_view name, const std::vector<int>& list,
                   const GameTables& tables, std::string& error) {
  if (list.empty()) {
    error = boxes.At(i, std::string(name) + " is empty; every draw needs a rune to pick");
    return false;
  }
  for (const int runeId : list) {
    if (tables.GetRunesDBData(runeId) == nullptr) {
      error = boxes.At(i, std::string(name) + " names rune " + std::to_string(runeId) + ", which " +
                              std::string(kRunesFile) + " does not have");
      return false;
    }
  }
  return true;
}

// At least one box is required, and each id must be the row's index plus one.
bool CheckBoxes(const SourceTable<BoxDBData>& boxes, const GameTables& tables, std::string& error) {
  const auto& rows = boxes.rows();
  if (rows.empty()) {
    error = boxes.AtEnd("there are no boxes");
    return false;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const BoxDBData& box = rows[i];
    if (box.id != static_cast<int>(i) + 1) {
      // The index of this row equals the id of the row before it, and is 0 for the first row,
      // which is just what Found expects.
      error = boxes.At(i, "box ids must run 1, 2, 3... in table order " + Found(box.id, static_cast<int>(i)));
      return false;
    }
    if (!CheckRuneList(boxes, i, "runeslist1", box.runeslist1, tables, error) ||
        !CheckRuneList(boxes, i, "runeslist2", box.runeslist2, tables, error)) {
      return false;
    }
    // A price of 0 is accepted.
    if (box.opencost < 0) {
      error = boxes.At(i, "opencost must not be negative");
      return false;
    }
  }
  return true;
}

// Tests only the amount that the reward type uses: a Gold day may have any boxid, and a Box day
// any rewardcount. Unlike the boxes, a table without rows passes.
bool CheckDailyRewards(const SourceTable<DailyRewardDBData>& days, const GameTables& tables, std::string& error) {
  const auto& rows = days.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const DailyRewardDBData& day = rows[i];
    if (day.id != static_cast<int>(i) + 1) {
      error = days.At(i, "daily reward ids must run 1, 2, 3... in table order " + Found(day.id, static_cast<int>(i)));
      return false;
    }
    // GetBoxDB reads the boxes in tables, which CheckBoxes has passed by this time.
    if (day.rewardtype == RewardType::Box && tables.GetBoxDB(day.boxid) == nullptr) {
      error = days.At(i, "boxid " + std::to_string(day.boxid) + " names no box of " + std::string(kBoxFile));
      return false;
    }
    if (day.rewardtype == RewardType::Diamond && day.rewardcount <= 0) {
      error = days.At(i, "a Diamond reward needs a rewardcount above 0");
      return false;
    }
    if (day.rewardtype == RewardType::Gold && day.rewardtime <= 0) {
      error = days.At(i, "a Gold reward needs a rewardtime (hours of output) above 0");
      return false;
    }
    if (day.desc.empty() || day.descen.empty()) {
      error = days.At(i, "desc and descen must both be filled in");
      return false;
    }
  }
  return true;
}

// Ids count up separately within each type, so rows of different types may be mixed: Weapon 1,
// another type's 1, then Weapon 2 is fine.
bool CheckEquipment(const SourceTable<EquipmentDBData>& equipment, std::string& error) {
  std::map<EquipmentType, int> lastId;
  const auto& rows = equipment.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const EquipmentDBData& piece = rows[i];
    if (piece.equipmenttype == EquipmentType::None) {
      error = equipment.At(i, "equipmenttype must be an equipment type (1 to 7), not None");
      return false;
    }
    // A type seen for the first time gets an entry of 0, so its first id has to be 1. The
    // reference lets the assignment below update the map.
    int& last = lastId[piece.equipmenttype];
    if (piece.id != last + 1) {
      error =
          equipment.At(i, Name(piece.equipmenttype) + " ids must run 1, 2, 3... without gaps " + Found(piece.id, last));
      return false;
    }
    // Updated only after the test, so that the message can still name the previous id.
    last = piece.id;
    if (piece.equipmentname.empty() || piece.icon.empty()) {
      error = equipment.At(i, "equipmentname and icon must both be filled in");
      return false;
    }
    if (!IsHtmlColour(piece.slotcolor)) {
      error = equipment.At(i, "slotcolor " + Quoted(piece.slotcolor) + " is not an HTML colour #RRGGBB");
      return false;
    }
  }
  return true;
}

// Equipment rows are known to run 1..n per type by now, so the highest id is the row count.
int HighestEquipmentId(const GameTables& tables, EquipmentType type) {
  // A type without any rows gives 0.
  const auto& rows = tables.equipmentDB.dataList;
  const auto ofType = [&](const EquipmentDBData& row) { return row.equipmenttype == type; };
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), ofType));
}

// Each equipment type may have one level at most, and maxequipmentid must stay within the
// equipment rows of that type.
bool CheckLevels(const SourceTable<LevelDBData>& levels, const GameTables& tables, std::string& error) {
  const auto& rows = levels.rows();
  if (rows.empty()) {
    error = levels.AtEnd("there are no levels; new games and rebirths start at a Weapon level");
    return false;
  }
  // Keeps the row index of each type's level so that the message about a second one can name the
  // line of the first.
  std::map<EquipmentType, size_t> rowOfType;
  for (size_t i = 0; i < rows.size(); ++i) {
    const LevelDBData& level = rows[i];
    if (level.id != static_cast<int>(i) + 1) {
      error = levels.At(i, "level ids must run 1, 2, 3... in order of play " + Found(level.id, static_cast<int>(i)));
      return false;
    }
    if (level.equipmenttype == EquipmentType::None) {
      error = levels.At(i, "equipmenttype must be an equipment type (1 to 7), not None");
      return false;
    }
    // emplace leaves an existing entry alone, so on a repeat first still points at the earlier
    // row.
    const auto [first, added] = rowOfType.emplace(level.equipmenttype, i);
    if (!added) {
      error = levels.At(i, "a second level for " + Name(level.equipmenttype) + " (the first is on line " +
                               std::to_string(levels.lines[first->second]) + ")");
      return false;
    }
    if (i == 0 && level.equipmenttype != EquipmentType::Weapon) {
      error = levels.At(i, "the first level must be Weapon: new games and rebirths start there");
      return false;
    }
    const int highest = HighestEquipmentId(tables, level.equipmenttype);
    // With 30 pieces of a type, 1 to 30 pass. With none, highest is 0 and no value can pass.
    if (level.maxequipmentid < 1 || level.maxequipmentid > highest) {
      error = levels.At(i, "maxequipmentid " + std::to_string(level.maxequipmentid) + " needs " +
                               Name(level.equipmenttype) + " equipment ids 1 to it, and " +
                               std::string(kEquipmentFile) + " has 1 to " + std::to_string(highest));
      return false;
    }
  }
  return true;
}

// The effect the game reaches at the top level: the steps are added in float, then rounded.
double EffectAtMaxLevel(const UpgradeStanardDBData& upgrade, int decimals) {
  // Level 1 has the base value, so there are maxlevel - 1 steps: base 1, step 0.5 and maxlevel 4
  // give 2.5. Repeated float addition can differ slightly from one multiplication, so the loop
  // should stay a loop to match the game.
  float effect = upgrade.baseeffectvalue;
  for (int level = 1; level < upgrade.maxlevel; ++level) {
    effect += upgrade.effectvalueadd;
  }
  // Rounds to the given decimals. In the default rounding mode nearbyint sends exact halves to the
  // even neighbour: 2.125 becomes 212.5, then 212, then 2.12.
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(static_cast<double>(effect) * scale) / scale;
}

// Holds the rules that need just one row; those between rows and tables are in CheckUpgrades.
bool CheckUpgradeRow(const SourceTable<UpgradeStanardDBData>& upgrades, size_t i, std::string& error) {
  const UpgradeStanardDBData& upgrade = upgrades.rows()[i];
  if (upgrade.equipmenttype == EquipmentType::None) {
    error = upgrades.At(i, "equipmenttype must be an equipment type (1 to 7), not None");
    return false;
  }
  if (upgrade.maxlevel < 1) {
    error = upgrades.At(i, "maxlevel must be at least 1");
    return false;
  }
  if (upgrade.costaddmulti <= 0.0f) {
    error = upgrades.At(i, "costaddmulti must be above 0");
    return false;
  }
  // The effect is the id itself and ids start at 1, so a smaller base would name no equipment.
  if (upgrade.upgradetype == UpgradeType::EquipmentLevel && upgrade.baseeffectvalue < kSmallestForgedId) {
    error = upgrades.At(i,
                        "the EquipmentLevel upgrade needs a baseeffectvalue of 1 or more: "
                        "it is the forged equipment id");
    return false;
  }
  const bool forgeTime = upgrade.upgradetype == UpgradeType::NewEquipmentTIme;
  // With a negative step the top level has the shortest time, so testing that level covers the
  // ones below it. Base 10 and step -0.5 leave 0.5 at maxlevel 20 but reach 0 at 21, which is
  // refused. A time such as 0.004 also fails, since it rounds to 0.
  if (forgeTime && EffectAtMaxLevel(upgrade, kEffectDecimalsForgeTime) <= 0.0) {
    error = upgrades.At(i, "the forge time falls to 0 s or below before maxlevel");
    return false;
  }
  return true;
}

// The stored upgrade level is keyed by id and type; each type has one upgrade of each kind.
bool CheckUpgrades(const SourceTable<UpgradeStanardDBData>& upgrades, const SourceTable<LevelDBData>& levels,
                   std::string& error) {
  // The type is part of both keys, so two types may use the same id or kind. rowOfKind is needed
  // again below, to find the upgrades of each level.
  std::map<std::pair<EquipmentType, int>, size_t> rowOfId;
  std::map<std::pair<EquipmentType, UpgradeType>, size_t> rowOfKind;
  const auto& rows = upgrades.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!CheckUpgradeRow(upgrades, i, error)) {
      return false;
    }
    const UpgradeStanardDBData& upgrade = rows[i];
    const auto [sameId, idAdded] = rowOfId.emplace(std::pair(upgrade.equipmenttype, upgrade.id), i);
    if (!idAdded) {
      error = upgrades.At(i, "upgrade id " + std::to_string(upgrade.id) + " is used twice for " +
                                 Name(upgrade.equipmenttype) + " (first on line " +
                                 std::to_string(upgrades.lines[sameId->second]) + "); the saved level is kept per id");
      return false;
    }
    const auto [sameKind, kindAdded] = rowOfKind.emplace(std::pair(upgrade.equipmenttype, upgrade.upgradetype), i);
    if (!kindAdded) {
      error = upgrades.At(i, "a second " + Name(upgrade.upgradetype) + " upgrade for " + Name(upgrade.equipmenttype) +
                                 " (the first is on line " + std::to_string(upgrades.lines[sameKind->second]) + ")");
      return false;
    }
  }
  // Starts from the levels, so only a type that has a level needs all the upgrade kinds.
  for (size_t i = 0; i < levels.rows().size(); ++i) {
    const LevelDBData& level = levels.rows()[i];
    for (int kind = 0; kind <= EnumRange<UpgradeType>::max; ++kind) {
      const auto found = rowOfKind.find({level.equipmenttype, static_cast<UpgradeType>(kind)});
      if (found == rowOfKind.end()) {
        error = levels.At(i, "level " + Name(level.equipmenttype) + " has no " + Name(static_cast<UpgradeType>(kind)) +
                                 " upgrade in " + std::string(kUpgradeFile));
        return false;
      }
    }
    // at cannot throw here: the loop above has just found every kind for this type.
    const size_t forging = rowOfKind.at({level.equipmenttype, UpgradeType::EquipmentLevel});
    // A fractional id counts as the next whole one, so 12.3 needs id 13. Rounding to two decimals
    // first matters: a float sum of 12.000001 becomes 12 and is not pushed up to 13.
    const double topId = std::ceil(EffectAtMaxLevel(rows[forging], kEffectDecimalsEquipmentLevel));
    // CheckLevels has already shown that equipment exists up to maxequipmentid, so staying within
    // it means that the forged id exists too. The error points at the upgrade row, not at the
    // level.
    if (topId > level.maxequipmentid) {
      error = upgrades.At(forging, "the EquipmentLevel upgrade of " + Name(level.equipmenttype) + " forges id " +
                                       std::to_string(static_cast<int>(topId)) +
                                       " at maxlevel, above the level's maxequipmentid " +
                                       std::to_string(level.maxequipmentid));
      return false;
    }
  }
  return true;
}

// What has been seen of one achievement type so far. maxlevel comes from its first row and is the
// value that later rows must repeat; the row indexes are there for the messages.
struct AchievementTypeProgress {
  size_t firstRow = 0;
  size_t lastRow = 0;
  int maxlevel = 0;
  int lastLevel = 0;
};

// Works in two passes: the first tests each row against the earlier rows of its type, the second
// finds types that are absent or stop too early. Rows of different types may be mixed.
bool CheckAchievements(const SourceTable<AchievementDBData>& achievements, std::string& error) {
  std::map<AchType, AchievementTypeProgress> progress;
  const auto& rows = achievements.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const AchievementDBData& row = rows[i];
    const std::string type = Name(row.achtype);
    // Inserts only on the first row of a type; later rows get the existing entry. The starting
    // level of 0 makes 1 the only level accepted first.
    const auto [entry, first] = progress.emplace(row.achtype, AchievementTypeProgress{i, i, row.maxlevel, 0});
    AchievementTypeProgress& seen = entry->second;
    // Testing the first row is enough, because the next check makes all later rows of the type
    // equal to it.
    if (first && row.maxlevel < 1) {
      error = achievements.At(i, "maxlevel must be at least 1");
      return false;
    }
    if (row.maxlevel != seen.maxlevel) {
      error = achievements.At(i, "maxlevel " + std::to_string(row.maxlevel) + " differs from the " +
                                     std::to_string(seen.maxlevel) + " of line " +
                                     std::to_string(achievements.lines[seen.firstRow]) + "; every " + type +
                                     " row needs the same");
      return false;
    }
    if (row.achlevel != seen.lastLevel + 1) {
      error = achievements.At(
          i, type + " levels must run 1, 2, 3... in table order " + Found(row.achlevel, seen.lastLevel));
      return false;
    }
    if (row.achlevel > row.maxlevel) {
      error = achievements.At(i, type + " level " + std::to_string(row.achlevel) + " is above its maxlevel " +
                                     std::to_string(row.maxlevel));
      return false;
    }
    // Moved on only once the row has passed, so the messages above can compare it with the row
    // before.
    seen.lastLevel = row.achlevel;
    seen.lastRow = i;
  }
  // Walks the enum rather than the map, since a type without rows has no entry to find.
  for (int value = 0; value <= EnumRange<AchType>::max; ++value) {
    const auto type = static_cast<AchType>(value);
    const auto found = progress.find(type);
    if (found == progress.end()) {
      error = achievements.AtEnd("the table ends without rows for " + Name(type) +
                                 "; every achievement type needs levels 1 to maxlevel");
      return false;
    }
    const AchievementTypeProgress& seen = found->second;
    // Rows 1 to 3 with a maxlevel of 5 get through the first pass and are caught here. The error
    // points at the last row of the type, after which the next level belongs.
    if (seen.lastLevel < seen.maxlevel) {
      error = achievements.At(seen.lastRow, Name(type) + " stops at level " + std::to_string(seen.lastLevel) +
                                                " but its maxlevel is " + std::to_string(seen.maxlevel));
      return false;
    }
  }
  return true;
}

// Keys must be filled in and unique. They are compared as read, so two keys that differ only in
// case or padding count as different. Empty translations are not refused.
bool CheckLanguage(const SourceTable<DBLanguageData>& language, std::string& error) {
  std::map<std::string, size_t> rowOfKey;
  const auto& rows = language.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].key.empty()) {
      error = language.At(i, "key is empty");
      return false;
    }
    const auto [first, added] = rowOfKey.emplace(rows[i].key, i);
    if (!added) {
      error = language.At(i, "key " + Quoted(rows[i].key) + " is used twice (first on line " +
                                 std::to_string(language.lines[first->second]) + ")");
      return false;
    }
  }
  return true;
}

// The pointer refers to the element inside the table, so it is valid only while the table lives
// and its row list is not changed. It is null when no row matches.
template <typename Row, typename Match>
const Row* FirstMatch(const DataTable<Row>& table, Match match) {
  const auto found = std::find_if(table.dataList.begin(), table.dataList.end(), match);
  return found == table.dataList.end() ? nullptr : &*found;
}

}  // namespace

// Returns nullopt with error filled in on any failure, so a caller never receives a partly loaded
// set.
std::optional<GameTables> GameTables::Load(const std::filesystem::path& tablesDir, std::string& error) {
  SourceTable<EquipmentDBData> equipment;
  SourceTable<AchievementDBData> achievements;
  SourceTable<ItemDBData> items;
  SourceTable<UpgradeStanardDBData> upgrades;
  SourceTable<LevelDBData> levels;
  SourceTable<RunesDBData> runes;
  SourceTable<DailyRewardDBData> days;
  SourceTable<BoxDBData> boxes;
  SourceTable<DBLanguageData> language;
  // The && chain stops at the first file that fails, which keeps its message from being
  // overwritten by a later one.
  const bool read =
      ReadTable(tablesDir, kEquipmentFile, equipment, error) &&
      ReadTable(tablesDir, kAchievementFile, achievements, error) && ReadTable(tablesDir, kItemFile, items, error) &&
      ReadTable(tablesDir, kUpgradeFile, upgrades, error) && ReadTable(tablesDir, kLevelFile, levels, error) &&
      ReadTable(tablesDir, kRunesFile, runes, error) && ReadTable(tablesDir, kDailyRewardFile, days, error) &&
      ReadTable(tablesDir, kBoxFile, boxes, error) && ReadTable(tablesDir, kLanguageFile, language, error);
  if (!read) {
    return std::nullopt;
  }
  // The tables are copied, not moved, because the checks below still read the rows and their lines
  // from the SourceTables while looking ids up in here.
  GameTables tables;
  tables.equipmentDB = equipment.table;
  tables.achDB = achievements.table;
  tables.itemDB = items.table;
  tables.upgradeStanardDB = upgrades.table;
  tables.levelDB = levels.table;
  tables.runesDB = runes.table;
  tables.dailyRewardDB = days.table;
  tables.boxDB = boxes.table;
  tables.languageDB = language.table;
  // Ordered so that each check may use the lookups of the tables checked before it.
  const bool valid = CheckRunes(runes, error) && CheckBoxes(boxes, tables, error) &&
                     CheckDailyRewards(days, tables, error) && CheckEquipment(equipment, error) &&
                     CheckLevels(levels, tables, error) && CheckUpgrades(upgrades, levels, error) &&
                     CheckAchievements(achievements, error) && CheckLanguage(language, error);
  if (!valid) {
    return std::nullopt;
  }
  return tables;
}

// Null for an unknown id; CheckDailyRewards uses that to find a wrong boxid. After Load each id
// occurs once, so the first match is the only one.
const BoxDBData* GameTables::GetBoxDB(int id) const {
  return FirstMatch(boxDB, [&](const BoxDBData& row) { return row.id == id; });
}

// Null for an unknown id, which is how CheckRuneList spots a rune that does not exist.
const RunesDBData* GameTables::GetRunesDBData(int id) const {
  return FirstMatch(runesDB, [&](const RunesDBData& row) { return row.id == id; });
}

// Levels start at 1 and end at the type's maxlevel, so asking for the level after the last gives
// null.
const AchievementDBData* GameTables::GetAchievementDBData(int achLevel, AchType achType) const {
  return FirstMatch(achDB,
                    [&](const AchievementDBData& row) { return row.achtype == achType && row.achlevel == achLevel; });
}

// Null for a type that has no level; Load makes sure that no type has two.
const LevelDBData* GameTables::GetLevelDBData(EquipmentType et) const {
  return FirstMatch(levelDB, [&](const LevelDBData& row) { return row.equipmenttype == et; });
}

// Both parts are needed: ids restart at 1 for each type, so an id alone can match several pieces.
const EquipmentDBData* GameTables::GetEquipmentDBData(int id, EquipmentType et) const {
  return FirstMatch(equipmentDB, [&](const EquipmentDBData& row) { return row.equipmenttype == et && row.id == id; });
}

}  // namespace rovane
