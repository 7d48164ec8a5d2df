#include "game/ui/collection/RunesUIItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerRunesData.h"
#include "game/core/RovTool.h"
#include "game/db/RunesDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/collection/RovRunesInfoUI.h"

namespace rovane {

void RunesUIItem::Init(PlayerRunesData& runes) {
  if (runeData == nullptr) {
    btn->onClick.Subscribe([this] {
      if (RovRunesInfoUI* panel = RovUIManager::Instance().runesInfoUI) panel->Show(*runeData);
    });
  }
  runeData = &runes;
  iconImage->sprite = RovTool::Instance().GetRuneIcon(runes.dbData->id);
  UpdateCount();
}

void RunesUIItem::UpdateCount() {
  runesCountText->text = std::to_string(runeData->count);
  iconImage->color = runeData->count <= 0 ? PanelSupport::kDimmed : PanelSupport::kFull;
}

}  // namespace rovane
