#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/HeadlessGame.h"
#include "framework/localization/Localization.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/ui/rewards/RovOfflineUI.h"
#include "shell/compliance/HykbSDK.h"

namespace rovane {
namespace {

// The shipped settings of an HYKB build whose play-time check answers with `code`.
Settings HykbFailing(int code) {
  return ShippedSettingsWith({{"HYKB = false", "HYKB = true"},
                              {"result = \"success\"", "result = \"failure\""},
                              {"\ncode = 0\n", "\ncode = " + std::to_string(code) + "\n"}});
}

class QuitOnlyBoxTest : public ::testing::TestWithParam<int> {};

// Behind the box the player can do nothing but quit: no piece is forged or pays, and the minutes
// spent looking at it, even with the window put away and back, are no time away to be paid for.
TEST_P(QuitOnlyBoxTest, AFailedPlayTimeCheckStopsTheGamesClock) {
  HeadlessGame game;
  game.SetSettings(HykbFailing(GetParam()));
  game.Start();
  game.Place({{0, 1}, {1, 2}});
  game.RunFor(2.0);
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  ASSERT_TRUE(box.IsShow());
  ASSERT_EQ(box.contentText->text, Localization::Instance().GetString(HykbSDK::kExitText));
  ASSERT_GT(game.board().totalOutputSpeed.ToDouble(), 0.0) << "the board pays while the game runs";

  const double gold = game.player().goldCount.ToDouble();
  const std::vector<int> board = game.Ids();
  for (int second = 0; second < 20; ++second) {
    game.monotonic().Advance(1.0);
    game.clock().Advance(1);
    game.runtime().Frame(1.0f);
  }
  game.runtime().SetFocus(false);
  const int away = RovRewardOfflineMan::kFreeSeconds * 2;
  game.monotonic().Advance(away);
  game.clock().Advance(away);
  game.runtime().SetFocus(true);
  game.runtime().Frame(1.0f);

  EXPECT_EQ(game.player().goldCount.ToDouble(), gold);
  EXPECT_EQ(game.Ids(), board);
  EXPECT_FALSE(RovUIManager::Instance().offlineUI->IsShow());
  EXPECT_TRUE(box.IsShow());
}

INSTANTIATE_TEST_SUITE_P(Codes, QuitOnlyBoxTest, ::testing::Values(2003, 2005));

}  // namespace
}  // namespace rovane
