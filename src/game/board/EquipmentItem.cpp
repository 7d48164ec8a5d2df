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
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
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
  CancelInvoke();
  Invoke([this] { OutPut(); }, kFirstOutputDelay);
}

void EquipmentItem::InitOutputSpeed() {
  baseOutPutSpeed = BigNumber::Parse(dbData->outputspeed);
  if (dbData->id >= 2) {
    const float mergeBonus = kMergeBonusBase * std::pow(2.0f, static_cast<float>(dbData->id - 2));
    baseOutPutSpeed += BigNumber(static_cast<double>(mergeBonus));
  }
}

void EquipmentItem::UpdateOutputSpeed() {
  assert(slot != nullptr && slot->playerSlotInfoData != nullptr);
  const PlayerData& player = Player();
  const float factor = slot->playerSlotInfoData->effectValue_Profit * kPercent + 1.0f + player.prestigeProfit;
  outPutSpeed = baseOutPutSpeed * static_cast<double>(factor);
  if (player.isBonusX2) outPutSpeed *= kBonusX2Factor;
}

void EquipmentItem::Upgrade() {
  RovAchievementManager::Instance().AddAchValue(1, AchType::MergeItems);
  PlayerData& player = Player();
  player.statistics.CountMerge();
  const int next = dbData->id + 1;
  player.UpdateMaxEquipmentId(next, true);
  Init(next);
  UpdateOutputSpeed();
  RovDataManager::Instance().sound().PlayAudio("Merge");
  if (player.mergeAddDiamondChance > 0.0f && runtime().random().Chance(player.mergeAddDiamondChance)) {
    if (player.display.ShowsPopup(true)) ShowDiamondObj();
    player.AddDiamond(1, false);
  }
}

void EquipmentItem::OutPut() {
  const float fortune =
      slot != nullptr && slot->playerSlotInfoData != nullptr ? slot->playerSlotInfoData->effectValue_Fortune : 0.0f;
  const bool crit = fortune > 0.0f && runtime().random().Chance(fortune);
  const BigNumber amount = crit ? outPutSpeed * kCritFactor : outPutSpeed;
  if (Player().display.ShowsPopup(crit)) ShowResObj(Player().display.Shown(amount), crit);
  Player().AddGold(amount, false);
  Invoke([this] { OutPut(); }, kOutputInterval);
}

void EquipmentItem::ShowResObj(const std::string& count, bool crit) {
  resCountText->text = count;
  const RovTool& tool = RovTool::Instance();
  resCountText->color = crit ? tool.resTextColorCrit : tool.resTextColorNormal;
  ShowPopup(*resObject);
}

void EquipmentItem::ShowDiamondObj() { ShowPopup(*diamondObj); }

void EquipmentItem::ShowPopup(GameObject& popup) {
  popup.SetActive(true);
  const RovGamePlay& board = RovGamePlay::Instance();
  GameObject* target = &popup;
  runtime().tweens().DoScale(popup, board.getResScale, kPopupSeconds).SetEase(board.resEase).OnComplete([target] {
    target->transform().localScale = Vector3{1.0f, 1.0f, 1.0f};
    target->SetActive(false);
  });
}

std::string EquipmentItem::DragLog(const char* what) const {
  const std::string index = slot != nullptr ? std::to_string(slot->slotIndex) : std::string("none");
  return std::string(what) + " slot index : " + index + " equipment name " + dbData->equipmentname;
}

void EquipmentItem::DragStarted() {
  Log::Info(DragLog("drag started"));
  onDrag = true;
  tap_.Begin(gameObject().position(), SlotPosCtrl::Instance().cellWidth);
  // Otherwise the other side of a pending merge would finish its move over a slot it no longer belongs to.
  RovGamePlay::Instance().CancelPendingMerge(*this);
}

void EquipmentItem::DragUpdated() {
  Log::Info(DragLog("drag DragUpdated"));
  tap_.Track(gameObject().position());
}

void EquipmentItem::DragEnded() {
  Log::Info(DragLog("drag DragEnded"));
  onDrag = false;
  SlotItem* own = slot;
  const bool tapped = tap_.IsTap() && (tempSlot == nullptr || tempSlot == own);
  ApplyDrop(tempSlot);
  if (tapped && own != nullptr) own->OpenSlotUI();
}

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
  const bool canMerge = dbData->id < Player().curLevelDBdata->maxequipmentid && !board.IsInPendingMerge(other);
  if (!canMerge) {
    MoveTo(*own);
    sound.PlayAudio("Change");
    return;
  }
  other.Upgrade();
  own->RemoveItem();
  target->UpdateStateText();
  target->UpdateBgColor();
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

void EquipmentItem::OnDisable() {
  drag->onDragStarted.Unsubscribe(startedHandle_);
  drag->onDragUpdated.Unsubscribe(updatedHandle_);
  drag->onDragEnded.Unsubscribe(endedHandle_);
}

void EquipmentItem::OnTriggerEnter2D(Collider2D& other) { tempSlot = other.gameObject().GetComponent<SlotItem>(); }

void EquipmentItem::OnTriggerExit2D(Collider2D& other) {
  const SlotItem* left = other.gameObject().GetComponent<SlotItem>();
  if (left != nullptr && tempSlot != nullptr && left->slotIndex == tempSlot->slotIndex) tempSlot = nullptr;
}

}  // namespace rovane
