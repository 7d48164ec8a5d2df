#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/GameSceneBuilder.h"
#include "app/scenes/ShellOptions.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/platform/MonotonicClock.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/VirtualTimeDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/MessageTipUI.h"
#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/core/RovDataManager.h"
#include "game/db/GameTables.h"
#include "game/ui/RovMainUI.h"
#include "game/ui/RovUIManager.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {

// The settings file the game ships, as the app reads it at start.
inline std::optional<Settings> ShippedSettings() {
  std::string error;
  std::optional<Settings> settings =
      Settings::Load(std::filesystem::path(ROVANE_DATA_DIR) / "config" / "settings.toml", error);
  if (!settings) ADD_FAILURE() << error;
  return settings;
}

// The shipped settings with some of their text changed, each `from` replaced once by its `to`.
inline Settings ShippedSettingsWith(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string text =
      ReadWholeFile(std::filesystem::path(ROVANE_DATA_DIR) / "config" / "settings.toml").bytes.value_or("");
  for (const auto& [from, to] : changes) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  std::string error;
  std::optional<Settings> settings = Settings::Parse(text, "settings.toml", error);
  EXPECT_TRUE(settings) << error;
  return settings ? std::move(*settings) : *ShippedSettings();
}

// The real game scene, headless, on virtual time over an in-memory store, a set clock and a fixed
// seed. `Restart` quits (the game saves) and starts a new run on the same store.
class HeadlessGame {
 public:
  static constexpr std::uint32_t kSeed = 20261223;
  // Whether the player has already agreed to the privacy consent, as on any day after the first;
  // the consent's own tests start where it is still to be asked.
  enum class Consent { Given, NotAsked };

  explicit HeadlessGame(std::uint32_t seed = kSeed, Consent consent = Consent::Given)
      : seed_(seed),
        store_(SettingsStore::OpenInMemory()),
        clock_({2026, 12, 23, 9, 30, 0}),
        resources_(ROVANE_DATA_DIR),
        audio_([this] { return runtime_ ? runtime_->time().time() : 0.0; }) {
    std::string error;
    std::optional<GameTables> tables = GameTables::Load(std::filesystem::path(ROVANE_DATA_DIR) / "tables", error);
    if (!tables) ADD_FAILURE() << error;
    tables_ = tables ? std::move(*tables) : GameTables{};
    if (consent == Consent::Given) store_->SetInt(PrivacyConsent::kShowPrivacyKey, PrivacyConsent::kAgreed);
  }
  ~HeadlessGame() {
    if (runtime_) runtime_->Quit();
  }

  // The settings the next start reads in place of the shipped ones.
  void SetSettings(Settings settings) { settings_ = std::move(settings); }

  // Builds the scene and runs the first frame, which starts the game.
  void Start() {
    random_ = std::make_unique<Random>(seed_);
    runtime_ = std::make_unique<Runtime>(
        RuntimeServices{store_.get(), &clock_, random_.get(), &resources_, &audio_, &monotonic_});
    // The game's network check does not depend on the machine the tests run on.
    ShellOptions shell;
    shell.networkReachable = [] { return true; };
    shell.settings = settings_ ? &*settings_ : nullptr;
    if (const std::optional<std::string> error = GameSceneBuilder::Build(
            *runtime_, tables_, GameSceneBuilder::kScreenWidth, GameSceneBuilder::kScreenHeight, shell)) {
      ADD_FAILURE() << *error;
    }
    runtime_->Frame(0.0f);
  }
  void Restart() {
    runtime_->Quit();
    runtime_.reset();
    Start();
  }
  // The process is killed: nothing more reaches the store, then a new run starts on it.
  void KillAndStart() {
    runtime_.reset();
    Start();
  }

  // Plays `seconds` of game time, jumping from one due event to the next.
  void RunFor(double seconds) { VirtualTimeDriver(*runtime_).RunFastFor(seconds); }
  // One short frame, for input and triggers to be seen.
  void Frame() { runtime_->Frame(VirtualTimeDriver::kDefaultStep); }

  // Drags the piece of slot `from` to the centre of slot `to` with the pointer, as a player would,
  // and lets the moves settle.
  void Drag(int from, int to) { DragTo(from, board().slotList[static_cast<size_t>(to)]->gameObject().position()); }
  void DragTo(int from, const Vector3& world) {
    const Camera& camera = *Camera::Main();
    const Vector3 start =
        camera.WorldToScreenPoint(board().slotList[static_cast<size_t>(from)]->gameObject().position());
    const Vector3 end = camera.WorldToScreenPoint(world);
    runtime_->pointer().Down(start.x, start.y);
    Frame();
    runtime_->pointer().Move(end.x, end.y);
    Frame();
    runtime_->pointer().Up(end.x, end.y);
    RunFor(1.0);
  }

  SlotItem& Slot(int index) { return *board().slotList[static_cast<size_t>(index)]; }
  // Puts a piece of `id` into every listed (slot, id), as a saved board would.
  void Place(std::initializer_list<std::pair<int, int>> pieces) {
    for (const auto& [slot, id] : pieces) {
      EquipmentItem& piece = board().CreateEquipItem(id);
      piece.gameObject().SetPosition(Slot(slot).gameObject().position());
      Slot(slot).AddItem(&piece);
    }
    board().UpdateTotalOutputSpeed();
    Frame();
  }
  // Keeps the forge from adding pieces while a test arranges the board.
  void HoldForge() { mainUI().curTime = -1e9f; }

  // Presses a button a player could press, then lets its panel's animations run.
  void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->interactable);
    button->Click();
    RunFor(0.5);
  }
  // How many fly tips on screen now read `text`.
  int TipsShown(const std::string& text) {
    int shown = 0;
    for (const auto& object : runtime_->activeScene().objects()) {
      const MessageTipUI* tip = object->GetComponent<MessageTipUI>();
      if (tip != nullptr && tip->rootRect->gameObject().activeInHierarchy() && tip->content->text == text) ++shown;
    }
    return shown;
  }

  // The id in each slot, 0 for an empty one, in slot order.
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const SlotItem* slot : board().slotList) {
      ids.push_back(slot->equipmentItem != nullptr ? slot->equipmentItem->dbData->id : 0);
    }
    return ids;
  }

  Runtime& runtime() { return *runtime_; }
  SettingsStore& store() { return *store_; }
  ManualWallClock& clock() { return clock_; }
  ManualMonotonicClock& monotonic() { return monotonic_; }
  NullAudioDevice& audio() { return audio_; }
  RovGamePlay& board() { return RovGamePlay::Instance(); }
  RovMainUI& mainUI() { return *RovUIManager::Instance().mainUI; }
  SoundManager& sound() { return SoundManager::Instance(); }
  PlayerData& player() { return *RovDataManager::Instance().playerData; }

 private:
  std::uint32_t seed_;
  GameTables tables_;
  std::optional<Settings> settings_ = ShippedSettings();
  std::unique_ptr<SettingsStore> store_;
  ManualWallClock clock_;
  ManualMonotonicClock monotonic_;
  Resources resources_;
  NullAudioDevice audio_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace rovane
