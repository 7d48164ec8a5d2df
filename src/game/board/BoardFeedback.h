#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace rovane {

class EquipmentItem;
class GameObject;
class SlotItem;
class SpriteRenderer;

// How the board answers the player's hands, on game time: a held piece is lifted over a shadow
// and the slot under it is marked (gold where the drop would merge, red where it would be
// refused); a merge bursts and bounces the new piece; a refused drop shakes the piece back home.
class BoardFeedback : public Component {
 public:
  static constexpr float kLiftScale = 1.18f;
  static constexpr float kLiftSeconds = 0.08f;
  static constexpr float kBurstSeconds = 0.35f;
  static constexpr float kBurstStartScale = 0.4f;
  static constexpr float kBurstEndScale = 1.5f;
  static constexpr float kBounceScale = 1.25f;
  static constexpr float kBounceSeconds = 0.12f;  // each way
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeTurns = 3.0f;
  // Of a cell: how far the shake swings and where the shadow falls below the held piece.
  static constexpr float kShakeShare = 0.08f;
  static constexpr float kShadowDropShare = 0.1f;
  // Of a cell: the sizes of the shadow, the mark and the burst.
  static constexpr float kShadowShare = 0.78f;
  static constexpr float kMarkShare = 0.98f;
  static constexpr float kBurstShare = 0.9f;
  // Above the pieces that stay down, below the pop-ups.
  static constexpr int kLiftedOrder = 15;

  struct Parts {
    SpriteRenderer* shadow = nullptr;
    SpriteRenderer* slotMark = nullptr;
    SpriteRenderer* burst = nullptr;
  };
  explicit BoardFeedback(const Parts& parts) : shadow(parts.shadow), slotMark(parts.slotMark), burst(parts.burst) {}

  // The player took hold of `piece`.
  void Lift(EquipmentItem& piece);
  // The player let go of the piece held.
  void Land();
  void Merged(EquipmentItem& survivor);
  // `piece` was refused a merge and is on its way back to its slot.
  void Refused(EquipmentItem& piece);
  // `piece` leaves the board: nothing may point at it any more.
  void Forget(const EquipmentItem& piece);

  // The shadow and the mark follow the held piece, after the frame's triggers.
  void LateUpdate() override;

  EquipmentItem* held() const { return held_; }

  SpriteRenderer* shadow;
  SpriteRenderer* slotMark;
  SpriteRenderer* burst;
  Color markMerge{1.0f, 0.83f, 0.3f, 1.0f};
  Color markRefuse{1.0f, 0.35f, 0.21f, 1.0f};
  Color markPlain{1.0f, 1.0f, 1.0f, 0.8f};

 private:
  const Color& MarkColour(const EquipmentItem& piece, const SlotItem& target) const;
  void Shake(EquipmentItem& piece);

  EquipmentItem* held_ = nullptr;
  int heldOrder_ = 0;
  TweenHandle shake_;
  EquipmentItem* shaking_ = nullptr;
};

}  // namespace rovane
