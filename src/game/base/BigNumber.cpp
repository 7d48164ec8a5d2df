#include "game/base/BigNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "engine/text/FloatChars.h"
#include "engine/text/Trim.h"

namespace rovane {
namespace {

// 1000^0 .. 1000^15; operands 16 or more magnitudes apart are out of each other's reach.
constexpr std::array<double, 16> kPowersOfBase = {1e0,  1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21,
                                                  1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};
constexpr std::int64_t kOutOfReach = static_cast<std::int64_t>(kPowersOfBase.size());
// The powers again, with the largest finite double for every gap out of reach.
constexpr std::array<double, kPowersOfBase.size() + 1> kCompareScale = [] {
  std::array<double, kPowersOfBase.size() + 1> scale{};
  for (std::size_t i = 0; i < kPowersOfBase.size(); ++i) scale[i] = kPowersOfBase[i];
  scale.back() = std::numeric_limits<double>::max();
  return scale;
}();

// Sizes from this up to the one-step ceiling renormalise in at most one step, with a margin that
// keeps the step's rounding from landing on the bound.
constexpr double kOneStepFloor = 1e-4;

// What the coefficient of an operand `distance` magnitudes below the other is divided by. Out of
// reach the divisor is infinite, so the operand adds exactly zero and the other comes back as it
// was; a table lookup, without a branch the processor could mispredict.
constexpr std::array<double, kPowersOfBase.size() + 1> kReachDivisors = [] {
  std::array<double, kPowersOfBase.size() + 1> divisors{};
  for (std::size_t i = 0; i < kPowersOfBase.size(); ++i) divisors[i] = kPowersOfBase[i];
  divisors.back() = std::numeric_limits<double>::infinity();
  return divisors;
}();

double ReachDivisor(std::int64_t distance) { return kReachDivisors[std::min(distance, kOutOfReach)]; }

// "ᵗʰ" (U+1D57 U+02B0) in UTF-8: the mark of a negative magnitude.
constexpr std::string_view kNegativeMark = "\xE1\xB5\x97\xCA\xB0";
constexpr std::array<std::string_view, 5> kShortNames = {"", "K", "M", "B", "T"};
constexpr std::int64_t kFirstLetterMagnitude = 5;
constexpr std::int64_t kLetterCount = 26;
constexpr std::size_t kMaxNameLetters = 7;

// Two decimals, as cents, and the coefficient's truncated hundredths.
constexpr double kCentsPerUnit = 100.0;
constexpr std::uint64_t kCentDigitsBase = 100;
constexpr int kDigitBase = 10;

// The two-decimal forms round halves away from zero as the player reads the number, not as
// the double is stored: 12.345 and 1.005 sit a hair below the half in binary, and an exactly
// rounded conversion would print 12.34 and 1.00. Rounding to 12 decimals first (15 significant
// digits for the widest values, about what a double holds) drops that noise; the half is then
// decided in exact integer arithmetic. Values reach 10^6 (-999 at magnitude 1 times 1000), so the
// scaled value stays below 10^18 and fits an int64.
constexpr double kNoiseUnitsPerUnit = 1e12;
constexpr std::uint64_t kNoiseUnitsPerCent = 10'000'000'000;
constexpr std::uint64_t kHalfCentInNoiseUnits = kNoiseUnitsPerCent / 2;

// Room for the longest text: "-999.99", seven letters and the mark.
constexpr std::size_t kTextCapacity = 32;
// What a std::string holds without allocating, in every standard library we build with.
constexpr std::size_t kInlineText = 15;

// -------------------------------------------------------------------------- writing

// The digits of every number below 1000, packed little-endian with their count in the top byte:
// a whole part is written with one load and one four-byte store instead of a loop whose length
// the processor would have to guess.
constexpr std::uint32_t kSmallNumbers = 1000;
constexpr std::array<std::uint32_t, kSmallNumbers> kSmallDigits = [] {
  std::array<std::uint32_t, kSmallNumbers> table{};
  for (std::uint32_t v = 0; v < kSmallNumbers; ++v) {
    const std::uint32_t count = v >= 100 ? 3 : v >= 10 ? 2 : 1;
    std::uint32_t packed = count << 24;
    std::uint32_t rest = v;
    for (std::uint32_t i = count; i-- > 0; rest /= 10) packed |= ('0' + rest % 10) << (8 * i);
    table[v] = packed;
  }
  return table;
}();
constexpr int kCountShift = 24;

// Writes `value` in decimal; below 1000 the four-byte store reaches one byte past the digits,
// which every buffer written into has room for and which the rest of the text overwrites or
// leaves past its end.
char* WriteDigits(char* out, std::uint64_t value) {
  if (value < kSmallNumbers) {
    const std::uint32_t packed = kSmallDigits[value];
    std::memcpy(out, &packed, sizeof packed);
    return out + (packed >> kCountShift);
  }
  std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> reversed{};
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % kDigitBase);
    value /= kDigitBase;
  } while (value != 0);
  while (count != 0) *out++ = reversed[--count];
  return out;
}

char* WriteMagnitudeName(char* out, int magnitude) {
  const std::int64_t size = std::abs(static_cast<std::int64_t>(magnitude));
  if (size < kFirstLetterMagnitude) {
    const std::string_view name = kShortNames[static_cast<std::size_t>(size)];
    out = std::copy(name.begin(), name.end(), out);
  } else {
    // Spreadsheet-column counting: 1 is a, 26 is z, 27 is aa.
    std::array<char, kMaxNameLetters> reversed{};
    std::size_t count = 0;
    for (std::int64_t n = size - kFirstLetterMagnitude + 1; n > 0; n /= kLetterCount) {
      --n;
      reversed[count++] = static_cast<char>('a' + n % kLetterCount);
    }
    while (count != 0) *out++ = reversed[--count];
  }
  if (magnitude < 0) out = std::copy(kNegativeMark.begin(), kNegativeMark.end(), out);
  return out;
}

// llround of a non-negative value below 2^63, inline: the truncation and its fraction are both
// exact, so a half rounds away from zero exactly as llround does.
std::uint64_t RoundHalfUp(double value) {
  const auto whole = static_cast<std::uint64_t>(value);
  return whole + static_cast<std::uint64_t>(value - static_cast<double>(whole) >= 0.5);
}

char* WriteTwoDecimals(char* out, double value) {
  if (value < 0) *out++ = '-';
  const std::uint64_t noiseUnits = RoundHalfUp(std::fabs(value) * kNoiseUnitsPerUnit);
  const std::uint64_t cents = (noiseUnits + kHalfCentInNoiseUnits) / kNoiseUnitsPerCent;
  out = WriteDigits(out, cents / kCentDigitsBase);
  *out++ = '.';
  const std::uint64_t hundredths = cents % kCentDigitsBase;
  *out++ = static_cast<char>('0' + hundredths / kDigitBase);
  *out++ = static_cast<char>('0' + hundredths % kDigitBase);
  return out;
}

// Truncated, never rounded, and computed as (c - i) x 100 in double, so a coefficient of 1.2
// shows 1.19: stored amounts keep exactly what this text shows.
char* WriteTruncated(char* out, double coefficient) {
  if (coefficient < 0) *out++ = '-';
  const int whole = static_cast<int>(coefficient);
  const int hundredths = static_cast<int>((coefficient - whole) * kCentsPerUnit);
  out = WriteDigits(out, static_cast<std::uint64_t>(std::abs(whole)));
  if (hundredths == 0) return out;
  const int shown = std::abs(hundredths);
  *out++ = '.';
  *out++ = static_cast<char>('0' + shown / kDigitBase);
  if (shown % kDigitBase != 0) *out++ = static_cast<char>('0' + shown % kDigitBase);
  return out;
}

// -------------------------------------------------------------------------- reading

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsNumberChar(char c) { return IsDigit(c) || c == '.' || c == ',' || c == '-'; }

// A number written right against its name ("1.5K") is made of digits, ".", "," and "-" only;
// one split off by a space ("1.5 K") is read like any en-US float and may hold "+" or an exponent.
enum class NumberForm { Compact, Spaced };

// How far the number grammar reaches from the start of a text, whether group separators must be
// dropped before conversion, and the power of ten of the first significant digit, which tells an
// underflow from an overflow when the value is out of float range.
struct NumberScan {
  std::size_t end = 0;
  bool hasDigits = false;
  bool hasGroups = false;
  std::int64_t leadingPower = 0;
  std::int64_t significantDigits = 0;
};

// The store's exact form writes this many significant digits, enough to give back any double; no
// authored or older stored text has as many, so such a number is read in double precision.
constexpr int kExactDigits = std::numeric_limits<double>::max_digits10;

// Exponents this large are out of any range; clamping keeps the arithmetic from overflowing.
constexpr std::int64_t kExponentClamp = 1'000'000;

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// en-US float parsing with thousands allowed: an optional sign, an integer part in which ","
// may stand anywhere after its first digit and is ignored, an optional "." and fraction, an
// optional exponent. The scan stops where that grammar ends, so a lone sign or point, a second
// point, a separator in the fraction, an inner "-" or an exponent without digits is left over
// and makes the number unreadable.
NumberScan ScanNumber(std::string_view text, NumberForm form) {
  NumberScan scan;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '-' || (form == NumberForm::Spaced && text[pos] == '+'))) ++pos;

  std::size_t digits = 0;
  std::int64_t significantIntegerDigits = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      ++digits;
      if (c != '0' || significantIntegerDigits != 0) ++significantIntegerDigits;
    } else if (c == ',' && digits != 0) {
      scan.hasGroups = true;
    } else {
      break;
    }
  }
  scan.leadingPower = significantIntegerDigits - 1;

  scan.significantDigits = significantIntegerDigits;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fractionStart = ++pos;
    pos = SkipDigits(text, pos);
    digits += pos - fractionStart;
    std::size_t firstSignificant = fractionStart;
    if (significantIntegerDigits == 0) {
      while (firstSignificant < pos && text[firstSignificant] == '0') ++firstSignificant;
      scan.leadingPower = -static_cast<std::int64_t>(firstSignificant - fractionStart) - 1;
    }
    scan.significantDigits += static_cast<std::int64_t>(pos - firstSignificant);
  }
  scan.end = pos;
  scan.hasDigits = digits != 0;
  if (form == NumberForm::Compact || pos == text.size() || (text[pos] != 'e' && text[pos] != 'E')) return scan;

  ++pos;
  const bool negativeExponent = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  std::int64_t exponent = 0;
  const std::size_t exponentStart = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    exponent = std::min(exponent * kDigitBase + (text[pos] - '0'), kExponentClamp);
  }
  if (pos == exponentStart) return scan;  // "e" without digits is left over
  scan.end = pos;
  scan.leadingPower += negativeExponent ? -exponent : exponent;
  return scan;
}

std::string WithoutGroups(std::string_view digits) {
  std::string kept;
  kept.reserve(digits.size());
  for (const char c : digits) {
    if (c != ',') kept.push_back(c);
  }
  return kept;
}

template <typename Floating>
std::errc ToFloating(std::string_view digits, Floating& result) {
  const auto [end, error] = FloatChars::From(digits.data(), digits.data() + digits.size(), result);
  if (error == std::errc{} && end != digits.data() + digits.size()) return std::errc::invalid_argument;
  return error;
}

// Authored and older stored amounts are read through single precision, as they always have been;
// the store's exact form in double precision. A value too small reads as zero, one too large
// cannot be read.
template <typename Floating>
bool ReadNumberAs(std::string_view number, const NumberScan& scan, double& value) {
  Floating converted = 0;
  const std::errc error = scan.hasGroups ? ToFloating(WithoutGroups(number), converted) : ToFloating(number, converted);
  if (error == std::errc::result_out_of_range) {
    if (scan.leadingPower >= 0) return false;
    value = 0.0;
    return true;
  }
  if (error != std::errc{}) return false;
  value = static_cast<double>(converted);
  return true;
}

bool ReadNumber(std::string_view number, const NumberScan& scan, double& value) {
  if (number.front() == '+') number.remove_prefix(1);  // from_chars takes no plus sign
  if (scan.significantDigits >= kExactDigits) return ReadNumberAs<double>(number, scan, value);
  return ReadNumberAs<float>(number, scan, value);
}

// The coefficient in kExactDigits significant digits, written without an exponent so that the
// parser's compact form reads it.
char* WriteExact(char* out, char* last, double coefficient) {
  std::array<char, kTextCapacity> scientific{};
  const auto written = FloatChars::To(scientific.data(), scientific.data() + scientific.size(), coefficient,
                                      std::chars_format::scientific, kExactDigits - 1);
  const std::string_view text(scientific.data(), static_cast<std::size_t>(written.ptr - scientific.data()));
  int exponent = 0;
  const std::string_view exponentText = text.substr(text.find('e') + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  return FloatChars::To(out, last, coefficient, std::chars_format::fixed, kExactDigits - 1 - exponent).ptr;
}

// K, M, B or T as 1 to 4; zero for any other name.
std::int64_t ShortNameMagnitude(std::string_view name) {
  if (name.size() != 1) return 0;
  for (std::size_t i = 1; i < kShortNames.size(); ++i) {
    if (name == kShortNames[i]) return static_cast<std::int64_t>(i);
  }
  return 0;
}

// Lower-case letters counted like spreadsheet columns and shifted so that a is 5; false for any
// other character.
bool ReadLetterName(std::string_view name, std::int64_t& size) {
  size = kFirstLetterMagnitude;
  std::int64_t placeValue = 1;
  for (std::size_t i = name.size(); i-- > 0; placeValue *= kLetterCount) {
    if (!IsLowerLetter(name[i])) return false;
    const std::int64_t index = name[i] - 'a';
    size += i + 1 == name.size() ? index : (index + 1) * placeValue;
  }
  return true;
}

// Name part to magnitude, a trailing mark making it negative; an overflow of int fails.
bool ReadMagnitude(std::string_view name, int& magnitude) {
  const bool negative = name.ends_with(kNegativeMark);
  if (negative) name.remove_suffix(kNegativeMark.size());
  if (name.size() > kMaxNameLetters) return false;

  std::int64_t size = ShortNameMagnitude(name);
  if (size == 0 && !ReadLetterName(name, size)) return false;
  if (size > std::numeric_limits<int>::max()) return false;
  magnitude = static_cast<int>(negative ? -size : size);
  return true;
}

// The screen's text of coefficient x 1000^magnitude, written from `out`; returns its end.
char* WriteShown(char* out, double coefficient, int magnitude) {
  const std::int64_t size = std::abs(static_cast<std::int64_t>(magnitude));
  if (size == 1 && coefficient < 1) return WriteTwoDecimals(out, coefficient * BigNumber::kBase);
  if (size == 0) return WriteTwoDecimals(out, coefficient);
  return WriteMagnitudeName(WriteTruncated(out, coefficient), magnitude);
}

// Any text the parser takes, trimmed: the spaced form, group separators, exponents, exact digits.
bool ReadGeneralForm(std::string_view text, double& value, std::string_view& name) {
  std::string_view number;
  NumberScan scan;
  const std::size_t space = text.find(' ');
  if (space != std::string_view::npos) {
    if (text.find(' ', space + 1) != std::string_view::npos) return false;
    number = Trim(text.substr(0, space));
    name = text.substr(space + 1);
    scan = ScanNumber(number, NumberForm::Spaced);
    if (scan.end != number.size()) return false;
  } else {
    // The number part is the longest run of number characters; where the grammar stops short of
    // that run, the run cannot be read.
    scan = ScanNumber(text, NumberForm::Compact);
    if (scan.end < text.size() && IsNumberChar(text[scan.end])) return false;
    number = text.substr(0, scan.end);
    name = text.substr(scan.end);
  }
  if (!scan.hasDigits) return false;
  return ReadNumber(number, scan, value);
}

// Float-exact powers of ten: 5^10 still fits a float's 24-bit significand.
constexpr std::array<float, 11> kFloatPowersOfTen = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
// Digits whose integer stays below 2^24, exact in a float.
constexpr int kShortFormDigits = 7;

// The form the screen writes, "-123.45" or "12.3K": an optional minus, digits, at most one point
// with digits after it, then a name without white space; nothing else. Read as the integer of its
// digits over a power of ten: both are floats exactly, and a quotient computed in double and
// rounded to float is the correctly rounded float quotient (53 >= 2 x 24 + 2), the very value the
// general path's float conversion gives. False for any other text, which the general path reads.
bool ReadShortForm(std::string_view text, double& value, std::string_view& name) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) ++pos;
  std::uint32_t digits = 0;
  int count = 0;
  int fraction = 0;
  const std::size_t integerStart = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++count) digits = digits * kDigitBase + (text[pos] - '0');
  if (pos == integerStart) return false;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fractionStart = ++pos;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++count) digits = digits * kDigitBase + (text[pos] - '0');
    fraction = static_cast<int>(pos - fractionStart);
    if (fraction == 0) return false;
  }
  if (count > kShortFormDigits) return false;
  if (pos < text.size() && IsNumberChar(text[pos])) return false;
  name = text.substr(pos);
  if (name.find_first_of(kWhitespace) != std::string_view::npos) return false;
  const float quotient =
      static_cast<float>(static_cast<double>(digits) / static_cast<double>(kFloatPowersOfTen[fraction]));
  value = static_cast<double>(negative ? -quotient : quotient);
  return true;
}

}  // namespace

