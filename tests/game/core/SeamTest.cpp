/*
 * Checks how the seams between the managers and the upper layers behave while nothing is connected
 * to them. A call on such a seam logs one warning with the seam and method name and returns a
 * neutral value, so the managers can still start and save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/BoardSeam.h"
#include "game/core/OfflineSeam.h"
#include "game/core/ScreenSeam.h"
#include "game/core/SoundSeam.h"
#include "game/support/GameHarness.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

using ::testing::ElementsAre;

TEST(SeamTest, AnUnwiredCallWarnsOnceByNameAndAnswersNeutrally) {
  LogLines log;
  BoardSeam board;
  ScreenSeam screens;
  SoundSeam sound;

  EXPECT_FALSE(board.IsBoardBuilt());
  EXPECT_FALSE(board.GetSlotInfoStr().has_value());
  EXPECT_EQ(board.TotalOutputSpeed().ToText(), "0.00");
  screens.ShowNewEquipment(4);
  // The warning goes by method name, not by argument, so this second call adds no line; the
  // repeated IsBoardBuilt below adds none either.
  screens.ShowNewEquipment(5);
  sound.PlayAudio("Merge");
  board.IsBoardBuilt();

  EXPECT_THAT(log.warnings, ElementsAre("not wired yet: board: IsBoardBuilt", "not wired yet: board: GetSlotInfoStr",
                                        "not wired yet: board: TotalOutputSpeed",
                                        "not wired yet: screens: ShowNewEquipment", "not wired yet: sound: PlayAudio"));
  EXPECT_TRUE(log.errors.empty());
}

TEST(SeamTest, EachSeamObjectWarnsForItself) {
  LogLines log;
  // What has been warned about is remembered per object. If it were shared, the second object
  // would stay silent.
  OfflineSeam first;
  OfflineSeam second;
  first.RewardOfflineCheck();
  second.RewardOfflineCheck();

  EXPECT_THAT(log.warnings,
              ElementsAre("not wired yet: offline: RewardOfflineCheck", "not wired yet: offline: RewardOfflineCheck"));
}

// The managers alone, with nothing wired above them: the start sequence names every feature it
// reaches for, and still loads and saves the profile.
TEST(SeamTest, TheManagersStartWithNothingWiredAndNameWhatIsMissing) {
  LogLines log;
  GameHarness game;
  game.Restart();
  RovDataManager& data = game.data();
  BoardSeam board;
  ScreenSeam screens;
  SoundSeam sound;
  OfflineSeam offline;
  // The bare seams go in after Restart and before Start, because the start sequence is what calls
  // them.
  data.SetBoard(board);
  data.SetScreens(screens);
  data.SetSound(sound);
  data.SetOffline(offline);
  game.Start();
  game.game().SaveGame();

  for (const char* call : {"sound: PlayMusic", "screens: InitUI", "board: InitSlotPos", "board: InitGamePlay",
                           "offline: RewardOfflineCheck", "screens: UpdateAllRedPoints", "board: GetSlotInfoStr"}) {
    // Only the presence of each line is checked, so further warnings and their order do not matter
    // here.
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(), std::string("not wired yet: ") + call),
              log.warnings.end())
        << call;
  }
  // The key is spelled out, so a renamed constant that would lose existing saves fails here. 50.00
  // is a new player's gold.
  EXPECT_EQ(game.store().GetString("rovGoldCount", ""), "50.00");
}

}  // namespace
}  // namespace rovane
