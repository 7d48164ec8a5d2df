#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/support/HeadlessGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"
#include "framework/ui/BasePanelV2.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"
#include "game/ui/RovUIManager.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

using ::testing::ElementsAre;

class BoardTest : public ::testing::Test {
 protected:
  // Forged pieces are of the forge level, one at a time, unless a test asks for chances.
  void SetUp() override {
    game.Start();
    game.player().nbForgeChance = 0.0f;
    game.player().doubleForgeChance = 0.0f;
  }

  // The ids of the first `count` slots, 0 for an empty one.
  std::vector<int> First(size_t count) {
    std::vector<int> ids = game.Ids();
    ids.resize(count);
    return ids;
  }
  size_t Pieces() { return game.board().equipmentList.size(); }
  // A piece reached for the first time is announced over the board; the player closes the panel
  // before the next drag.
  void CloseTheNewPiecePanel() {
    BasePanelV2& panel = *RovUIManager::Instance().newEquipUI;
    ASSERT_TRUE(panel.IsShow());
    game.Press(panel.btnClose);
  }
  void FillBoard(int id = 1) {
    for (int slot = 0; slot < SlotPosCtrl::SlotCount(); ++slot) {
      if (game.Slot(slot).slotState == SlotState::Empty) game.Place({{slot, id}});
    }
  }

  HeadlessGame game;
};

TEST_F(BoardTest, BuildsTwentyFourSlotsRowByRowOnTheGrid) {
  const RovGamePlay& board = game.board();
  ASSERT_EQ(board.slotList.size(), 24u);
  EXPECT_TRUE(board.init);
  const SlotPosCtrl& layout = SlotPosCtrl::Instance();
  // The smaller of a seventh of the height and a fifth of the width, enlarged by a tenth. A height
  // of 14 and a width of 7.5 would give min(2, 1.5) * 1.1 = 1.65.
  EXPECT_FLOAT_EQ(layout.cellWidth, std::min(layout.height / 7.0f, layout.width / 5.0f) * 1.1f);
  const Vector3 topLeft = board.slotList[0]->gameObject().position();
  const Vector3 bottomRight = board.slotList[23]->gameObject().position();
  // Rows hold four slots, so slot 3 ends the first row, three cells from slot 0. Slot 23 is row 5,
  // column 3, which puts it five cells lower.
  EXPECT_NEAR(board.slotList[3]->gameObject().position().x - topLeft.x, 3 * layout.cellWidth, 1e-4);
  EXPECT_NEAR(topLeft.y - bottomRight.y, 5 * layout.cellWidth, 1e-4);
  EXPECT_NEAR((topLeft.x + bottomRight.x) / 2, layout.centerPos.x, 1e-4);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(board.slotList[static_cast<size_t>(k)]->slotIndex, k);
}

TEST_F(BoardTest, ForgesEverySeventhTickIntoTheLowestFreeSlot) {
  // The empty board shortens the first wait: the first piece comes on the second tick.
  game.RunFor(1.5);
  EXPECT_EQ(Pieces(), 0u);
  game.RunFor(1.0);
  EXPECT_EQ(Pieces(), 1u);
  game.RunFor(6.0);
  EXPECT_EQ(Pieces(), 1u);
  game.RunFor(1.0);
  EXPECT_EQ(Pieces(), 2u);
  EXPECT_THAT(First(3), ElementsAre(1, 1, 0));

  // A freed low slot is filled before the higher free ones.
  game.board().DestoryEquipItem(*game.Slot(0).equipmentItem);
  // Runs from 9.5 to 16.5 seconds, past the forge on tick 16 alone, so one new piece has to choose
  // between the freed slot 0 and the free slot 2.
  game.RunFor(7.0);
  EXPECT_EQ(game.Slot(0).slotState, SlotState::Busy);
  EXPECT_EQ(game.Slot(2).slotState, SlotState::Empty);
}