BigNumber::BigNumber(double value) : BigNumber(value, 0) {}

BigNumber::BigNumber(double coefficient, int magnitude) {
  if (coefficient == 0.0 || !std::isfinite(coefficient)) return;
  std::int64_t scaled = magnitude;
  while (std::fabs(coefficient) < kMinCoefficient) {
    coefficient *= kBase;
    --scaled;
  }
  while (std::fabs(coefficient) >= kBase) {
    coefficient /= kBase;
    ++scaled;
  }
  // A magnitude beyond int is as unrepresentable as an infinite coefficient: zero, like it.
  if (scaled < std::numeric_limits<int>::min() || scaled > std::numeric_limits<int>::max()) return;
  coefficient_ = coefficient;
  magnitude_ = static_cast<int>(scaled);
}

// Both operands are divided by their distance below the larger magnitude, the larger one by 1,
// which is exact: the same sum as adding the smaller one's share to the larger, computed without
// a branch on which operand is larger (random amounts make that branch unpredictable). A sum of
// two normal coefficients is below 2000, so it renormalises in one step, except after
// cancellation, which takes the constructor's loops.
BigNumber BigNumber::operator+(const BigNumber& other) const {
  const std::int64_t gap = static_cast<std::int64_t>(magnitude_) - other.magnitude_;
  const double sum = coefficient_ / ReachDivisor(std::max<std::int64_t>(-gap, 0)) +
                     other.coefficient_ / ReachDivisor(std::max<std::int64_t>(gap, 0));
  return Renormalised(sum, std::max(magnitude_, other.magnitude_));
}

// The game subtracts only a smaller amount; a larger subtrahend leaves a negative result at its
// own magnitude, and one out of reach leaves exactly its negative.
BigNumber BigNumber::operator-(const BigNumber& other) const {
  const std::int64_t gap = static_cast<std::int64_t>(magnitude_) - other.magnitude_;
  const double difference = coefficient_ / ReachDivisor(std::max<std::int64_t>(-gap, 0)) -
                            other.coefficient_ / ReachDivisor(std::max<std::int64_t>(gap, 0));
  return Renormalised(difference, std::max(magnitude_, other.magnitude_));
}

