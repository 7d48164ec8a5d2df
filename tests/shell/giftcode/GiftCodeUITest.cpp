#include <gtest/gtest.h>

#include <string>

#include "shell/giftcode/GiftCodeUI.h"

namespace rovane {
namespace {

struct CodeCase {
  const char* typed;
  const char* sent;
};

class GiftCodeLengthTest : public ::testing::TestWithParam<CodeCase> {};

// Ten to fifteen characters are sent, white space around them dropped; any other length never leaves
// the panel.
TEST_P(GiftCodeLengthTest, SendsOnlyCodesOfTenToFifteenCharacters) {
  EXPECT_EQ(GiftCodeUI::AcceptedCode(GetParam().typed), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GiftCodeLengthTest,
    ::testing::Values(CodeCase{"", ""}, CodeCase{"    ", ""}, CodeCase{"ABCDE1234", ""},
                      CodeCase{"ABCDE12345", "ABCDE12345"}, CodeCase{"  ABCDE12345\t ", "ABCDE12345"},
                      CodeCase{"ABCDE12345FGHIJ", "ABCDE12345FGHIJ"}, CodeCase{"ABCDE12345FGHIJK", ""},
                      CodeCase{"兑换码兑换码兑换码兑", "兑换码兑换码兑换码兑"}, CodeCase{"兑换码兑换码兑换码", ""}));

}  // namespace
}  // namespace rovane
