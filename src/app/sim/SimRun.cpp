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
#include "game/core/PlayerRunesData.h"
#include "game/core/PlayerSlotInfoData.h"
#include "game/core/RovDataManager.h"
#include "game/db/BoxDBData.h"
#include "game/db/EquipmentDBData.h"
#include "game/db/LevelDBData.h"
#include "game/db/RunesDBData.h"
#include "game/db/UpgradeStanardDBData.h"

namespace rovane {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kPercent = 0.01;

}  // namespace

bool SimRun::DeadEndNow() {
  const PlayerData& player = *RovDataManager::Instance().playerData;
  const RovGamePlay& board = RovGamePlay::Instance();
  std::vector<int> ids;
  for (const SlotItem* slot : board.slotList) {
    ids.push_back(slot->equipmentItem != nullptr ? slot->equipmentItem->dbData->id : 0);
  }
  const bool complete = player.curMaxEquipmentId >= player.curLevelDBdata->maxequipmentid;
  return SimChoices::DeadEnd(ids, player.curLevelDBdata->maxequipmentid, complete, player.canGetPrestigeCount);
}

namespace {

// The pieces the handbook records as reached: every piece of the levels before its furthest type,
// and that type's pieces up to its highest id.
int PiecesSeen(const PlayerData& player, const GameTables& tables) {
  int seen = 0;
  int furthest = 0;
  for (const LevelDBData& row : tables.levelDB.dataList) {
    if (row.equipmenttype == player.handBookMaxEquipmentType) furthest = row.id;
  }
  for (const LevelDBData& row : tables.levelDB.dataList) {
    if (row.id < furthest) seen += row.maxequipmentid;
  }
  return seen + player.handBookMaxEquipmentId;
}

int PiecesTotal(const GameTables& tables) {
  int total = 0;
  for (const LevelDBData& row : tables.levelDB.dataList) total += row.maxequipmentid;
  return total;
}

// The dearest thing still worth its diamonds: a box with a rune better than one socketed, a socket
// not yet open; 0 when nothing is.
double DiamondGoal(const PlayerData& player, const GameTables& tables) {
  double goal = 0.0;
  for (const BoxDBData& box : tables.boxDB.dataList) {
    if (SimBot::BoxWorthBuying(box)) goal = std::max(goal, static_cast<double>(box.opencost));
  }
  for (const auto& slot : player.slotInfoDataList) {
    if (slot->runesSlotCount < PlayerSlotInfoData::kMaxRunesSlotCount) {
      goal = std::max(goal, static_cast<double>(slot->upgradeCost));
    }
  }
  return goal;
}

int Rarities(const PlayerData& player) {
  int mask = 0;
  const auto add = [&mask](const RunesDBData* rune) {
    if (rune != nullptr) mask |= 1 << static_cast<int>(rune->runeslevel);
  };
  for (const auto& runes : player.runesDataList) {
    if (runes->count > 0) add(runes->dbData);
  }
  for (const auto& slot : player.slotInfoDataList) {
    for (const int id : {slot->runes1Id, slot->runes2Id, slot->runes3Id}) {
      if (id > 0) add(RovDataManager::Instance().GetRunesDBData(id));
    }
  }
  return mask;
}

// What the best Profit rune adds to the first slot's output factor, as a share of that factor.
double LegendaryShare(const PlayerData& player, const GameTables& tables) {
  double best = 0.0;
  for (const RunesDBData& rune : tables.runesDB.dataList) {
    if (rune.runestype == RunesType::Profit) best = std::max(best, static_cast<double>(rune.effectvalue));
  }
  if (player.slotInfoDataList.empty()) return 0.0;
  const PlayerSlotInfoData& slot = *player.slotInfoDataList.front();
  const bool socketed = slot.effectValue_Profit >= best;
  const double factor = 1.0 + player.prestigeProfit + (slot.effectValue_Profit + (socketed ? 0.0 : best)) * kPercent;
  return best * kPercent / factor;
}

// Levels whose upgrades do not all cost less, at their first level, than the next level's price
// and than every upgrade of the next level.
int PriceOrderBreaks(const GameTables& tables) {
  int breaks = 0;
  for (const LevelDBData& row : tables.levelDB.dataList) {
    const LevelDBData* next = nullptr;
    for (const LevelDBData& other : tables.levelDB.dataList) {
      if (other.id == row.id + 1) next = &other;
    }
    if (next == nullptr) continue;
    double dearest = 0.0;
    double cheapestNext = BigNumber::Parse(next->unlockcost).ToDouble();
    for (const UpgradeStanardDBData& up : tables.upgradeStanardDB.dataList) {
      const double cost = BigNumber::Parse(up.baseupgradecost).ToDouble();
      if (up.equipmenttype == row.equipmenttype) dearest = std::max(dearest, cost);
      if (up.equipmenttype == next->equipmenttype) cheapestNext = std::min(cheapestNext, cost);
    }
    breaks += dearest >= cheapestNext ? 1 : 0;
  }
  return breaks;
}

SimRecorder::State Observe(const GameTables& tables, int rebirths) {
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
  state.piecesSeen = PiecesSeen(player, tables);
  state.piecesTotal = PiecesTotal(tables);
  state.diamondGoal = DiamondGoal(player, tables);
  state.rarities = Rarities(player);
  state.legendaryShare = LegendaryShare(player, tables);
  state.deadEnd = SimRun::DeadEndNow();
  return state;
}

}  // namespace

