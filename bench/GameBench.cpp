// The game's own costs: one save of the volatile profile, and a headless start up to the first tick.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "app/scenes/GameSceneBuilder.h"
#include "app/scenes/ShellOptions.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "game/core/RovGameManager.h"
#include "game/db/GameTables.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

fs::path ScratchDir(const char* name) {
  // The process id keeps bench runs that overlap in time out of each other's folders, and the name
  // does the same for benchmarks within one run: "save" in process 4242 gives
  // rovane-bench-save-4242.
  fs::path dir = fs::temp_directory_path() / ("rovane-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left. The folder is not made again
  // here; the caller gets only its path.
  fs::remove_all(dir);
  return dir;
}

// The services of a headless run: the shipped assets, silence on the game's own clock.
struct Services {
  SystemWallClock clock;
  Random random{1};
  Resources resources{ROVANE_DATA_DIR};
  const Runtime* runtime = nullptr;
  // The pointer is read at each call, not when the device is built, because the runtime is itself
  // built from these services and comes later. Until then the time reads 0.
  NullAudioDevice audio{[this] { return runtime != nullptr ? runtime->time().time() : 0.0; }};

  // Hands out addresses, so this object and the store must both outlive the runtime built from
  // them.
  RuntimeServices For(SettingsStore& store) { return {&store, &clock, &random, &resources, &audio}; }
};

ShellOptions ShippedShell() {
  // Loaded on the first call and kept for the whole process, so the pointer in each returned shell
  // stays valid and later calls skip the file. A load that throws is tried again on the next call.
  static const Settings settings = [] {
    std::string error;
    auto loaded = Settings::Load(fs::path(ROVANE_DATA_DIR) / "config" / "settings.toml", error);
    if (!loaded) throw std::runtime_error(error);
    return std::move(*loaded);
  }();
  ShellOptions shell;
  shell.settings = &settings;
  return shell;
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
  Services services;
  Runtime runtime(services.For(*store));
  // Set before the scene is built, so the audio clock follows the game's time from the start.
  services.runtime = &runtime;
  if (const auto broken = GameSceneBuilder::Build(runtime, LoadTables(), GameSceneBuilder::kScreenWidth,
                                                  GameSceneBuilder::kScreenHeight, ShippedShell())) {
    state.SkipWithError(broken->c_str());
    return;
  }
  // One frame of zero length runs outside the timed loop, which keeps the work of that first frame
  // out of the save's figure.
  runtime.Frame(0.0f);
  for (auto _ : state) RovGameManager::Instance().SaveGame();
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// From nothing to the first game tick: tables read and checked, store opened, scene and screens
// built, started.
void BM_HeadlessStartToFirstTick(benchmark::State& state) {
  const fs::path dir = ScratchDir("start");
  Services services;
  // The locals of an iteration are destroyed inside it, so the figure includes teardown. They go
  // in reverse order: the runtime ends while the store it points to still exists.
  for (auto _ : state) {
    std::string error;
    auto tables = GameTables::Load(fs::path(ROVANE_DATA_DIR) / "tables", error);
    auto store = SettingsStore::OpenFile(dir, error);
    if (!tables || !store) {
      state.SkipWithError(error.c_str());
      // The library leaves it to the benchmark to quit the loop after an error; break, not return,
      // so the folder is still removed below.
      break;
    }
    Runtime runtime(services.For(*store));
    services.runtime = &runtime;
    if (const auto broken = GameSceneBuilder::Build(runtime, std::move(*tables), GameSceneBuilder::kScreenWidth,
                                                    GameSceneBuilder::kScreenHeight, ShippedShell())) {
      state.SkipWithError(broken->c_str());
      break;
    }
    runtime.Frame(0.0f);
    benchmark::DoNotOptimize(RovGameManager::Instance().TimeTick());
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessStartToFirstTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rovane
