#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace rovane {

// An amount that grows without bound: coefficient x 1000^magnitude, always in normal form
// (zero, or 0.01 <= |coefficient| < 1000). Its text form is what the screen shows, the store
// holds and the tables contain.
class BigNumber {
 public:
  static constexpr double kBase = 1000.0;
  static constexpr double kMinCoefficient = 0.01;

  constexpr BigNumber() = default;
  BigNumber(double value);  // NOLINT(google-explicit-constructor): amounts mix freely with doubles
  BigNumber(double coefficient, int magnitude);

  static BigNumber zero() { return {}; }

  double coefficient() const { return coefficient_; }
  int magnitude() const { return magnitude_; }
  bool IsZero() const { return coefficient_ == 0.0; }

  BigNumber operator+(const BigNumber& other) const;
  BigNumber operator-(const BigNumber& other) const;
  BigNumber operator*(double factor) const { return Product(coefficient_ * factor, magnitude_); }
  BigNumber& operator+=(const BigNumber& other) { return *this = *this + other; }
  BigNumber& operator-=(const BigNumber& other) { return *this = *this - other; }
  BigNumber& operator*=(double factor) { return *this = *this * factor; }

  // 1, 0 or -1; never overflows, however far apart the magnitudes are.
  static int Compare(const BigNumber& a, const BigNumber& b);
  bool operator<(const BigNumber& other) const { return Compare(*this, other) == -1; }
  bool operator<=(const BigNumber& other) const { return Compare(*this, other) != 1; }
  bool operator>=(const BigNumber& other) const { return Compare(*this, other) != -1; }
  bool operator>(const BigNumber& other) const { return Compare(*this, other) == 1; }

  double ToDouble() const;
  std::string ToText() const;
  // The form the store keeps: the screen's text when it reads back as this very value, otherwise
  // the coefficient in 17 significant digits (which the parser reads exactly) and the name.
  std::string ToStoredText() const;
  // The name of a magnitude: "", K, M, B, T, then a..z, aa..; a negative one ends in the mark.
  static std::string MagnitudeName(int magnitude);
  // Reads the text form; on failure gives false and leaves `out` zero. A number part of 17 or more
  // significant digits (the store's exact form) is read in double precision, any other as a float.
  static bool TryParse(std::string_view text, BigNumber& out);
  // The parse the game uses everywhere: an unreadable text is zero.
  static BigNumber Parse(std::string_view text);

 private:
  // Sizes below this reach normal form in at most one step of the constructor's loops: the largest
  // double below 10^6, divided by the base, rounds to a double below the base.
  static constexpr double kOneStepCeiling = 1e6;
  // No step or one step of the loops, indexed by whether the step is taken: multiplying or dividing
  // by 1 is exact, and indexing a table by the flag keeps the compiler from turning the select into
  // a branch.
  static constexpr std::array<double, 2> kStep = {1.0, kBase};

  // The normal form of a product: the same value as the constructor's loops give. Nearly every
  // product is normal already or one division away; that path is inline (a call would add half
  // its cost again) and takes no branch that random amounts make hard to predict. Smaller sizes,
  // zero, infinities, NaN, far-off sizes and the end of the magnitude's range take the loops.
  static BigNumber Product(double coefficient, int magnitude) {
    const double size = std::abs(coefficient);
    if (!(size >= kMinCoefficient && size < kOneStepCeiling) || magnitude == std::numeric_limits<int>::max())
        [[unlikely]] {
      return {coefficient, magnitude};
    }
    const bool over = size >= kBase;
    BigNumber result;
    result.coefficient_ = coefficient / kStep[static_cast<std::size_t>(over)];
    result.magnitude_ = magnitude + static_cast<int>(over);
    return result;
  }
  // The normal form of a sum, which is nearly always at most one step away: the same value as
  // the constructor's loops give, without their hard-to-predict branches.
  static BigNumber Renormalised(double coefficient, int magnitude);

  double coefficient_ = 0.0;
  int magnitude_ = 0;
};

}  // namespace rovane
