#include "game/core/StoredValueRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/text/ParseNumber.h"
#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/Util.h"
#include "game/base/BigNumber.h"
#include "game/core/DisplaySettings.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/ProfileFormat.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/db/GameTables.h"
#include "shell/privacy/PrivacyConsent.h"
#include "shell/startup/Main.h"

namespace rovane {
namespace {

using Rule = StoredValueRules::Rule;
using Kind = Rule::Kind;
using ValueType = SettingsStore::ValueType;

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
// Texts far above anything the game writes; a longer one is damage or a hand edit.
constexpr std::size_t kDayTextLength = 16;
constexpr std::size_t kNameLength = 64;
// 24 entries of "index-id|".
constexpr std::size_t kBoardLength = 512;
constexpr std::size_t kShownCharacters = 40;

Rule Int(std::int64_t lowest, std::int64_t highest) { return {Kind::Int, lowest, highest, 0, true}; }
Rule Enum(std::int64_t lowest, std::int64_t highest) { return {Kind::Int, lowest, highest, 0, false}; }
Rule Count() { return Int(0, kIntMax); }
Rule AnyInt() { return Int(kIntMin, kIntMax); }
Rule Amount() { return {Kind::Amount, 0, 0, 0, false}; }
Rule Text(std::size_t length) { return {Kind::Text, 0, 0, length, false}; }
Rule Volume() { return {Kind::Float, 0, 1, 0, false}; }

std::optional<ValueType> TypeOf(Kind kind) {
  switch (kind) {
    case Kind::Int:
    case Kind::RuneId:
      return ValueType::Int;
    case Kind::Float:
      return ValueType::Float;
    case Kind::Amount:
    case Kind::Text:
      return ValueType::String;
  }
  return std::nullopt;
}

std::string Range(const Rule& rule) {
  return "[" + std::to_string(rule.lowest) + ", " + std::to_string(rule.highest) + "]";
}

// An int read from a value of another type: an integral float, or a text of an int.
std::optional<std::int64_t> AsInt(const SettingsStore::Entry& entry) {
  if (entry.type == ValueType::Float) {
    const std::optional<double> number = ParseNumber<double>(entry.value);
    if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
    if (*number < static_cast<double>(kIntMin) || *number > static_cast<double>(kIntMax)) return std::nullopt;
    return static_cast<std::int64_t>(*number);
  }
  return ParseNumber<std::int64_t>(entry.value);
}

}  // namespace

StoredValueRules::StoredValueRules(const GameTables& tables) {
  int highestId = 1;
  int lowestType = static_cast<int>(EquipmentType::Weapon);
  int highestType = lowestType;
  for (const LevelDBData& level : tables.levelDB.dataList) {
    highestId = std::max(highestId, level.maxequipmentid);
    highestType = std::max(highestType, static_cast<int>(level.equipmenttype));
    rules_[PlayerKeys::StatHighestPiece(level.equipmenttype)] = Int(0, level.maxequipmentid);
  }
  for (const std::string_view key : {PlayerKeys::kGoldCount, PlayerKeys::kDiamondCount, PlayerKeys::kStatGoldTotal,
                                     PlayerKeys::kStatGoldThisRebirth}) {
    rules_[std::string(key)] = Amount();
  }
  for (const std::string_view key :
       {PlayerKeys::kCurPrestigeCount, PlayerKeys::kPrestigeCanGet, PlayerKeys::kNewEquipCount,
        PlayerKeys::kTodayBoxCount, PlayerKeys::kBonusX2Time, PlayerKeys::kStatPlayTime, PlayerKeys::kStatMerges,
        PlayerKeys::kStatForged, PlayerKeys::kStatRebirths, PlayerKeys::kStatAdsWatched, PlayerKeys::kStatOfflinePaid,
        std::string_view(Main::kEnterGameNumberKey)}) {
    rules_[std::string(key)] = Count();
  }
  rules_[std::string(PlayerKeys::kMaxId)] = Int(1, highestId);
  rules_[std::string(PlayerKeys::kHandBookMaxEquipId)] = Int(1, highestId);
  rules_[std::string(PlayerKeys::kCurEquipmentType)] = Enum(lowestType, highestType);
  rules_[std::string(PlayerKeys::kHandBookMaxType)] = Enum(lowestType, highestType);
  rules_[std::string(PlayerKeys::kDailyRewardId)] =
      Int(0, static_cast<std::int64_t>(tables.dailyRewardDB.dataList.size()));
  rules_[std::string(PlayerKeys::kClickMerge)] = Int(0, 1);
  rules_[std::string(PlayerKeys::kCurBonusType)] = Enum(0, static_cast<int>(BonusType::AutoMerge));
  rules_[std::string(PlayerKeys::kCurBonusTime)] = Int(-1, PlayerData::kBonusDuration);
  rules_[std::string(PlayerKeys::kUiTopPos)] = AnyInt();
  rules_[std::string(PlayerKeys::kDailyRewardTime)] = Text(kDayTextLength);
  rules_[std::string(PlayerKeys::kIsToday)] = Text(kDayTextLength);
  rules_[std::string(PlayerKeys::kSlotEquInfo)] = Text(kBoardLength);
  for (int k = 1; k <= PlayerData::kBoxCountRewardCount; ++k) rules_[PlayerKeys::BoxRewardGet(k)] = Int(0, 1);
  for (const UpgradeStanardDBData& upgrade : tables.upgradeStanardDB.dataList) {
    rules_[PlayerKeys::UpgradeLevel(upgrade.id, upgrade.equipmenttype)] = Int(1, upgrade.maxlevel);
  }
  for (int slot = 0; slot < PlayerData::kSlotCount; ++slot) {
    rules_[PlayerKeys::SlotRunesSlotCount(slot)] = Int(1, PlayerSlotInfoData::kMaxRunesSlotCount);
    for (int socket = 0; socket < PlayerSlotInfoData::kMaxRunesSlotCount; ++socket) {
      rules_[PlayerKeys::SlotRune(slot, socket)] = {Kind::RuneId, 0, 0, 0, false};
    }
  }
  for (const RunesDBData& rune : tables.runesDB.dataList) {
    runeIds_.push_back(rune.id);
    rules_[PlayerKeys::RunesCount(rune.id)] = Count();
  }
  for (const AchType type : {AchType::EarnGold, AchType::MergeItems, AchType::ActivateBoots, AchType::BuyUpgrades,
                             AchType::OpenLuckyBoxes, AchType::RebornTimes}) {
    rules_[PlayerKeys::AchCurValue(type)] = Amount();
    rules_[PlayerKeys::AchCurLevel(type)] = Count();
    rules_[PlayerKeys::AchRewardLevel(type)] = Count();
  }
  for (const char* key :
       {SoundManager::kSoundKey, SoundManager::kMusicKey, Util::kLastEnterYearKey, Util::kLastEnterMonthKey,
        Util::kLastEnterDayKey, Util::kIsFirstEnterGameKey, PrivacyConsent::kShowPrivacyKey}) {
    rules_[key] = AnyInt();
  }
  for (const std::string_view key :
       {DisplaySettings::kNotationKey, DisplaySettings::kCalmAnimationsKey, PlayerKeys::kFirstMergeHintDone}) {
    rules_[std::string(key)] = AnyInt();
  }
  rules_[SoundManager::kMusicVolumeKey] = Volume();
  rules_[SoundManager::kAudioVolumeKey] = Volume();
  rules_[std::string(ProfileFormat::kKey)] = Int(0, ProfileFormat::kVersion);
  rules_[Localization::kSystemLanguageKey] = Text(kNameLength);
  rules_[Main::kUserTimeIdKey] = Text(kNameLength);
  rules_[std::string(RovRewardOfflineMan::kRewardOfflineBegin)] = Text(kNameLength);
}

const StoredValueRules::Rule* StoredValueRules::Find(std::string_view key) const {
  const auto found = rules_.find(key);
  return found == rules_.end() ? nullptr : &found->second;
}

std::optional<std::string> StoredValueRules::Problem(const SettingsStore::Entry& entry) const {
  const Rule* rule = Find(entry.key);
  if (rule == nullptr) return std::nullopt;
  const ValueType expected = *TypeOf(rule->kind);
  if (entry.type != expected) return "an " + std::string(SettingsStore::TypeName(expected)) + " was expected";
  switch (rule->kind) {
    case Kind::Int: {
      const std::int64_t value = ParseNumber<std::int64_t>(entry.value).value_or(kIntMin - 1);
      if (value < rule->lowest) return "below " + std::to_string(rule->lowest) + ", the range is " + Range(*rule);
      if (value > rule->highest) return "above " + std::to_string(rule->highest) + ", the range is " + Range(*rule);
      return std::nullopt;
    }
    case Kind::RuneId: {
      const int id = ParseNumber<int>(entry.value).value_or(-1);
      if (id == 0 || std::find(runeIds_.begin(), runeIds_.end(), id) != runeIds_.end()) return std::nullopt;
      return std::string("no rune of the tables has this id");
    }
    case Kind::Float: {
      const double value = ParseNumber<double>(entry.value).value_or(std::nan(""));
      if (value >= static_cast<double>(rule->lowest) && value <= static_cast<double>(rule->highest))
        return std::nullopt;
      return "outside " + Range(*rule);
    }
    case Kind::Amount: {
      BigNumber amount;
      if (!BigNumber::TryParse(entry.value, amount)) return std::string("not an amount");
      if (amount < BigNumber()) return std::string("negative");
      return std::nullopt;
    }
    case Kind::Text:
      if (entry.value.size() <= rule->maxLength) return std::nullopt;
      return "longer than " + std::to_string(rule->maxLength) + " characters";
  }
  return std::nullopt;
}

std::string StoredValueRules::Shown(const SettingsStore::Entry& entry) {
  std::string shown = std::string(SettingsStore::TypeName(entry.type)) + " ";
  if (entry.type != ValueType::String) return shown + entry.value;
  if (entry.value.size() <= kShownCharacters) return shown + "\"" + entry.value + "\"";
  return shown + "\"" + entry.value.substr(0, kShownCharacters) + "...\" (" + std::to_string(entry.value.size()) +
         " characters)";
}

std::vector<std::string> StoredValueRules::Problems(const std::vector<SettingsStore::Entry>& entries) const {
  std::vector<std::string> lines;
  for (const SettingsStore::Entry& entry : entries) {
    if (const std::optional<std::string> problem = Problem(entry)) {
      lines.push_back("stored " + entry.key + " holds " + Shown(entry) + ": " + *problem);
    }
  }
  return lines;
}

void StoredValueRules::Hold(SettingsStore& store) const {
  const std::vector<SettingsStore::Entry> entries = store.Dump();
  SettingsStore::Batch batch = store.BeginBatch();
  for (const SettingsStore::Entry& entry : entries) {
    const std::optional<std::string> problem = Problem(entry);
    if (!problem) continue;
    const Rule& rule = *Find(entry.key);
    const std::string line = "stored " + entry.key + " holds " + Shown(entry) + ": " + *problem;
    if (rule.kind == Kind::Amount && entry.type == ValueType::String) {
      BigNumber amount;
      if (!BigNumber::TryParse(entry.value, amount)) continue;  // its loader says so
      Log::Error(line + "; held to 0");
      store.SetString(entry.key, "0");
      continue;
    }
    const std::optional<std::int64_t> number = rule.kind == Kind::Int ? AsInt(entry) : std::nullopt;
    if (number && !rule.clamps && (*number < rule.lowest || *number > rule.highest)) {
      Log::Error(line + "; it loads its default");
      store.DeleteKey(entry.key);
      continue;
    }
    if (number) {
      const std::int64_t held = std::clamp(*number, rule.lowest, rule.highest);
      Log::Error(line + "; held to " + std::to_string(held));
      store.SetInt(entry.key, static_cast<int>(held));
      continue;
    }
    Log::Error(line + "; it loads its default");
    store.DeleteKey(entry.key);
  }
}

}  // namespace rovane
