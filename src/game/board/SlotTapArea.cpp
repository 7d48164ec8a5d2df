/*
 * Turns presses on a slot's drag handle into taps: the handle's three events feed a TapTracker,
 * which decides at release whether the panel opens.
 */
#include "game/board/SlotTapArea.h"

#include "engine/core/GameObject.h"
#include "engine/input/DragDrop.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"

namespace rovane {

void SlotTapArea::Awake() {
  startedHandle_ = drag_->onDragStarted.Subscribe([this] { PressStarted(); });
  updatedHandle_ = drag_->onDragUpdated.Subscribe([this] { PointerMoved(); });
  endedHandle_ = drag_->onDragEnded.Subscribe([this] { PressEnded(); });
}

void SlotTapArea::OnDestroy() {
  drag_->onDragStarted.Unsubscribe(startedHandle_);
  drag_->onDragUpdated.Unsubscribe(updatedHandle_);
  drag_->onDragEnded.Unsubscribe(endedHandle_);
}

void SlotTapArea::PressStarted() {
  // The limit scales with the cell: at a width of 2, straying more than 0.3 makes it a drag.
  tap_.Begin(gameObject().transform().localPosition, SlotPosCtrl::Instance().cellWidth);
}

void SlotTapArea::PointerMoved() {
  // A slot never moves: its drag handle only tells where the pointer went.
  tap_.Track(gameObject().transform().localPosition);
  gameObject().transform().localPosition = tap_.start();
}

void SlotTapArea::PressEnded() {
  gameObject().transform().localPosition = tap_.start();
  // Straying is remembered, so returning to the start before release is still no tap.
  if (tap_.IsTap()) slot_->OpenSlotUI();
}

}  // namespace rovane
