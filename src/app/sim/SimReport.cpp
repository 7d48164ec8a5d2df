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
constexpr double kDay = 86400.0;
constexpr double kPercent = 100.0;
constexpr const char* kDeadEnds = "dead_ends";
constexpr const char* kCalendar = "_cal";
// Later rebirths stay in milestones.csv; the table shows the first few.
constexpr int kRebirthsShown = 3;
constexpr int kNameWidth = 24;

bool IsCalendar(const std::string& name) { return name.ends_with(kCalendar); }

std::string Base(const std::string& name) {
  return IsCalendar(name) ? name.substr(0, name.size() - std::string(kCalendar).size()) : name;
}

// The milestones in the order a run reaches them, then the stretches and counts; a moment's
// calendar time right after its played time.
int Order(const std::string& full) {
  constexpr int kLevels = 100;
  constexpr int kRebirthOrder = 200;
  constexpr int kAfter = 1000;
  const std::string name = Base(full);
  if (name == "first_merge") return 0;
  if (name.starts_with("first_")) return 1;
  if (name.starts_with("level_")) return kLevels + std::stoi(name.substr(std::string("level_").size()));
  if (name.starts_with("rebirth_")) return kRebirthOrder + std::stoi(name.substr(std::string("rebirth_").size()));
  return kAfter;
}

bool IsCount(const std::string& name) {
  return name == kDeadEnds || name == "rebirths" || name == "price_order_breaks" || name == "diamond_days_short" ||
         name == "diamond_days_checked" || name.starts_with("panels_by_");
}

bool Shown(const std::string& full) {
  const std::string name = Base(full);
  if (!name.starts_with("rebirth_")) return true;
  return std::stoi(name.substr(std::string("rebirth_").size())) <= kRebirthsShown;
}

std::string Value(const std::string& name, const std::optional<double>& value) {
  if (!value) return "never";
  if (IsCount(name)) return std::to_string(static_cast<long long>(*value));
  char text[32];
  if (name == "legendary_share") {
    std::snprintf(text, sizeof text, "%.1f %%", *value * kPercent);
    return text;
  }
  if (name == "panels_per_2min" || name == "played_hours") {
    std::snprintf(text, sizeof text, "%.2f", *value);
    return text;
  }
  return SimReport::Duration(*value);
}

}  // namespace

std::vector<SimReport::Target> SimReport::Targets(SimStrategy strategy) {
  std::vector<Target> targets = {
      {"first_merge", "<= 15 s", std::nullopt, 15.0},
      {"first_upgrade", "<= 1 min", std::nullopt, kMinute},
      {"level_2", "10-20 min", 10 * kMinute, 20 * kMinute},
      {"rebirth_1", "30-60 min", 30 * kMinute, 60 * kMinute},
      {"longest_quiet_2h", "<= 5 min", std::nullopt, 5 * kMinute},
      {"shortest_rebirth_gap", ">= 15 min", 15 * kMinute, std::nullopt},
      {"price_order_breaks", "0", std::nullopt, 0.0},
      {"diamond_days_short", "0", std::nullopt, 0.0},
      {"legendary_share", ">= 5 %", 0.05, std::nullopt},
      {"panels_per_2min", "<= 1", std::nullopt, 1.0},
      {kDeadEnds, "0", std::nullopt, 0.0},
  };
  if (strategy == SimStrategy::Idle) {
    targets.push_back({"all_pieces_cal", ">= 7 d", 7 * kDay, std::nullopt});
  } else {
    targets.push_back({"all_pieces", ">= 4 h", 4 * kHour, std::nullopt});
    targets.push_back({"all_rarities_cal", "<= 7 d", std::nullopt, 7 * kDay});
  }
  return targets;
}

std::string SimReport::Duration(double seconds) {
  char text[32];
  const auto whole = static_cast<long long>(std::llround(seconds));
  if (seconds < kHour) {
    std::snprintf(text, sizeof text, "%lldm %02llds", whole / 60, whole % 60);
  } else if (seconds < kDay) {
    std::snprintf(text, sizeof text, "%lldh %02lldm", whole / 3600, (whole % 3600) / 60);
  } else {
    std::snprintf(text, sizeof text, "%lldd %02lldh", whole / 86400, (whole % 86400) / 3600);
  }
  return text;
}

std::vector<SimReport::Line> SimReport::Build(const std::vector<SimSeedResult>& seeds, SimStrategy strategy) {
  const std::vector<Target> targets = Targets(strategy);
  std::set<std::string> names;
  for (const SimSeedResult& seed : seeds) {
    for (const auto& [name, value] : seed.milestones) names.insert(name);
  }
  for (const Target& target : targets) names.insert(target.milestone);
  std::vector<std::string> ordered(names.begin(), names.end());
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
      values.push_back(value.value_or(std::numeric_limits<double>::infinity()));
      if (!value) continue;
      ++line.reached;
      line.least = std::min(line.least.value_or(*value), *value);
      line.most = std::max(line.most.value_or(*value), *value);
    }
    std::sort(values.begin(), values.end());
    if (!values.empty()) {
      const std::size_t mid = values.size() / 2;
      const double median = values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
      if (std::isfinite(median)) line.median = median;
    }
    for (const Target& target : targets) {
      if (target.milestone != name) continue;
      line.target = target;
      // A floor with no ceiling is met by a moment most seeds never reach (the run ends first).
      const bool low = !target.atLeast || !line.median || *line.median >= *target.atLeast;
      const bool high = !target.atMost || (line.median && *line.median <= *target.atMost);
      line.met = (line.median.has_value() || !target.atMost) && low && high;
      // No seed may meet a dead end: the worst seed is what counts.
      if (name == kDeadEnds) line.met = line.most.value_or(0.0) <= 0.0 && line.reached == line.seeds;
    }
    lines.push_back(line);
  }
  return lines;
}

void SimReport::Print(const std::vector<Line>& lines, std::ostream& out) {
  char row[256];
  std::snprintf(row, sizeof row, "%-*s %-10s %-21s %-8s %-10s %s\n", kNameWidth, "milestone", "median", "range",
                "reached", "target", "met");
  out << row;
  for (const Line& line : lines) {
    const std::string range =
        line.reached == 0 ? "-" : Value(line.milestone, line.least) + " - " + Value(line.milestone, line.most);
    const std::string reached = std::to_string(line.reached) + "/" + std::to_string(line.seeds);
    const std::string target = line.target ? line.target->text : "";
    const std::string met = line.target ? (line.met ? "yes" : "NO") : "";
    std::snprintf(row, sizeof row, "%-*s %-10s %-21s %-8s %-10s %s\n", kNameWidth, line.milestone.c_str(),
                  Value(line.milestone, line.median).c_str(), range.c_str(), reached.c_str(), target.c_str(),
                  met.c_str());
    out << row;
  }
}

}  // namespace rovane
