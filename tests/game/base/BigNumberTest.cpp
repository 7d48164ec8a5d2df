#include "game/base/BigNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace rovane {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in BigNumber's own
// namespace and outside the unnamed one. With max_digits10 digits, two coefficients that differ
// only in the last bit still print differently in a failure.
void PrintTo(const BigNumber& number, std::ostream* os) {
  *os << std::setprecision(std::numeric_limits<double>::max_digits10) << "(" << number.coefficient() << ", "
      << number.magnitude() << ")";
}

namespace {

using ::testing::DoubleEq;
using ::testing::Matches;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
// The ends of the magnitude's range, where a further normalising step has no magnitude to move to.
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// The magnitude must match exactly, but DoubleEq accepts a coefficient up to four representable
// steps away, since scaling by 1000 may round.
MATCHER_P2(Holds, coefficient, magnitude,
           "holds (" + ::testing::PrintToString(coefficient) + ", " + ::testing::PrintToString(magnitude) + ")") {
  return arg.magnitude() == magnitude && Matches(DoubleEq(coefficient))(arg.coefficient());
}

// Appending rather than "1" + name: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal prefix.
std::string WithName(std::string number, int magnitude) { return number.append(BigNumber::MagnitudeName(magnitude)); }

// Plain == with no tolerance, for results that must be the same double and not just a close one.
MATCHER_P(SameAs, expected, "is (" + ::testing::PrintToString(expected) + ") field for field") {
  return arg.coefficient() == expected.coefficient() && arg.magnitude() == expected.magnitude();
}

// ------------------------------------------------------------------ normal form

TEST(BigNumberNormalise, KeepsTheCoefficientBetweenAHundredthAndAThousand) {
  struct Case {
    double coefficient;
    int magnitude;
    double expectedCoefficient;
    int expectedMagnitude;
  };
  // Each step of 1000 in the coefficient moves the magnitude by one: 12'345'600 takes two steps to
  // (12.3456, 2), and 1e-12 takes four the other way to (1, -4). 0.01 is already normal and stays,
  // while 0.005 becomes (5, -1). For negative amounts the limits apply to the absolute value.
  const std::vector<Case> cases = {
      {0.005, 0, 5, -1},   {1500, 0, 1.5, 1},   {999, 0, 999, 0}, {12'345'600, 0, 12.3456, 2},
      {0.01, 0, 0.01, 0},  {0.5, 1, 0.5, 1},    {5000, -1, 5, 0}, {0.001, 3, 1, 2},
      {-1500, 0, -1.5, 1}, {-0.005, 0, -5, -1}, {1e12, 0, 1, 4},  {1e-12, 0, 1, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.coefficient << ", " << c.magnitude << ")");
    EXPECT_THAT(BigNumber(c.coefficient, c.magnitude), Holds(c.expectedCoefficient, c.expectedMagnitude));
  }
}

TEST(BigNumberNormalise, ZeroInfinityAndNaNBecomeZero) {
  for (const double value : {0.0, -0.0, kInfinity, -kInfinity, std::nan("")}) {
    SCOPED_TRACE(value);
    // Built at magnitude 7 to show that zero drops the magnitude it was given and has the single
    // form (0, 0).
    const BigNumber number(value, 7);
    EXPECT_TRUE(number.IsZero());
    EXPECT_EQ(number.magnitude(), 0);
  }
  EXPECT_THAT(BigNumber::zero(), Holds(0.0, 0));
}

// 5000 needs one step up from the largest int and 0.005 one step down from the smallest, so
// neither has a normal form. 999 needs no step and keeps its magnitude, even at the limit.
TEST(BigNumberNormalise, MagnitudeBeyondIntBecomesZeroLikeAnInfiniteCoefficient) {
  EXPECT_TRUE(BigNumber(5000, kMaxInt).IsZero());
  EXPECT_TRUE(BigNumber(0.005, kMinInt).IsZero());
  EXPECT_THAT(BigNumber(999, kMaxInt), Holds(999.0, kMaxInt));
}

// ------------------------------------------------------------------ arithmetic

struct ArithmeticCase {
  // All three amounts go through the constructor, so an expected value is itself in normal form.
  BigNumber a;
  BigNumber b;
  BigNumber expected;
};

TEST(BigNumberArithmetic, AddsAcrossMagnitudesUntilTheSmallerIsOutOfReach) {
  // Across a gap of 15 magnitudes the smaller amount is about 1e-45 of the larger, far below what
  // a double resolves, so the larger comes back unchanged. A sum can also carry: 999K + 1K reaches
  // 1000 and becomes (1, 2). In the last case the difference of the two magnitudes does not itself
  // fit in an int.
  const std::vector<ArithmeticCase> cases = {
      {{600, 1}, {500, 1}, {1.1, 2}},
      {{1.5, 1}, {2, 0}, {1.502, 1}},
      {{2, 0}, {1.5, 1}, {1.502, 1}},
      {{999, 1}, {1, 1}, {1, 2}},
      {{1, 15}, {1, 0}, {1, 15}},
      {{1, 0}, {1, 15}, {1, 15}},
      {{1, 16}, {1, 0}, {1, 16}},
      {{1, 0}, {999, 16}, {999, 16}},
      {{1.5, 40}, BigNumber::zero(), {1.5, 40}},
      {BigNumber::zero(), {5, -1}, {5, -1}},
      {{7, kMaxInt}, {1, kMinInt}, {7, kMaxInt}},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " + " + ::testing::PrintToString(c.b));
    EXPECT_THAT(c.a + c.b, Holds(c.expected.coefficient(), c.expected.magnitude()));
  }
}

