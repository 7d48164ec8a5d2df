#pragma once

#include <optional>
#include <string>

namespace rovane {

class GameObject;
class Runtime;
class RovUIManager;
class UiLayout;

// Builds the daily-reward calendar and its claim panel, the achievements, the handbook, the guide
// and the new-piece panel from their layouts under the game UI's root and registers them; puts a
// badge on the main screen's upgrade, box, achievement and daily-reward buttons.
class RewardPanels {
 public:
  // On failure (a missing or broken layout, a widget the code needs and the layout lacks) the one
  // line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry,
                                          const UiLayout& mainLayout);
};

}  // namespace rovane
