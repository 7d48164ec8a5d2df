/*
 * Runs one seed from an emptied output folder to its written record. Play prepares the folders and
 * the log, PlayIn does the playing, and KeepData then copies the game's files out of the scratch
 * folder whether or not the play succeeded. Inside PlayIn the bot acts, the game steps and the
 * recorder observes, over and over until the asked time is reached. Errors travel back as text,
 * and nullopt means success.
 */
#include "app/sim/SimRun.h"

#include <stdlib.h>

#include <algorithm>

#include "app/sim/SimBot.h"
#include "app/sim/SimGame.h"
#include "app/sim/SimRecorder.h"
#include "engine/log/Log.h"
#include "game/board/EquipmentItem.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"

namespace rovane {

namespace {

constexpr double kSecondsPerHour = 3600.0;

// A full board whose pieces merge no further, in a level that is not complete, at the last level
// too (no rebirth waits), leaves the player nothing to do but wait for nothing.
bool DeadEnd(const PlayerData& player, const RovGamePlay& board) {
  std::vector<int> ids;
  for (const SlotItem* slot : board.slotList) {
    // One empty slot is enough to rule out a dead end, so the ids below always describe a
    // completely filled board.
    if (slot->equipmentItem == nullptr) return false;
    ids.push_back(slot->equipmentItem->dbData->id);
  }
  if (!SimChoices::FindMerges(ids, player.curLevelDBdata->maxequipmentid).empty()) return false;
  // With a maxequipmentid of 10, a highest piece of 10 completes the level and a highest piece of
  // 9 does not.
  const bool complete = player.curMaxEquipmentId >= player.curLevelDBdata->maxequipmentid;
  return !complete && player.canGetPrestigeCount < PlayerData::kPrestigeMinStones;
}

// Takes a snapshot from the game's singletons, not from the SimGame object. The rebirth count is
// passed in because PlayIn keeps it, through the bot's callback.
SimRecorder::State Observe(int rebirths) {
  const PlayerData& player = *RovDataManager::Instance().playerData;
  const RovGamePlay& board = RovGamePlay::Instance();
  SimRecorder::State state;
  state.gold = player.goldCount.ToDouble();
  state.output = board.totalOutputSpeed.ToDouble();
  state.diamonds = player.diamondCount.ToDouble();
  state.level = player.curLevelDBdata->id;
  state.highest = player.curMaxEquipmentId;
  state.rebirths = rebirths;
  state.stones = player.curPrestigeCount;
  // Each upgrade is compared with the whole purse on its own. With 100 gold and costs of 60 and 70
  // the count is 2, although the two cannot both be bought.
  state.affordableUpgrades = static_cast<int>(
      std::count_if(player.upgradeStanardDataList.begin(), player.upgradeStanardDataList.end(),
                    [&player](const auto& up) { return !up->isMaxLevel && up->upgradeCost <= player.goldCount; }));
  state.deadEnd = DeadEnd(player, board);
  return state;
}

}  // namespace

std::optional<std::string> SimRun::Play(const GameTables& tables, const Settings& settings, Resources& resources,
                                        SimStrategy strategy, double hours, int seed,
                                        const std::filesystem::path& folder, LocalDateTime start) {
  const std::filesystem::path kept = folder / "data";
  std::error_code failure;
  // Removing a folder that does not exist is no error, so a first run passes here as well. Files
  // of an earlier run must go, or they would mix with the ones copied in later.
  std::filesystem::remove_all(kept, failure);
  if (!failure) std::filesystem::create_directories(kept, failure);
  if (failure) return "cannot make " + kept.string() + " afresh: " + failure.message();
  std::string error;
  const std::optional<std::filesystem::path> dataDir = ScratchFolder(error);
  if (!dataDir) return error;
  // The log lies inside the data directory, so KeepData picks it up along with the game's own
  // files.
  Log::SetFile(*dataDir / "rovane.log");
  std::optional<std::string> failed =
      PlayIn(tables, settings, resources, strategy, hours, seed, *dataDir, start, folder);
  // The log must leave the scratch folder before that folder is copied and deleted.
  Log::SetFile({});
  // A failed seed keeps its log and store too: they tell why it failed.
  const std::optional<std::string> keeping = KeepData(*dataDir, kept);
  // An error from the play itself outranks one from the copying, which is reported only when the
  // play went well.
  if (!failed) failed = keeping;
  // The outcome is not looked at: a scratch folder that cannot be removed does not fail the seed.
  std::filesystem::remove_all(*dataDir, failure);
  return failed;
}

// Any failed start or save returns at once, before the recorder writes, so the csv files are
// written only for a seed that played to its end.
std::optional<std::string> SimRun::PlayIn(const GameTables& tables, const Settings& settings, Resources& resources,
                                          SimStrategy strategy, double hours, int seed,
                                          const std::filesystem::path& dataDir, LocalDateTime start,
                                          const std::filesystem::path& folder) {
  // The recorder and the counter are declared before the bot because its callbacks hold references
  // to them and must not outlive them.
  SimRecorder recorder;
  int rebirths = 0;
  SimBot bot(strategy, {[&recorder](double t) { recorder.Merged(t); }, [&recorder](double t) { recorder.Claimed(t); },
                        [&recorder, &rebirths](double t) {
                          ++rebirths;
                          recorder.Reborn(t);
                        }});
  SimGame game(tables, settings, resources, dataDir, static_cast<std::uint32_t>(seed), start);
  if (std::optional<std::string> broken = game.Start()) return broken;
  // Half an hour gives 1800 seconds. With zero hours the loop is skipped, yet the game still
  // starts, quits and has its record written.
  const double end = hours * kSecondsPerHour;
  int day = game.now().day;
  while (game.seconds() < end) {
    bot.Play(game.seconds());
    game.Step();
    // Observed after the step, so that the time and the state belong to the same moment and the
    // bot's latest rebirths are counted.
    recorder.Observe(game.seconds(), Observe(rebirths));
    // Only a change in the day of the month matters, so going from the 31st to the 1st counts like
    // any other midnight.
    if (game.now().day == day) continue;
    // Midnight: the player saves, quits and comes back, so the new day's rewards open.
    day = game.now().day;
    if (std::optional<std::string> failed = game.Quit()) return "the save at midnight failed: " + *failed;
    if (std::optional<std::string> broken = game.Start()) return broken;
    // The bot is told only once the new session has started.
    bot.Restarted();
  }
  if (std::optional<std::string> failed = game.Quit()) return "the last save failed: " + *failed;
  // The real game time is recorded, which can lie past `end` when the last step overshoots it.
  recorder.Finish(game.seconds());
  std::string error;
  if (!recorder.Write(folder, error)) return error;
  return std::nullopt;
}

std::optional<std::filesystem::path> SimRun::ScratchFolder(std::string& error) {
  std::error_code failure;
  const std::filesystem::path memory = kMemoryFolder;
  const std::filesystem::path base =
      std::filesystem::is_directory(memory, failure) ? memory : std::filesystem::temp_directory_path(failure);
  std::string pattern = (base / "rovane-sim-XXXXXX").string();
  // mkdtemp replaces the six X's in place with a unique ending and creates the folder, so it needs
  // a writable string, and seeds that play at the same time get separate folders.
  if (failure || ::mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a folder for the game's data in " + base.string();
    return std::nullopt;
  }
  return std::filesystem::path(pattern);
}

// Copies the regular files directly inside `from`; subfolders are skipped. If `from` cannot be
// opened, the loop has no entries and the error is reported after it.
std::optional<std::string> SimRun::KeepData(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(from, failure)) {
    if (!entry.is_regular_file()) continue;
    std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing, failure);
    // Stop at the first error, since the next successful copy would clear `failure` and hide it.
    if (failure) break;
  }
  if (!failure) return std::nullopt;
  return "cannot keep the game's data in " + to.string() + ": " + failure.message();
}

}  // namespace rovane