TEST(BigNumberArithmetic, AddingOneToATrillionMovesTheCoefficientByOneTrillionth) {
  const BigNumber trillion(1, 4);
  const BigNumber sum = trillion + 1.0;
  EXPECT_EQ(sum.magnitude(), 4);
  // One is 1e-12 of a trillion, and doubles just above 1 are about 2.2e-16 apart, so the step
  // survives with an error well inside 1e-15.
  EXPECT_NEAR(sum.coefficient() - 1.0, 1e-12, 1e-15);
}

TEST(BigNumberArithmetic, SubtractsAcrossMagnitudesUntilTheSmallerIsOutOfReach) {
  // Both sides are brought to the larger magnitude first: 1 - 2000 is worked out as 0.001 - 2 =
  // -1.999 at magnitude 1. Amounts do not stop at zero, so a caller that must not go negative has
  // to compare before subtracting.
  const std::vector<ArithmeticCase> cases = {
      {{1.5, 1}, {500, 0}, {1, 1}},
      {{1, 1}, {1, 0}, {0.999, 1}},  // still normal: no need to drop a magnitude
      {{1, 2}, {1, 2}, BigNumber::zero()},
      {{1, 15}, {1, 0}, {1, 15}},
      {{1, 16}, {1, 0}, {1, 16}},
      // A larger subtrahend leaves a negative amount at its own magnitude.
      {{1, 0}, {2, 1}, {-1.999, 1}},
      {{1, 0}, {2, 15}, {-2, 15}},
      {{1, 0}, {2, 16}, {-2, 16}},
  };
  for (const ArithmeticCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " - " + ::testing::PrintToString(c.b));
    EXPECT_THAT(c.a - c.b, Holds(c.expected.coefficient(), c.expected.magnitude()));
  }
}

