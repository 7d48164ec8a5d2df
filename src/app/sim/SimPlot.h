#pragma once

#include <string>
#include <vector>

#include "app/sim/SimSeedResult.h"

namespace rovane {

// Draws the seeds' timelines as one SVG: gold and output per second on log scales, and the level,
// over game hours, one line per seed.
class SimPlot {
 public:
  // The first `hours` of every seed's run.
  static std::string Svg(const std::vector<SimSeedResult>& seeds, const std::string& title, double hours);
};

}  // namespace rovane
