#pragma once

#include "engine/core/Component.h"
#include "game/core/PlayerKeys.h"

namespace rovane {

class EquipmentItem;
class GameObject;
class SpriteRenderer;
class TextMesh;

// Shows a new player how to merge: until their first merge by hand, whenever the board holds two
// equal pieces that can merge and no piece is held, a hand drags from one onto the other, over and
// over, with a caption under the board, where no piece, label or payout pop-up is. The first merge
// is stored, so the hint never comes back.
class FirstMergeHint : public Component {
 public:
  static constexpr std::string_view kDoneKey = PlayerKeys::kFirstMergeHintDone;
  static constexpr const char* kCaptionKey = "mergeHintTip";
  static constexpr float kDragSeconds = 1.0f;
  static constexpr float kRestSeconds = 0.6f;
  // Of a cell: the hand's size, where its fingertip sits from the picture's centre, and how far
  // below the bottom row's centre the caption is: past the tiles (0.47), clear of the panel below.
  static constexpr float kHandShare = 0.55f;
  static constexpr float kFingertipRightShare = 0.14f;
  static constexpr float kFingertipDownShare = 0.24f;
  static constexpr float kCaptionBelowBoardShare = 0.66f;

  // `hand` moves; `picture`, a child of it, carries the drawing; `caption`, the words, stays put.
  struct Parts {
    GameObject* hand = nullptr;
    SpriteRenderer* picture = nullptr;
    TextMesh* caption = nullptr;
  };
  explicit FirstMergeHint(const Parts& parts) : hand(parts.hand), picture(parts.picture), caption(parts.caption) {}

  // The pieces on the board changed: the hint looks for a pair again.
  void BoardChanged() { look_ = true; }
  // The player took hold of a piece: the hand steps aside until the next pass.
  void Hold();
  // The player merged by hand: the hint is over for good.
  void Merged();
  bool done() const { return done_; }
  // Whether the hand is showing a drag now.
  bool showing() const { return showing_; }

  void Start() override;
  void Update() override;

  GameObject* hand;
  SpriteRenderer* picture;
  TextMesh* caption;

 private:
  void Show(EquipmentItem& from, EquipmentItem& to);
  void Hide();

  bool done_ = false;
  bool showing_ = false;
  // Looked for only when the board changed or a pass ended: frames of a fast run are many.
  bool look_ = true;
};

}  // namespace rovane
