#include "game/core/ProfileTransfer.h"

#include <algorithm>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/store/ProfileCode.h"
#include "engine/store/StoreBackups.h"
#include "engine/text/ParseNumber.h"
#include "framework/util/Util.h"
#include "game/core/PlayerData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovGameManager.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/core/StoredValueRules.h"
#include "shell/privacy/PrivacyConsent.h"
#include "shell/startup/Main.h"

namespace rovane {
namespace {

using ValueType = SettingsStore::ValueType;

// A refusal names the first few problems; the rest are more of the same.
constexpr std::size_t kProblemsShown = 3;

// Entries of a decoded code: their values were checked against their types.
void Write(SettingsStore& store, const SettingsStore::Entry& entry) {
  switch (entry.type) {
    case ValueType::Int:
      store.SetInt(entry.key, ParseNumber<int>(entry.value).value_or(0));
      break;
    case ValueType::Float:
      store.SetFloat(entry.key, ParseNumber<float>(entry.value).value_or(0.0f));
      break;
    case ValueType::String:
      store.SetString(entry.key, entry.value);
      break;
  }
}

std::optional<std::string> RepeatedKey(const std::vector<SettingsStore::Entry>& entries) {
  // The set holds views into the entries' own keys, which is sound because the entries outlive it
  // and do not change during the loop.
  std::set<std::string_view> seen;
  for (const SettingsStore::Entry& entry : entries) {
    if (!seen.insert(entry.key).second) return entry.key;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string_view>& ProfileTransfer::PerInstallKeys() {
  static const std::vector<std::string_view> keys = {Main::kUserTimeIdKey,
                                                     Main::kEnterGameNumberKey,
                                                     PrivacyConsent::kShowPrivacyKey,
                                                     Util::kLastEnterYearKey,
                                                     Util::kLastEnterMonthKey,
                                                     Util::kLastEnterDayKey,
                                                     Util::kIsFirstEnterGameKey,
                                                     RovRewardOfflineMan::kRewardOfflineBegin};
  return keys;
}

bool ProfileTransfer::IsPerInstall(std::string_view key) {
  const std::vector<std::string_view>& keys = PerInstallKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<std::string> ProfileTransfer::Export(const SettingsStore& store, std::string& error) {
  std::string failure;
  std::vector<Entry> entries = store.Dump(&failure);
  // A partial dump would make a code that silently lacks part of the profile, so any read failure
  // ends the export.
  if (!failure.empty()) {
    error = "the store cannot be read whole (" + failure + ")";
    return std::nullopt;
  }
  std::erase_if(entries, [](const Entry& entry) { return IsPerInstall(entry.key); });
  return ProfileCode::Encode(entries);
}

std::optional<std::vector<ProfileTransfer::Entry>> ProfileTransfer::Read(std::string_view code,
                                                                         const GameTables& tables, WallClock& clock,
                                                                         std::string& error) {
  std::optional<std::vector<Entry>> entries = ProfileCode::Decode(code, error);
  if (!entries) return std::nullopt;
  if (const std::optional<std::string> key = RepeatedKey(*entries)) {
    error = "the code is damaged: it names " + *key + " twice";
    return std::nullopt;
  }
  // A key the game does not know is no part of a profile: it stays out of the store.
  const StoredValueRules rules(tables);
  const auto unknown =
      std::erase_if(*entries, [&rules](const Entry& entry) { return rules.Find(entry.key) == nullptr; });
  if (unknown > 0) Log::Info("profile code: " + std::to_string(unknown) + " unknown keys left out");
  if (const std::optional<std::string> problems = LoadProblems(*entries, tables, clock)) {
    error = "the profile in the code does not load cleanly: " + *problems;
    return std::nullopt;
  }
  return entries;
}

std::optional<std::string> ProfileTransfer::LoadProblems(const std::vector<Entry>& entries, const GameTables& tables,
                                                         WallClock& clock) {
  const std::unique_ptr<SettingsStore> copy = SettingsStore::OpenInMemory();
  for (const Entry& entry : entries) Write(*copy, entry);
  // Capturing starts before the scratch runtime exists and outlasts it, so the errors are read
  // only after the whole trial is over.
  const LogCapture capture;
  {
    // The loader of a real start, on a runtime of its own that ends before the game's goes on.
    Runtime scratch(RuntimeServices{copy.get(), &clock});
    Scene& scene = scratch.LoadScene("ProfileCheck");
    auto& data = scene.CreateObject("RovDataManager").AddComponent<RovDataManager>();
    data.SetTables(tables);
    scene.CreateObject("RovAchievementManager").AddComponent<RovAchievementManager>();
    // All three managers must exist before InitData, because the profile context it builds asks
    // for the instances of the achievement and game managers.
    scene.CreateObject("RovGameManager").AddComponent<RovGameManager>();
    data.InitData();
    // The board, built later at a start, empties a slot whose piece the level does not have.
    for (const auto& [slot, id] : data.playerData->slotListInfoDic) {
      // Ids of 0 or less are skipped as empty slots. Logging the line as an error is what makes
      // the code fail, since the verdict rests on the captured errors alone.
      if (id > 0 && !data.playerData->IsKnownPiece(id)) Log::Error(PlayerData::UnknownPieceLine(slot, id));
    }
  }
  if (capture.errors().empty()) return std::nullopt;
  std::string problems;
  // With five errors the text holds the first three, joined by semicolons, and ends in "(and 2
  // more)".
  for (std::size_t i = 0; i < std::min(kProblemsShown, capture.errors().size()); ++i)
    problems += (problems.empty() ? "" : "; ") + capture.errors()[i];
  if (capture.errors().size() > kProblemsShown)
    problems += " (and " + std::to_string(capture.errors().size() - kProblemsShown) + " more)";
  return problems;
}

bool ProfileTransfer::Import(SettingsStore& store, const std::filesystem::path& dataDir,
                             const std::vector<Entry>& entries, const LocalDateTime& now, std::string& error) {
  // The backup comes before anything else, so a failure here leaves the store untouched.
  if (!StoreBackups(dataDir).Take(store, now, error)) {
    error = "no backup could be taken, so nothing was imported: " + error;
    return false;
  }
  std::string failure;
  // The install's own entries have to be copied out now, because DeleteAll below removes them with
  // the rest.
  std::vector<Entry> kept = store.Dump(&failure);
  if (!failure.empty()) {
    error = "the store cannot be read whole, so nothing was imported (" + failure + ")";
    return false;
  }
  // This is the reverse of the filter in Export: only the install's own keys stay in the list.
  std::erase_if(kept, [](const Entry& entry) { return !IsPerInstall(entry.key); });
  {
    // The inner block sets the life of the batch: it ends at the closing brace, and only after
    // that does LastBatchFailure tell how this import went.
    SettingsStore::Batch batch = store.BeginBatch();
    store.DeleteAll();
    for (const Entry& entry : entries) {
      // A code may still carry keys of another install; skipping them keeps them out even where
      // this install has no value of its own to write back.
      if (!IsPerInstall(entry.key)) Write(store, entry);
    }
    for (const Entry& entry : kept) Write(store, entry);
  }
  if (const std::optional<std::string>& failed = store.LastBatchFailure()) {
    error = "the import did not land, the store is as it was (" + *failed + ")";
    return false;
  }
  return true;
}

}  // namespace rovane
