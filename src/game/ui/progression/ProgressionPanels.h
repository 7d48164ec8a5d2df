#pragma once

#include <optional>
#include <string>

namespace rovane {

class GameObject;
class Runtime;
class RovUIManager;

// Builds the progression panels (upgrades, levels, rebirth, lucky boxes, slots and runes) from their
// layouts under the game UI's root, binds their widgets and registers them.
class ProgressionPanels {
 public:
  // On failure (a missing or broken layout, a widget the code needs and the layout lacks) the one
  // line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry);
};

}  // namespace rovane
