#pragma once

#include <optional>
#include <string>

namespace rovane {

class GameObject;
class Runtime;

// Builds the statistics panel and the export box from their layouts under the game UI's root, and
// the player's options that open them (RovPlayerOptions).
class ProfilePanels {
 public:
  // On failure (a missing or broken layout, a widget the code needs and the layout lacks) the one
  // line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, GameObject& uiRoot);
  // The export, import and statistics buttons and the notation and calm switches, from their own
  // layout inside `panelBox` (the settings panel's box).
  static std::optional<std::string> BuildSettingOptions(Runtime& runtime, GameObject& panelBox);
};

}  // namespace rovane
