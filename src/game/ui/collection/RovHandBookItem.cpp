#include "game/ui/collection/RovHandBookItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/RovTool.h"
#include "game/db/EquipmentDBData.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovHandBookItem::Init(const EquipmentDBData& row, int maxId) {
  dbData = &row;
  const RovTool& tool = RovTool::Instance();
  const bool locked = row.id > maxId;
  PanelSupport::SetActive(icon, !locked);
  PanelSupport::SetActive(lockImage, locked);
  bgImage->color = locked ? tool.HandBook_Lock : tool.HandBook_Active;
  if (!locked) icon->sprite = tool.GetEquipmentIcon(row);
  gameObject().SetActive(true);
}

bool RovHandBookItem::IsLocked() const { return !icon->gameObject().activeSelf(); }

}  // namespace rovane
