#pragma once

#include <array>

#include "engine/core/Component.h"
#include "framework/ui/Widget.h"
#include "game/base/GameEnums.h"

namespace rovane {

class Text;
class RunesUIItem;

// One rune family of the rune panel: its name, what it does and its five kinds, Common to Legendary.
class RunesUIGroupItem : public Component, public BoundWidgets {
 public:
  static constexpr int kKinds = 5;

  // Shows the family of `type` whose Common kind is `firstId`.
  void Init(RunesType type, int firstId);
  void UpdateCounts();

  Widget<Text> runesNameText{this, "runesNameText"};
  Widget<Text> runesDescText{this, "runesDescText"};
  std::array<RunesUIItem*, kKinds> itemList{};
  RunesType runesType = RunesType::Profit;
};

}  // namespace rovane
