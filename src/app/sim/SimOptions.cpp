#include "app/sim/SimOptions.h"

#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/text/ParseNumber.h"

namespace rovane {

namespace {

// A person: about a second to see a panel and press its answer, a third of a second a press, a
// second a drag across the board; a burst of eight hourglass taps every quarter minute; a look
// through the panels every half minute, at four seconds a look.
constexpr double kReaction = 1.0;
constexpr double kTap = 0.3;
constexpr double kDrag = 1.0;
constexpr int kBurstTaps = 8;
constexpr double kBurstEvery = 15.0;
constexpr double kLookEvery = 30.0;
constexpr double kLook = 4.0;
// Half an hour every two hours; two minutes five times a day.
constexpr double kActiveMinutes = 30.0;
constexpr double kActiveEveryHours = 2.0;
constexpr double kIdleMinutes = 2.0;
constexpr double kIdleEveryHours = 24.0 / 5.0;
// The machine taps the hourglass twice a second and does everything else at once.
constexpr int kMachineTaps = 2;

std::string Digits(double value) {
  std::ostringstream text;
  text << std::setprecision(std::numeric_limits<double>::max_digits10) << value;
  return text.str();
}

}  // namespace

SimPace SimPace::Of(SimStrategy strategy) {
  SimPace pace;
  if (strategy == SimStrategy::Machine) {
    pace.hourglassTaps = kMachineTaps;
    return pace;
  }
  pace.reactionSeconds = kReaction;
  pace.tapSeconds = kTap;
  pace.dragSeconds = kDrag;
  pace.hourglassTaps = kBurstTaps;
  pace.hourglassEverySeconds = kBurstEvery;
  pace.lookEverySeconds = kLookEvery;
  pace.lookSeconds = kLook;
  pace.sessionMinutes = strategy == SimStrategy::Idle ? kIdleMinutes : kActiveMinutes;
  pace.sessionEveryHours = strategy == SimStrategy::Idle ? kIdleEveryHours : kActiveEveryHours;
  pace.watchAds = strategy == SimStrategy::Ads;
  return pace;
}

std::optional<SimStrategy> SimOptions::ParseStrategy(const std::string& name) {
  if (name == "idle") return SimStrategy::Idle;
  if (name == "active") return SimStrategy::Active;
  if (name == "ads") return SimStrategy::Ads;
  if (name == "machine") return SimStrategy::Machine;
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
    case SimStrategy::Machine:
      return "machine";
  }
  return "active";
}

std::optional<std::pair<double, double>> SimOptions::ParsePair(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::optional<double> first = ParseNumber<double>(text.substr(0, slash));
  const std::optional<double> second = ParseNumber<double>(text.substr(slash + 1));
  if (!first || !second || *first < 0.0 || *second <= 0.0) return std::nullopt;
  return std::make_pair(*first, *second);
}

std::vector<std::string> SimOptions::PaceArguments(const SimPace& pace) {
  std::vector<std::string> args = {
      "--reaction",  Digits(pace.reactionSeconds),
      "--tap",       Digits(pace.tapSeconds),
      "--drag",      Digits(pace.dragSeconds),
      "--hourglass", std::to_string(pace.hourglassTaps) + "/" + Digits(pace.hourglassEverySeconds),
      "--look",      Digits(pace.lookSeconds) + "/" + Digits(pace.lookEverySeconds),
      "--sessions",  pace.sessions() ? Digits(pace.sessionMinutes) + "/" + Digits(pace.sessionEveryHours) : "none",
      "--ads",       pace.watchAds ? "yes" : "no"};
  return args;
}

}  // namespace rovane