TEST_F(BoardTest, AFullBoardKeepsTheForgeDueAndFillsTheFirstFreedSlotOnTheNextTick) {
  FillBoard();
  game.RunFor(20.0);
  EXPECT_EQ(Pieces(), 24u);
  // The timer is not reset when a forge finds no room. That is why the slot freed below fills
  // within one second instead of after a whole new wait.
  EXPECT_GE(game.mainUI().curTime, game.player().spawnTime);
  game.board().DestoryEquipItem(*game.Slot(13).equipmentItem);
  game.RunFor(1.0);
  EXPECT_EQ(Pieces(), 24u);
  EXPECT_EQ(game.Slot(13).slotState, SlotState::Busy);
}

TEST_F(BoardTest, UpTwoLevelForgesTwoHigherButNeverPastTheLevelsHighestId) {
  PlayerData& player = game.player();
  player.SetCurBonusType(BonusType::Up2Level);
  const int highest = player.curLevelDBdata->maxequipmentid;
  // Two above 3 is 5, but two above highest - 1 would pass the level's table by one, so it is cut
  // to the highest id; at the highest id itself the forge stays there.
  for (const auto& [current, expected] :
       std::vector<std::pair<int, int>>{{3, 5}, {highest - 1, highest}, {highest, highest}}) {
    player.curEquipmentId = current;
    ASSERT_TRUE(game.board().CreateNewItem());
    // New pieces are added at the end of the list, so the last one is the piece just forged; the
    // earlier ones stay on the board.
    EXPECT_EQ(game.board().equipmentList.back()->dbData->id, expected) << "forging at " << current;
  }
}

TEST_F(BoardTest, APieceForgedAboveTheHighestReachedCountsAsReachedWithoutAStone) {
  // Forged two higher up to the level's top: the level is complete, so a board full of top pieces
  // is never a dead end.
  PlayerData& player = game.player();
  player.SetCurBonusType(BonusType::Up2Level);
  const int highest = player.curLevelDBdata->maxequipmentid;
  player.curEquipmentId = highest - 1;
  const int stones = player.canGetPrestigeCount;
  ASSERT_LT(player.curMaxEquipmentId, highest);
  ASSERT_TRUE(game.board().CreateNewItem());
  EXPECT_EQ(player.curMaxEquipmentId, highest);
  EXPECT_EQ(player.canGetPrestigeCount, stones);
  EXPECT_FALSE(RovUIManager::Instance().newEquipUI->IsShow());
}

TEST_F(BoardTest, HigherForgeChanceAddsTheSlotsHasteRunes) {
  PlayerData& player = game.player();
  player.curEquipmentId = 2;
  // An Epic Haste rune (11) in slot 0 with a chance of 39: every forge into it rolls against 50.
  player.GetPlayerSlotInfoData(0)->UseRunes(0, 9);
  ASSERT_FLOAT_EQ(player.GetPlayerSlotInfoData(0)->effectValue_Haste, 11.0f);
  player.nbForgeChance = 39.0f;
  constexpr int kForges = 2000;
  int higher = 0;
  for (int i = 0; i < kForges; ++i) {
    ASSERT_TRUE(game.board().CreateNewItem());
    // The board is empty before each forge, so the piece lands in slot 0, the slot with the rune.
    // Destroying it at the end of the round keeps that true for the next.
    EquipmentItem& piece = *game.Slot(0).equipmentItem;
    if (piece.dbData->id == 3) ++higher;
    game.board().DestoryEquipItem(piece);
  }
  // The standard deviation of the share is sqrt(0.25 / 2000), about 0.011, so the tolerance of
  // 0.04 is more than three deviations wide.
  EXPECT_NEAR(static_cast<double>(higher) / kForges, 0.50, 0.04);

  // With the chance at zero and the rune taken out, the sum is zero, and not one of fifty forges
  // may come out higher.
  player.nbForgeChance = 0.0f;
  player.GetPlayerSlotInfoData(0)->UnuseRunes(0);
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(game.board().CreateNewItem());
    EXPECT_EQ(game.Slot(0).equipmentItem->dbData->id, 2);
    game.board().DestoryEquipItem(*game.Slot(0).equipmentItem);
  }
}