std::optional<std::string> SimRun::Play(const GameTables& tables, const Settings& settings, Resources& resources,
                                        const SimPace& pace, double hours, int seed,
                                        const std::filesystem::path& folder, LocalDateTime start) {
  const std::filesystem::path kept = folder / "data";
  std::error_code failure;
  std::filesystem::remove_all(kept, failure);
  if (!failure) std::filesystem::create_directories(kept, failure);
  if (failure) return "cannot make " + kept.string() + " afresh: " + failure.message();
  std::string error;
  const std::optional<std::filesystem::path> dataDir = ScratchFolder(error);
  if (!dataDir) return error;
  Log::SetFile(*dataDir / "rovane.log");
  std::optional<std::string> failed = PlayIn(tables, settings, resources, pace, hours, seed, *dataDir, start, folder);
  Log::SetFile({});
  // A failed seed keeps its log and store too: they tell why it failed.
  const std::optional<std::string> keeping = KeepData(*dataDir, kept);
  if (!failed) failed = keeping;
  std::filesystem::remove_all(*dataDir, failure);
  return failed;
}

std::optional<std::string> SimRun::PlayIn(const GameTables& tables, const Settings& settings, Resources& resources,
                                          const SimPace& pace, double hours, int seed,
                                          const std::filesystem::path& dataDir, LocalDateTime start,
                                          const std::filesystem::path& folder) {
  SimRecorder recorder;
  recorder.Figure("price_order_breaks", PriceOrderBreaks(tables));
  SimGame game(tables, settings, resources, dataDir, static_cast<std::uint32_t>(seed), start);
  const auto at = [&game] { return SimRecorder::Clock{game.seconds(), game.calendarSeconds()}; };
  int rebirths = 0;
  SimBot bot(pace, {[&](double) { recorder.Merged(at()); }, [&](double) { recorder.Claimed(at()); },
                    [&](double) {
                      ++rebirths;
                      recorder.Reborn(at());
                    },
                    [&](double, const std::string& what) { recorder.Purchased(at(), what); },
                    [&](double, const std::string& name, bool byItself) { recorder.PanelOpened(name, byItself); }});
  if (std::optional<std::string> broken = game.Start()) return broken;
  bot.Started(game.runtime());
  const double end = hours * kSecondsPerHour;
  const double session = pace.sessionMinutes * kSecondsPerMinute;
  const double every = pace.sessionEveryHours * kSecondsPerHour;
  double sessionStart = 0.0;
  int day = game.now().day;
  while (game.calendarSeconds() < end) {
    bot.Play(game.seconds());
    game.Step();
    recorder.Observe(at(), Observe(tables, rebirths));
    if (pace.sessions()) {
      if (game.calendarSeconds() - sessionStart < session) continue;
      // The session is over: the player quits and comes back when the next one is due.
      if (std::optional<std::string> failed = game.Quit()) return "the save at the end of a session failed: " + *failed;
      sessionStart += every;
      game.Away(std::max(0.0, std::min(sessionStart, end) - game.calendarSeconds()));
      if (game.calendarSeconds() >= end) break;
    } else {
      if (game.now().day == day) continue;
      // Midnight: the player saves, quits and comes back, so the new day's rewards open.
      day = game.now().day;
      if (std::optional<std::string> failed = game.Quit()) return "the save at midnight failed: " + *failed;
    }
    if (std::optional<std::string> broken = game.Start()) return broken;
    bot.Started(game.runtime());
  }
  if (game.running()) {
    if (std::optional<std::string> failed = game.Quit()) return "the last save failed: " + *failed;
  }
  recorder.Finish(at());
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
