#include "shell/promo/DuloGameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "shell/promo/DuloGames.h"

namespace rovane {

namespace {
bool IsChinese(SystemLanguage language) {
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

SystemLanguage CurrentLanguage() { return Localization::Instance().curLanguage; }
}  // namespace

void DuloGameItem::Start() {
  if (btn != nullptr) btn->onClick.Subscribe([this] { Press(); });
}

// With a Chinese interface isKb is ignored and the channel's own page is asked for; in other
// languages isKb is passed on.
void DuloGameItem::Press() const {
  if (games == nullptr) return;
  games->OpenGameOnMarket(data, IsChinese(CurrentLanguage()) ? false : isKb);
}

void DuloGameItem::OnEnable() {
  if (games == nullptr) return;
  ShowRecord(adType == EGameType::None ? games->GetRandomAdGameData(runtime().random())
                                       : games->GetDuloGameData(adType));
}

void DuloGameItem::ShowRecord(const DuloGameData* record) {
  data = record;
  if (record == nullptr) {
    Log::Info("游戏类型：" + std::to_string(static_cast<int>(adType)) + " has no game to show");
    gameObject().SetActive(false);
    return;
  }
  const SystemLanguage language = CurrentLanguage();
  if (name != nullptr) name->text = record->GameName(language);
  if (introduce != nullptr) introduce->text = record->GameIntroduce(language);
  if (adText != nullptr) adText->text = Localization::Instance().GetString("promoAd");
  if (moreGameText != nullptr) moreGameText->text = Localization::Instance().GetString("promoMoreGames");
  std::shared_ptr<const Sprite> picture = runtime().FindObjectOfType<UIManager>() == nullptr
                                              ? nullptr
                                              : UIManager::Instance().GetGameIcon(record->iconName);
  if (picture == nullptr) {
    Log::Info("游戏类型：" + std::to_string(static_cast<int>(record->gameType)));
    gameObject().SetActive(false);
    return;
  }
  if (icon != nullptr) icon->sprite = std::move(picture);
}

}  // namespace rovane
