#include "game/ui/PanelSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"

namespace rovane::PanelSupport {

namespace {
constexpr float kEffectVolume = 1.0f;
constexpr std::size_t kGroupDigits = 3;
}  // namespace

PlayerData& Player() { return *RovDataManager::Instance().playerData; }

std::string Amount(const BigNumber& amount) { return Player().display.Shown(amount); }

PlayerPurchases Purchases() {
  RovDataManager& data = RovDataManager::Instance();
  return PlayerPurchases(data.profileContext(), *data.playerData);
}

void Refuse(const PurchaseResult& result) {
  PlayAudio("Error");
  if (!result.messageKey.empty())
    FlyTip(Localization::Instance().GetFormatString(result.messageKey, result.messageValue));
}

const Color& PriceColor(const PurchaseResult& check) { return check.ok() ? kAffordable : kUnaffordable; }

void PlayAudio(const char* name) { SoundManager::Instance().PlayAudio(name, false, kEffectVolume); }

void FlyTip(const std::string& tip) { UIManager::Instance().ShowFlyTip(tip, kFlyTipSeconds); }

std::string Localized(const char* key) { return Localization::Instance().GetString(key); }

std::string LocalizedFormat(const char* key, const std::vector<std::string>& args) {
  return Localization::Instance().GetFormatString(key, args);
}

std::string TableText(const std::string& chinese) {
  std::string text = Localization::Instance().GetString(chinese);
  return text.empty() ? chinese : text;
}

std::string Count(double count) {
  std::string digits = std::to_string(std::llround(std::max(count, 0.0)));
  const std::string group = Localized("countGroup");
  for (std::size_t at = digits.size(); at > kGroupDigits; at -= kGroupDigits) digits.insert(at - kGroupDigits, group);
  return digits;
}

// Traditional Chinese counts as Chinese too; any language outside these three gives false.
bool IsChinese() {
  switch (Localization::Instance().curLanguage) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return true;
    default:
      return false;
  }
}

// A null widget is skipped, so a panel can pass one that its layout leaves out.
void SetActive(Component* widget, bool active) {
  if (widget != nullptr) widget->gameObject().SetActive(active);
}

}  // namespace rovane::PanelSupport
