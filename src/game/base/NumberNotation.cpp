#include "game/base/NumberNotation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rovane {
namespace {

constexpr int kDigitsPerMagnitude = 3;
constexpr double kTen = 10.0;
constexpr double kHundredths = 100.0;
// Truncating keeps a shown amount from ever exceeding what is there; the slack keeps 1.2 from
// showing as 1.19 through the binary rounding of its hundredths.
constexpr double kTruncationSlack = 1e-6;

// The mantissa truncated to two decimals, trailing zeros dropped, then "e" and the exponent.
std::string Written(double mantissa, long long exponent) {
  const double whole = std::trunc(mantissa);
  // At most 99: the slack must not carry a fraction just under one into a hundredth of 100.
  const int hundredths =
      std::min(99, static_cast<int>(std::floor((mantissa - whole) * kHundredths + kTruncationSlack)));
  std::string text = std::to_string(static_cast<long long>(whole));
  if (hundredths != 0) {
    const int tenths = hundredths / static_cast<int>(kTen);
    const int last = hundredths % static_cast<int>(kTen);
    text += "." + std::to_string(tenths) + (last != 0 ? std::to_string(last) : "");
  }
  return text + "e" + std::to_string(exponent);
}

}  // namespace

std::string NotationText(const BigNumber& amount, NumberNotation notation) {
  const double coefficient = std::abs(amount.coefficient());
  const int magnitude = amount.magnitude();
  const bool underThousand = magnitude <= 0 || (magnitude == 1 && coefficient < 1.0);
  if (notation == NumberNotation::Letters || underThousand) return amount.ToText();
  const std::string sign = amount.coefficient() < 0.0 ? "-" : "";
  const long long base = static_cast<long long>(magnitude) * kDigitsPerMagnitude;
  if (notation == NumberNotation::Engineering) {
    // Normal form keeps the coefficient under 1000; one under 1 moves down a thousand.
    if (coefficient < 1.0)
      return sign + Written(coefficient * std::pow(kTen, kDigitsPerMagnitude), base - kDigitsPerMagnitude);
    return sign + Written(coefficient, base);
  }
  int shift = static_cast<int>(std::floor(std::log10(coefficient)));
  double mantissa = coefficient / std::pow(kTen, shift);
  // log10 can land a hair off at exact powers of ten.
  if (mantissa >= kTen) {
    mantissa /= kTen;
    ++shift;
  } else if (mantissa < 1.0) {
    mantissa *= kTen;
    --shift;
  }
  return sign + Written(mantissa, base + shift);
}

}  // namespace rovane
