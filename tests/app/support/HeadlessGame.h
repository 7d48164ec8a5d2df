#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/GameSceneBuilder.h"
#include "app/scenes/ShellOptions.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/input/InputRouter.h"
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
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIHierarchy.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/MessageTipUI.h"
#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/core/RovDataManager.h"
#include "game/db/GameTables.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"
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

  // The window the next start builds its scene for, in pixels.
  void SetScreen(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  // The tables the next start reads, to change before it (a table made to show a fault).
  GameTables& tables() { return tables_; }
  // The settings the next start reads in place of the shipped ones.
  void SetSettings(Settings settings) { settings_ = std::move(settings); }

  // Builds the scene and runs the first frame, which starts the game.
  void Start() {
    random_ = std::make_unique<Random>(seed_);
    runtime_ = std::make_unique<Runtime>(
        RuntimeServices{store_.get(), &clock_, random_.get(), &resources_, &audio_, &monotonic_});
    input_ = std::make_unique<InputRouter>(*runtime_);
    // The game's network check does not depend on the machine the tests run on.
    ShellOptions shell;
    shell.networkReachable = [] { return true; };
    shell.settings = settings_ ? &*settings_ : nullptr;
    if (const std::optional<std::string> error =
            GameSceneBuilder::Build(*runtime_, tables_, screenWidth_, screenHeight_, shell)) {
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
  // and lets the moves settle. A drag that would start on a panel over the board fails the test
  // and names the panel.
  void Drag(int from, int to) { DragTo(from, board().slotList[static_cast<size_t>(to)]->gameObject().position()); }
  void DragTo(int from, const Vector3& world) {
    const Camera& camera = *Camera::Main();
    const Vector3 start =
        camera.WorldToScreenPoint(board().slotList[static_cast<size_t>(from)]->gameObject().position());
    const Vector3 end = camera.WorldToScreenPoint(world);
    if (const GameObject* cover = runtime_->ui().WidgetAt(start.x, start.y)) {
      ADD_FAILURE() << "slot " << from << " cannot be dragged: covered by " << UIHierarchy::PathOf(*cover);
      return;
    }
    input_->Down(start.x, start.y);
    Frame();
    input_->Move(end.x, end.y);
    Frame();
    input_->Up(end.x, end.y);
    RunFor(1.0);
  }
  // A pointer press and release on one point of the screen, in window pixels, as a finger taps.
  void TapAt(const Vector3& screen) {
    input_->Down(screen.x, screen.y);
    input_->Up(screen.x, screen.y);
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

  // Where on a button the finger lands, in fractions of its rectangle from the top-left: the centre,
  // or near the top edge of a backdrop whose middle its panel covers.
  struct Spot {
    float x;
    float y;
  };
  static constexpr Spot kCentre{0.5f, 0.5f};
  static constexpr Spot kNearTop{0.5f, 0.05f};

  // Why a player could not press the button now at `spot`: hidden, switched off, or something else
  // on top there (named by its path, which holds its panel's name); nothing when they could.
  std::optional<std::string> WhyNotPressable(const Button& button, Spot spot = kCentre) {
    const GameObject& object = button.gameObject();
    const std::string name = UIHierarchy::PathOf(object);
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
      if (!o->activeSelf()) return name + " is hidden: " + UIHierarchy::PathOf(*o) + " is not shown";
    }
    if (!button.interactable) return name + " is switched off (not interactable)";
    if (object.GetComponent<RectTransform>() == nullptr) return name + " has no place on screen";
    const Vector3 at = ScreenPoint(button, spot);
    const GameObject* top = runtime_->ui().WidgetAt(at.x, at.y);
    if (top == &object) return std::nullopt;
    if (top == nullptr) return name + " is not hit: a press there falls through to the board";
    return name + " is covered by " + UIHierarchy::PathOf(*top);
  }
  // Taps a button with the pointer, through the hit test a finger goes through; a button a player
  // could not press fails the test and says what is in the way.
  void Tap(Button* button, Spot spot = kCentre) {
    ASSERT_NE(button, nullptr);
    if (const std::optional<std::string> why = WhyNotPressable(*button, spot)) {
      ADD_FAILURE() << "cannot press " << *why;
      return;
    }
    TapAt(ScreenPoint(*button, spot));
  }
  // Taps a button, then lets its panel's animations run.
  void Press(Button* button, Spot spot = kCentre) {
    Tap(button, spot);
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
  // The pointer as the window feeds it: the UI first, the board only where no UI takes the press.
  InputRouter& input() { return *input_; }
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
  int screenWidth_ = GameSceneBuilder::kScreenWidth;
  int screenHeight_ = GameSceneBuilder::kScreenHeight;
  GameTables tables_;
  std::optional<Settings> settings_ = ShippedSettings();
  std::unique_ptr<SettingsStore> store_;
  ManualWallClock clock_;
  ManualMonotonicClock monotonic_;
  Resources resources_;
  NullAudioDevice audio_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<InputRouter> input_;

  static Vector3 ScreenPoint(const Button& button, Spot spot) {
    const Rect2D area = button.gameObject().GetComponent<RectTransform>()->ScreenRect();
    return {area.xMin + (area.xMax - area.xMin) * spot.x, area.yMin + (area.yMax - area.yMin) * spot.y, 0.0f};
  }
};

}  // namespace rovane
