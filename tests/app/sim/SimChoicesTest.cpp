#include "app/sim/SimChoices.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/core/PlayerData.h"

namespace rovane {
namespace {

// Outputs of ids 1 to 4 that double with each id, on a level whose highest id is 4.
SimChoices::Forge SmallForge() {
  SimChoices::Forge forge;
  forge.spawnTime = 6.0f;
  forge.curId = 1;
  forge.maxId = 4;
  forge.output = {10.0, 20.0, 40.0, 80.0};
  forge.boardIds = {1, 1, 2, 0};
  forge.outputPerSecond = 60.0;
  return forge;
}

TEST(SimChoicesTest, TheUpgradeBoughtIsTheOneWhosePriceComesBackSoonest) {
  struct Case {
    const char* what;
    std::vector<SimChoices::Option> options;
    double gold;
    std::optional<std::size_t> chosen;
  };
  const std::vector<Case> cases = {
      {"the better ratio wins over the bigger gain", {{1000.0, 10.0}, {100.0, 2.0}}, 5000.0, 1},
      {"waiting for an unaffordable price counts", {{10000.0, 1000.0}, {500.0, 2.0}}, 0.0, 1},
      {"a saved-for price that soon pays wins", {{1200.0, 1000.0}, {500.0, 2.0}}, 1000.0, 0},
      {"nothing that gains is chosen", {{10.0, 0.0}, {20.0, -1.0}}, 100.0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SimChoices::SoonestPayback(c.options, c.gold, 10.0), c.chosen) << c.what;
  }
}

TEST(SimChoicesTest, AHigherForgedIdLiftsTheBoardAndForgesRicherPieces) {
  const SimChoices::Forge forge = SmallForge();
  // Two pieces of id 1 lift to id 2 at once (+10 each), and each forge (one per 7 ticks) pays 10 more.
  const double gain = SimChoices::Gain(forge, {UpgradeType::EquipmentLevel, 1.0f, 2.0f, 0.0});
  EXPECT_NEAR(gain, 20.0 + 10.0 / 7.0 * SimChoices::kGainHorizonSeconds, 1e-9);
  // Forging every 5 s instead of every 6 s: one forge per 6 ticks instead of 7.
  const double faster = SimChoices::Gain(forge, {UpgradeType::NewEquipmentTIme, 6.0f, 5.0f, 0.0});
  EXPECT_NEAR(faster, (10.0 / 6.0 - 10.0 / 7.0) * SimChoices::kGainHorizonSeconds, 1e-9);
  // At the level's highest id a forge level more gains nothing.
  SimChoices::Forge top = forge;
  top.curId = 4;
  EXPECT_EQ(SimChoices::Gain(top, {UpgradeType::EquipmentLevel, 4.0f, 5.0f, 0.0}), 0.0);
  EXPECT_EQ(SimChoices::Gain(top, {UpgradeType::NBEquipment, 0.02f, 0.04f, 0.0}), 0.0);
}

TEST(SimChoicesTest, ARebirthIsTakenOnlyWhenItPays) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    SimChoices::Rebirth state;
    bool pays;
  };
  const std::vector<Case> cases = {
      {"four stones are too few, however stuck", {4, 0, 600.0, kNever}, false},
      {"the end of the last level", {5, 0, 3000.0, kNever}, true},
      {"the next level is a moment away", {20, 0, 600.0, 30.0}, false},
      // 20 stones: the 600 s run and the 10000 s wait take (600 + 10000) / 1.2 = 8833 s again.
      {"a long wait that the stones shorten", {20, 0, 600.0, 10000.0}, true},
      // 5 stones on top of 100 owned add little: (600 + 10000) * 2 / 2.05 = 10341 s.
      {"a few stones on many owned", {5, 100, 600.0, 10000.0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SimChoices::RebirthPays(c.state), c.pays) << c.what;
}

TEST(SimChoicesTest, MergesPairEqualPiecesBelowTheHighestId) {
  struct Case {
    const char* what;
    std::vector<int> ids;
    std::vector<std::pair<int, int>> merges;
  };
  const std::vector<Case> cases = {
      {"the higher slot moves onto the lower", {0, 2, 0, 2}, {{3, 1}}},
      {"lowest ids first, one pair per two pieces", {3, 1, 1, 3, 1}, {{2, 1}, {3, 0}}},
      {"pieces at the highest id stay", {4, 4, 0, 0}, {}},
      {"no two alike", {1, 2, 3, 0}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SimChoices::FindMerges(c.ids, 4), c.merges) << c.what;
}

TEST(SimChoicesTest, ADeadEndIsAFullBoardWithNothingToMergeAndNoWayOn) {
  std::vector<int> distinct(24);
  for (std::size_t k = 0; k < distinct.size(); ++k) distinct[k] = static_cast<int>(k) + 1;
  std::vector<int> withGap = distinct;
  withGap[5] = 0;
  std::vector<int> pair = distinct;
  pair[23] = 1;
  struct Case {
    const char* what;
    std::vector<int> ids;
    int maxId;
    bool complete;
    int stones;
    bool deadEnd;
  };
  const std::vector<Case> cases = {
      {"24 ids that cannot merge in a level of 30", distinct, 30, false, 0, true},
      {"an empty slot still forges", withGap, 30, false, 0, false},
      {"a pair merges", pair, 30, false, 0, false},
      {"the level is complete: the next one is open", distinct, 30, true, 0, false},
      {"enough stones for a rebirth", distinct, 30, false, PlayerData::kPrestigeMinStones, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SimChoices::DeadEnd(c.ids, c.maxId, c.complete, c.stones), c.deadEnd) << c.what;
  }
}

}  // namespace
}  // namespace rovane
