// The browser build's floating-point text (engine/text/web/FloatChars.cpp), compiled on the desktop
// and held to what the desktop's C++ library writes and reads for the same values.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FloatChars.h"

namespace rovane {
namespace {

// Room for the longest fixed forms: 5e-324 takes 326 characters, "0." and 324 decimals, and the
// largest double has 309 digits.
constexpr std::size_t kBufferSize = 400;
using Buffer = std::array<char, kBufferSize>;

// to_chars writes no terminating null, so the length comes from result.ptr. A failed write is
// recorded as a test failure but does not end the test.
std::string Text(const std::to_chars_result& result, const Buffer& buffer) {
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

// Ours and Library differ only in the function called; the same buffer size and the same Text keep
// the comparison even.
template <typename Real>
std::string Ours(Real value) {
  Buffer buffer{};
  return Text(FloatChars::To(buffer.data(), buffer.data() + buffer.size(), value), buffer);
}

// Without a format, std::to_chars picks the shorter of fixed and scientific notation, and fixed on
// a tie, so comparing with it checks that choice as well as the digits.
template <typename Real>
std::string Library(Real value) {
  Buffer buffer{};
  return Text(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value), buffer);
}

// Here the notation is imposed and only the number of digits is left to the writer: as few as
// still identify the value.
template <typename Real>
std::string Ours(Real value, std::chars_format format) {
  Buffer buffer{};
  return Text(FloatChars::To(buffer.data(), buffer.data() + buffer.size(), value, format), buffer);
}

template <typename Real>
std::string Library(Real value, std::chars_format format) {
  Buffer buffer{};
  return Text(std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format), buffer);
}

// Edge values that random bits would hardly hit: both zeros, the smallest subnormal 5e-324, the
// limits and the infinities, which RandomDoubles leaves out. 9007199254740993 is 2^53 + 1, which a
// double cannot hold, so it is stored as 9007199254740992.
const std::vector<double> kDoubles = {0.0,
                                      -0.0,
                                      1.0,
                                      -1.0,
                                      0.1,
                                      0.5,
                                      1.0 / 3.0,
                                      2.0 / 3.0,
                                      100.0,
                                      1234.5,
                                      1e20,
                                      1e21,
                                      1e-7,
                                      1.5e-7,
                                      123456789.125,
                                      9007199254740993.0,
                                      1.1537,
                                      1.1536999999999999,
                                      5e-324,
                                      std::numeric_limits<double>::min(),
                                      std::numeric_limits<double>::max(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity()};

// Values of every size and precision: random bit patterns that are finite numbers.
std::vector<double> RandomDoubles() {
  constexpr int kCount = 5000;
  // The fixed seed yields the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20261224);
  std::vector<double> values;
  while (values.size() < kCount) {
    // Random bits spread the values evenly over the exponents, where a uniform range would give
    // almost only large numbers. An exponent of all ones means infinity or NaN, and isfinite drops
    // those.
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

TEST(FloatCharsFallbackTest, WritesTheLibrarysShortestTextForDoubles) {
  std::vector<double> values = kDoubles;
  for (const double value : RandomDoubles()) values.push_back(value);
  for (const double value : values) {
    // Comparing text rather than numbers tells "-0" from "0", which are equal as doubles.
    EXPECT_EQ(Ours(value), Library(value)) << value;
    EXPECT_EQ(Ours(value, std::chars_format::scientific), Library(value, std::chars_format::scientific)) << value;
    EXPECT_EQ(Ours(value, std::chars_format::fixed), Library(value, std::chars_format::fixed)) << value;
  }
}

TEST(FloatCharsFallbackTest, WritesTheLibrarysShortestTextForFloats) {
  std::mt19937 random(20261224);
  std::vector<float> values = {0.0f, -0.0f, 1.0f, 0.1f, 1.5f, 1234567.0f, 1e-10f, 3.4e38f, 1e-45f};
  constexpr int kCount = 5000;
  // The nine listed values count towards the total, so 4991 random ones are added.
  while (values.size() < kCount) {
    // std::mt19937 returns uint_fast32_t, which may be 64 bits wide; bit_cast needs exactly the
    // size of a float, hence the cast.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  for (const float value : values) {
    EXPECT_EQ(Ours(value), Library(value)) << value;
    EXPECT_EQ(Ours(value, std::chars_format::scientific), Library(value, std::chars_format::scientific)) << value;
  }
}

TEST(FloatCharsFallbackTest, WritesAGivenPrecisionAsTheLibraryDoes) {
  // Precision counts the digits after the point. In fixed notation 123456.789 then has 22
  // significant digits, more than the 17 that identify a double, so digits of the exact binary
  // value are needed; 7.0 must be filled up with zeros.
  constexpr int kDigits = 16;
  for (const double value : {1.1536999999999999, 123456.789, 1e-5, 7.0}) {
    for (const auto format : {std::chars_format::scientific, std::chars_format::fixed}) {
      Buffer ours{};
      Buffer library{};
      const auto a = FloatChars::To(ours.data(), ours.data() + ours.size(), value, format, kDigits);
      const auto b = std::to_chars(library.data(), library.data() + library.size(), value, format, kDigits);
      EXPECT_EQ(Text(a, ours), Text(b, library)) << value;
    }
  }
}

TEST(FloatCharsFallbackTest, RefusesABufferTooSmall) {
  // 1234.5 needs six characters and only three fit.
  std::array<char, 3> small{};
  const auto result = FloatChars::To(small.data(), small.data() + small.size(), 1234.5);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
}

// Where reading stops, whether it failed, and the value, as the library's from_chars says.
template <typename Real>
void ExpectReadsAsLibrary(std::string_view text) {
  // Both start from the same value, which std::from_chars leaves unchanged when it fails.
  Real ours = -1;
  Real library = -1;
  const auto a = FloatChars::From(text.data(), text.data() + text.size(), ours);
  const auto b = std::from_chars(text.data(), text.data() + text.size(), library);
  EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
  // The stopping point is compared even for failed reads, as an offset so that a mismatch prints
  // as a readable number.
  EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
  // After a failure there is no value to compare, and NaN is unequal even to itself, so for those
  // the error code and the stopping point have to do.
  if (b.ec != std::errc() || std::isnan(library)) return;
  EXPECT_EQ(ours, library) << '"' << text << '"';
}

TEST(FloatCharsFallbackTest, ReadsAsTheLibraryDoes) {
  // Many of these are only partly numbers. "2.5x" stops after three characters, "1e" and "1e+"
  // after one because an exponent needs digits, and "0x10" reads as 0 and stops at the x. A
  // leading space or plus sign is refused.
  for (const std::string_view text : {"0",
                                      "-0",
                                      "1.5",
                                      "-0.25",
                                      ".5",
                                      "5.",
                                      "1e10",
                                      "1E-3",
                                      "1e",
                                      "1e+",
                                      "2.5x",
                                      "12 34",
                                      " 1",
                                      "+1",
                                      "-",
                                      ".",
                                      "",
                                      "0x10",
                                      "-0x1p3",
                                      "abc",
                                      "inf",
                                      "-infinity",
                                      "nan",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "2e-310",
                                      "4e-45",
                                      "1.1536999999999999",
                                      "123456789012345678901234567890"}) {
    ExpectReadsAsLibrary<double>(text);
    // The same texts run for both types because their ranges differ: 2e-310 is a subnormal double
    // but lies far below the smallest float, about 1.4e-45.
    ExpectReadsAsLibrary<float>(text);
  }
}

// Needs no library for comparison: the shortest text must still lead back to exactly the same
// double, so a dropped digit shows up here as a different value.
TEST(FloatCharsFallbackTest, ReadsBackWhatItWrites) {
  for (const double value : RandomDoubles()) {
    const std::string text = Ours(value);
    double read = 0;
    const auto result = FloatChars::From(text.data(), text.data() + text.size(), read);
    ASSERT_EQ(result.ec, std::errc()) << text;
    EXPECT_EQ(read, value) << text;
  }
}

}  // namespace
}  // namespace rovane
