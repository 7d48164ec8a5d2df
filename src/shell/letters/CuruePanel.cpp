#include "shell/letters/CuruePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "framework/util/Util.h"
#include "shell/letters/CurueItem.h"

namespace rovane {

namespace {
constexpr int kStartNoiseMin = 1;
constexpr int kStartNoiseEnd = 10;
constexpr int kRefreshNoiseEnd = 2;
}  // namespace

void CuruePanel::Start() {
  BasePanelUI::Start();
  Fill(kStartNoiseMin, kStartNoiseEnd);
  CreateItems(valueList);
}

void CuruePanel::Update() {
  if (!runtime().ShortcutKeyDown(kRefreshKey)) return;
  Fill(0, kRefreshNoiseEnd);
  UpdateItems(valueList);
}

void CuruePanel::Fill(int noiseMin, int noiseMaxExclusive) {
  valueList.clear();
  for (int i = 0; i < kValueCount; ++i) {
    // At the start noise is 1 to 9, so i = 10 gives 11 to 19; on refresh it is 0 or 1, giving 10
    // or 11.
    valueList.push_back(static_cast<float>(i + runtime().random().Range(noiseMin, noiseMaxExclusive)));
  }
}

void CuruePanel::CreateItems(const std::vector<float>& values) {
  if (grid == nullptr) return;
  for (std::size_t k = 0; k < values.size(); ++k) {
    auto* item = Util::CreateItem<CurueItem>(itemObj, *grid);
    // A bar that could not be made leaves itemList shorter than the values, and UpdateItems then
    // does nothing, since its indexes would no longer match.
    if (item == nullptr) continue;
    item->Init(static_cast<int>(k + 1), values[k] * times, barColor);
    itemList.push_back(item);
  }
}

void CuruePanel::UpdateItems(const std::vector<float>& values) {
  if (itemList.empty() || itemList.size() != values.size()) return;
  for (std::size_t k = 0; k < values.size(); ++k)
    itemList[k]->Init(static_cast<int>(k + 1), values[k] * times, barColor);
}

}  // namespace rovane
