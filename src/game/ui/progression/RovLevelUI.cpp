#include "game/ui/progression/RovLevelUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/progression/RovLevelUIItem.h"

namespace rovane {

void RovLevelUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  infoBtn->onClick.Subscribe([this] {
    if (levelInfoUI != nullptr) levelInfoUI->Show();
    PanelSupport::PlayAudio(kClickSound);
  });
}

void RovLevelUI::Show() {
  BasePanelV2::Show();
  UpdateItemList();
  titleText->text = PanelSupport::Localized("levelTitle");
  infoText->text = PanelSupport::Localized("levelinfo");
}

void RovLevelUI::UpdateItemList() {
  for (RovLevelUIItem* item : itemList) item->UpdateItem();
}

}  // namespace rovane
