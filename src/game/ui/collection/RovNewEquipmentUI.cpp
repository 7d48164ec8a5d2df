#include "game/ui/collection/RovNewEquipmentUI.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovTool.h"
#include "game/db/EquipmentDBData.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovNewEquipmentUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void RovNewEquipmentUI::Show(int id) {
  const EquipmentDBData* row =
      RovDataManager::Instance().GetEquipmentDBData(id, PanelSupport::Player().curEquipmentType);
  if (row == nullptr) {
    Log::Error("RovNewEquipmentUI: no equipment row with id " + std::to_string(id));
    return;
  }
  Show();
  PanelSupport::PlayAudio("NewEquipment");
  titleText->text = PanelSupport::Localized("newEquipTitle");
  newEquipNameText->text = PanelSupport::TableText(row->equipmentname);
  newEquipIcon->sprite = RovTool::Instance().GetEquipmentIcon(*row);
  newEquipIcon->SetNativeSize();
}

}  // namespace rovane
