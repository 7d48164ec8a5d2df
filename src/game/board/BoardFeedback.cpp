/*
 * Shows the player what happens to a piece on the board: lifted, landed, merged or refused. Lift
 * records the held piece, LateUpdate keeps the shadow and slot mark in step with it, and Land or
 * Forget ends that. Refused only schedules a shake; it starts later if shaking_ still points to
 * the same piece, so clearing that pointer is what calls off a waiting shake.
 */
#include "game/board/BoardFeedback.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/board/EquipmentItem.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"

namespace rovane {

namespace {

Vector3 Uniform(float scale) { return Vector3{scale, scale, scale}; }

float CellWidth() { return SlotPosCtrl::Instance().cellWidth; }

// Sized when used: cells are measured only once the board is laid out.
void Fit(SpriteRenderer& sprite, float share) {
  const float side = share * CellWidth();
  sprite.size = Vector3{side, side, 0.0f};
}

}  // namespace

void BoardFeedback::Lift(EquipmentItem& piece) {
  // A running shake sets the position on every step and would pull the piece away from the drag.
  if (shaking_ == &piece) shake_.Kill();
  shaking_ = nullptr;
  held_ = &piece;
  // Must be read before the raised order overwrites it, since Land puts this value back.
  heldOrder_ = piece.icon->sortingOrder;
  piece.icon->sortingOrder = kLiftedOrder;
  runtime().tweens().DoScale(piece.gameObject(), Uniform(kLiftScale), kLiftSeconds);
  Fit(*shadow, kShadowShare);
  Fit(*slotMark, kMarkShare);
  shadow->gameObject().SetActive(true);
  // Places the shadow and mark right away, so they do not appear where the last drag left them.
  LateUpdate();
}

void BoardFeedback::Land() {
  if (held_ == nullptr) return;
  held_->icon->sortingOrder = heldOrder_;
  runtime().tweens().DoScale(held_->gameObject(), Uniform(1.0f), kLiftSeconds);
  held_ = nullptr;
  shadow->gameObject().SetActive(false);
  slotMark->gameObject().SetActive(false);
}

void BoardFeedback::Merged(EquipmentItem& survivor) {
  GameObject& flash = burst->gameObject();
  TweenManager& tweens = runtime().tweens();
  // An earlier burst may still be animating the same object, so it is stopped before scale and
  // alpha are reset.
  tweens.Kill(flash);
  Fit(*burst, kBurstShare);
  flash.SetPosition(survivor.gameObject().position());
  flash.transform().localScale = Uniform(kBurstStartScale);
  // The previous fade left alpha at 0; without this reset the next burst would be invisible.
  Color start = burst->color;
  start.a = 1.0f;
  burst->color = start;
  Color end = start;
  end.a = 0.0f;
  flash.SetActive(true);
  tweens.DoScale(flash, Uniform(kBurstEndScale), kBurstSeconds);
  GameObject* shown = &flash;
  tweens.DoColor(*burst, end, kBurstSeconds).OnComplete([shown] { shown->SetActive(false); });

  GameObject* piece = &survivor.gameObject();
  TweenManager* manager = &tweens;
  // The way back to normal size starts on completion, so the two scale tweens never run against
  // each other.
  tweens.DoScale(*piece, Uniform(kBounceScale), kBounceSeconds).SetEase(Ease::OutBack).OnComplete([piece, manager] {
    manager->DoScale(*piece, Uniform(1.0f), kBounceSeconds);
  });
}

void BoardFeedback::Refused(EquipmentItem& piece) {
  EquipmentItem* target = &piece;
  // Once home: the shake swings round the slot's own position.
  Invoke([this, target] { Shake(*target); }, EquipmentItem::kMoveSeconds);
  shaking_ = &piece;
}

void BoardFeedback::Shake(EquipmentItem& piece) {
  // The address is compared before the piece is read, so one that was lifted or forgotten during
  // the delay is left alone.
  if (shaking_ != &piece || piece.slot == nullptr) return;
  const Vector3 home = piece.slot->gameObject().position();
  const float swing = kShakeShare * CellWidth();
  GameObject* object = &piece.gameObject();
  shake_ = runtime().tweens().DoFloat(*object, 0.0f, 1.0f, kShakeSeconds, [object, home, swing](float t) {
    // The factor (1 - t) shrinks the swing, to half its reach at t = 0.5 and to nothing at t = 1,
    // so the piece ends exactly at home whatever the number of turns.
    const float wave = std::sin(t * kShakeTurns * 2.0f * std::numbers::pi_v<float>) * swing * (1.0f - t);
    object->SetPosition(Vector3{home.x + wave, home.y, home.z});
  });
}

// Unlike Land, this leaves the piece's scale and sorting order as they are and only drops the
// pointers to it.
void BoardFeedback::Forget(const EquipmentItem& piece) {
  if (shaking_ == &piece) shaking_ = nullptr;
  if (held_ != &piece) return;
  held_ = nullptr;
  shadow->gameObject().SetActive(false);
  slotMark->gameObject().SetActive(false);
}

void BoardFeedback::LateUpdate() {
  if (held_ == nullptr) return;
  const Vector3 at = held_->gameObject().position();
  shadow->gameObject().SetPosition(Vector3{at.x, at.y - kShadowDropShare * CellWidth(), at.z});
  const SlotItem* target = held_->tempSlot;
  // Hovering over no slot, or over the piece's own, shows no mark.
  const bool marks = target != nullptr && target != held_->slot;
  slotMark->gameObject().SetActive(marks);
  if (!marks) return;
  slotMark->gameObject().SetPosition(target->gameObject().position());
  slotMark->color = MarkColour(*held_, *target);
}

const Color& BoardFeedback::MarkColour(const EquipmentItem& piece, const SlotItem& target) const {
  const EquipmentItem* other = target.slotState == SlotState::Busy ? target.equipmentItem : nullptr;
  if (other == nullptr || other->dbData->id != piece.dbData->id) return markPlain;
  const LevelDBData* level = RovDataManager::Instance().playerData->curLevelDBdata;
  // Equal pieces merge only below the level's highest id: with a maximum of 10, two of id 9 get
  // markMerge and two of id 10 markRefuse. Without level data the answer is also markRefuse.
  const bool highest = level == nullptr || piece.dbData->id >= level->maxequipmentid;
  return highest ? markRefuse : markMerge;
}

}  // namespace rovane
