/*
 * Builds an SVG as plain text, with three panels stacked on one shared time axis. For each panel,
 * Svg first lets FitRange settle the value range, and then Axes and Lines turn values into
 * positions with that same range, so the grid and the curves agree. Rows later than the requested
 * hours are left out of both the range and the lines, which lets the same data serve a whole-run
 * plot and a close-up.
 */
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
constexpr int kHueTurn = 360;
constexpr int kHueStep = 137;  // far-apart hues for neighbouring seeds
constexpr int kHourTicks = 12;
constexpr int kLevels = 7;
// Each line is thinned to about this many points; a minute's row each is more than a plot shows.
constexpr std::size_t kMaxPoints = 600;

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

// The range of a panel's values over every seed, on its scale.
void FitRange(Panel& panel, const std::vector<SimSeedResult>& seeds, double hours) {
  // Linear panels keep the fixed range they were declared with.
  if (!panel.log) return;
  // Starting at 1 gives the axis at least one power of ten, so high - low is never zero when Lines
  // divides by it.
  double most = 1.0;
  for (const SimSeedResult& seed : seeds) {
    for (const SimSeedResult::Row& row : seed.rows) {
      if (row.seconds <= hours * kHour) most = std::max(most, Scale(panel, panel.value(row)));
    }
  }
  panel.low = 0.0;
  // Rounding up ends the axis on a whole power of ten: a peak of 3200000 has logarithm 6.5, so the
  // axis runs to 1e7.
  panel.high = std::ceil(most);
}

std::string Axes(const Panel& panel, double top, double hours) {
  const double plotWidth = kWidth - kLeft - kRight;
  std::string svg = Format(R"(<rect x="%.1f" y="%.1f" )", kLeft, top) +
                    Format(R"(width="%.1f" height="%.1f" fill="#fafafa" stroke="#999"/>)", plotWidth, kPanelHeight) +
                    "\n";
  svg += Format(R"(<text x="%.1f" y="%.1f" font-size="14" font-family="sans-serif">)", kLeft, top - 8) + panel.label +
         "</text>\n";
  // A log panel gets one grid line per power of ten; the level panel gets six steps, so its lines
  // fall on the whole levels 1 to 7.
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
  for (int k = 0; k <= kHourTicks; ++k) {
    const double x = kLeft + plotWidth * k / kHourTicks;
    svg += Format(R"(<text x="%.1f" y="%.1f" font-size="11" text-anchor="middle" font-family="sans-serif">)", x,
                  top + kPanelHeight + 14) +
           HourLabel(hours * k / kHourTicks) + "</text>\n";
  }
  return svg;
}

std::string Lines(const Panel& panel, const std::vector<SimSeedResult>& seeds, double top, double hours) {
  const double plotWidth = kWidth - kLeft - kRight;
  std::string svg;
  for (std::size_t s = 0; s < seeds.size(); ++s) {
    std::string points;
    const std::vector<SimSeedResult::Row>& rows = seeds[s].rows;
    const auto shown = static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [hours](const auto& row) { return row.seconds <= hours * kHour; }));
    // Division rounded up, which keeps at most 600 points: 2880 rows give a stride of 5 and 576
    // points, while 120 rows give 1 and keep each row.
    const std::size_t stride = std::max<std::size_t>(1, (shown + kMaxPoints - 1) / kMaxPoints);
    for (std::size_t k = 0; k < rows.size(); k += stride) {
      const SimSeedResult::Row& row = rows[k];
      // Stopping here relies on the rows being in time order.
      if (row.seconds > hours * kHour) break;
      const double x = kLeft + plotWidth * std::min(row.seconds / (hours * kHour), 1.0);
      const double fraction = (Scale(panel, panel.value(row)) - panel.low) / (panel.high - panel.low);
      // SVG's y grows downwards, so the fraction is taken off the panel's bottom edge. The clamp
      // keeps a value outside the range on the border.
      const double y = top + kPanelHeight - kPanelHeight * std::clamp(fraction, 0.0, 1.0);
      points += Format("%.1f,%.1f ", x, y);
    }
    // The first four seeds get hues 0, 137, 274 and 51, the last being 411 less a full turn.
    const int hue = static_cast<int>(s) * kHueStep % kHueTurn;
    svg += R"x(<polyline fill="none" stroke-width="1.2" stroke-opacity="0.8" stroke="hsl()x" + std::to_string(hue) +
           R"x(,70%,40%)" points=")x" + points + "\"/>\n";
  }
  return svg;
}

}  // namespace

std::string SimPlot::Svg(const std::vector<SimSeedResult>& seeds, const std::string& title, double hours) {
  std::vector<Panel> panels = {
      {"gold (log scale)", 0.0, 1.0, true, [](const SimSeedResult::Row& r) { return r.gold; }},
      {"output per second (log scale)", 0.0, 1.0, true, [](const SimSeedResult::Row& r) { return r.output; }},
      {"level", 1.0, static_cast<double>(kLevels), false,
       [](const SimSeedResult::Row& r) { return static_cast<double>(r.level); }},
  };
  // Three panels give 50 + 3 * 320 + 40 = 1050; the last gap leaves room for the bottom hour
  // labels.
  const double height = kTop + panels.size() * (kPanelHeight + kGap) + kGap;
  std::string svg =
      Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%.0f">)", kWidth, height) + "\n";
  svg += Format(R"(<rect width="%.0f" height="%.0f" fill="white"/>)", kWidth, height) + "\n";
  svg += Format(R"(<text x="%.1f" y="28" font-size="18" font-family="sans-serif">)", kLeft) + title + "</text>\n";
  for (std::size_t k = 0; k < panels.size(); ++k) {
    Panel& panel = panels[k];
    FitRange(panel, seeds, hours);
    // The half gap leaves space for the panel's label, putting the tops at 70, 390 and 710.
    const double top = kTop + k * (kPanelHeight + kGap) + kGap / 2;
    svg += Axes(panel, top, hours) + Lines(panel, seeds, top, hours);
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace rovane
