#include "app/sim/SimGame.h"

#include "app/scenes/GameSceneBuilder.h"
#include "app/scenes/ShellOptions.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/store/SettingsStore.h"

namespace rovane {

namespace {

// Each start draws from its own seeded sequence, so a restart repeats as the first start does.
constexpr std::uint32_t kStartSeedStride = 7919;

}  // namespace

SimGame::SimGame(const GameTables& tables, const Settings& settings, Resources& resources,
                 std::filesystem::path dataDir, std::uint32_t seed, LocalDateTime startTime)
    : tables_(tables),
      settings_(settings),
      resources_(resources),
      dataDir_(std::move(dataDir)),
      seed_(seed),
      clock_(startTime),
      audio_([this] { return runtime_ ? runtime_->time().time() : 0.0; }) {}

SimGame::~SimGame() {
  if (runtime_) Quit();
}

std::optional<std::string> SimGame::Start() {
  std::string error;
  store_ = SettingsStore::OpenFile(dataDir_, error);
  if (!store_) return error;
  // The first start uses the seed itself, the second seed + 7919; unsigned arithmetic wraps on
  // overflow.
  random_ = std::make_unique<Random>(seed_ + kStartSeedStride * static_cast<std::uint32_t>(starts_));
  runtime_ = std::make_unique<Runtime>(
      RuntimeServices{store_.get(), &clock_, random_.get(), &resources_, &audio_, &monotonic_});
  ShellOptions shell;
  shell.networkReachable = [] { return true; };
  shell.settings = &settings_;
  if (std::optional<std::string> broken = GameSceneBuilder::Build(*runtime_, tables_, GameSceneBuilder::kScreenWidth,
                                                                  GameSceneBuilder::kScreenHeight, shell)) {
    return broken;
  }
  ++starts_;
  runtime_->FrameAt(0.0);
  return std::nullopt;
}

std::optional<std::string> SimGame::Quit() {
  runtime_->Quit();
  // Read after the runtime's quit has saved and before the store is gone. The runtime is released
  // first because it holds a raw pointer to the store.
  std::optional<std::string> failure = store_->LastBatchFailure();
  runtime_.reset();
  store_.reset();
  return failure;
}

void SimGame::Step() {
  clock_.Advance(static_cast<long long>(kStepSeconds));
  monotonic_.Advance(kStepSeconds);
  seconds_ += kStepSeconds;
  calendar_ += kStepSeconds;
  runtime_->Frame(kStepSeconds);
}

void SimGame::Away(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  clock_.Advance(whole);
  monotonic_.Advance(static_cast<double>(whole));
  calendar_ += static_cast<double>(whole);
}

}  // namespace rovane
