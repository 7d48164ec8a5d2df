#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "app/AssetFolder.h"
#include "app/DataDirectory.h"
#include "app/ImportTakeover.h"
#include "app/LaunchFlow.h"
#include "app/LaunchPlan.h"
#include "app/ProfileRestart.h"
#include "app/SaveCommands.h"
#include "app/StartFailure.h"
#include "app/StoreCommands.h"
#include "app/StoreKeeper.h"
#include "app/StoreRecovery.h"
#include "app/scenes/GameSceneBuilder.h"
#include "app/scenes/LaunchSceneBuilder.h"
#include "app/scenes/LinkPanels.h"
#include "app/scenes/ShellSceneBuilder.h"
#include "app/sim/SimCommand.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/ExecutablePath.h"
#include "engine/platform/QuitSignal.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/RealTimeDriver.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UITreeWriter.h"
#include "framework/localization/LanguageFile.h"
#include "framework/localization/Localization.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/core/RovDataManager.h"
#include "game/ui/profile/PlayerOptions.h"
#include "sdl/EventPump.h"
#include "sdl/SdlAudioDevice.h"
#include "sdl/SdlBackend.h"
#include "sdl/SdlClipboard.h"
#include "sdl/Window.h"
#include "shell/startup/Main.h"

namespace rovane {

namespace {

constexpr const char* kSettingsFile = "config/settings.toml";
constexpr const char* kLogFile = "rovane.log";
// A fast run checks for a quit signal after every slice of this many game seconds.
constexpr double kFastSliceSeconds = 60.0;

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// The texts of the language the game will start in, for the launch scene that plays before the
// game's localization exists.
std::map<std::string, std::string> LaunchTexts(const SettingsStore& store, const Resources& resources) {
  const std::optional<SystemLanguage> language = Localization::StartLanguage(
      store.GetString(Localization::kSystemLanguageKey, ""), SystemLanguageOf(SystemLocale::FromEnvironment()));
  std::map<std::string, std::string> texts;
  if (!language) return texts;
  const std::string path = "lang/" + Localization::GetLanguageFileName(*language) + ".txt";
  const std::optional<std::string> content = resources.LoadText(path);
  if (!content) {
    Log::Error("the language file " + path + " is missing: the launch scene goes without its captions");
    return texts;
  }
  for (const LanguageFile::Entry& entry : LanguageFile::Parse(*content))
    texts.emplace(entry.key, Localization::NewLineTrim(entry.text));
  return texts;
}

// The data directory's log file, for as long as the game plays.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& file) { Log::SetFile(file); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() { Log::SetFile({}); }
};

// What shows the game: a window and its renderer, or nothing for headless runs.
struct Screen {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

std::optional<Screen> OpenScreen(const LaunchOptions& options, std::ostream& err) {
  Screen screen;
  if (options.headless) {
    screen.renderer = std::make_unique<NullRenderer>();
    return screen;
  }
  std::string error;
  screen.window = Window::Open(options.windowWidth, options.windowHeight, error);
  if (screen.window) screen.renderer = SdlBackend::CreateRenderer(*screen.window, error);
  if (!screen.renderer) {
    err << "rovane: " << error << '\n';
    return std::nullopt;
  }
  return screen;
}

// The wall-clock time, which a benchmark compares with the moment it started the process.
long long EpochMicros() {
  const auto epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(epoch).count();
}

// The per-frame work around the game's own: showing the frame and the optional UI tree.
class FrameOutput {
 public:
  FrameOutput(const Runtime& runtime, Renderer& renderer, const LaunchOptions& options)
      : runtime_(runtime), renderer_(renderer), shows_(!options.headless), started_(SteadyClock::now()) {
    if (options.uiTree) uiTree_.emplace(runtime, *options.uiTree);
  }

  void AfterFrame() {
    renderer_.RenderFrame(runtime_);
    if (shows_ && !firstFrameLogged_ && renderer_.frameCount() == 1) {
      firstFrameLogged_ = true;
      LogFirstFrame();
    }
    if (shows_ && Log::Enabled()) {
      CountFrames();
      if (!boardReadyLogged_ && BoardTakesADrag()) LogBoardReady();
    }
    UpdateTree();
  }
  void UpdateTree() {
    if (uiTree_) uiTree_->Update(SecondsSince(started_));
  }

