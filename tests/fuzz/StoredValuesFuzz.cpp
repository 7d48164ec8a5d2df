// The profile loaded from any stored values: an in-memory store filled from the input, one
// "key<TAB>type<TAB>value" a line as `rovane store dump` prints it (type int, float or string), then
// the real game scene started headless and played past its first forge and payouts. Whatever the
// store holds, every value the game keeps is within what the tables allow, and every stored value
// it leaves behind is within the rules of StoredValueRules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/scenes/GameSceneBuilder.h"
#include "app/scenes/ShellOptions.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/config/Settings.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"
#include "engine/time/VirtualTimeDriver.h"
#include "fuzz/FuzzCheck.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/core/StoredValueRules.h"
#include "game/db/GameTables.h"
#include "game/db/LevelDBData.h"
#include "game/db/UpgradeStanardDBData.h"

namespace rovane {
namespace {

// Past the first forge (the seventh tick at most) and a few payouts of every piece.
constexpr double kPlaySeconds = 10.0;
constexpr std::uint32_t kSeed = 20261223;
constexpr int kUiTopPosMax = 100;

const ShellOptions& ShippedShell() {
  static const Settings settings = [] {
    std::string error;
    std::optional<Settings> loaded =
        Settings::Load(std::filesystem::path(ROVANE_DATA_DIR) / "config" / "settings.toml", error);
    ROVANE_FUZZ_CHECK(loaded.has_value());
    return std::move(*loaded);
  }();
  static const ShellOptions shell = [] {
    ShellOptions options;
    options.settings = &settings;
    return options;
  }();
  return shell;
}

const GameTables& ShippedTables() {
  static const GameTables tables = [] {
    std::string error;
    std::optional<GameTables> loaded = GameTables::Load(std::filesystem::path(ROVANE_DATA_DIR) / "tables", error);
    ROVANE_FUZZ_CHECK(loaded.has_value());
    return std::move(*loaded);
  }();
  return tables;
}

void StoreLine(SettingsStore& store, std::string_view line) {
  const std::size_t first = line.find('\t');
  if (first == std::string_view::npos) return;
  const std::size_t second = line.find('\t', first + 1);
  if (second == std::string_view::npos) return;
  const std::string_view key = line.substr(0, first);
  const std::string_view type = line.substr(first + 1, second - first - 1);
  const std::string_view value = line.substr(second + 1);
  if (type == "string") {
    store.SetString(key, value);
  } else if (type == "int") {
    if (const std::optional<int> number = ParseNumber<int>(value)) store.SetInt(key, *number);
  } else if (type == "float") {
    if (const std::optional<float> number = ParseNumber<float>(value)) store.SetFloat(key, *number);
  }
}

void FillStore(SettingsStore& store, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    StoreLine(store, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

int HighestId(const GameTables& tables, EquipmentType type) {
  const LevelDBData* level = tables.GetLevelDBData(type);
  ROVANE_FUZZ_CHECK(level != nullptr);
  return level->maxequipmentid;
}

void CheckProfile(const PlayerData& p, const GameTables& tables) {
  ROVANE_FUZZ_CHECK(p.curEquipmentType != EquipmentType::None);
  ROVANE_FUZZ_CHECK(p.curLevelDBdata != nullptr);
  ROVANE_FUZZ_CHECK(p.curMaxEquipmentId >= 1 && p.curMaxEquipmentId <= HighestId(tables, p.curEquipmentType));
  ROVANE_FUZZ_CHECK(p.handBookMaxEquipmentType != EquipmentType::None);
  ROVANE_FUZZ_CHECK(p.handBookMaxEquipmentId >= 1 &&
                    p.handBookMaxEquipmentId <= HighestId(tables, p.handBookMaxEquipmentType));
  ROVANE_FUZZ_CHECK(p.curEquipmentDB != nullptr);
  for (const auto& upgrade : p.upgradeStanardDataList) {
    ROVANE_FUZZ_CHECK(upgrade->level >= 1 && upgrade->level <= upgrade->dbData->maxlevel);
  }
  ROVANE_FUZZ_CHECK(p.curBonusType != BonusType::BonusX2);
  ROVANE_FUZZ_CHECK(p.curBonusTime >= -1 && p.curBonusTime <= PlayerData::kBonusDuration);
  ROVANE_FUZZ_CHECK(p.bonusX2Time >= 0);
  ROVANE_FUZZ_CHECK(p.uiTopPosY >= 0 && p.uiTopPosY <= kUiTopPosMax);
}

}  // namespace
}  // namespace rovane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rovane;
  static Resources resources{ROVANE_DATA_DIR};
  const GameTables& tables = ShippedTables();
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
  FillStore(*store, std::string_view(reinterpret_cast<const char*>(data), size));

  ManualWallClock clock({2026, 12, 23, 9, 30, 0});
  Random random(kSeed);
  // The audio device outlives the runtime that plays on it.
  const Runtime* playing = nullptr;
  NullAudioDevice audio([&playing] { return playing != nullptr ? playing->time().time() : 0.0; });
  auto runtime = std::make_unique<Runtime>(RuntimeServices{store.get(), &clock, &random, &resources, &audio});
  playing = runtime.get();
  ROVANE_FUZZ_CHECK(!GameSceneBuilder::Build(*runtime, tables, GameSceneBuilder::kScreenWidth,
                                             GameSceneBuilder::kScreenHeight, ShippedShell())
                         .has_value());
  runtime->Frame(0.0f);
  VirtualTimeDriver(*runtime).RunFastFor(kPlaySeconds);
  CheckProfile(*RovDataManager::Instance().playerData, tables);
  runtime->Quit();
  // What the game holds after loading and playing, and wrote on quit, is within the rules.
  const std::vector<std::string> problems = StoredValueRules(tables).Problems(store->Dump());
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  ROVANE_FUZZ_CHECK(problems.empty());
  return 0;
}
