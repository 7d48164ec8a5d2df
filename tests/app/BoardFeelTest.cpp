#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/support/HeadlessGame.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/board/BoardFeedback.h"
#include "game/board/FirstMergeHint.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"

namespace rovane {
namespace {

// The board's answers to touch, through the pointer on the real game scene.
class BoardFeelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // With both chances at zero, luck plays no part in what a forge produces.
    game.player().nbForgeChance = 0.0f;
    game.player().doubleForgeChance = 0.0f;
  }

  EquipmentItem& Piece(int slot) { return *game.Slot(slot).equipmentItem; }
  BoardFeedback& feedback() { return *game.board().feedback; }
  FirstMergeHint& hint() { return *game.board().mergeHint; }
  float Cell() { return SlotPosCtrl::Instance().cellWidth; }
  Vector3 ScreenOf(int slot) { return Camera::Main()->WorldToScreenPoint(game.Slot(slot).gameObject().position()); }
  // Takes hold of the piece in `from` and carries it over slot `over`, without letting go.
  void Hold(int from, int over) {
    const Vector3 start = ScreenOf(from);
    game.input().Down(start.x, start.y);
    game.Frame();
    CarryTo(over);
  }
  void CarryTo(int over) {
    const Vector3 end = ScreenOf(over);
    game.input().Move(end.x, end.y);
    game.Frame();
    game.Frame();
  }
  void LetGo(int over) {
    const Vector3 end = ScreenOf(over);
    game.input().Up(end.x, end.y);
    game.Frame();
  }
  // Fly tips on screen now that read `key` in the current language.
  int TipsShowing(const char* key) {
    const std::string expected = Localization::Instance().GetString(key);
    EXPECT_FALSE(expected.empty()) << key;
    return game.TipsShown(expected);
  }
  static float Scale(const EquipmentItem& piece) { return piece.gameObject().transform().localScale.x; }
  static bool Shown(const SpriteRenderer* sprite) { return sprite->gameObject().activeInHierarchy(); }

  HeadlessGame game;
};

TEST_F(BoardFeelTest, AHeldPieceIsLiftedOverItsShadowAndTheSlotUnderItIsMarkedByWhatTheDropWouldDo) {
  const int highest = game.player().curLevelDBdata->maxequipmentid;
  // The layout offers each kind of drop: slot 1 holds the same id as slot 0, slot 2 another id,
  // slot 3 nothing, and slots 8 and 9 two pieces too high to merge.
  game.Place({{0, 1}, {1, 1}, {2, 2}, {8, highest}, {9, highest}});
  game.HoldForge();
  // Taken while the piece is in slot 0, because the drop below moves it to slot 3 and Piece(0)
  // would then have nothing to return.
  EquipmentItem& held = Piece(0);

  Hold(0, 2);
  EXPECT_GT(Scale(held), 1.1f);
  EXPECT_EQ(held.icon->sortingOrder, BoardFeedback::kLiftedOrder);
  ASSERT_TRUE(Shown(feedback().shadow));
  const Vector3 shadow = feedback().shadow->gameObject().position();
  EXPECT_NEAR(shadow.x, held.gameObject().position().x, 1e-4);
  EXPECT_LT(shadow.y, held.gameObject().position().y);
  EXPECT_EQ(game.Slot(0).stateText->text, "") << "the slot a piece is lifted from shows no number";

  // Compares x and y but not z, so the mark may lie at another depth than the slot.
  const auto markedAt = [&](int slot) {
    const Vector3 mark = feedback().slotMark->gameObject().position();
    const Vector3 cell = game.Slot(slot).gameObject().position();
    return Shown(feedback().slotMark) && std::abs(mark.x - cell.x) < 1e-4f && std::abs(mark.y - cell.y) < 1e-4f;
  };
  EXPECT_TRUE(markedAt(2));
  // Slot 2 holds a different id, so a drop would swap the pieces; that gets the plain colour, not
  // the merge one.
  EXPECT_EQ(feedback().slotMark->color, feedback().markPlain);
  CarryTo(1);
  EXPECT_TRUE(markedAt(1));
  // Slot 1 holds the same id 1, so the mark turns to the merge colour as the piece arrives.
  EXPECT_EQ(feedback().slotMark->color, feedback().markMerge);
  CarryTo(0);
  EXPECT_FALSE(Shown(feedback().slotMark)) << "nothing is marked over the piece's own slot";
  CarryTo(3);
  LetGo(3);
  // Gives the drop time to play out before checking that scale, drawing order, shadow and mark are
  // back to rest.
  game.RunFor(1.0);
  EXPECT_FLOAT_EQ(Scale(held), 1.0f);
  EXPECT_NE(held.icon->sortingOrder, BoardFeedback::kLiftedOrder);
  EXPECT_FALSE(Shown(feedback().shadow));
  EXPECT_FALSE(Shown(feedback().slotMark));
  EXPECT_EQ(game.Slot(3).stateText->text, "1");

  Hold(8, 9);
  // Both pieces have the level's highest id, so there is nothing for them to merge into.
  EXPECT_EQ(feedback().slotMark->color, feedback().markRefuse);
  LetGo(9);
  game.RunFor(1.0);
  EXPECT_EQ(game.Slot(8).stateText->text, std::to_string(highest)) << "a piece back home shows its number again";
}

