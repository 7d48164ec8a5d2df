#pragma once

#include "game/db/GameTables.h"

namespace rovane {

class Runtime;
class GameSeams;

// Builds the game scene: the managers, with the tables and seams they are given in the scene.
class GameSceneBuilder {
 public:
  static void Build(Runtime& runtime, GameTables tables, GameSeams* seams = nullptr);
};

}  // namespace rovane
