#include <gtest/gtest.h>

#include "app/support/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"

namespace rovane {
namespace {

// The locked merge button's offer, answered with "Watch Ad", through the real scene's ad service on
// game time: the simulated network fills, the ad plays its length, the viewer closes it.
TEST(MergeUnlockAdTest, WatchingTheOfferedAdToItsEndUnlocksMergingForGood) {
  HeadlessGame game;
  game.Start();
  game.RunFor(2.0);  // the scene asked for an ad as it started; it has loaded
  game.Tap(game.mainUI().autoMergeBtn);
  game.Tap(UIManager::Instance().messageBoxUI->okButton);
  game.RunFor(5.0);
  EXPECT_FALSE(game.player().clickMerge) << "not before the ad has played";
  game.RunFor(15.0);
  EXPECT_TRUE(game.player().clickMerge);
  EXPECT_EQ(game.store().GetInt(PlayerKeys::kClickMerge), 1);
  EXPECT_FALSE(game.mainUI().mergeLockImage->activeSelf());
  game.Restart();
  EXPECT_TRUE(game.player().clickMerge);
}

TEST(MergeUnlockAdTest, TurningTheOfferDownLeavesTheButtonLocked) {
  HeadlessGame game;
  game.Start();
  game.RunFor(2.0);
  game.Tap(game.mainUI().autoMergeBtn);
  game.Tap(UIManager::Instance().messageBoxUI->cancelButton);
  game.RunFor(30.0);
  EXPECT_FALSE(game.player().clickMerge);
  EXPECT_TRUE(game.mainUI().mergeLockImage->activeSelf());
}

}  // namespace
}  // namespace rovane
