#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace rovane {

class Http;
class Runtime;
class Settings;

// Builds the scenes before the game: the logo, the splash movie and the intro. Each calls `advance`
// (during a frame) when it is over; the caller builds the next scene between frames.
class LaunchSceneBuilder {
 public:
  enum class Phase { Logo, Splash, Intro, Game };
  static constexpr const char* kLayout = "ui/launch.toml";

  struct Context {
    int screenWidth = 0;
    int screenHeight = 0;
    // The texts of the player's language (key to text): the game's own localization starts later.
    std::map<std::string, std::string> texts;
    bool offline = false;
    const Settings* settings = nullptr;
    Http* http = nullptr;
    // Starts preparing the game scene, if it is not under way yet: the launcher asks as it starts.
    std::function<void()> prepareGame;
  };

  // On failure (a broken layout, a missing animation) the one line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, Phase phase, const Context& context,
                                          const std::function<void()>& advance);
};

}  // namespace rovane
