#include "game/core/StoredAmount.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

using ::testing::HasSubstr;

TEST(StoredAmountTest, AnUnreadableAmountLoadsAsZeroWithAnErrorNamingTheKeyAndTheText) {
  const std::string manyDigits(100000, '1');
  struct Case {
    std::string stored;
    std::string logged;  // what of the text the error line shows
  };
  // 1e400 is a well-formed number but beyond the range of a double. Long text is cut to its first
  // 40 characters and followed by its full length, so a damaged value cannot flood the log.
  const std::vector<Case> cases = {
      {"abc", "\"abc\""},
      {"1e400", "\"1e400\""},
      {"nan", "\"nan\""},
      {"inf", "\"inf\""},
      {manyDigits, "\"" + manyDigits.substr(0, 40) + "...\" (100000 characters)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.substr(0, 10));
    const auto store = SettingsStore::OpenInMemory();
    store->SetString(PlayerKeys::kGoldCount, c.stored);
    LogLines log;
    // The default passed in is 50, so a zero shows that unreadable text does not fall back to it.
    EXPECT_TRUE(StoredAmount::Load(*store, PlayerKeys::kGoldCount, PlayerKeys::kDefaultGold).IsZero());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("rovGoldCount"));
    EXPECT_THAT(log.errors[0], HasSubstr(c.logged));
    // The damaged text stays in the store after loading, so it can still be examined.
    EXPECT_EQ(store->GetString(PlayerKeys::kGoldCount), c.stored) << "loading writes nothing";
  }
}

TEST(StoredAmountTest, AMissingAmountIsItsDefaultWithoutAnError) {
  const auto store = SettingsStore::OpenInMemory();
  LogLines log;
  EXPECT_EQ(StoredAmount::Load(*store, PlayerKeys::kGoldCount, PlayerKeys::kDefaultGold).ToText(), "50.00");
  EXPECT_TRUE(log.errors.empty());
}

TEST(StoredAmountTest, GoldAndAchievementsSurviveTenRestartsExactly) {
  GameHarness game(MakeTestTables());
  game.Start();
  // Gold that shows 1.15B: stored as that text, a float read it back as 1.1499999B, shown 1.14B.
  const BigNumber gold(1.1537, 3);
  game.player().goldCount = gold;
  // 2.675 has no exact binary form and is held slightly below, which is why it shows as 2.67T and
  // not 2.68T.
  game.achievements().playerAchDataList[0]->valueAchCur = BigNumber(2.675, 4);
  for (int restart = 0; restart < 10; ++restart) {
    game.game().SaveGame();
    game.RestartAndStart();
    // Coefficients are compared for exact equality, not nearness. A tiny loss per restart would
    // add up over many sessions, and the assert stops at the first restart that drifts.
    ASSERT_EQ(game.player().goldCount.coefficient(), gold.coefficient()) << "restart " << restart;
    ASSERT_EQ(game.player().goldCount.magnitude(), gold.magnitude());
    ASSERT_EQ(game.player().goldCount.ToText(), "1.15B");
    // The stored text has 17 significant digits, enough for a double to read back unchanged, while
    // the shown text keeps two decimals.
    ASSERT_EQ(game.store().GetString(PlayerKeys::kGoldCount), "1.1536999999999999B");
    ASSERT_EQ(game.achievements().playerAchDataList[0]->valueAchCur.ToText(), "2.67T");
  }
}

}  // namespace
}  // namespace rovane
