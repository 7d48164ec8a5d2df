#pragma once

#include <optional>
#include <string>

#include "app/scenes/ShellOptions.h"
#include "game/db/GameTables.h"

namespace rovane {

class Runtime;

// Builds the game scene: the camera, the board's layout markers, the managers and the templates of
// slots and pieces, with every value that is set in the scene.
class GameSceneBuilder {
 public:
  // The screen the headless game lays its board out on (portrait), in pixels.
  static constexpr int kScreenWidth = 720;
  static constexpr int kScreenHeight = 1280;
  // The world's scale against the UI canvas: the board's cells follow the canvas layout.
  static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

  // Builds the scene for a screen of that size, its features wired to the code that calls them; on
  // failure (a broken or incomplete layout) the one line that says what is wrong.
  static std::optional<std::string> Build(Runtime& runtime, GameTables tables, int screenWidth = kScreenWidth,
                                          int screenHeight = kScreenHeight, const ShellOptions& shell = {});
  // Keeps the world in step with the canvas after the window changed size: the board stays square,
  // the same size against the screen's layout, and in the middle.
  static void FitCamera(Runtime& runtime);
};

}  // namespace rovane
