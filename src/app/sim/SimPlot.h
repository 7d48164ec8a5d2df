#pragma once

#include <string>
#include <vector>

#include "app/sim/SimSeedResult.h"

namespace rovane {

// Draws the seeds' timelines as one SVG: gold and output per second on log scales, and the level,
// each as the seeds' median over the band of their range.
class SimPlot {
 public:
  // The first `hours` of every seed's run, of play or (`calendar`) of the calendar.
  static std::string Svg(const std::vector<SimSeedResult>& seeds, const std::string& title, double hours,
                         bool calendar);
};

}  // namespace rovane
