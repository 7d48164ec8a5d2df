#pragma once

#include <optional>
#include <string>

namespace rovane {

class GameObject;
class Runtime;
class RovUIManager;

// Builds the panels that pay rewards (the timed bonus, the offline earnings) from their layouts
// under the game UI's root, binds their widgets and registers them.
class BonusPanels {
 public:
  // On failure the one line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry);
};

}  // namespace rovane