TEST_F(BoardFeelTest, AMergeBurstsOverTheNewPieceAndBouncesIt) {
  game.Place({{0, 1}, {1, 1}});
  game.HoldForge();
  // A merge keeps the piece in the target slot and consumes the dragged one, so the reference must
  // come from slot 1, not slot 0.
  EquipmentItem& survivor = Piece(1);
  Hold(0, 1);
  LetGo(1);
  game.Frame();

  ASSERT_TRUE(Shown(feedback().burst));
  const Vector3 burst = feedback().burst->gameObject().position();
  EXPECT_NEAR(burst.x, game.Slot(1).gameObject().position().x, 1e-4);
  EXPECT_NEAR(burst.y, game.Slot(1).gameObject().position().y, 1e-4);
  // The bounce is caught in progress here; after a further second the scale must be exactly 1
  // again.
  EXPECT_GT(Scale(survivor), 1.0f);
  EXPECT_EQ(survivor.dbData->id, 2);

  game.RunFor(1.0);
  EXPECT_FALSE(Shown(feedback().burst));
  EXPECT_FLOAT_EQ(Scale(survivor), 1.0f);
}

TEST_F(BoardFeelTest, ARefusedMergeShakesThePieceBackHomeAndSaysWhyOnce) {
  const int highest = game.player().curLevelDBdata->maxequipmentid;
  game.Place({{5, highest}, {6, highest}});
  game.HoldForge();
  EquipmentItem& refused = Piece(5);
  const Vector3 home = game.Slot(5).gameObject().position();
  Hold(5, 6);
  LetGo(6);
  const double dropped = game.runtime().time().time();

  float swing = 0.0f;
  for (int frame = 0; frame < 20; ++frame) {
    game.Frame();
    // Offsets count only once the flight home is over. Slot 6 is a whole cell from slot 5, so the
    // flight itself would break the quarter-cell limit checked below.
    if (game.runtime().time().time() - dropped > EquipmentItem::kMoveSeconds) {
      swing = std::max(swing, std::abs(refused.gameObject().position().x - home.x));
    }
  }
  EXPECT_GT(swing, 0.02f * Cell()) << "the piece shakes once it is back";
  EXPECT_LT(swing, Cell() / 4);
  // The tip is counted after twenty frames of shaking, so a tip repeated on each frame would show
  // up as more than one.
  EXPECT_EQ(TipsShowing(RovGamePlay::kMaxMergeTip), 1);
  game.RunFor(1.0);
  EXPECT_NEAR(refused.gameObject().position().x, home.x, 1e-4);
  EXPECT_NEAR(refused.gameObject().position().y, home.y, 1e-4);
  EXPECT_EQ(game.Slot(5).equipmentItem, &refused);
}

TEST_F(BoardFeelTest, AFullBoardSaysSoOnceEachTimeItFills) {
  // Ids alternate 1, 2, 1, 2, so no slot stays free, and slots 0 and 2 both hold id 1 for the
  // merge further down.
  for (int slot = 0; slot < SlotPosCtrl::SlotCount(); ++slot) game.Place({{slot, 1 + slot % 2}});
  // Puts the forge timer at its full wait, so the forge is due at the next tick and meets a full
  // board at once.
  game.mainUI().curTime = game.player().spawnTime;
  game.RunFor(1.5);
  EXPECT_EQ(TipsShowing(RovGamePlay::kBoardFullTip), 1);
  // Lets the first tip leave the screen, so that a count of zero in the loop means no new tip was
  // raised.
  game.RunFor(4.0);
  for (int second = 0; second < 8; ++second) {
    game.RunFor(1.0);
    EXPECT_EQ(TipsShowing(RovGamePlay::kBoardFullTip), 0) << "told once, not every tick";
  }

  game.Drag(0, 2);  // a merge frees slot 0, which the waiting forge fills at once
  EXPECT_EQ(game.Slot(0).slotState, SlotState::Busy);
  // Makes the forge due again on the refilled board; the tip may return because the merge had
  // freed a slot in between.
  game.mainUI().curTime = game.player().spawnTime;
  game.RunFor(1.5);
  EXPECT_EQ(TipsShowing(RovGamePlay::kBoardFullTip), 1) << "full again: told again";
}

