// The simulator's record of one seed, held to the record checked in beside this test: a change of
// the game's behaviour or tables shows here field by field. When the change is meant, record again
// with the command of kRecordCommand and commit the new file with the change.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/SimRun.h"
#include "app/support/HeadlessGame.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/resources/Resources.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

constexpr int kSeed = 1;
constexpr double kHours = 2.0;
constexpr const char* kRecorded = ROVANE_RECORDED_DIR "/seed-1-2h-timeline.csv";
constexpr const char* kRecordCommand =
    "build/debug/src/rovane sim --seeds 1 --hours 2 --out build/sim-record && "
    "cp build/sim-record/seeds/1/timeline.csv tests/app/sim/recorded/seed-1-2h-timeline.csv";
// Enough differences to see what moved, without burying it.
constexpr std::size_t kDifferencesShown = 12;

using Rows = std::vector<std::vector<std::string>>;

Rows Parse(const std::string& csv) {
  Rows rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string>& fields = rows.emplace_back();
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
  }
  return rows;
}

// Every field that differs, "row (seconds S) field: recorded A, played B", and rows one side lacks.
std::vector<std::string> Differences(const Rows& recorded, const Rows& played) {
  std::vector<std::string> found;
  if (recorded.empty() || played.empty() || recorded[0] != played[0]) {
    found.push_back("the columns differ: recorded " +
                    (recorded.empty() ? "none" : testing::PrintToString(recorded[0])) + ", played " +
                    (played.empty() ? "none" : testing::PrintToString(played[0])));
    return found;
  }
  const std::vector<std::string>& header = recorded[0];
  for (std::size_t row = 1; row < std::max(recorded.size(), played.size()); ++row) {
    if (row >= recorded.size() || row >= played.size()) {
      const bool extra = row >= recorded.size();
      found.push_back("row " + std::to_string(row) + " (seconds " + (extra ? played : recorded)[row][0] +
                      ") is only in the " + (extra ? "played" : "recorded") + " timeline");
      continue;
    }
    for (std::size_t field = 0; field < header.size(); ++field) {
      const std::string was = field < recorded[row].size() ? recorded[row][field] : "(none)";
      const std::string now = field < played[row].size() ? played[row][field] : "(none)";
      if (was != now) {
        found.push_back("row " + std::to_string(row) + " (seconds " + recorded[row][0] + ") " + header[field] +
                        ": recorded " + was + ", played " + now);
      }
    }
  }
  return found;
}

TEST(SimTimelineTest, TwoHoursOfOneSeedPlayAsRecorded) {
  const std::optional<std::string> recorded = ReadWholeFile(kRecorded).bytes;
  ASSERT_TRUE(recorded) << "no recorded timeline " << kRecorded << "; record it with:\n  " << kRecordCommand;
  std::string error;
  const std::optional<GameTables> tables = GameTables::Load(std::filesystem::path(ROVANE_DATA_DIR) / "tables", error);
  ASSERT_TRUE(tables) << error;
  const std::optional<Settings> settings = ShippedSettings();
  ASSERT_TRUE(settings);
  Resources resources(ROVANE_DATA_DIR);
  const TestDirectory dir;
  // The simulator's own defaults: the active strategy from its usual start.
  ASSERT_EQ(SimRun::Play(*tables, *settings, resources, SimPace::Of(SimStrategy::Active), kHours, kSeed, dir / "seed"),
            std::nullopt);
  const std::optional<std::string> played = ReadWholeFile(dir / "seed" / "timeline.csv").bytes;
  ASSERT_TRUE(played);

  const std::vector<std::string> differences = Differences(Parse(*recorded), Parse(*played));
  if (differences.empty()) return;
  std::string shown;
  for (std::size_t i = 0; i < std::min(differences.size(), kDifferencesShown); ++i)
    shown += "  " + differences[i] + "\n";
  ADD_FAILURE() << differences.size() << " field(s) of seed " << kSeed << "'s first " << kHours << " hours differ from "
                << kRecorded << ", the first:\n"
                << shown
                << "If the change of behaviour is meant, record the timeline again (from the project folder):\n  "
                << kRecordCommand;
}

}  // namespace
}  // namespace rovane