// A product can leave the normal range at either end: 999 x 2 = 1998 moves up to (1.998, 1), and 2
// x 0.001 = 0.002 at magnitude 3 moves down to (2, 2).
TEST(BigNumberArithmetic, MultipliesTheCoefficientAndRenormalises) {
  EXPECT_TRUE((BigNumber(1.5, 2) * 0.0).IsZero());
  EXPECT_TRUE((BigNumber::zero() * 123.0).IsZero());
  EXPECT_THAT(BigNumber(999, 0) * 2.0, Holds(1.998, 1));
  EXPECT_THAT(BigNumber(2, 3) * 0.001, Holds(2.0, 2));
  EXPECT_TRUE((BigNumber(999, 0) * kLargest).IsZero());  // an infinite product is no amount
}

// A product is normalised as (coefficient x factor, magnitude) would be, bit for bit, whatever the
// factor: payouts multiply by factors near 1, the constructor's loops by factors of any size.
TEST(BigNumberArithmetic, ProductIsTheNormalFormOfTheScaledCoefficientForAnyFactor) {
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<double> coefficient(0.01, 1000.0);
  std::uniform_int_distribution<int> magnitude(-20, 40);
  std::uniform_real_distribution<double> factorPower(-9.0, 9.0);
  const std::vector<double> edges = {1e-4, 0.00999, 0.01, 0.1, 1.0, 999.999, 1000.0, 99999.9, 1e5, -2.0, 0.0};
  for (int i = 0; i < 20000; ++i) {
    const BigNumber amount(coefficient(random), magnitude(random));
    const double factor =
        i < static_cast<int>(edges.size()) ? edges[static_cast<size_t>(i)] : std::pow(10.0, factorPower(random));
    ASSERT_THAT(amount * factor, SameAs(BigNumber(amount.coefficient() * factor, amount.magnitude())))
        << ::testing::PrintToString(amount) << " x " << factor;
  }
  EXPECT_THAT(BigNumber(1, kMaxInt) * 1000.0, SameAs(BigNumber(1000.0, kMaxInt)));
  EXPECT_THAT(BigNumber(1, kMinInt) * 0.001, SameAs(BigNumber(0.001, kMinInt)));
  // Products either side of the sizes one division by 1000 brings into normal form.
  const double belowAMillion = std::nextafter(1e6, 0.0);
  const double belowAThousand = std::nextafter(1000.0, 0.0);
  for (const double product : {belowAThousand, 1000.0, belowAMillion, 1e6, std::nextafter(1e6, kInfinity), -1e6}) {
    EXPECT_THAT(BigNumber(1, 3) * product, SameAs(BigNumber(product, 3))) << product;
  }
  EXPECT_THAT(BigNumber(1, 3) * belowAMillion, Holds(belowAMillion / 1000.0, 4));
  EXPECT_THAT(BigNumber(1, 3) * 1e6, Holds(1.0, 5));
}

// One amount is carried through all three: 999 + 1 = (1, 1), times 2.5 = (2.5, 1), less 500 = (2,
// 1). Each result is the next one's input, so an unnormalised one would show up further down.
TEST(BigNumberArithmetic, CompoundAssignmentsMatchTheOperators) {
  BigNumber gold(999, 0);
  gold += 1.0;
  EXPECT_THAT(gold, Holds(1.0, 1));
  gold *= 2.5;
  EXPECT_THAT(gold, Holds(2.5, 1));
  gold -= BigNumber(500, 0);
  EXPECT_THAT(gold, Holds(2.0, 1));
}

TEST(BigNumberToDouble, ScalesByTheMagnitude) {
  EXPECT_DOUBLE_EQ(BigNumber(1.5, 1).ToDouble(), 1500.0);
  EXPECT_DOUBLE_EQ(BigNumber(12.5, 0).ToDouble(), 12.5);
  EXPECT_DOUBLE_EQ(BigNumber(5, -1).ToDouble(), 0.005);
  EXPECT_DOUBLE_EQ(BigNumber(2, 20).ToDouble(), 2e60);
  EXPECT_EQ(BigNumber::zero().ToDouble(), 0.0);
  // 1000 to the power of 200 is 1e600, past the largest double of about 1.8e308. An amount that is
  // finite here can therefore still convert to infinity.
  EXPECT_EQ(BigNumber(1, 200).ToDouble(), kInfinity);
}

