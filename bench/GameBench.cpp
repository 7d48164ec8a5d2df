// The game's own costs: one save of the volatile profile, and a headless start up to the first tick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/scenes/GameSceneBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "game/core/RovGameManager.h"
#include "game/db/GameTables.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

fs::path ScratchDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / ("rovane-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

GameTables LoadTables() {
  std::string error;
  auto tables = GameTables::Load(fs::path(ROVANE_DATA_DIR) / "tables", error);
  if (!tables) throw std::runtime_error(error);
  return std::move(*tables);
}

void BM_SaveGame(benchmark::State& state) {
  const fs::path dir = ScratchDir("save");
  std::string error;
  auto store = SettingsStore::OpenFile(dir, error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  SystemWallClock clock;
  Random random(1);
  Runtime runtime(RuntimeServices{store.get(), &clock, &random, nullptr});
  GameSceneBuilder::Build(runtime, LoadTables());
  runtime.Frame(0.0f);
  for (auto _ : state) RovGameManager::Instance().SaveGame();
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// From nothing to the first game tick: tables read and checked, store opened, scene built, started.
void BM_HeadlessStartToFirstTick(benchmark::State& state) {
  const fs::path dir = ScratchDir("start");
  SystemWallClock clock;
  Random random(1);
  for (auto _ : state) {
    std::string error;
    auto tables = GameTables::Load(fs::path(ROVANE_DATA_DIR) / "tables", error);
    auto store = SettingsStore::OpenFile(dir, error);
    if (!tables || !store) {
      state.SkipWithError(error.c_str());
      break;
    }
    Runtime runtime(RuntimeServices{store.get(), &clock, &random, nullptr});
    GameSceneBuilder::Build(runtime, std::move(*tables));
    runtime.Frame(0.0f);
    benchmark::DoNotOptimize(RovGameManager::Instance().TimeTick());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessStartToFirstTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovane
