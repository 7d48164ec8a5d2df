#pragma once

#include <string>
#include <string_view>

namespace rovane {

// An amount that grows without bound: coefficient x 1000^magnitude, always in normal form
// (zero, or 0.01 <= |coefficient| < 1000). Its text form is what the screen shows, the store
// holds and the tables contain.
class BigNumber {
 public:
  constexpr BigNumber() = default;
  BigNumber(double value);  // NOLINT(google-explicit-constructor): amounts mix freely with doubles
  BigNumber(double coefficient, int magnitude);

  static BigNumber zero() { return {}; }

  double coefficient() const { return coefficient_; }
  int magnitude() const { return magnitude_; }
  bool IsZero() const { return coefficient_ == 0.0; }

  BigNumber operator+(const BigNumber& other) const;
  BigNumber operator-(const BigNumber& other) const;
  BigNumber operator*(double factor) const;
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
  // The normal form of a product, which is nearly always at most one step away: the same value as
  // the constructor's loops give, without their hard-to-predict branches.
  static BigNumber Renormalised(double coefficient, int magnitude);

  double coefficient_ = 0.0;
  int magnitude_ = 0;
};

}  // namespace rovane
