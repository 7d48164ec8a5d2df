#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/LaunchSceneBuilder.h"
#include "engine/core/BackgroundLoad.h"
#include "game/db/GameTables.h"

namespace rovane {

class Runtime;

// The launch scenes of a start in order (LaunchPlan says which), then the game scene. A worker
// reads the game's tables from the start of the first scene on; the game is built on the main
// thread between frames once the last launch scene is over and the tables are in. The intro, the
// loading screen, is over as soon as they are: with them in at its turn it shows not a frame.
class LaunchFlow {
 public:
  // What the worker reads: the tables, or the line that says why they could not be read.
  struct GameData {
    std::optional<GameTables> tables;
    std::string error;
  };
  using LoadGame = std::function<GameData()>;
  using BuildGame = std::function<std::optional<std::string>(GameTables)>;

  LaunchFlow(Runtime& runtime, LaunchSceneBuilder::Context context, std::vector<LaunchSceneBuilder::Phase> steps,
             LoadGame loadGame, BuildGame buildGame);

  std::optional<std::string> Start();
  // Between frames: builds the next scene when the shown one is over. False when it could not be
  // built; `error` says why.
  bool Step(std::string& error);
  LaunchSceneBuilder::Phase phase() const { return phase_; }
  // Whether the worker has read the game's data and the game scene may be built at once.
  bool gameReady() const { return gameData_ && gameData_->Ready(); }

 private:
  void PrepareGame();
  LaunchSceneBuilder::Phase Next() const;
  std::optional<std::string> Build();
  std::optional<std::string> BuildGameScene();

  Runtime& runtime_;
  LaunchSceneBuilder::Context context_;
  std::vector<LaunchSceneBuilder::Phase> steps_;
  std::size_t step_ = 0;
  LoadGame loadGame_;
  BuildGame buildGame_;
  std::unique_ptr<BackgroundLoad<GameData>> gameData_;
  LaunchSceneBuilder::Phase phase_ = LaunchSceneBuilder::Phase::Game;
  bool over_ = false;
};

}  // namespace rovane
