#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/scenes/LaunchSceneBuilder.h"
#include "engine/core/BackgroundLoad.h"
#include "game/db/GameTables.h"

namespace rovane {

class Runtime;

// The launch scenes in order (logo, splash, intro), then the game scene. The intro starts reading
// the game's tables on a worker; the game is built on the main thread between frames as soon as
// the intro is over and the tables are in, so the intro keeps playing while they load and the game
// follows it at once.
class LaunchFlow {
 public:
  // What the worker reads: the tables, or the line that says why they could not be read.
  struct GameData {
    std::optional<GameTables> tables;
    std::string error;
  };
  using LoadGame = std::function<GameData()>;
  using BuildGame = std::function<std::optional<std::string>(GameTables)>;

  LaunchFlow(Runtime& runtime, LaunchSceneBuilder::Context context, LoadGame loadGame, BuildGame buildGame);

  std::optional<std::string> Start();
  // Between frames: builds the next scene when the shown one is over. False when it could not be
  // built; `error` says why.
  bool Step(std::string& error);
  LaunchSceneBuilder::Phase phase() const { return phase_; }
  // Whether the worker has read the game's data and the game scene may be built at once.
  bool gameReady() const { return gameData_ && gameData_->Ready(); }

 private:
  void PrepareGame();
  std::optional<std::string> Build();
  std::optional<std::string> BuildGameScene();

  Runtime& runtime_;
  LaunchSceneBuilder::Context context_;
  LoadGame loadGame_;
  BuildGame buildGame_;
  std::unique_ptr<BackgroundLoad<GameData>> gameData_;
  LaunchSceneBuilder::Phase phase_ = LaunchSceneBuilder::Phase::Logo;
  bool over_ = false;
};

}  // namespace rovane
