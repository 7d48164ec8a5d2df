#include "app/LaunchFlow.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "shell/launch/HYKBManager.h"

namespace rovane {

namespace {

LaunchSceneBuilder::Phase After(LaunchSceneBuilder::Phase phase) {
  return static_cast<LaunchSceneBuilder::Phase>(static_cast<int>(phase) + 1);
}

}  // namespace

LaunchFlow::LaunchFlow(Runtime& runtime, LaunchSceneBuilder::Context context, LoadGame loadGame, BuildGame buildGame)
    : runtime_(runtime),
      context_(std::move(context)),
      loadGame_(std::move(loadGame)),
      buildGame_(std::move(buildGame)) {
  context_.prepareGame = [this] { PrepareGame(); };
}

std::optional<std::string> LaunchFlow::Start() { return Build(); }

bool LaunchFlow::Step(std::string& error) {
  // The intro is the loading screen: it shows while the tables load and not a frame longer, and its
  // last frame stays on screen if it ends before they are in.
  if (phase_ == LaunchSceneBuilder::Phase::Intro && gameReady()) over_ = true;
  if (!over_) return true;
  const LaunchSceneBuilder::Phase next = After(phase_);
  if (next == LaunchSceneBuilder::Phase::Game) {
    PrepareGame();
    if (!gameData_->Ready()) return true;
  }
  over_ = false;
  phase_ = next;
  const std::optional<std::string> broken = Build();
  if (!broken) return true;
  error = *broken;
  return false;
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
  GameData data = gameData_->Take();
  if (!data.tables) return "broken table: " + data.error;
  return buildGame_(std::move(*data.tables));
}

}  // namespace rovane