TEST_F(BoardTest, PayoutsApplyProfitRunesRebirthProfitAndTheGoldBonus) {
  // The first Weapon pays 5; a Profit rune of 25 % (id 3) and 10 % of rebirth profit raise it.
  game.Place({{4, 1}});
  game.HoldForge();
  EquipmentItem& piece = *game.Slot(4).equipmentItem;
  EXPECT_EQ(piece.outPutSpeed.ToText(), "5.00");
  game.player().GetPlayerSlotInfoData(4)->UseRunes(0, 3);
  // The rune is put in after the piece was placed, so the piece's speed must be worked out again
  // at once: 5 * 1.25 = 6.25.
  EXPECT_EQ(piece.outPutSpeed.ToText(), "6.25");
  game.player().prestigeProfit = 0.10f;
  game.player().AddBonusX2Time(60);
  // The two percentages add up before the gold bonus doubles the result: 5 * (1 + 0.25 + 0.10) * 2
  // = 13.50. Multiplying them one after the other would give 13.75.
  EXPECT_EQ(piece.outPutSpeed.ToText(), "13.50");
  EXPECT_EQ(game.board().totalOutputSpeed.ToText(), "13.50");

  const BigNumber before = game.player().goldCount;
  game.RunFor(3.0);
  // Three seconds hold three payouts of 13.50 each.
  EXPECT_EQ((game.player().goldCount - before).ToText(), "40.50");
}

TEST_F(BoardTest, MergeBonusOfAPieceDoublesPerIdAboveTheTable) {
  game.Place({{0, 3}});
  const EquipmentItem& piece = *game.Slot(0).equipmentItem;
  const BigNumber table = BigNumber::Parse(piece.dbData->outputspeed);
  // The comparison is made on the displayed text, with a merge bonus of 20 on top of the table's
  // speed for id 3.
  EXPECT_EQ(piece.baseOutPutSpeed.ToText(), (table + BigNumber(20.0)).ToText());
}

TEST_F(BoardTest, FortuneRunesDoubleAboutTheirShareOfPayouts) {
  game.Place({{0, 1}});
  game.player().GetPlayerSlotInfoData(0)->UseRunes(0, 14);  // Fortune 15 %
  // The second rune place is unlocked before it is filled. The two effects then add up to 15 + 10
  // = 25.
  game.player().GetPlayerSlotInfoData(0)->UnLockNewRunesSlot();
  game.player().GetPlayerSlotInfoData(0)->UseRunes(1, 13);  // and 10 %
  ASSERT_FLOAT_EQ(game.player().GetPlayerSlotInfoData(0)->effectValue_Fortune, 25.0f);
  game.HoldForge();
  constexpr int kPayouts = 4000;
  const BigNumber before = game.player().goldCount;
  game.RunFor(kPayouts);
  const BigNumber paid = game.player().goldCount - before;
  // A number is its coefficient times 1000 to its magnitude. Dividing the gold by the payout of 5
  // counts each doubled payout twice, so taking off kPayouts leaves the doubled ones: 25000 gold
  // gives 5000 - 4000 = 1000, a share of 0.25.
  const double crits = paid.coefficient() * std::pow(1000.0, paid.magnitude()) / 5.0 - kPayouts;
  // The share's standard deviation is sqrt(0.25 * 0.75 / 4000), about 0.007, so 0.03 leaves room
  // for more than four deviations.
  EXPECT_NEAR(crits / kPayouts, 0.25, 0.03);
}