TEST_F(BoardFeelTest, AHandShowsTheFirstMergeUntilThePlayerMergesByHand) {
  game.Place({{0, 1}, {3, 1}});
  game.HoldForge();
  game.Frame();
  ASSERT_TRUE(hint().showing());
  ASSERT_TRUE(hint().hand->activeInHierarchy());
  EXPECT_TRUE(hint().caption->gameObject().activeInHierarchy());
  EXPECT_EQ(hint().caption->text, Localization::Instance().GetString(FirstMergeHint::kCaptionKey));
  const float from = hint().hand->position().x;
  game.RunFor(FirstMergeHint::kDragSeconds / 2);
  const float left = std::min(game.Slot(0).gameObject().position().x, game.Slot(3).gameObject().position().x);
  const float right = std::max(game.Slot(0).gameObject().position().x, game.Slot(3).gameObject().position().x);
  const float halfway = hint().hand->position().x;
  EXPECT_NE(halfway, from) << "the hand drags";
  EXPECT_GT(halfway, left);
  EXPECT_LT(halfway, right);

  Hold(0, 3);
  EXPECT_FALSE(hint().hand->activeInHierarchy()) << "the hand steps aside while a piece is held";
  EXPECT_FALSE(hint().caption->gameObject().activeInHierarchy()) << "and its caption with it";
  LetGo(3);
  game.RunFor(1.0);
  EXPECT_TRUE(hint().done());
  EXPECT_FALSE(hint().hand->activeInHierarchy());
  EXPECT_EQ(game.store().GetInt(FirstMergeHint::kDoneKey), 1);

  game.Restart();
  game.HoldForge();
  game.Place({{10, 1}, {11, 1}});
  game.RunFor(1.0);
  EXPECT_FALSE(hint().showing()) << "the first merge is remembered across runs";
}

TEST_F(BoardFeelTest, APopUpIsOutlinedClearOfTheLevelNumberAndAMergedPieceShowsItsNewPayout) {
  game.Place({{0, 1}, {1, 1}});
  game.HoldForge();
  EquipmentItem& survivor = Piece(1);
  game.RunFor(1.3);  // the second payout rose 0.2 s ago
  ASSERT_TRUE(survivor.resObject->activeSelf());
  EXPECT_GT(survivor.resCountText->outline, 0);
  const float number = game.Slot(1).stateText->gameObject().position().y;
  // The pop-up's height is local, so its slot's height is added to make it comparable with the
  // number's world position.
  const float popup = survivor.resObject->transform().localPosition.y + game.Slot(1).gameObject().position().y;
  EXPECT_GT(popup - number, 0.15f * Cell()) << "the pop-up grows clear above the level number";

  Hold(0, 1);
  LetGo(1);
  ASSERT_EQ(survivor.dbData->id, 2);
  // The pop-up was already rising when the merge came, so its text has to change in place from the
  // old payout to that of id 2.
  EXPECT_EQ(survivor.resCountText->text, survivor.outPutSpeed.ToText()) << "the rising pop-up shows the new payout";
  // Past the end of the pop-up that rose before the merge: the one the new piece shows is still up.
  game.RunFor(0.45);
  EXPECT_TRUE(survivor.resObject->activeSelf());
  EXPECT_EQ(survivor.resCountText->text, survivor.outPutSpeed.ToText());
}

TEST_F(BoardFeelTest, APopUpPaidInTheMiddleOfAFastForwardShowsWhereItsGrowthIsAtTheEnd) {
  game.HoldForge();
  const double created = game.runtime().time().time();
  game.Place({{0, 1}});
  const EquipmentItem& piece = Piece(0);
  const double paidAt = created + EquipmentItem::kFirstOutputDelay;
  // The run below goes in one call from before the payout to the middle of its pop-up. Growth must
  // therefore be measured from the moment of the payout, not from the end of the run.
  const double halfway = paidAt + EquipmentItem::kPopupSeconds / 2.0;
  game.RunFor(halfway - game.runtime().time().time());
  ASSERT_TRUE(piece.resObject->activeSelf());
  const RovGamePlay& board = game.board();
  // The scale grows from 1 to getResScale.x along the board's ease, here at half its time. With a
  // target of 1.5 and a linear ease it would be 1.25.
  const float expected = 1.0f + (board.getResScale.x - 1.0f) * Evaluate(board.resEase, 0.5f);
  EXPECT_NEAR(piece.resObject->transform().localScale.x, expected, 1e-4f);

  // Ends one and a half pop-up lengths after the payout, so the pop-up must be hidden and its
  // scale reset for the next one.
  game.RunFor(EquipmentItem::kPopupSeconds);  // over before the next payout
  EXPECT_FALSE(piece.resObject->activeSelf());
  EXPECT_FLOAT_EQ(piece.resObject->transform().localScale.x, 1.0f);
}

}  // namespace
}  // namespace rovane
