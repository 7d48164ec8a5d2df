#include "app/LaunchFlow.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "shell/launch/HYKBManager.h"

namespace rovane {

LaunchFlow::LaunchFlow(Runtime& runtime, LaunchSceneBuilder::Context context,
                       std::vector<LaunchSceneBuilder::Phase> steps, LoadGame loadGame, BuildGame buildGame)
    : runtime_(runtime),
      context_(std::move(context)),
      steps_(std::move(steps)),
      loadGame_(std::move(loadGame)),
      buildGame_(std::move(buildGame)) {
  context_.prepareGame = [this] { PrepareGame(); };
}

std::optional<std::string> LaunchFlow::Start() {
  PrepareGame();
  if (!steps_.empty()) phase_ = steps_.front();
  return Build();
}

bool LaunchFlow::Step(std::string& error) {
  if (phase_ == LaunchSceneBuilder::Phase::Game) return true;
  // The intro is the loading screen: it shows while the tables load and not a frame longer, and its
  // last frame stays on screen if it ends before they are in.
  if (phase_ == LaunchSceneBuilder::Phase::Intro && gameReady()) over_ = true;
  if (!over_) return true;
  const LaunchSceneBuilder::Phase next = Next();
  if (next == LaunchSceneBuilder::Phase::Game && !gameReady()) return true;
  over_ = false;
  phase_ = next;
  ++step_;
  if (const std::optional<std::string> broken = Build()) {
    error = *broken;
    return false;
  }
  // A scene that is over as it is built (the intro with the tables in) gives way before its first frame.
  return Step(error);
}

LaunchSceneBuilder::Phase LaunchFlow::Next() const {
  return step_ + 1 < steps_.size() ? steps_[step_ + 1] : LaunchSceneBuilder::Phase::Game;
}

void LaunchFlow::PrepareGame() {
  if (!gameData_) gameData_ = std::make_unique<BackgroundLoad<GameData>>(loadGame_);
}

std::optional<std::string> LaunchFlow::Build() {
  if (phase_ == LaunchSceneBuilder::Phase::Game) return BuildGameScene();
  return LaunchSceneBuilder::Build(runtime_, phase_, context_, [this] { over_ = true; });
}

std::optional<std::string> LaunchFlow::BuildGameScene() {
  if (auto* launcher = runtime_.FindObjectOfType<HYKBManager>()) launcher->LeaveLaunchScene();
  // Step enters this phase only after Ready(), so gameData_ is set and its result is in.
  GameData data = gameData_->Take();
  if (!data.tables) return "broken table: " + data.error;
  return buildGame_(std::move(*data.tables));
}

}  // namespace rovane
