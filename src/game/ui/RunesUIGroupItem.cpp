/*
 * Fills one rune family's block: Init picks the texts by type and hands each item its player
 * record, and UpdateCounts later redraws the numbers alone. Until Init has given an item a record,
 * UpdateCounts passes over it.
 */
#include "game/ui/RunesUIGroupItem.h"

#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RunesUIItem.h"

namespace rovane {

namespace {

struct FamilyTexts {
  const char* name;
  const char* desc;
};

FamilyTexts TextsOf(RunesType type) {
  switch (type) {
    case RunesType::Haste:
      return {"强化", "<强化>符文所在槽位产出的装备概率等级+1"};
    case RunesType::Fortune:
      return {"暴击", "<暴击>符文有概率使得收益翻倍"};
    case RunesType::Profit:
      break;
  }
  return {"收益", "<收益>符文可产出更多金币"};
}

}  // namespace

void RunesUIGroupItem::Init(RunesType type, int firstId) {
  runesType = type;
  const FamilyTexts texts = TextsOf(type);
  runesNameText->text = texts.name;
  runesDescText->text = texts.desc;
  for (int k = 0; k < kKinds; ++k) {
    // Ids run on from firstId, so a firstId of 6 would ask for 6 to 10. A missing record leaves
    // its item as it was.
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
