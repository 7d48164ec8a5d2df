/*
 * Converts strategies to and from their command-line names; the two functions must agree, because
 * the parent passes StrategyName's text to its children, and an unknown name parses to nullopt.
 */
#include "app/sim/SimOptions.h"

namespace rovane {

std::optional<SimStrategy> SimOptions::ParseStrategy(const std::string& name) {
  if (name == "idle") return SimStrategy::Idle;
  if (name == "active") return SimStrategy::Active;
  if (name == "ads") return SimStrategy::Ads;
  return std::nullopt;
}

std::string SimOptions::StrategyName(SimStrategy strategy) {
  switch (strategy) {
    case SimStrategy::Idle:
      return "idle";
    case SimStrategy::Active:
      return "active";
    case SimStrategy::Ads:
      return "ads";
  }
  return "active";
}

}  // namespace rovane
