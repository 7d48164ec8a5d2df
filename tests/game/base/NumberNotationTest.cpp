/*
 * Runs a table of amounts through NotationText in its three notations and compares the texts. The
 * second argument of a BigNumber counts factors of a thousand, so BigNumber(0.5, 1) is 500 and
 * BigNumber(1, 707) is ten to the power 2121. Below a thousand the three notations agree on plain
 * text with two decimals.
 */
#include "game/base/NumberNotation.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(NumberNotationTest, WritesATableOfAmountsInEachNotation) {
  const struct {
    BigNumber amount;
    const char* letters;
    const char* scientific;
    const char* engineering;
  } cases[] = {
      {BigNumber(), "0.00", "0.00", "0.00"},
      {BigNumber(50), "50.00", "50.00", "50.00"},
      {BigNumber(999.999), "1000.00", "1000.00", "1000.00"},
      {BigNumber(0.5, 1), "500.00", "500.00", "500.00"},
      {BigNumber(1000), "1K", "1e3", "1e3"},
      {BigNumber(1500), "1.5K", "1.5e3", "1.5e3"},
      {BigNumber(1.2, 1), "1.19K", "1.2e3", "1.2e3"},
      {BigNumber(1.05, 1), "1.05K", "1.05e3", "1.05e3"},
      {BigNumber(12345600), "12.34M", "1.23e7", "12.34e6"},
      {BigNumber(0.5, 2), "0.5M", "5e5", "500e3"},
      {BigNumber(1.23, 5), "1.23a", "1.23e15", "1.23e15"},
      {BigNumber(250, 5), "250a", "2.5e17", "250e15"},
      {BigNumber(999.999, 4), "999.99T", "9.99e14", "999.99e12"},
      // A fraction just under one is cut to .99, never carried into a hundredth of 100.
      {BigNumber(999.999999995, 1), "999.99K", "9.99e5", "999.99e3"},
      {BigNumber(1, 707), "1aaa", "1e2121", "1e2121"},
  };
  // Each check prints the letters text as its label, because the line number alone would not tell
  // which row of the table failed.
  for (const auto& c : cases) {
    EXPECT_EQ(NotationText(c.amount, NumberNotation::Letters), c.letters) << c.letters;
    EXPECT_EQ(NotationText(c.amount, NumberNotation::Scientific), c.scientific) << c.letters;
    EXPECT_EQ(NotationText(c.amount, NumberNotation::Engineering), c.engineering) << c.letters;
  }
}

}  // namespace
}  // namespace rovane
