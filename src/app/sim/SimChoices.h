#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/base/GameEnums.h"

namespace rovane {

// The bot's judgements, kept apart from the running game so that each can be checked on small
// fixed cases: what an upgrade earns, which one pays back soonest, whether a rebirth pays, which
// pieces merge.
class SimChoices {
 public:
  // Gains are counted as the board's extra output once this much forging has passed.
  static constexpr double kGainHorizonSeconds = 60.0;
  // What one diamond is worth to the bot, in seconds of the board's output.
  static constexpr double kDiamondWorthSeconds = 60.0;

  // How the current level forges, and what each id of it pays (index 0 is id 1).
  struct Forge {
    float spawnTime = 0.0f;
    float doubleChance = 0.0f;  // percent
    float nbChance = 0.0f;      // percent
    int curId = 1;
    int maxId = 1;
    std::vector<double> output;
    std::vector<int> boardIds;
    double outputPerSecond = 0.0;
  };
  // One level more of an upgrade: its type, its effect now and after, and its price.
  struct Upgrade {
    UpgradeType type = UpgradeType::EquipmentLevel;
    float effectNow = 0.0f;
    float effectNext = 0.0f;
    double cost = 0.0;
  };
  struct Option {
    double cost = 0.0;
    double gain = 0.0;  // gold per second
  };
  // The state a rebirth is judged on.
  struct Rebirth {
    int waitingStones = 0;
    int ownedStones = 0;
    double runSeconds = 0.0;     // since the run (the last rebirth or the first start) began
    double secondsToNext = 0.0;  // until the next step forward at the current pace
  };

  // The output per second the upgrade adds, after kGainHorizonSeconds of forging.
  static double Gain(const Forge& forge, const Upgrade& upgrade);
  // The option whose price comes back soonest: the wait to afford it plus its price over its gain.
  // None when no option gains anything.
  static std::optional<std::size_t> SoonestPayback(const std::vector<Option>& options, double gold, double output);
  // A rebirth pays when the new run, sped up by the stones' extra profit, would reach the next step
  // (the run so far played again, then that step) before staying would.
  static bool RebirthPays(const Rebirth& state);
  // Pairs of slots whose pieces merge (same id, below the level's highest), lowest ids first; empty
  // slots hold 0. The first slot of a pair holds the piece that is dragged onto the second.
  static std::vector<std::pair<int, int>> FindMerges(const std::vector<int>& ids, int maxId);
  // A full board whose pieces merge no further, in a level that is not complete, with too few stones
  // waiting for a rebirth, leaves the player nothing to do but wait for nothing.
  static bool DeadEnd(const std::vector<int>& ids, int maxId, bool levelComplete, int waitingStones);

 private:
  // Gold per second of output that forging adds each second.
  static double ForgeRate(const Forge& forge, float spawnTime, float doubleChance, float nbChance, int curId);
  static double OutputOf(const Forge& forge, int id);
};

}  // namespace rovane
