#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/MonotonicClock.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/VirtualTimeDriver.h"
#include "framework/localization/Localization.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovGameManager.h"
#include "game/db/GameTables.h"
#include "game/support/PurchasePrinting.h"
#include "game/support/RecordingSeams.h"

namespace rovane {

inline GameTables ShippedTables() {
  std::string error;
  std::optional<GameTables> tables = GameTables::Load(std::filesystem::path(ROVANE_DATA_DIR) / "tables", error);
  if (!tables) ADD_FAILURE() << error;
  return tables ? std::move(*tables) : GameTables{};
}

// The game's managers on virtual time, over an in-memory store, a set clock and a fixed seed.
// `Restart` starts a new run on the same store, as a player reopening the game would.
class GameHarness {
 public:
  static constexpr std::uint32_t kSeed = 20261223;

  explicit GameHarness(GameTables tables = ShippedTables())
      : GameHarness(SettingsStore::OpenInMemory(), std::move(tables)) {}
  // Over a store of the test's own, a file store for instance.
  GameHarness(std::unique_ptr<SettingsStore> store, GameTables tables)
      : tables_(std::move(tables)), store_(std::move(store)), clock_({2026, 12, 23, 9, 30, 0}) {
    Restart();
  }

  // Builds the scene; the game starts on the first frame.
  void Restart() {
    runtime_.reset();
    random_ = std::make_unique<Random>(kSeed);
    runtime_ =
        std::make_unique<Runtime>(RuntimeServices{store_.get(), &clock_, random_.get(), nullptr, nullptr, &monotonic_});
    Scene& scene = runtime_->LoadScene("Game");
    AddChineseTexts(scene);
    auto& data = scene.CreateObject("RovDataManager").AddComponent<RovDataManager>();
    data.SetTables(tables_);
    data.SetBoard(seams);
    data.SetScreens(seams);
    data.SetSound(seams);
    data.SetOffline(seams);
    scene.CreateObject("RovAchievementManager").AddComponent<RovAchievementManager>();
    scene.CreateObject("RovGameManager").AddComponent<RovGameManager>();
  }
  void Start() { runtime_->Frame(0.0f); }
  void RestartAndStart() {
    Restart();
    Start();
  }
  void RunFor(double seconds) { VirtualTimeDriver(*runtime_).RunFastFor(seconds); }

  Runtime& runtime() { return *runtime_; }
  SettingsStore& store() { return *store_; }
  ManualWallClock& clock() { return clock_; }
  ManualMonotonicClock& monotonic() { return monotonic_; }
  RovDataManager& data() { return RovDataManager::Instance(); }
  PlayerData& player() { return *RovDataManager::Instance().playerData; }
  RovGameManager& game() { return RovGameManager::Instance(); }
  RovAchievementManager& achievements() { return RovAchievementManager::Instance(); }

  RecordingSeams seams;

 private:
  // The shipped language table's Chinese texts, for the profile's tips; nothing is stored.
  static void AddChineseTexts(Scene& scene) {
    static const GameTables shipped = ShippedTables();
    GameObject& object = scene.CreateObject("Localization");
    object.SetActive(false);
    auto& texts = object.AddComponent<Localization>();
    texts.miniGameChannel = true;
    texts.languageV2 = true;
    for (const DBLanguageData& row : shipped.languageDB.dataList)
      texts.languageDB.push_back({row.key, row.chinese, row.english});
    object.SetActive(true);
    texts.SetLanguage(SystemLanguage::Chinese);
  }

  GameTables tables_;
  std::unique_ptr<SettingsStore> store_;
  ManualWallClock clock_;
  ManualMonotonicClock monotonic_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace rovane
