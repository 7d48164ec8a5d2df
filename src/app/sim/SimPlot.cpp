#include "app/sim/SimPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace rovane {

namespace {

constexpr double kWidth = 1200.0;
constexpr double kPanelHeight = 280.0;
constexpr double kTop = 50.0;
constexpr double kGap = 40.0;
constexpr double kLeft = 80.0;
constexpr double kRight = 30.0;
constexpr double kHour = 3600.0;
constexpr long long kMinutesPerHour = 60;
constexpr int kHourTicks = 12;
constexpr int kMaxDayTicks = 30;
constexpr double kHoursPerDay = 24.0;
constexpr int kLevels = 7;
// The band and its median are drawn through this many points.
constexpr std::size_t kBandPoints = 600;

// A pattern may use only the first number, as printf ignores surplus arguments. Results are cut at
// 127 characters, so longer text such as titles is appended outside this function.
std::string Format(const char* pattern, double a, double b = 0.0) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// Whole hours as "12h", anything finer as hours and minutes, "1:10".
std::string HourLabel(double hours) {
  // Rounding to whole minutes comes first, so floating-point noise cannot spoil the whole-hour
  // test. On a 2-hour plot, tick 7 of 12 is 70 minutes, "1:10"; on a 48-hour plot it is "28h".
  const auto minutes = static_cast<long long>(std::llround(hours * kMinutesPerHour));
  if (minutes % kMinutesPerHour == 0) return std::to_string(minutes / kMinutesPerHour) + "h";
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
  return text;
}

struct Panel {
  std::string label;
  double low = 0.0;
  double high = 1.0;
  bool log = false;
  std::function<double(const SimSeedResult::Row&)> value;
};

double Scale(const Panel& panel, double value) {
  if (!panel.log) return value;
  // Values below 1 are raised to 1, whose logarithm is 0, so zero gold lies on the panel's bottom
  // line instead of at minus infinity.
  return std::log10(std::max(value, 1.0));
}

double XOf(const SimSeedResult::Row& row, bool calendar) { return calendar ? row.calendar : row.seconds; }

// Every seed's value at `x` (its last row at or before it), on the panel's scale; none for a seed
// whose first row comes later.
std::vector<double> ValuesAt(const Panel& panel, const std::vector<SimSeedResult>& seeds, double x, bool calendar) {
  std::vector<double> values;
  for (const SimSeedResult& seed : seeds) {
    const auto after = std::upper_bound(seed.rows.begin(), seed.rows.end(), x,
                                        [calendar](double at, const auto& row) { return at < XOf(row, calendar); });
    if (after == seed.rows.begin()) continue;
    values.push_back(Scale(panel, panel.value(*std::prev(after))));
  }
  std::sort(values.begin(), values.end());
  return values;
}

// The range of a panel's values over every seed, on its scale.
void FitRange(Panel& panel, const std::vector<SimSeedResult>& seeds, double hours, bool calendar) {
  if (!panel.log) return;
  double most = 1.0;
  for (const SimSeedResult& seed : seeds) {
    for (const SimSeedResult::Row& row : seed.rows) {
      if (XOf(row, calendar) <= hours * kHour) most = std::max(most, Scale(panel, panel.value(row)));
    }
  }
  panel.low = 0.0;
  panel.high = std::ceil(most);
}

std::string AxisLabel(double hours, bool days) {
  if (!days) return HourLabel(hours);
  return Format("day %.0f", hours / kHoursPerDay);
}

std::string Axes(const Panel& panel, double top, double hours) {
  const double plotWidth = kWidth - kLeft - kRight;
  std::string svg = Format(R"(<rect x="%.1f" y="%.1f" )", kLeft, top) +
                    Format(R"(width="%.1f" height="%.1f" fill="#fafafa" stroke="#999"/>)", plotWidth, kPanelHeight) +
                    "\n";
  svg += Format(R"(<text x="%.1f" y="%.1f" font-size="14" font-family="sans-serif">)", kLeft, top - 8) + panel.label +
         "</text>\n";
  const int steps = panel.log ? static_cast<int>(panel.high - panel.low) : kLevels - 1;
  for (int k = 0; k <= steps; ++k) {
    const double value = panel.low + (panel.high - panel.low) * k / std::max(steps, 1);
    const double y = top + kPanelHeight - kPanelHeight * k / std::max(steps, 1);
    svg += Format(R"(<line x1="%.1f" y1="%.1f" )", kLeft, y) +
           Format(R"(x2="%.1f" y2="%.1f" stroke="#ddd"/>)", kLeft + plotWidth, y) + "\n";
    const std::string label = panel.log ? Format("1e%.0f", value) : Format("%.0f", value);
    svg += Format(R"(<text x="%.1f" y="%.1f" font-size="11" text-anchor="end" font-family="sans-serif">)", kLeft - 6,
                  y + 4) +
           label + "</text>\n";
  }
  // Whole days when the plot spans several, otherwise hours.
  const bool days = hours >= 2 * kHoursPerDay;
  const int ticks = days ? std::min(static_cast<int>(hours / kHoursPerDay), kMaxDayTicks) : kHourTicks;
  for (int k = 0; k <= ticks; ++k) {
    const double x = kLeft + plotWidth * k / ticks;
    svg += Format(R"(<text x="%.1f" y="%.1f" font-size="11" text-anchor="middle" font-family="sans-serif">)", x,
                  top + kPanelHeight + 14) +
           AxisLabel(hours * k / ticks, days) + "</text>\n";
  }
  return svg;
}

// The seeds' median as a line over the band from the lowest to the highest seed.
std::string Band(const Panel& panel, const std::vector<SimSeedResult>& seeds, double top, double hours, bool calendar) {
  const double plotWidth = kWidth - kLeft - kRight;
  const auto y = [&panel, top](double value) {
    const double fraction = (value - panel.low) / (panel.high - panel.low);
    return top + kPanelHeight - kPanelHeight * std::clamp(fraction, 0.0, 1.0);
  };
  std::string median;
  std::string upper;
  std::string lower;
  for (std::size_t k = 0; k <= kBandPoints; ++k) {
    const double share = static_cast<double>(k) / kBandPoints;
    const std::vector<double> values = ValuesAt(panel, seeds, share * hours * kHour, calendar);
    if (values.empty()) continue;
    const double x = kLeft + plotWidth * share;
    const std::size_t mid = values.size() / 2;
    const double middle = values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
    median += Format("%.1f,%.1f ", x, y(middle));
    upper += Format("%.1f,%.1f ", x, y(values.back()));
    lower = Format("%.1f,%.1f ", x, y(values.front())) + lower;
  }
  return R"(<polygon fill="#4a7ab8" fill-opacity="0.25" stroke="none" points=")" + upper + lower + "\"/>\n" +
         R"(<polyline fill="none" stroke-width="2" stroke="#1f4e8c" points=")" + median + "\"/>\n";
}

}  // namespace

std::string SimPlot::Svg(const std::vector<SimSeedResult>& seeds, const std::string& title, double hours,
                         bool calendar) {
  std::vector<Panel> panels = {
      {"gold (log scale)", 0.0, 1.0, true, [](const SimSeedResult::Row& r) { return r.gold; }},
      {"output per second (log scale)", 0.0, 1.0, true, [](const SimSeedResult::Row& r) { return r.output; }},
      {"level", 1.0, static_cast<double>(kLevels), false,
       [](const SimSeedResult::Row& r) { return static_cast<double>(r.level); }},
  };
  const double height = kTop + panels.size() * (kPanelHeight + kGap) + kGap;
  std::string svg =
      Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%.0f">)", kWidth, height) + "\n";
  svg += Format(R"(<rect width="%.0f" height="%.0f" fill="white"/>)", kWidth, height) + "\n";
  const std::string axis = calendar ? "calendar time" : "time played";
  svg += Format(R"(<text x="%.1f" y="24" font-size="18" font-family="sans-serif">)", kLeft) + title + "</text>\n";
  svg += Format(R"(<text x="%.1f" y="44" font-size="13" font-family="sans-serif">)", kLeft) + "over " + axis +
         ": the line is the median of " + std::to_string(seeds.size()) + " seeds, the band their range</text>\n";
  for (std::size_t k = 0; k < panels.size(); ++k) {
    Panel& panel = panels[k];
    FitRange(panel, seeds, hours, calendar);
    const double top = kTop + k * (kPanelHeight + kGap) + kGap / 2;
    svg += Axes(panel, top, hours) + Band(panel, seeds, top, hours, calendar);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace rovane