 private:
  // The wall-clock time lets a benchmark measure from the moment it started the process.
  void LogFirstFrame() const {
    Log::Info("first frame shown at " + std::to_string(EpochMicros()) + " us since the epoch, " +
              std::to_string(SecondsSince(started_) * kMillisecondsPerSecond) + " ms after the scene was built");
  }

  // Whether a press on the board's first slot reaches the board: no panel or launch scene covers it.
  bool BoardTakesADrag() const {
    const RovGamePlay* board = runtime_.FindObjectOfType<RovGamePlay>();
    const Camera* camera = Camera::Main();
    if (board == nullptr || board->slotList.empty() || camera == nullptr) return false;
    const Vector3 slot = camera->WorldToScreenPoint(board->slotList.front()->gameObject().position());
    return runtime_.ui().WidgetAt(slot.x, slot.y) == nullptr;
  }
  void LogBoardReady() {
    boardReadyLogged_ = true;
    Log::Info("board takes a drag at " + std::to_string(EpochMicros()) + " us since the epoch");
  }

  // A benchmark tells the frames a second a steady screen takes from two of these lines.
  void CountFrames() {
    const double now = SecondsSince(started_);
    if (now < nextCount_) return;
    nextCount_ = now + kCountEverySeconds;
    Log::Info("frames shown: " + std::to_string(renderer_.frameCount()) + " at " +
              std::to_string(std::lround(now * kMillisecondsPerSecond)) + " ms after the scene was built");
  }

  static constexpr double kMillisecondsPerSecond = 1000.0;
  static constexpr double kCountEverySeconds = 1.0;

