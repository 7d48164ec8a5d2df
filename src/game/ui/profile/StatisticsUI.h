#pragma once

#include <cstddef>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class PlayerStatistics;
class Text;

// The statistics: play time, gold earned in all and this rebirth, merges, forged pieces, rebirths,
// ads watched, offline time paid, and the highest piece reached of each equipment type.
class StatisticsUI : public BasePanelV2 {
 public:
  // The counts, then one row per equipment type that has a level.
  static constexpr std::size_t kCountRows = 8;
  static constexpr std::size_t kTypeRows = 7;
  static constexpr std::size_t kRows = kCountRows + kTypeRows;

  void BtnEvent() override;
  void Show() override;
  // Writes every row from the profile's statistics.
  void UpdateRows();

 private:
  static constexpr float kRefreshSeconds = 1.0f;
  void KeepUpdated();

 public:
  Widget<Text> titleText{this, "titleText"};
  WidgetRow<Text, kRows> labels{this, "label{}"};
  WidgetRow<Text, kRows> values{this, "value{}"};
};

}  // namespace rovane