TEST_F(BoardTest, DropRulesMoveSwapMergeAndRefuse) {
  const int highest = game.player().curLevelDBdata->maxequipmentid;
  game.Place({{0, 1}, {1, 2}, {4, 2}, {5, highest}, {6, highest}});
  game.HoldForge();

  game.Drag(0, 2);  // onto an empty slot: moves
  EXPECT_EQ(game.Slot(0).slotState, SlotState::Empty);
  EXPECT_EQ(game.Slot(2).equipmentItem->dbData->id, 1);

  game.Drag(2, 1);  // onto another id: swaps
  EXPECT_EQ(game.Slot(1).equipmentItem->dbData->id, 1);
  EXPECT_EQ(game.Slot(2).equipmentItem->dbData->id, 2);

  game.Drag(2, 4);  // onto its equal: merges into the target
  EXPECT_EQ(game.Slot(2).slotState, SlotState::Empty);
  EXPECT_EQ(game.Slot(4).equipmentItem->dbData->id, 3);
  EXPECT_EQ(game.player().curMaxEquipmentId, 3);
  CloseTheNewPiecePanel();

  game.Drag(5, 6);  // two of the highest id do not merge
  EXPECT_EQ(game.Slot(5).equipmentItem->dbData->id, highest);
  EXPECT_EQ(game.Slot(6).equipmentItem->dbData->id, highest);

  const Vector3 home = game.Slot(1).gameObject().position();
  const float cell = SlotPosCtrl::Instance().cellWidth;
  game.DragTo(1, home + Vector3{cell / 2, cell / 2, 0});  // between slots: back home
  EXPECT_EQ(game.Slot(1).equipmentItem->dbData->id, 1);
  EXPECT_NEAR(game.Slot(1).equipmentItem->gameObject().position().x, home.x, 1e-4);
  EXPECT_EQ(game.Ids()[3], 0);
}

TEST_F(BoardTest, SwapAndMoveKeepTheTotalInStepWithTheirRunes) {
  game.player().GetPlayerSlotInfoData(1)->UseRunes(0, 5);  // Profit 75 % in slot 1
  game.Place({{0, 1}});
  game.HoldForge();
  EXPECT_EQ(game.board().totalOutputSpeed.ToText(), "5.00");
  game.Drag(0, 1);
  // Slot 1's rune applies as soon as the piece sits there: 5 * 1.75 = 8.75. A total left at the
  // old slot's value would still read 5.00.
  EXPECT_EQ(game.board().totalOutputSpeed.ToText(), "8.75");
}

TEST_F(BoardTest, AutoMergeMovesTheNewestOntoTheOldestOfItsIdOnePairAtATime) {
  game.Place({{0, 1}, {1, 2}, {2, 2}, {3, 1}});
  game.HoldForge();
  game.board().AutoMerge();
  game.board().AutoMerge();  // the pair of ones is on its way: the twos are the next pair
  game.RunFor(0.5);
  // The 1 from slot 3 joined slot 0 and made a 2, while the 2 from slot 2 joined slot 1 and made a
  // 3. Both merges were under way together, each with its own pair.
  EXPECT_THAT(First(4), ElementsAre(2, 3, 0, 0));
  game.board().AutoMerge();  // a 2 and a 3 are left: nothing to merge
  game.RunFor(0.5);
  EXPECT_THAT(First(4), ElementsAre(2, 3, 0, 0));
  EXPECT_EQ(Pieces(), 2u);
}

TEST_F(BoardTest, AutoMergeOrderFollowsTheListOneMergeAfterTheOther) {
  game.Place({{0, 1}, {1, 2}, {2, 2}, {3, 1}});
  game.HoldForge();
  game.board().AutoMerge();
  game.RunFor(0.5);
  // With time for only the first pair to finish, the merged ones leave three twos, so the next
  // call has to choose among them.
  EXPECT_THAT(First(4), ElementsAre(2, 2, 2, 0));
  game.board().AutoMerge();
  game.RunFor(0.5);
  // The third piece moved onto the first, the oldest two.
  EXPECT_THAT(First(4), ElementsAre(3, 2, 0, 0));
  // A 3 and a 2 have no equal partner, so this call must change nothing.
  game.board().AutoMerge();
  game.RunFor(0.5);
  EXPECT_THAT(First(4), ElementsAre(3, 2, 0, 0));
}

