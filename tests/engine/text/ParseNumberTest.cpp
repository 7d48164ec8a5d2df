/*
 * Feeds tables of texts to ParseNumber and compares the optional it returns, where nullopt means
 * the text was refused. The tables cover a signed, an unsigned and a floating-point type, since
 * each has its own limits and sign rules. Common to them is that the whole text must be a number:
 * spaces, a leading plus or trailing characters lead to a refusal, not to a partial result.
 */
#include "engine/text/ParseNumber.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

namespace rovane {
namespace {

template <typename Number>
struct ParseCase {
  std::string_view text;
  std::optional<Number> number;
};

// Callers name Number explicitly, because it cannot be deduced from nested braces. The text is
// printed with a failure, as all cases share one line.
template <typename Number>
void ExpectParses(std::initializer_list<ParseCase<Number>> cases) {
  for (const ParseCase<Number>& c : cases) EXPECT_EQ(ParseNumber<Number>(c.text), c.number) << '"' << c.text << '"';
}

// One past either limit is refused rather than clamped or wrapped: 2147483647 parses, 2147483648
// does not. Leading zeros stay decimal, so 007 is 7.
TEST(ParseNumberTest, IntsTakeTheWholeTextAndRefuseOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  ExpectParses<int>({
      {"0", 0},
      {"42", 42},
      {"-42", -42},
      {"007", 7},
      {"2147483647", kMax},
      {"-2147483648", kMin},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {"--5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"5x", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {std::string_view("5\0", 2), std::nullopt},
  });
}

// Even -0 is refused, although its value would fit. The limits are those of a 64-bit unsigned
// long.
TEST(ParseNumberTest, UnsignedTypesRefuseASign) {
  ExpectParses<unsigned long>({
      {"18446744073709551615", std::numeric_limits<unsigned long>::max()},
      {"18446744073709551616", std::nullopt},
      {"-1", std::nullopt},
      {"-0", std::nullopt},
      {"12", 12UL},
  });
}

// Exact comparison works because both sides are the nearest float to the same decimal. 1e39 lies
// above the largest float, about 3.4e38, and gives nullopt instead of infinity.
TEST(ParseNumberTest, FloatsTakeTheWholeTextAndOnlyFiniteValues) {
  ExpectParses<float>({
      {"1.5", 1.5f},
      {"-0.25", -0.25f},
      {"3", 3.0f},
      {"1e3", 1000.0f},
      {".5", 0.5f},
      {"3.4028235e+38", std::numeric_limits<float>::max()},
      {"1e39", std::nullopt},
      {"-1e39", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"nan", std::nullopt},
      {"", std::nullopt},
      {"+1.5", std::nullopt},
      {" 1.5", std::nullopt},
      {"1.5 ", std::nullopt},
      {"1.5f", std::nullopt},
      {"1,5", std::nullopt},
      {"0x1p3", std::nullopt},
  });
}

}  // namespace
}  // namespace rovane
