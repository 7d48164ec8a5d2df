#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "framework/ui/BasePanelUI.h"

namespace rovane {

class CurueItem;
class GameObject;

// A bar chart for looking at a list of values during development; U refills it with new values.
class CuruePanel : public BasePanelUI {
 public:
  static constexpr int kValueCount = 100;
  static constexpr char kRefreshKey = 'u';

  float times = 1.0f;
  Color barColor;
  GameObject* grid = nullptr;
  Prefab itemObj;
  std::vector<float> valueList;
  std::vector<CurueItem*> itemList;

  void Start() override;
  void Update() override;
  void CreateItems(const std::vector<float>& values);
  // Only when there is one bar per value.
  void UpdateItems(const std::vector<float>& values);

 private:
  void Fill(int noiseMin, int noiseMaxExclusive);
};

}  // namespace rovane
