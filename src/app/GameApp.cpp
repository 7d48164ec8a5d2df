#include "app/GameApp.h"

#include <algorithm>

#include "app/DataDirectory.h"
#include "app/StoreDump.h"
#include "app/scenes/GameSceneBuilder.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/RealTimeDriver.h"
#include "engine/time/VirtualTimeDriver.h"
#include "game/core/SceneSeams.h"

namespace rovane {

namespace {

constexpr const char* kSettingsFile = "config/settings.toml";
constexpr const char* kTablesFolder = "tables";
// A fast run checks for a quit signal after every slice of this many game seconds.
constexpr double kFastSliceSeconds = 60.0;

void PlayFast(Runtime& runtime, const std::optional<double>& runFor) {
  VirtualTimeDriver driver(runtime);
  double left = runFor.value_or(kFastSliceSeconds);
  do {
    const double slice = std::min(left, kFastSliceSeconds);
    driver.RunFastFor(slice);
    if (runFor) left -= slice;
  } while (left > 0.0 && !QuitSignal::Requested() && !runtime.quitRequested());
}

void PlayRealTime(Runtime& runtime, const std::optional<double>& runFor) {
  RealTimeDriver driver(runtime, [] { return !QuitSignal::Requested(); });
  driver.Run(runFor);
}

// Headless games play silently on game time; a played game falls back to silence when no sound
// output opens.
std::unique_ptr<AudioDevice> OpenAudio(bool headless, const Runtime* const& runtime) {
  if (!headless) {
    std::string error;
    if (std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error)) return device;
    Log::Info("no sound output, playing silently: " + error);
  }
  return std::make_unique<NullAudioDevice>([&runtime] { return runtime != nullptr ? runtime->time().time() : 0.0; });
}

}  // namespace

int GameApp::Run(const LaunchOptions& options, const std::filesystem::path& assetRoot, std::ostream& out,
                 std::ostream& err) {
  switch (options.command) {
    case LaunchOptions::Command::Help:
      out << options.helpText;
      return kExitOk;
    case LaunchOptions::Command::StoreDump:
      return DumpStore(options, out, err);
    case LaunchOptions::Command::Play:
      return Play(options, assetRoot, err);
  }
  return kExitStartupFailure;
}

int GameApp::Play(const LaunchOptions& options, const std::filesystem::path& assetRoot, std::ostream& err) {
  std::string error;
  const std::optional<Settings> settings = Settings::Load(assetRoot / kSettingsFile, error);
  if (!settings) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }
  Log::SetEnabled(options.debug || settings->GetBool("app.debug", false));

  std::optional<GameTables> tables = GameTables::Load(assetRoot / kTablesFolder, error);
  if (!tables) {
    err << "rovane: broken table: " << error << '\n';
    return kExitStartupFailure;
  }

  const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options.dataDir);
  if (!dataDir) {
    err << "rovane: no data directory: pass --data-dir, or set XDG_DATA_HOME or HOME\n";
    return kExitStartupFailure;
  }
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(*dataDir, error);
  if (!store) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }

  if (!options.headless) err << "rovane: the window is not available yet; playing headless\n";

  SystemWallClock clock;
  Random random = Random::FromEntropy();
  Resources resources(assetRoot);
  SceneSeams seams;
  const Runtime* running = nullptr;
  std::unique_ptr<AudioDevice> audio = OpenAudio(options.headless, running);
  Runtime runtime(RuntimeServices{store.get(), &clock, &random, &resources, audio.get()});
  running = &runtime;
  GameSceneBuilder::Build(runtime, std::move(*tables), &seams);

  QuitSignal::Install();
  if (options.fast) {
    PlayFast(runtime, options.runFor);
  } else {
    PlayRealTime(runtime, options.runFor);
  }
  runtime.Quit();
  return kExitOk;
}

int GameApp::DumpStore(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options.dataDir);
  if (!dataDir) {
    err << "rovane: no data directory: pass --data-dir, or set XDG_DATA_HOME or HOME\n";
    return kExitStartupFailure;
  }
  if (!std::filesystem::exists(*dataDir / SettingsStore::kFileName)) {
    err << "rovane: no settings store in " << dataDir->string() << '\n';
    return kExitStartupFailure;
  }
  std::string error;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(*dataDir, error);
  if (!store) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }
  StoreDump::Print(*store, out);
  return kExitOk;
}

}  // namespace rovane
