/*
 * Checks that settings entries survive a trip through a one-line text code, and that a damaged or
 * foreign code is refused with a reason. Encode and Decode are tested as a pair on kEntries, then
 * Decode is given codes with one character changed, codes cut short and codes built by hand. A
 * code has four parts joined by colons: a name, a format version, the payload and a checksum.
 */
#include "engine/store/ProfileCode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rovane {
namespace {

using ::testing::HasSubstr;
using Entry = SettingsStore::Entry;
using ValueType = SettingsStore::ValueType;

// Covers the three value types, an empty value, and the characters most likely to break a text
// format: tabs, newlines, backslashes and non-ASCII text, in a key as well as a value.
const std::vector<Entry> kEntries = {
    {"rovGoldCount", ValueType::String, "1.23M"},
    {"maxid", ValueType::Int, "-7"},
    {"musicVolume", ValueType::Float, "0.35"},
    {"odd\tkey", ValueType::String, "two\nlines, a tab\t, a backslash \\n and 金币"},
    {"empty", ValueType::String, ""},
};

TEST(ProfileCodeTest, ReadsBackEveryEntryWhateverItsCharacters) {
  const std::string code = ProfileCode::Encode(kEntries);
  EXPECT_EQ(code.find_first_of(" \t\n"), std::string::npos) << "one line without spaces: " << code;
  std::string error;
  EXPECT_EQ(ProfileCode::Decode("  " + code + "\n", error), kEntries) << error;
  EXPECT_EQ(ProfileCode::Decode(ProfileCode::Encode({}), error), std::vector<Entry>{}) << error;
}

TEST(ProfileCodeTest, EveryChangedCharacterIsCaught) {
  const std::string code = ProfileCode::Encode(kEntries);
  for (std::size_t i = 0; i < code.size(); ++i) {
    std::string changed = code;
    // The replacement must differ from what is there, so an "x" becomes "y" and anything else
    // becomes "x".
    changed[i] = changed[i] == 'x' ? 'y' : 'x';
    std::string error;
    EXPECT_EQ(ProfileCode::Decode(changed, error), std::nullopt) << "at " << i;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ProfileCodeTest, EveryCutIsCaught) {
  const std::string code = ProfileCode::Encode(kEntries);
  for (std::size_t length = 0; length < code.size(); ++length) {
    std::string error;
    EXPECT_EQ(ProfileCode::Decode(code.substr(0, length), error), std::nullopt) << "cut at " << length;
  }
}

TEST(ProfileCodeTest, SaysWhoseAndWhichVersionACodeIs) {
  // Each code fails for a reason of its own. The 64 zeros fill the checksum's place, so a
  // well-formed code with the wrong sum gets as far as the checksum comparison.
  const struct {
    std::string code;
    const char* reason;
  } cases[] = {
      {"otherGame:1:AAAA:" + std::string(64, '0'), "not a Rovane profile code"},
      {"rovane-profile:9:AAAA:" + std::string(64, '0'), "newer Rovane (format 9"},
      {"rovane-profile:one:AAAA:" + std::string(64, '0'), "version cannot be read"},
      {"rovane-profile:1:AAAA:" + std::string(64, '0'), "checksum does not match"},
      {"rovane-profile:1:" + std::string(ProfileCode::kMaxLength, 'A') + ":" + std::string(64, '0'), "too long"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(ProfileCode::Decode(c.code, error), std::nullopt) << c.code;
    EXPECT_THAT(error, HasSubstr(c.reason)) << c.code;
  }
}

}  // namespace
}  // namespace rovane
