#include "app/sim/SimReport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rovane {
namespace {

SimSeedResult Seed(int seed, std::vector<std::pair<std::string, double>> milestones) {
  SimSeedResult result;
  result.seed = seed;
  result.milestones = std::move(milestones);
  return result;
}

TEST(SimReportTest, EachMilestoneHasItsMedianRangeAndTarget) {
  const std::vector<SimSeedResult> seeds = {
      Seed(1, {{"level_2", 500.0}, {"rebirth_1", 2000.0}, {"dead_ends", 0.0}}),
      Seed(2, {{"level_2", 700.0}, {"dead_ends", 1.0}}),
      Seed(3, {{"level_2", 900.0}, {"dead_ends", 0.0}}),
  };
  const std::vector<SimReport::Line> lines = SimReport::Build(seeds, SimStrategy::Active);
  const auto line = [&lines](const std::string& name) {
    for (const SimReport::Line& l : lines) {
      if (l.milestone == name) return l;
    }
    ADD_FAILURE() << name;
    return SimReport::Line{};
  };
  EXPECT_EQ(line("level_2").median, 700.0);
  EXPECT_EQ(line("level_2").least, 500.0);
  EXPECT_EQ(line("level_2").most, 900.0);
  EXPECT_TRUE(line("level_2").met);
  // Two seeds of three were never reborn: the median is "never", and the target is missed.
  EXPECT_EQ(line("rebirth_1").reached, 1);
  EXPECT_FALSE(line("rebirth_1").median);
  EXPECT_FALSE(line("rebirth_1").met);
  // One seed's dead end is one too many, whatever the median.
  EXPECT_EQ(line("dead_ends").median, 0.0);
  EXPECT_FALSE(line("dead_ends").met);
  // A target no seed recorded still has its line: a moment that must come late is met when no
  // seed reached it before the run ended, one that must come early is missed.
  EXPECT_EQ(line("all_pieces").reached, 0);
  EXPECT_TRUE(line("all_pieces").met);
  EXPECT_EQ(line("first_upgrade").reached, 0);
  EXPECT_FALSE(line("first_upgrade").met);

  std::ostringstream printed;
  SimReport::Print(lines, printed);
  EXPECT_NE(printed.str().find("level_2                  11m 40s    8m 20s - 15m 00s      3/3      10-20 min  yes"),
            std::string::npos)
      << printed.str();
}

}  // namespace
}  // namespace rovane
