#include "game/ui/collection/RunesUIGroupItem.h"

#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/collection/RunesUIItem.h"

namespace rovane {

namespace {

struct FamilyTexts {
  const char* name;
  const char* desc;
};

FamilyTexts TextsOf(RunesType type) {
  switch (type) {
    case RunesType::Haste:
      return {"runeNameHaste", "runeGroupHaste"};
    case RunesType::Fortune:
      return {"runeNameFortune", "runeGroupFortune"};
    case RunesType::Profit:
      break;
  }
  return {"runeNameProfit", "runeGroupProfit"};
}

}  // namespace

void RunesUIGroupItem::Init(RunesType type, int firstId) {
  runesType = type;
  const FamilyTexts texts = TextsOf(type);
  runesNameText->text = PanelSupport::Localized(texts.name);
  runesDescText->text = PanelSupport::Localized(texts.desc);
  for (int k = 0; k < kKinds; ++k) {
    PlayerRunesData* runes = PanelSupport::Player().GetPlayerRunesData(firstId + k);
    if (runes != nullptr) itemList[static_cast<std::size_t>(k)]->Init(*runes);
  }
}

void RunesUIGroupItem::UpdateCounts() {
  for (RunesUIItem* item : itemList) {
    if (item->runeData != nullptr) item->UpdateCount();
  }
}

}  // namespace rovane
