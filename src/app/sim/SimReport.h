#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

  static const std::vector<Target>& Targets();
  static std::vector<Line> Build(const std::vector<SimSeedResult>& seeds);
  static void Print(const std::vector<Line>& lines, std::ostream& out);
  // "12m 05s", "3h 20m"; counts are printed as they are.
  static std::string Duration(double seconds);
};

}  // namespace rovane
