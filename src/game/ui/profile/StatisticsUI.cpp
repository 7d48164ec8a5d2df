#include "game/ui/profile/StatisticsUI.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/ui/PanelSupport.h"

namespace rovane {
namespace {

constexpr int kFirstType = static_cast<int>(EquipmentType::Weapon);

constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 60 * kSecondsPerMinute;

// "2m 5s" under an hour, "1h 2m 5s" from one on, in the player's words for the units.
std::string TimeText(long long seconds) {
  const std::string minutes = std::to_string(seconds % kSecondsPerHour / kSecondsPerMinute);
  const std::string rest = std::to_string(seconds % kSecondsPerMinute);
  if (seconds < kSecondsPerHour) return PanelSupport::LocalizedFormat("statMinutes", {minutes, rest});
  return PanelSupport::LocalizedFormat("statHours", {std::to_string(seconds / kSecondsPerHour), minutes, rest});
}

}  // namespace

void StatisticsUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
}

void StatisticsUI::Show() {
  BasePanelV2::Show();
  titleText->text = PanelSupport::Localized("statTitle");
  SetAsLast();
  CancelInvoke();
  KeepUpdated();
}

void StatisticsUI::KeepUpdated() {
  if (!IsShow()) return;
  UpdateRows();
  Invoke([this] { KeepUpdated(); }, kRefreshSeconds);
}

void StatisticsUI::UpdateRows() {
  const PlayerStatistics& stats = PanelSupport::Player().statistics;
  const Localization& texts = Localization::Instance();
  const std::array<std::pair<const char*, std::string>, kCountRows> counts = {{
      {"statPlayTime", TimeText(stats.PlayTimeSeconds())},
      {"statGoldTotal", PanelSupport::Amount(stats.goldEarnedTotal)},
      {"statGoldRebirth", PanelSupport::Amount(stats.goldEarnedThisRebirth)},
      {"statMerges", std::to_string(stats.merges)},
      {"statForged", std::to_string(stats.piecesForged)},
      {"statRebirths", std::to_string(stats.rebirths)},
      {"statAds", std::to_string(stats.adsWatched)},
      {"statOffline", TimeText(stats.offlineSecondsPaid)},
  }};
  for (std::size_t row = 0; row < kCountRows; ++row) {
    labels[row]->text = texts.GetString(counts[row].first);
    values[row]->text = counts[row].second;
  }
  for (std::size_t k = 0; k < kTypeRows; ++k) {
    const auto type = static_cast<EquipmentType>(kFirstType + static_cast<int>(k));
    const int highest = stats.HighestPiece(type);
    labels[kCountRows + k]->text =
        texts.GetFormatString("statHighest", texts.GetString("equip" + std::string(EnumName(type))));
    values[kCountRows + k]->text =
        highest > 0 ? texts.GetFormatString("statLevel", highest) : texts.GetString("statNone");
  }
}

}  // namespace rovane
