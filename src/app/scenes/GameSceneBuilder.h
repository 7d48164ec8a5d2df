#pragma once

#include "game/db/GameTables.h"

namespace rovane {

class Runtime;
class GameSeams;

// Builds the game scene: the camera, the board's layout markers, the managers and the templates of
// slots and pieces, with every value that is set in the scene.
class GameSceneBuilder {
 public:
  // The screen the headless game lays its board out on (portrait), in pixels.
  static constexpr int kScreenWidth = 720;
  static constexpr int kScreenHeight = 1280;

  static void Build(Runtime& runtime, GameTables tables, GameSeams* seams = nullptr);
};

}  // namespace rovane
