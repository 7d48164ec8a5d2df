#include "game/ui/progression/RovOpenBoxUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RovTool.h"
#include "game/db/BoxDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/collection/RovGuideUI.h"
#include "game/ui/progression/RovBoxRuneItem.h"

namespace rovane {

namespace {

// The guide's second page explains runes.
constexpr int kRunesGuidePage = 2;

}  // namespace

void RovOpenBoxUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  WireCloseButton(okBtn);
  guideBtn->onClick.Subscribe([this] {
    PanelSupport::PlayAudio(kClickSound);
    Hide();
    if (auto* guide = dynamic_cast<RovGuideUI*>(RovUIManager::Instance().guideUI)) guide->ShowGuide(kRunesGuidePage);
  });
}

void RovOpenBoxUI::Show(const BoxDBData& dbData, const std::vector<int>& runeList) {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("openBoxTitle");
  okText->text = PanelSupport::Localized("boxOk");
  guideText->text = PanelSupport::Localized("guideTitle");
  nameText->text = PanelSupport::TableText(RovTool::GetBoxName(dbData.runeslevel));
  iconImage->sprite = RovTool::Instance().GetBoxIcon(dbData.runeslevel);
  UpdateList(runeList);
  PanelSupport::PlayAudio("OpenChest");
}

void RovOpenBoxUI::UpdateList(const std::vector<int>& runeList) {
  for (std::size_t k = 0; k < runeItemList.size(); ++k) runeItemList[k]->Show(k < runeList.size() ? runeList[k] : 0);
}

}  // namespace rovane