  const Runtime& runtime_;
  Renderer& renderer_;
  bool shows_;
  SteadyClock::time_point started_;
  // Frames that change nothing are not drawn: the count stays at 1 for a while.
  bool firstFrameLogged_ = false;
  bool boardReadyLogged_ = false;
  double nextCount_ = 0.0;
  std::optional<UITreeWriter> uiTree_;
};

// Fast runs take no backup after the first: an hour of play passes in moments.
void PlayFast(Runtime& runtime, const std::optional<double>& runFor, FrameOutput& output) {
  VirtualTimeDriver driver(runtime);
  double left = runFor.value_or(kFastSliceSeconds);
  do {
    const double slice = std::min(left, kFastSliceSeconds);
    driver.RunFastFor(slice);
    output.UpdateTree();
    if (runFor) left -= slice;
  } while (left > 0.0 && !QuitSignal::Requested() && !runtime.quitRequested());
}

// Whether the game's start sequence has loaded the profile (in a window, after the launch scenes).
bool GameLoaded(const Runtime& runtime) {
  const RovDataManager* data = runtime.FindObjectOfType<RovDataManager>();
  return data != nullptr && data->initFinish;
}

// Between frames of a window: the scene that comes next once the launch scene before it is over.
using BetweenFrames = std::function<bool()>;

void PlayRealTime(Runtime& runtime, const std::optional<double>& runFor, EventSource* events, FrameOutput& output,
                  StoreKeeper& keeper, const BetweenFrames& between) {
  RealTimeDriver driver(
      runtime,
      [events, &between] {
        return (!between || between()) && !QuitSignal::Requested() && (events == nullptr || events->Pump());
      },
      [&runtime, &output, &keeper] {
        output.AfterFrame();
        keeper.Frame([&runtime] { return GameLoaded(runtime); });
      });
  driver.Run(runFor);
}

// Headless games play silently on game time; a played game opens its sound output when it first
// sounds, off the way to the first frame, and falls back to silence when none opens.
std::unique_ptr<AudioDevice> OpenAudio(bool headless, const Runtime* const& runtime) {
  auto silence =
      std::make_unique<NullAudioDevice>([&runtime] { return runtime != nullptr ? runtime->time().time() : 0.0; });
  if (headless) return silence;
  return std::make_unique<DeferredAudioDevice>(
      [](std::string& error) -> std::unique_ptr<AudioDevice> { return SdlAudioDevice::Open(error); },
      std::move(silence));
}

// The command line names languages by their file; the store by their own name.
std::string StoredLanguageName(const std::string& fileName) {
  return fileName == "ChineseT" ? "ChineseTraditional" : fileName;
}

int SaveScreenshot(const LaunchOptions& options, Renderer& renderer, std::ostream& err) {
  if (!options.screenshot) return GameApp::kExitOk;
  std::string error;
  if (renderer.Screenshot(*options.screenshot, error)) return GameApp::kExitOk;
  err << "rovane: " << error << '\n';
  return GameApp::kExitStartupFailure;
}

// Plays the built scene until the run ends, then quits, which saves; a run whose last save failed
// ends with a start-up failure's code, so that no script takes it for a good run.
int PlayScene(Runtime& runtime, Screen& screen, const LaunchOptions& options, StoreKeeper& keeper, std::ostream& err,
              const BetweenFrames& between = {}) {
  std::unique_ptr<EventSource> events;
  if (screen.window) {
    events = std::make_unique<EventPump>(*screen.window, runtime);
    events->SetResizeHandler([&runtime](int, int) { GameSceneBuilder::FitCamera(runtime); });
    events->ApplyScreenSize();
  }
  FrameOutput output(runtime, *screen.renderer, options);
  QuitSignal::Install();
  // The start sequence runs in the first frame; the backup right after it keeps the store as it
  // was loaded, before any save.
  runtime.FrameAt(runtime.time().time());
  keeper.Frame([&runtime] { return GameLoaded(runtime); });
  if (options.fast) {
    PlayFast(runtime, options.runFor, output);
  } else {
    PlayRealTime(runtime, options.runFor, events.get(), output, keeper, between);
  }
  const int code = SaveScreenshot(options, *screen.renderer, err);
  runtime.Quit();
  if (const std::optional<std::string>& failure = runtime.store().LastBatchFailure()) {
    err << "rovane: the last save failed (" << *failure << ")\n";
    return GameApp::kExitStartupFailure;
  }
  return code;
}

// What every run of one start shares: the shipped data, the data directory and its store, the
// window.
struct RunContext {
  const LaunchOptions& options;
  std::ostream& err;
  const std::filesystem::path& assetRoot;
  const Settings& settings;
  // Read before the first run of a headless game; a window's first run reads them behind the intro.
  std::optional<GameTables>& tables;
  const std::filesystem::path& tablesDir;
  const std::filesystem::path& dataDir;
  Screen& screen;
  SystemWallClock& clock;
  SettingsStore& store;
  const StoreRecovery::Opened* opened;
  ProfileRestart& restart;
  bool launch = true;
  // Set when the window already told the player why the game does not start (its own quit box).
  bool toldInWindow = false;
};

// The desktop's clipboard while a window is open; the process's own otherwise.
class ClipboardOfWindow {
 public:
  explicit ClipboardOfWindow(bool window) : window_(window) {
    if (window_) SdlClipboard::Install();
  }
  ClipboardOfWindow(const ClipboardOfWindow&) = delete;
  ClipboardOfWindow& operator=(const ClipboardOfWindow&) = delete;
  ~ClipboardOfWindow() {
    if (window_) SdlClipboard::Remove();
  }

