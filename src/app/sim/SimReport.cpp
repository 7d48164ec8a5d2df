/*
 * Condenses the seeds' milestones into one table line per name, with median, range, number of
 * seeds reached and a verdict against the pacing targets. Build gathers the names, orders them and
 * computes the figures as plain numbers; Print then only formats them. A milestone that a seed did
 * not reach is kept as missing rather than zero, which shapes the median, the range and the
 * verdict alike.
 */
#include "app/sim/SimReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace rovane {

namespace {

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr const char* kDeadEnds = "dead_ends";
constexpr const char* kRebirths = "rebirths";
// Later rebirths stay in milestones.csv; the table shows the first few.
constexpr int kRebirthsShown = 3;
constexpr int kNameWidth = 22;

// The milestones in the order a run reaches them, then the stretches and counts.
int Order(const std::string& name) {
  constexpr int kLevels = 100;
  constexpr int kRebirths = 200;
  constexpr int kAfter = 1000;
  if (name == "first_merge") return 0;
  // Parsing the number puts level_10 after level_9, which sorting by text would not. Here level_7
  // gives 107 and rebirth_2 gives 202. The rest of the name must start with a number, or std::stoi
  // throws.
  if (name.starts_with("level_")) return kLevels + std::stoi(name.substr(std::string("level_").size()));
  if (name.starts_with("rebirth_")) return kRebirths + std::stoi(name.substr(std::string("rebirth_").size()));
  return kAfter;
}

bool IsCount(const std::string& name) { return name == kDeadEnds || name == kRebirths; }

bool Shown(const std::string& name) {
  // The underscore matters: the count "rebirths" does not match, so it is shown.
  if (!name.starts_with("rebirth_")) return true;
  return std::stoi(name.substr(std::string("rebirth_").size())) <= kRebirthsShown;
}

std::string Value(const std::string& name, const std::optional<double>& value) {
  if (!value) return "never";
  // Counts are stored as doubles like the times, and must not be printed as durations.
  if (IsCount(name)) return std::to_string(static_cast<long long>(*value));
  return SimReport::Duration(*value);
}

}  // namespace

const std::vector<SimReport::Target>& SimReport::Targets() {
  // A missing bound leaves that side open. The milestone names must match those SimRecorder
  // writes, or the target's line would read as never reached.
  static const std::vector<Target> targets = {
      {"level_2", "10-20 min", 10 * kMinute, 20 * kMinute},
      {"rebirth_1", "<= 45 min", std::nullopt, 45 * kMinute},
      {"longest_quiet_2h", "<= 3 min", std::nullopt, 3 * kMinute},
      {"level_7", "<= 48 h", std::nullopt, 48 * kHour},
      {kDeadEnds, "0", std::nullopt, 0.0},
  };
  return targets;
}

std::string SimReport::Duration(double seconds) {
  char text[32];
  const auto whole = static_cast<long long>(std::llround(seconds));
  if (seconds < kHour) {
    // 754 seconds print as "12m 34s"; from an hour on the seconds are dropped, so 5400 prints as
    // "1h 30m".
    std::snprintf(text, sizeof text, "%lldm %02llds", whole / 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lldh %02lldm", whole / 3600, (whole % 3600) / 60);
  }
  return text;
}

std::vector<SimReport::Line> SimReport::Build(const std::vector<SimSeedResult>& seeds) {
  std::set<std::string> names;
  for (const SimSeedResult& seed : seeds) {
    for (const auto& [name, value] : seed.milestones) names.insert(name);
  }
  // Adding the targets' names gives a milestone that no seed reached a line of its own, with
  // "never" as its median.
  for (const Target& target : Targets()) names.insert(target.milestone);
  std::vector<std::string> ordered(names.begin(), names.end());
  // The set has already sorted the names by text, and a stable sort keeps that order among the
  // stretches and counts, which share one rank.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const std::string& a, const std::string& b) { return Order(a) < Order(b); });

  std::vector<Line> lines;
  for (const std::string& name : ordered) {
    if (!Shown(name)) continue;
    Line line;
    line.milestone = name;
    line.seeds = static_cast<int>(seeds.size());
    std::vector<double> values;
    for (const SimSeedResult& seed : seeds) {
      const std::optional<double> value = seed.Milestone(name);
      // An unreached milestone counts as infinitely late, so it sorts last and still weighs on the
      // median. With 20 seeds of which 10 reached it, the middle pair includes an infinity and
      // there is no median; with 11 there is one.
      values.push_back(value.value_or(std::numeric_limits<double>::infinity()));
      if (!value) continue;
      ++line.reached;
      // The range covers only the seeds that reached the milestone.
      line.least = std::min(line.least.value_or(*value), *value);
      line.most = std::max(line.most.value_or(*value), *value);
    }
    std::sort(values.begin(), values.end());
    if (!values.empty()) {
      const std::size_t mid = values.size() / 2;
      const double median = values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
      if (std::isfinite(median)) line.median = median;
    }
    for (const Target& target : Targets()) {
      if (target.milestone != name) continue;
      line.target = target;
      const bool low = !target.atLeast || (line.median && *line.median >= *target.atLeast);
      const bool high = !target.atMost || (line.median && *line.median <= *target.atMost);
      // Without a median a target is not met, even one with only an upper bound.
      line.met = line.median.has_value() && low && high;
      // No seed may meet a dead end: the worst seed is what counts.
      if (name == kDeadEnds) line.met = line.most.value_or(0.0) <= 0.0 && line.reached == line.seeds;
    }
    lines.push_back(line);
  }
  return lines;
}

void SimReport::Print(const std::vector<Line>& lines, std::ostream& out) {
  char row[256];
  std::snprintf(row, sizeof row, "%-*s %-10s %-23s %-8s %-10s %s\n", kNameWidth, "milestone", "median", "range",
                "reached", "target", "met");
  out << row;
  for (const Line& line : lines) {
    const std::string range =
        line.reached == 0 ? "-" : Value(line.milestone, line.least) + " - " + Value(line.milestone, line.most);
    const std::string reached = std::to_string(line.reached) + "/" + std::to_string(line.seeds);
    const std::string target = line.target ? line.target->text : "";
    const std::string met = line.target ? (line.met ? "yes" : "NO") : "";
    // The widths only pad, so a longer text shifts its row instead of being cut; snprintf limits
    // the whole row to 255 characters.
    std::snprintf(row, sizeof row, "%-*s %-10s %-23s %-8s %-10s %s\n", kNameWidth, line.milestone.c_str(),
                  Value(line.milestone, line.median).c_str(), range.c_str(), reached.c_str(), target.c_str(),
                  met.c_str());
    out << row;
  }
}

}  // namespace rovane
