#pragma once

#include <optional>
#include <string>

namespace rovane {

class GameObject;
class Runtime;
class RovUIManager;

// Builds the statistics panel and the export box from their layouts under the game UI's root, and
// the player's options that open them (PlayerOptions).
class ProfilePanels {
 public:
  // On failure (a missing or broken layout, a widget the code needs and the layout lacks) the one
  // line that says what is wrong.
  // The conveniences go into the settings panel of `registry`, which is built before.
  static std::optional<std::string> Build(Runtime& runtime, GameObject& uiRoot, const RovUIManager& registry);
  // The export, import and statistics buttons and the notation and calm switches, from their own
  // layout inside `panelBox` (the settings panel's box).
  static std::optional<std::string> BuildSettingOptions(Runtime& runtime, GameObject& panelBox);
};

}  // namespace rovane