BigNumber BigNumber::Renormalised(double coefficient, int magnitude) {
  const double size = std::fabs(coefficient);
  // Zero, infinities, NaN, far-off sizes and the ends of the magnitude's range take the loops.
  if (!(size >= kOneStepFloor && size < kOneStepCeiling) || magnitude == std::numeric_limits<int>::min() ||
      magnitude == std::numeric_limits<int>::max()) {
    return {coefficient, magnitude};
  }
  // Within these bounds one step of the loops reaches normal form, and multiplying or dividing
  // by 1 is exact: the same value as the loops give, computed without a branch.
  const bool under = size < kMinCoefficient;
  const bool over = size >= kBase;
  BigNumber result;
  result.coefficient_ = coefficient * kStep[static_cast<std::size_t>(under)] / kStep[static_cast<std::size_t>(over)];
  result.magnitude_ = magnitude + static_cast<int>(over) - static_cast<int>(under);
  return result;
}

// The larger magnitude's coefficient is scaled onto the smaller one's (the smaller one's by 1,
// exactly), so signs, zero and the gap all order through one comparison of doubles, without a
// branch. Past the table the largest finite double stands in for the factor, which still orders
// correctly: an infinite product compares as well as a finite one, and a normal coefficient is
// never NaN.
int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
  const std::int64_t gap = static_cast<std::int64_t>(a.magnitude_) - b.magnitude_;
  const double left =
      a.coefficient_ * kCompareScale[std::min<std::int64_t>(std::max<std::int64_t>(gap, 0), kOutOfReach)];
  const double right =
      b.coefficient_ * kCompareScale[std::min<std::int64_t>(std::max<std::int64_t>(-gap, 0), kOutOfReach)];
  return static_cast<int>(left > right) - static_cast<int>(left < right);
}

double BigNumber::ToDouble() const {
  if (magnitude_ == 0) return coefficient_;
  if (coefficient_ == 0.0) return 0.0;
  if (magnitude_ > 0 && magnitude_ < kOutOfReach) return coefficient_ * kPowersOfBase[magnitude_];
  return coefficient_ * std::pow(kBase, magnitude_);
}

// A text of a magnitude of zero or more ("-1000.00", or "-999.99" and seven letters) fits the
// string's own inline room, so it is written there directly: no copy, no allocation. Only the
// rare negative magnitudes, whose mark makes the text longer, go through a buffer.
std::string BigNumber::ToText() const {
  std::string text(kInlineText, '\0');
  if (magnitude_ >= 0) {
    const char* end = WriteShown(text.data(), coefficient_, magnitude_);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
  }
  std::array<char, kTextCapacity> buffer{};
  text.assign(buffer.data(), WriteShown(buffer.data(), coefficient_, magnitude_));
  return text;
}

std::string BigNumber::ToStoredText() const {
  std::string shown = ToText();
  BigNumber readBack;
  if (TryParse(shown, readBack) && readBack.coefficient_ == coefficient_ && readBack.magnitude_ == magnitude_) {
    return shown;
  }
  std::array<char, kTextCapacity + static_cast<std::size_t>(kExactDigits)> buffer{};
  char* end = WriteExact(buffer.data(), buffer.data() + buffer.size(), coefficient_);
  end = WriteMagnitudeName(end, magnitude_);
  return {buffer.data(), end};
}

std::string BigNumber::MagnitudeName(int magnitude) {
  std::array<char, kTextCapacity> buffer{};
  return {buffer.data(), WriteMagnitudeName(buffer.data(), magnitude)};
}

bool BigNumber::TryParse(std::string_view text, BigNumber& out) {
  out = zero();
  double value = 0.0;
  int magnitude = 0;
  std::string_view name;
  if (!ReadShortForm(text, value, name)) {
    text = Trim(text);
    if (text.empty()) return false;
    if (!ReadGeneralForm(text, value, name)) return false;
  }
  if (!name.empty() && !ReadMagnitude(name, magnitude)) return false;

  const BigNumber result(value, magnitude);
  // A readable non-zero number that normalises to zero has overflowed the magnitude.
  if (result.IsZero() && value != 0.0) return false;
  out = result;
  return true;
}

BigNumber BigNumber::Parse(std::string_view text) {
  BigNumber result;
  TryParse(text, result);
  return result;
}

}  // namespace rovane