// ------------------------------------------------------------------ comparison

TEST(BigNumberCompare, OrdersBySignThenScaledCoefficientWithoutOverflow) {
  struct Case {
    BigNumber a;
    BigNumber b;
    int expected;
  };
  // Sign has to be settled first: (5, -20) is above zero although zero's magnitude is the higher
  // one, and between two negatives the larger magnitude is the smaller amount. Magnitudes alone
  // cannot decide either, because normal coefficients go down to 0.01: (0.5, 1) is 500, less than
  // (999, 0).
  const std::vector<Case> cases = {
      {{1, 20}, {999, 3}, 1},
      {{999, 3}, {1, 20}, -1},
      {{999, 40}, {1, 0}, 1},
      {{1.5, 1}, {1.5, 1}, 0},
      {BigNumber(1500.0), {1.5, 1}, 0},
      {{2, 0}, {3, 0}, -1},
      {{1, 2}, {999, 1}, 1},
      {{1, 0}, BigNumber::zero(), 1},
      {BigNumber::zero(), {1, 0}, -1},
      {BigNumber::zero(), BigNumber::zero(), 0},
      {BigNumber::zero(), {5, -16}, -1},
      {{5, -20}, BigNumber::zero(), 1},
      {{-1, 0}, BigNumber::zero(), -1},
      {{1, 0}, {-1, 5}, 1},
      {{-1, 20}, {-999, 3}, -1},
      {{-999, 3}, {-1, 20}, 1},
      {{-2, 3}, {-2, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
    // Compare gives exactly -1, 0 or 1, and the four operators must agree with it.
    EXPECT_EQ(BigNumber::Compare(c.a, c.b), c.expected);
    EXPECT_EQ(c.a < c.b, c.expected == -1);
    EXPECT_EQ(c.a <= c.b, c.expected != 1);
    EXPECT_EQ(c.a >= c.b, c.expected != -1);
    EXPECT_EQ(c.a > c.b, c.expected == 1);
  }
}

// ------------------------------------------------------------------ text form

TEST(BigNumberText, WritesTheDocumentedForms) {
  struct Case {
    BigNumber number;
    std::string text;
  };
  // The two forms treat the same digits differently: 999.999 at magnitude 0 rounds up to 1000.00,
  // while at magnitude 4 it is cut to 999.99T.
  const std::vector<Case> cases = {
      // Two decimals, rounded, halves away from zero: magnitude 0, and magnitude 1 below 1.
      {BigNumber(50.0), "50.00"},
      {BigNumber(10.0), "10.00"},
      {BigNumber::zero(), "0.00"},
      {BigNumber(12.345), "12.35"},
      {BigNumber(1.005), "1.01"},
      {BigNumber(999.999), "1000.00"},
      {BigNumber(0.01), "0.01"},
      {BigNumber(-12.345), "-12.35"},
      {{0.5, 1}, "500.00"},
      {{0.9999999, 1}, "1000.00"},
      {{0.5, -1}, "500.00"},  // the two-decimal form ignores the magnitude's sign
      // Otherwise truncated hundredths without trailing zeros, then the name.
      {BigNumber(1000.0), "1K"},
      {{1.5, 1}, "1.5K"},
      {{12.3456, 2}, "12.34M"},
      {{1, 2}, "1M"},
      {{1.05, 1}, "1.05K"},
      {{1.001, 3}, "1B"},
      {{1.2, 1}, "1.19K"},
      {{250, 5}, "250a"},
      {{999.999, 4}, "999.99T"},
      {{0.05, 2}, "0.05M"},
      {{-1.5, 2}, "-1.5M"},
      {{1.5, -2}, "1.5Mᵗʰ"},
      {{250, -31}, "250aaᵗʰ"},
      {BigNumber(1'234'567.0), "1.23M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.number));
    EXPECT_EQ(c.number.ToText(), c.text);
  }
}

TEST(BigNumberMagnitudeName, CountsLettersLikeSpreadsheetColumnsAfterT) {
  struct Case {
    int magnitude;
    std::string name;
  };
  // Past T the name is the column number magnitude - 4 in letters, with no letter for zero: 706 is
  // column 702, zz, and 735 is column 731 = 1 x 676 + 2 x 26 + 3, abc. A negative magnitude takes
  // the name of its absolute value plus the mark.
  const std::vector<Case> cases = {
      {0, ""},      {1, "K"},    {2, "M"},    {3, "B"},    {4, "T"},        {5, "a"},
      {30, "z"},    {31, "aa"},  {56, "az"},  {57, "ba"},  {706, "zz"},     {707, "aaa"},
      {735, "abc"}, {-1, "Kᵗʰ"}, {-4, "Tᵗʰ"}, {-5, "aᵗʰ"}, {-707, "aaaᵗʰ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.magnitude);
    EXPECT_EQ(BigNumber::MagnitudeName(c.magnitude), c.name);
  }
}

TEST(BigNumberMagnitudeName, ReadsBackAsTheSameMagnitude) {
  // The range stops at -kMaxInt because the name is built from the absolute value, and that of
  // kMinInt does not fit in an int. The sweep reaches four-letter names, which begin at magnitude
  // 18283.
  std::vector<int> magnitudes = {kMaxInt, -kMaxInt};
  for (int magnitude = -20'000; magnitude <= 20'000; ++magnitude) magnitudes.push_back(magnitude);
  for (const int magnitude : magnitudes) {
    BigNumber parsed;
    // A number of 1 is already normal, so the magnitude that comes back is the one the name gave.
    const bool read = BigNumber::TryParse(WithName("1", magnitude), parsed);
    ASSERT_TRUE(read) << magnitude;
    ASSERT_EQ(parsed.magnitude(), magnitude);
  }
}

// ------------------------------------------------------------------ parsing

TEST(BigNumberParse, ReadsNumberAsSinglePrecisionAndNameAsMagnitude) {
  struct Case {
    std::string text;
    float number;  // what the number part reads as, before normalising
    int magnitude;
  };
  const std::vector<Case> cases = {
      {"50", 50.0F, 0},
      {"10", 10.0F, 0},
      {"1.5K", 1.5F, 1},
      {"1.5 K", 1.5F, 1},
      {"  1.5K\t", 1.5F, 1},
      {"1,234", 1234.0F, 0},
      {"1,234,567.5", 1'234'567.5F, 0},
      {"1,,2", 12.0F, 0},
      {"1,", 1.0F, 0},
      {"1,.5", 1.5F, 0},
      {".5K", 0.5F, 1},
      {"1.M", 1.0F, 2},
      {"-5K", -5.0F, 1},
      {"0.005", 0.005F, 0},
      {"250a", 250.0F, 5},
      {"1zz", 1.0F, 706},
      {"1aaa", 1.0F, 707},
      {"1abc", 1.0F, 735},
      {"1zzzzzz", 1.0F, 321'272'406 + 4},  // zzzzzz is column 321 272 406
      {"2Mᵗʰ", 2.0F, -2},
      {"3aaᵗʰ", 3.0F, -31},
      {"5ᵗʰ", 5.0F, -5},  // the mark alone leaves an empty letter name, which counts as a
      {"0K", 0.0F, 0},
      // Only a number part split off by a space can hold a sign or an exponent.
      {"+2 B", 2.0F, 3},
      {"1e3 K", 1000.0F, 1},
      {"1e-50 K", 0.0F, 1},
      // Single precision keeps about seven digits.
      {"123456789", 123'456'789.0F, 0},
      {"16777217", 16'777'217.0F, 0},
      {"1.1", 1.1F, 0},
      // The screen's own forms around the edges of their quick reading: seven digits and eight,
      // a fraction of seven digits, a sign, white space after the name.
      {"999.9999", 999.9999F, 0},
      {"1234567.8", 1'234'567.8F, 0},
      {"0.1234567K", 0.1234567F, 1},
      {"-0.01", -0.01F, 0},
      {"-999.99a", -999.99F, 5},
      {"12.34K ", 12.34F, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BigNumber parsed(7, 7);
    EXPECT_TRUE(BigNumber::TryParse(c.text, parsed));
    EXPECT_THAT(parsed, SameAs(BigNumber(static_cast<double>(c.number), c.magnitude)));
  }
}

TEST(BigNumberParse, KeepsOnlyAboutSevenSignificantDigits) {
  // Floats of this size are 8 apart, and 123456792 is the multiple of 8 nearest to 123456789.
  EXPECT_EQ(BigNumber::Parse("123456789").ToDouble(), 123'456'792.0);
  EXPECT_NE(BigNumber::Parse("1.1").coefficient(), 1.1);
  EXPECT_EQ(BigNumber::Parse("1.1").coefficient(), static_cast<double>(1.1F));
}

TEST(BigNumberParse, RoundTripKeepsOnlyWhatTheTextShows) {
  const std::string text = BigNumber(1'234'567.0).ToText();
  ASSERT_EQ(text, "1.23M");
  const BigNumber reloaded = BigNumber::Parse(text);
  EXPECT_EQ(reloaded.magnitude(), 2);
  // The 4,567 that the text left out is gone for good. The small tolerance is for 1.23 read as a
  // float, which is about 0.02 off at this magnitude.
  EXPECT_NEAR(reloaded.ToDouble(), 1'230'000.0, 0.05);

  EXPECT_THAT(BigNumber::Parse(BigNumber(1.2, 1).ToText()), SameAs(BigNumber(static_cast<double>(1.19F), 1)));

  for (const std::string stored : {"50", "10"}) {
    EXPECT_EQ(BigNumber::Parse(stored).ToText(), stored + ".00");
  }
}

TEST(BigNumberParse, RejectsMalformedTextAndGivesZero) {
  // Several of these are well formed and fail only on range. 0.00001 at -kMaxInt reads as a float
  // slightly below 1e-5, so one step leaves it just under 0.01 and the second would pass the
  // smallest int. A written zero such as 0K is different: it reads successfully.
  const std::vector<std::string> cases = {
      "",
      "   ",
      "A",
      "1A",
      "1Kb",
      "1KK",
      "1k5",
      "1abcdefgh",  // eight letters
      "1 2 K",
      "1  K",
      "1.5 K M",
      "K5",
      "-K",
      "1.2.3",
      "-",
      ".",
      "1-2",
      "--1",
      ",,",
      ",5",
      "1,5.0,0",
      "1e5",
      "1e K",
      "1e39 K",
      "inf K",
      "NaN K",
      "1\xE1\xB5\x97",  // half of the negative mark
      "1aᵗʰᵗʰ",
      "1zzzzzzz",                 // seven letters, past int
      WithName("1", kMinInt),     // names past int overflow before the sign
      WithName("5000", kMaxInt),  // normalising would push past int
      WithName("0.00001", -kMaxInt),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    BigNumber parsed(7, 7);
    EXPECT_FALSE(BigNumber::TryParse(text, parsed));
    // A refused text overwrites the old value with zero, so callers that ignore the result never
    // keep a stale amount.
    EXPECT_THAT(parsed, SameAs(BigNumber::zero()));
    EXPECT_TRUE(BigNumber::Parse(text).IsZero());
  }
}

// ------------------------------------------------------------------ the store's form

TEST(BigNumberStoredText, IsTheScreensTextWhenThatReadsBackAsTheSameValue) {
  struct Case {
    BigNumber value;
    std::string stored;
  };
  // The short text survives only where a float holds the shown number exactly, as with 1.5 or 250.
  // The long form keeps its trailing zeros because the digit count is what makes the parser read
  // in double precision; leading zeros do not count, as in 0.012345600000000000.
  const std::vector<Case> cases = {
      {BigNumber(50.0), "50.00"},
      {BigNumber(1.5, 1), "1.5K"},
      {BigNumber(), "0.00"},
      // Shown without its magnitude, it would read back as (500, 0).
      {BigNumber(0.5, 1), "0.50000000000000000K"},
      {BigNumber(250, 5), "250a"},
      // The screen's text of these reads back as another value: seventeen digits say it exactly.
      {BigNumber(1.15, 3), "1.1499999999999999B"},
      {BigNumber(1.2, 1), "1.2000000000000000K"},
      {BigNumber(123.45, 2), "123.45000000000000M"},
      {BigNumber(0.0123456, 0), "0.012345600000000000"},
      {BigNumber(-2.5e-3, 0), "-2.5000000000000000Kᵗʰ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(c.value.ToStoredText(), c.stored);
    EXPECT_THAT(BigNumber::Parse(c.stored), SameAs(c.value));
  }
}

TEST(BigNumberStoredText, ReadsBackAsTheVeryValueForAnyCoefficientAndMagnitude) {
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<double> coefficient(0.01, 1000.0);
  // Covers negative magnitudes, the plain amounts at 0 and names of up to three letters, which
  // start at 707.
  std::uniform_int_distribution<int> magnitude(-40, 800);
  for (int i = 0; i < 20000; ++i) {
    const BigNumber value(coefficient(random), magnitude(random));
    const std::string stored = value.ToStoredText();
    BigNumber read;
    ASSERT_TRUE(BigNumber::TryParse(stored, read)) << stored;
    ASSERT_THAT(read, SameAs(value)) << stored;
    ASSERT_EQ(read.ToText(), value.ToText()) << stored;
  }
}

TEST(BigNumberStoredText, EveryTwoDecimalAmountShowsTheSameTextAfterTenRoundTrips) {
  // Amounts as the screen shows them; before, a quarter of them lost 0.01 at every round trip.
  for (int cents = 100; cents < 100000; ++cents) {
    // Runs from 1.00B to 999.99B in steps of 0.01, at a magnitude that is written with a name.
    const BigNumber shown(cents / 100.0, 3);
    BigNumber held = shown;
    // Each trip starts from what the last one read, as repeated saving and loading would, so even
    // a small loss per trip would add up.
    for (int trip = 0; trip < 10; ++trip) held = BigNumber::Parse(held.ToStoredText());
    ASSERT_THAT(held, SameAs(shown)) << shown.ToText();
  }
}

// Seventeen significant digits are enough to identify any double, so a text that long is read in
// double precision and gives back the exact 1.15. A shorter one goes through float first, and
// 0.005 carries that float's error into its coefficient when scaled by 1000.
TEST(BigNumberParse, ReadsSeventeenSignificantDigitsExactlyAndFewerAsAFloat) {
  EXPECT_EQ(BigNumber::Parse("1.1499999999999999B").coefficient(), 1.15);
  EXPECT_EQ(BigNumber::Parse("1.15B").coefficient(), static_cast<double>(1.15F)) << "older saves and the tables";
  EXPECT_EQ(BigNumber::Parse("0.005").coefficient(), static_cast<double>(0.005F) * 1000.0);
  EXPECT_EQ(BigNumber::Parse("0.0050000000000000001").coefficient(), 5.0);
  EXPECT_EQ(BigNumber::Parse("1234567890.1234567").ToDouble(), 1234567890.1234567);
  EXPECT_TRUE(BigNumber::Parse(std::string(100000, '9')).IsZero()) << "out of range, as before";
}

}  // namespace
}  // namespace rovane
