#include "game/board/EquipmentItem.h"

#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/DragDrop.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BoardFeedback.h"
#include "game/board/FirstMergeHint.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovTool.h"
#include "game/core/SoundSeam.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"

namespace rovane {

namespace {

constexpr float kMergeBonusBase = 10.0f;
constexpr float kPercent = 0.01f;
constexpr double kCritFactor = 2.0;
constexpr double kBonusX2Factor = 2.0;

PlayerData& Player() { return *RovDataManager::Instance().playerData; }

}  // namespace

void EquipmentItem::Init(int id) {
  dbData = RovDataManager::Instance().GetEquipmentDBData(id, Player().curEquipmentType);
  assert(dbData != nullptr && "pieces are only created with ids of the current level");
  icon->sprite = RovTool::Instance().GetEquipmentIcon(*dbData);
  InitOutputSpeed();
  // Upgrade calls Init on a piece that is already paying. Without this the old chain of payouts
  // would run on beside the new one and the piece would pay twice.
  CancelInvoke();
  Invoke([this] { OutPut(); }, kFirstOutputDelay);
}

BigNumber EquipmentItem::BaseOutput(const EquipmentDBData& row) {
  BigNumber output = BigNumber::Parse(row.outputspeed);
  // From id 2 on a bonus doubles with each id and is added to the row's own figure: 10 for id 2,
  // 20 for id 3, 80 for id 5.
  if (row.id >= 2) {
    const float mergeBonus = kMergeBonusBase * std::pow(2.0f, static_cast<float>(row.id - 2));
    output += BigNumber(static_cast<double>(mergeBonus));
  }
  return output;
}

void EquipmentItem::InitOutputSpeed() { baseOutPutSpeed = BaseOutput(*dbData); }

void EquipmentItem::UpdateOutputSpeed() {
  assert(slot != nullptr && slot->playerSlotInfoData != nullptr);
  const PlayerData& player = Player();
  // The slot's profit is in percent and the prestige profit is a fraction, and they add up rather
  // than multiply: 50 and 0.2 give 0.5 + 1 + 0.2 = 1.7. The double bonus then multiplies the
  // whole, to 3.4.
  const float factor = slot->playerSlotInfoData->effectValue_Profit * kPercent + 1.0f + player.prestigeProfit;
  outPutSpeed = baseOutPutSpeed * static_cast<double>(factor);
  if (player.isBonusX2) outPutSpeed *= kBonusX2Factor;
}

// Runs on the piece that stays; the caller removes the other one. Init restarts the timer, so the
// new level pays for the first time 0.1 s after the merge.
void EquipmentItem::Upgrade() {
  RovAchievementManager::Instance().AddAchValue(1, AchType::MergeItems);
  PlayerData& player = Player();
  player.statistics.CountMerge();
  const int next = dbData->id + 1;
  player.UpdateMaxEquipmentId(next, true);
  Init(next);
  // Init replaced only the base, so without this call the piece would go on paying its old rate.
  UpdateOutputSpeed();
  // A pop-up still rising shows what the new piece pays, not what its first level paid.
  if (goldPopup_.Rising(runtime().time().time(), kPopupSeconds)) {
    resCountText->text = PayoutText(outPutSpeed);
    resCountText->color = RovTool::Instance().resTextColorNormal;
  }
  BoardFeedback* feedback = RovGamePlay::Instance().feedback;
  if (feedback != nullptr && player.display.ShowsEffects()) feedback->Merged(*this);
  RovDataManager::Instance().sound().PlayAudio("Merge");
  if (player.mergeAddDiamondChance > 0.0f && runtime().random().Chance(player.mergeAddDiamondChance)) {
    // The display setting decides about the pop-up alone; the diamond is credited either way.
    if (player.display.ShowsPopup(true)) ShowDiamondObj();
    player.AddDiamond(1, false);
  }
}

// Each payout schedules the next, so the chain lasts until it is cancelled. A crit needs a slot
// with Fortune above zero and doubles this payout only, leaving outPutSpeed as it is.
void EquipmentItem::OutPut() {
  const float fortune =
      slot != nullptr && slot->playerSlotInfoData != nullptr ? slot->playerSlotInfoData->effectValue_Fortune : 0.0f;
  const bool crit = fortune > 0.0f && runtime().random().Chance(fortune);
  const BigNumber amount = crit ? outPutSpeed * kCritFactor : outPutSpeed;
  if (Player().display.ShowsPopup(crit)) ShowResObj(PayoutText(amount), crit);
  Player().AddGold(amount, false);
  Invoke([this] { OutPut(); }, kOutputInterval);
}

const std::string& EquipmentItem::PayoutText(const BigNumber& amount) {
  const NumberNotation notation = Player().display.notation;
  // A change of notation alone also forces new text. One text is kept, so 100, a crit of 200 and
  // 100 again are written three times, and the returned reference shows the new text after such a
  // call.
  const bool same = !lastPayoutText_.empty() && notation == lastPayoutNotation_ &&
                    amount.coefficient() == lastPayout_.coefficient() && amount.magnitude() == lastPayout_.magnitude();
  if (same) return lastPayoutText_;
  lastPayout_ = amount;
  lastPayoutNotation_ = notation;
  lastPayoutText_ = Player().display.Shown(amount);
  return lastPayoutText_;
}

void EquipmentItem::ShowResObj(const std::string& count, bool crit) {
  resCountText->text = count;
  const RovTool& tool = RovTool::Instance();
  resCountText->color = crit ? tool.resTextColorCrit : tool.resTextColorNormal;
  goldPopup_.Show(runtime().time().time());
}

void EquipmentItem::ShowDiamondObj() { diamondPopup_.Show(runtime().time().time()); }

void EquipmentItem::OnPresent() {
  const RovGamePlay& board = RovGamePlay::Instance();
  const RisingPopup::Growth growth{board.getResScale, board.resEase, kPopupSeconds};
  const double now = runtime().time().time();
  goldPopup_.Present(now, growth);
  diamondPopup_.Present(now, growth);
}

std::string EquipmentItem::DragLog(const char* what) const {
  const std::string index = slot != nullptr ? std::to_string(slot->slotIndex) : std::string("none");
  return std::string(what) + " slot index : " + index + " equipment name " + dbData->equipmentname;
}

void EquipmentItem::DragStarted() {
  Log::Info(DragLog("drag started"));
  // Set before CancelPendingMerge, which sends the moving piece of a broken merge home unless this
  // flag says the player holds it.
  onDrag = true;
  tap_.Begin(gameObject().position(), SlotPosCtrl::Instance().cellWidth);
  RovGamePlay& board = RovGamePlay::Instance();
  // Otherwise the other side of a pending merge would finish its move over a slot it no longer belongs to.
  board.CancelPendingMerge(*this);
  // The number belongs to the piece: the slot it leaves shows none while it is held.
  if (slot != nullptr) slot->UpdateStateText();
  if (board.feedback != nullptr) board.feedback->Lift(*this);
  if (board.mergeHint != nullptr) board.mergeHint->Hold();
}

void EquipmentItem::DragUpdated() {
  Log::Info(DragLog("drag DragUpdated"));
  tap_.Track(gameObject().position());
}

void EquipmentItem::DragEnded() {
  Log::Info(DragLog("drag DragEnded"));
  onDrag = false;
  if (BoardFeedback* feedback = RovGamePlay::Instance().feedback) feedback->Land();
  // Noted before the drop, which may put the piece in another slot or destroy it; a tap opens the
  // slot the press began on.
  SlotItem* own = slot;
  if (own != nullptr) own->UpdateStateText();
  const bool tapped = tap_.IsTap() && (tempSlot == nullptr || tempSlot == own);
  ApplyDrop(tempSlot);
  if (tapped && own != nullptr) own->OpenSlotUI();
}

// The piece must sit in a slot, since a drop on nothing, or on that same slot, sends it back
// there.
void EquipmentItem::ApplyDrop(SlotItem* target) {
  SlotItem* own = slot;
  SoundSeam& sound = RovDataManager::Instance().sound();
  if (target == nullptr || target == own) {
    MoveTo(*own);
    return;
  }
  RovGamePlay& board = RovGamePlay::Instance();
  if (target->slotState == SlotState::Empty) {
    own->RemoveItem();
    target->AddItem(this);
    MoveTo(*target);
    sound.PlayAudio("Change");
    board.UpdateTotalOutputSpeed();
    return;
  }
  if (target->slotState != SlotState::Busy || target->equipmentItem == nullptr) return;
  EquipmentItem& other = *target->equipmentItem;
  // Unequal pieces trade places: a 3 dropped on a 5 takes the 5's slot, and the 5 glides to where
  // the 3 came from.
  if (other.dbData->id != dbData->id) {
    other.MoveTo(*own);
    MoveTo(*target);
    own->AddItem(&other);
    target->AddItem(this);
    sound.PlayAudio("Change");
    board.UpdateTotalOutputSpeed();
    return;
  }
  // A piece already on its way into an automatic merge takes part in no second one.
  const bool highest = dbData->id >= Player().curLevelDBdata->maxequipmentid;
  if (highest || board.IsInPendingMerge(other)) {
    MoveTo(*own);
    sound.PlayAudio("Change");
    // An equal piece that is busy in an automatic merge gets the sound alone; the tip and the
    // shake are for pieces at the level's highest id.
    if (!highest) return;
    // Told why: a piece that merges no further looks like any other.
    board.ShowTip(RovGamePlay::kMaxMergeTip);
    if (board.feedback != nullptr) board.feedback->Refused(*this);
    return;
  }
  other.Upgrade();
  own->RemoveItem();
  target->UpdateStateText();
  target->UpdateBgColor();
  if (board.mergeHint != nullptr) board.mergeHint->Merged();
  // Comes last because it gives up the very piece whose method is running; DragEnded reads only
  // its locals after this.
  board.DestoryEquipItem(*this);
}

void EquipmentItem::MoveTo(const SlotItem& target) {
  runtime().tweens().DoMove(gameObject(), target.gameObject().position(), kMoveSeconds);
}

void EquipmentItem::OnEnable() {
  startedHandle_ = drag->onDragStarted.Subscribe([this] { DragStarted(); });
  updatedHandle_ = drag->onDragUpdated.Subscribe([this] { DragUpdated(); });
  endedHandle_ = drag->onDragEnded.Subscribe([this] { DragEnded(); });
}

// Mirrors OnEnable, so a piece that is disabled and enabled again does not handle each drag event
// twice.
void EquipmentItem::OnDisable() {
  drag->onDragStarted.Unsubscribe(startedHandle_);
  drag->onDragUpdated.Unsubscribe(updatedHandle_);
  drag->onDragEnded.Unsubscribe(endedHandle_);
}

void EquipmentItem::OnTriggerEnter2D(Collider2D& other) { tempSlot = other.gameObject().GetComponent<SlotItem>(); }

void EquipmentItem::OnTriggerExit2D(Collider2D& other) {
  const SlotItem* left = other.gameObject().GetComponent<SlotItem>();
  // Neighbouring slots can overlap the piece together. Going from slot 4 to slot 5, the exit from
  // 4 may come after the entry into 5, and the comparison keeps it from clearing 5.
  if (left != nullptr && tempSlot != nullptr && left->slotIndex == tempSlot->slotIndex) tempSlot = nullptr;
}

}  // namespace rovane