 private:
  bool window_;
};

// One run of the game scene, the launch scenes first when asked; it ends early, saved, when the
// player imports a profile (`restart`).
int PlayRun(RunContext& c) {
  const LaunchOptions& options = c.options;
  std::ostream& err = c.err;
  Screen* screen = &c.screen;
  SettingsStore* store = &c.store;
  const Settings* settings = &c.settings;
  const std::filesystem::path& dataDir = c.dataDir;
  Random random = Random::FromEntropy();
  Resources resources(c.assetRoot);
  const Runtime* running = nullptr;
  std::unique_ptr<AudioDevice> audio = OpenAudio(options.headless, running);
  Runtime runtime(RuntimeServices{store, &c.clock, &random, &resources, audio.get()});
  running = &runtime;
  const int width = screen->window ? screen->window->drawableWidth() : GameSceneBuilder::kScreenWidth;
  const int height = screen->window ? screen->window->drawableHeight() : GameSceneBuilder::kScreenHeight;
  Http http(runtime.mainThread());
  const ShellOptions shell{!options.headless, options.offline, options.debug, options.channel, {}, &http, settings};
  const LaunchFlow::BuildGame buildGame = [&](GameTables loaded) -> std::optional<std::string> {
    if (std::optional<std::string> broken = GameSceneBuilder::Build(runtime, std::move(loaded), width, height, shell))
      return broken;
    if (auto* playerOptions = runtime.FindObjectOfType<PlayerOptions>()) {
      playerOptions->exportFile = dataDir / PlayerOptions::kExportFileName;
      playerOptions->SetImporter(c.restart);
    }
    std::optional<std::string> broken = LinkPanels::Build(runtime, *settings, *screen->renderer, dataDir);
    if (!broken) Log::Info("board built at " + std::to_string(EpochMicros()) + " us since the epoch");
    return broken;
  };
  StoreKeeper keeper(*store, dataDir, c.clock, *c.opened);
  const BetweenFrames untilImport = [&c, &runtime] {
    if (!c.restart.Pending()) return true;
    ImportTakeover::RunEnds(runtime, c.restart, c.store, c.dataDir, c.clock);
    return false;
  };
  if (!c.launch) {
    std::string error;
    if (!c.tables) c.tables = GameTables::Load(c.tablesDir, error);
    if (!c.tables) {
      err << "rovane: broken table: " << error << '\n';
      return GameApp::kExitStartupFailure;
    }
    GameTables loaded = std::move(*c.tables);
    c.tables.reset();
    if (const std::optional<std::string> broken = buildGame(std::move(loaded))) {
      err << "rovane: " << *broken << '\n';
      return GameApp::kExitStartupFailure;
    }
    return PlayScene(runtime, *screen, options, keeper, err, options.headless ? BetweenFrames{} : untilImport);
  }
  const std::map<std::string, std::string> texts = LaunchTexts(*store, resources);
  const LaunchFlow::LoadGame loadGame = [tablesDir = c.tablesDir] {
    LaunchFlow::GameData data;
    data.tables = GameTables::Load(tablesDir, data.error);
    return data;
  };
  const bool returning = LaunchPlan::ReturningPlayer(*store, ShellSceneBuilder::Channel(*settings, shell));
  LaunchFlow launch(runtime, {width, height, texts, options.offline, settings, &http, {}}, LaunchPlan::Steps(returning),
                    loadGame, buildGame);
  if (const std::optional<std::string> broken = launch.Start()) {
    err << "rovane: " << *broken << '\n';
    return GameApp::kExitStartupFailure;
  }
  std::string failed;
  const int code = PlayScene(runtime, *screen, options, keeper, err,
                             [&launch, &failed, &untilImport] { return launch.Step(failed) && untilImport(); });
  if (const Main* main = runtime.FindObjectOfType<Main>(); main != nullptr && main->startRefused) {
    failed = "no network: the game cannot start";
    c.toldInWindow = true;
  }
  if (failed.empty()) return code;
  err << "rovane: " << failed << '\n';
  return GameApp::kExitStartupFailure;
}

}  // namespace

int GameApp::Run(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  switch (options.command) {
    case LaunchOptions::Command::Help:
    case LaunchOptions::Command::Version:
      out << options.helpText;
      return kExitOk;
    case LaunchOptions::Command::StoreDump:
    case LaunchOptions::Command::StoreCheck:
    case LaunchOptions::Command::StoreBackups:
    case LaunchOptions::Command::StoreRestore:
      return StoreCommands::Run(options, out, err);
    case LaunchOptions::Command::SaveExport:
    case LaunchOptions::Command::SaveImport:
      return SaveCommands::Run(options, out, err);
    case LaunchOptions::Command::Sim:
      return Simulate(options, out, err);
    case LaunchOptions::Command::Play:
      return Play(options, err);
  }
  return kExitStartupFailure;
}

int GameApp::Simulate(const LaunchOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<std::filesystem::path> assetRoot =
      AssetFolder::Resolve(options.assets, ExecutablePath::Find(), error);
  if (!assetRoot) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }
  return SimCommand::Run(options.sim, *assetRoot, out, err);
}

