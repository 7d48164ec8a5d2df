#pragma once

#include <optional>
#include <string>

namespace rovane {

class GameObject;
class Runtime;
class RovUIManager;
class Settings;

// Builds the settings panel and the small panels beside it (the daily store prompt, the bag, the
// job) from their layouts under the game UI's root, binds their widgets and registers them.
class SettingPanels {
 public:
  // On failure the one line that says what is wrong. `settings` gives the store prompt its link;
  // none leaves it unset.
  static std::optional<std::string> Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry,
                                          const Settings* settings);
};

}  // namespace rovane