TEST_F(BoardTest, APieceOnItsWayIntoAnAutoMergeIsNotMergedByHand) {
  game.Place({{0, 1}, {1, 1}, {2, 1}});
  game.HoldForge();
  game.board().AutoMerge();  // slot 2's piece moves onto slot 0's
  game.Drag(1, 0);           // dropped on the pending partner: refused
  // The frames of the drag are enough for the automatic merge to finish, which makes slot 0 a 2.
  // The piece dropped there by hand is back in slot 1, still a 1.
  EXPECT_THAT(First(3), ElementsAre(2, 1, 0));
}

TEST_F(BoardTest, DraggingEitherSideOfAPendingAutoMergeCallsItOff) {
  struct Case {
    const char* name;
    int from;
    int to;
    std::vector<int> ids;
    // The merge reaches the first piece of id 2, which is announced.
    bool announced;
  };
  const Case cases[] = {
      {"the partner merged by hand", 0, 1, {0, 2, 1, 0}, true},
      {"the partner moved away", 0, 3, {0, 1, 1, 1}, false},
      {"the mover merged by hand", 2, 1, {1, 2, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.board().CleanAllEquipments();
    game.Place({{0, 1}, {1, 1}, {2, 1}});
    game.HoldForge();
    game.board().AutoMerge();  // slot 2's piece sets off onto slot 0's
    game.Drag(c.from, c.to);
    EXPECT_EQ(First(4), c.ids);
    EXPECT_EQ(RovUIManager::Instance().newEquipUI->IsShow(), c.announced);
    if (c.announced) CloseTheNewPiecePanel();
    // Every piece is drawn where it belongs, so a forged piece never lands under another.
    for (int slot = 0; slot < 4; ++slot) {
      if (game.Slot(slot).equipmentItem == nullptr) continue;
      const Vector3 drawn = game.Slot(slot).equipmentItem->gameObject().position();
      const Vector3 home = game.Slot(slot).gameObject().position();
      EXPECT_NEAR(drawn.x, home.x, 1e-4) << slot;
      EXPECT_NEAR(drawn.y, home.y, 1e-4) << slot;
    }
  }
}

TEST_F(BoardTest, ARisingForgeLevelLiftsEveryLowerPiece) {
  game.Place({{0, 1}, {1, 2}, {2, 4}});
  // Pieces below the new level are raised to it and those above are left alone, so 1, 2, 4 becomes
  // 3, 3, 4; the number on the slot has to follow.
  game.player().UpdateEquipmentId(3);
  EXPECT_THAT(First(3), ElementsAre(3, 3, 4));
  EXPECT_EQ(game.Slot(0).stateText->text, "3");
}

TEST_F(BoardTest, TheBoardIsSavedAndReCreatedAcrossARestart) {
  game.Place({{0, 3}, {7, 1}, {23, 2}});
  game.HoldForge();
  game.Restart();
  const std::string saved = game.store().GetString("slotEquInfo", "");
  // Entries read slot-id and end with a bar. The first has no bar before it; the others are
  // searched for with one, so that "7-1|" cannot match inside "17-1|".
  EXPECT_NE(saved.find("0-3|"), std::string::npos) << saved;
  EXPECT_NE(saved.find("|7-1|"), std::string::npos) << saved;
  EXPECT_NE(saved.find("|23-2|"), std::string::npos) << saved;
  const std::vector<int> ids = game.Ids();
  EXPECT_EQ(ids[0], 3);
  EXPECT_EQ(ids[7], 1);
  EXPECT_EQ(ids[23], 2);
  // Three of the 24 slots are filled, so 21 zeros show that the restart added no pieces of its
  // own.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 21);
}

TEST_F(BoardTest, ASavedIdTheLevelDoesNotHaveLeavesItsSlotEmpty) {
  game.store().SetString("slotEquInfo", "0-99|1-2|");
  game.Restart();
  EXPECT_EQ(game.Slot(0).slotState, SlotState::Empty);
}

TEST_F(BoardTest, AStoredTypeOfNoneFallsBackToWeaponAndKeepsTheSavedPieces) {
  game.Place({{0, 2}, {1, 3}});
  game.HoldForge();
  game.store().SetInt("curEquipmentType", static_cast<int>(EquipmentType::None));
  game.Restart();     // the quit saves the board
  game.RunFor(10.0);  // past the first forge, which drew a piece of no type
  EXPECT_EQ(game.player().curEquipmentType, EquipmentType::Weapon);
  // Forging fills free slots only, so the two saved pieces must still be in place with their ids
  // after the ten seconds.
  EXPECT_EQ(game.Ids()[0], 2);
  EXPECT_EQ(game.Ids()[1], 3);
}

// Leaves Start to each test, so that a test can put a switch into the store before the game reads
// it.
class SoundTest : public ::testing::Test {
 protected:
  HeadlessGame game;
};

TEST_F(SoundTest, TheEleventhEffectFindsNoChannelAndIsLogged) {
  game.Start();
  // Created after Start, so the errors counted below come from the sound calls and not from
  // starting the game.
  LogLines log;
  std::vector<AudioSource*> used;
  for (int i = 0; i < 10; ++i) used.push_back(game.sound().PlayAudio("UIClick", false, 1));
  // All ten requests must get a channel; the error expected from the eleventh would prove little
  // if an earlier one had already failed.
  EXPECT_EQ(std::count(used.begin(), used.end(), nullptr), 0);
  EXPECT_EQ(game.sound().PlayAudio("UIClick", false, 1), nullptr);
  EXPECT_EQ(std::count(log.errors.begin(), log.errors.end(), "null == audio source"), 1);
  // Once the clicks have ended, channels are free again.
  game.RunFor(1.0);
  EXPECT_NE(game.sound().PlayAudio("UIClick", false, 1), nullptr);
}

TEST_F(SoundTest, SwitchesAreStoredAsOneAndTwoAndComeBackMuted) {
  game.Start();
  game.sound().StopSound();
  game.sound().StopMusic();
  // The fallback of 0 is neither of the two switch values, so a key that was never written fails
  // the check.
  EXPECT_EQ(game.store().GetInt("SoundDulo", 0), SoundManager::SOUND_MUTE);
  EXPECT_EQ(game.store().GetInt("MusicKey", 0), SoundManager::SOUND_MUTE);
  game.Restart();
  EXPECT_FALSE(game.sound().SoundOpen());
  EXPECT_FALSE(game.sound().MusicOpen());
  // The stored switch has to reach each of the effect channels, not just the flag that SoundOpen
  // reports.
  for (const AudioSource* channel : game.sound().audioChannels) EXPECT_TRUE(channel->mute);
  EXPECT_TRUE(game.sound().musicChannel->mute);
  EXPECT_TRUE(game.sound().musicChannel->isPlaying()) << "the music plays on, muted";
  game.sound().ResumeSound();
  // Turning the sound back on must replace the stored mute, or the next run would start silent
  // again.
  EXPECT_EQ(game.store().GetInt("SoundDulo", 0), SoundManager::SOUND_OPEN);
}

TEST_F(SoundTest, AnUnknownStoredSwitchLeavesTheSoundOnAndTheValueAlone) {
  // Written before Start because the switches are read as the game starts; 0 stands for neither
  // open nor muted.
  game.store().SetInt("MusicKey", 0);
  game.Start();
  EXPECT_TRUE(game.sound().MusicOpen());
  // The fallback of -1 tells a stored 0 that was left alone from a key that has gone missing.
  EXPECT_EQ(game.store().GetInt("MusicKey", -1), 0);
}

}  // namespace
}  // namespace rovane