namespace {

// A played run from the shipped data to its end; a start that fails says why on `err`.
int PlayWithLog(const LaunchOptions& options, std::ostream& err, std::optional<LogFile>& logFile, bool& toldInWindow) {
  constexpr int kExitStartupFailure = GameApp::kExitStartupFailure;
  std::string error;
  const std::optional<std::filesystem::path> assetRoot =
      AssetFolder::Resolve(options.assets, ExecutablePath::Find(), error);
  if (!assetRoot) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }
  const std::optional<Settings> settings = Settings::Load(*assetRoot / kSettingsFile, error);
  if (!settings) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }
  Log::SetEnabled(options.debug || settings->GetBool("app.debug", false));

  // In a window the tables are read on a worker while the intro plays.
  const std::filesystem::path tablesDir = *assetRoot / GameApp::kTablesFolder;
  std::optional<GameTables> tables;
  if (options.headless) {
    tables = GameTables::Load(tablesDir, error);
    if (!tables) {
      err << "rovane: broken table: " << error << '\n';
      return kExitStartupFailure;
    }
  }

  const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options.dataDir);
  if (!dataDir) {
    err << "rovane: no data directory: pass --data-dir, or set XDG_DATA_HOME or HOME\n";
    return kExitStartupFailure;
  }
  // The log opens first, so that a start that fails (no window, a damaged store) is in it.
  std::error_code code;
  std::filesystem::create_directories(*dataDir, code);
  if (code || !std::filesystem::is_directory(*dataDir, code)) {
    err << "rovane: " << dataDir->string() << ": cannot use as data directory ("
        << (code ? code.message() : "not a directory") << ")\n";
    return kExitStartupFailure;
  }
  logFile.emplace(*dataDir / kLogFile);
  std::optional<Screen> screen = OpenScreen(options, err);
  if (!screen) return kExitStartupFailure;
  SystemWallClock clock;
  std::optional<StoreRecovery::Opened> opened = StoreRecovery::Open(*dataDir, clock.Now(), error);
  if (!opened) {
    err << "rovane: " << error << '\n';
    return kExitStartupFailure;
  }
  SettingsStore* store = opened->store.get();
  if (opened->restored) Log::Error(*opened->restored);

  // --lang plays in that language as if the player had chosen it in the game.
  if (options.lang) store->SetString(Localization::kSystemLanguageKey, StoredLanguageName(*options.lang));

  ProfileRestart restart;
  const ClipboardOfWindow clipboard(screen->window != nullptr);
  const StoreRecovery::Opened restarted;
  RunContext context{options,  err,     *assetRoot, *settings, tables,   tablesDir,
                     *dataDir, *screen, clock,      *store,    &*opened, restart};
  for (bool first = true;; first = false) {
    // A run after an import plays the imported profile at once, without the launch scenes.
    context.launch = first && !options.headless;
    const int code = PlayRun(context);
    toldInWindow = context.toldInWindow;
    context.opened = &restarted;
    if (!restart.Pending()) return code;
    std::string failure;
    if (restart.Apply(*store, *dataDir, clock.Now(), failure)) continue;
    // The store is as it was: the next run plays the profile it had.
    Log::Error("profile import: " + failure);
    err << "rovane: " << failure << '\n';
  }
}

}  // namespace

int GameApp::Play(const LaunchOptions& options, std::ostream& err) {
  StartFailure::Echo echo(err);
  std::optional<LogFile> logFile;
  bool toldInWindow = false;
  const int code = PlayWithLog(options, echo, logFile, toldInWindow);
  if (code == kExitStartupFailure) StartFailure::Report(echo.Said(), !options.headless && !toldInWindow);
  return code;
}

}  // namespace rovane
