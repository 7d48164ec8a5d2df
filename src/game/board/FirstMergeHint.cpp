#include "game/board/FirstMergeHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/localization/Localization.h"
#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotPosCtrl.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"

namespace rovane {

void FirstMergeHint::Start() {
  done_ = runtime().store().GetInt(kDoneKey, 0) != 0;
  Hide();
}

void FirstMergeHint::Update() {
  if (done_ || showing_ || !look_) return;
  const RovGamePlay& board = RovGamePlay::Instance();
  const LevelDBData* level = RovDataManager::Instance().playerData->curLevelDBdata;
  if (level == nullptr) return;
  const std::vector<EquipmentItem*>& pieces = board.equipmentList;
  for (const EquipmentItem* piece : pieces) {
    if (piece->onDrag) return;  // looked at again once the piece is let go
  }
  // Cleared only after the check for a held piece; otherwise a piece put back where it was, which
  // changes nothing on the board, would leave the search asleep.
  look_ = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EquipmentItem& a = *pieces[i];
    if (a.dbData->id >= level->maxequipmentid || board.IsInPendingMerge(a)) continue;
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      EquipmentItem& b = *pieces[j];
      if (b.dbData->id != a.dbData->id || board.IsInPendingMerge(b)) continue;
      Show(b, a);
      return;
    }
  }
}

void FirstMergeHint::Show(EquipmentItem& from, EquipmentItem& to) {
  showing_ = true;
  // Laid out when shown: cells are measured only once the board is.
  const float cell = SlotPosCtrl::Instance().cellWidth;
  picture->size = Vector3{kHandShare * cell, kHandShare * cell, 0.0f};
  picture->gameObject().transform().localPosition =
      Vector3{kFingertipRightShare * cell, -kFingertipDownShare * cell, 0.0f};
  const SlotPosCtrl& board = SlotPosCtrl::Instance();
  const float bottomRow = board.firstPos.y - cell * static_cast<float>(SlotPosCtrl::yCount - 1);
  caption->gameObject().SetPosition(Vector3{board.centerPos.x, bottomRow - kCaptionBelowBoardShare * cell, 0.0f});
  caption->text = Localization::Instance().GetString(kCaptionKey);
  caption->gameObject().SetActive(true);
  hand->SetPosition(from.gameObject().position());
  hand->SetActive(true);
  runtime().tweens().DoMove(*hand, to.gameObject().position(), kDragSeconds).OnComplete([this] {
    // A short rest on the target, then the board is looked at afresh: the pair may be gone.
    Invoke([this] { Hide(); }, kRestSeconds);
  });
}

void FirstMergeHint::Hold() { Hide(); }

void FirstMergeHint::Merged() {
  if (done_) return;
  done_ = true;
  runtime().store().SetInt(kDoneKey, 1);
  Hide();
}

void FirstMergeHint::Hide() {
  CancelInvoke();
  runtime().tweens().Kill(*hand);
  hand->SetActive(false);
  caption->gameObject().SetActive(false);
  showing_ = false;
  look_ = true;
}

}  // namespace rovane
