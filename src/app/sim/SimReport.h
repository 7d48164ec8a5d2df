#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sim/SimOptions.h"
#include "app/sim/SimSeedResult.h"

namespace rovane {

// The table of milestones over all seeds: each one's median and range beside its pacing target.
// A seed that never reached a milestone counts as later than every seed that did.
class SimReport {
 public:
  struct Target {
    std::string milestone;
    std::string text;               // the target as a player reads it
    std::optional<double> atLeast;  // seconds (or a count)
    std::optional<double> atMost;
  };
  struct Line {
    std::string milestone;
    int reached = 0;
    int seeds = 0;
    std::optional<double> median;  // none when half the seeds or more never reached it
    std::optional<double> least;
    std::optional<double> most;
    std::optional<Target> target;
    bool met = false;
  };

  // The pacing targets of a strategy: the content must outlast a person's sessions, in played time
  // for the active player and in calendar days for the idle one.
  static std::vector<Target> Targets(SimStrategy strategy);
  static std::vector<Line> Build(const std::vector<SimSeedResult>& seeds, SimStrategy strategy);
  static void Print(const std::vector<Line>& lines, std::ostream& out);
  // "12m 05s", "3h 20m", "2d 04h"; counts are printed as they are.
  static std::string Duration(double seconds);
};

}  // namespace rovane
