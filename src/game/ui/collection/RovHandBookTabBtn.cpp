#include "game/ui/collection/RovHandBookTabBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RovTool.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/collection/RovHandBookUI.h"

namespace rovane {

void RovHandBookTabBtn::Init(RovHandBookUI& panel) {
  btnText->text = PanelSupport::Localized(("equip" + std::string(EnumName(equipType))).c_str());
  btn->onClick.Subscribe([this, &panel] {
    PanelSupport::PlayAudio("UIClick");
    panel.ChangeTab(equipType);
  });
}

void RovHandBookTabBtn::UpdateTap(EquipmentType cur) {
  const bool selected = cur == equipType;
  const RovTool& tool = RovTool::Instance();
  btnBg->color = selected ? tool.Tag_Select : tool.Tag_Normal;
  icon->color = selected ? PanelSupport::kFull : PanelSupport::kBlack;
}

}  // namespace rovane
