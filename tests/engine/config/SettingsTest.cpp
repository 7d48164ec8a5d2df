#include "engine/config/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/LogLines.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr std::string_view kSample = R"(
[app]
debug = true
channel = "HYKB"
version = 130
logoSeconds = 1.25

[ads]
key = "from-file"
port = 99999999999

[sdk.topon]
app_id = "a123"
)";

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto parsed = Settings::Parse(kSample, "sample.toml", error);
    // A fatal failure here keeps the test body from running, so the tests can dereference
    // settings_ unchecked.
    ASSERT_TRUE(parsed.has_value()) << error;
    settings_.emplace(std::move(*parsed));
  }
  LogLines log_;
  std::optional<Settings> settings_;
  std::vector<std::string>& errors_ = log_.errors;
};

TEST_F(SettingsTest, ReadsTypedValuesByDottedPath) {
  EXPECT_EQ(settings_->GetString("app.channel", "TapTap"), "HYKB");
  EXPECT_TRUE(settings_->GetBool("app.debug", false));
  EXPECT_EQ(settings_->GetInt("app.version", 0), 130);
  EXPECT_EQ(settings_->GetString("sdk.topon.app_id"), "a123");
  EXPECT_DOUBLE_EQ(settings_->GetNumber("app.logoSeconds", 2.0), 1.25);
  EXPECT_DOUBLE_EQ(settings_->GetNumber("app.version", 2.0), 130.0) << "a whole number is a number too";
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsTest, MissingValueGivesTheDefaultQuietly) {
  EXPECT_EQ(settings_->GetString("app.missing", "TapTap"), "TapTap");
  EXPECT_TRUE(settings_->GetBool("nowhere.debug", true));
  // app.channel is a string and has nothing below it, so this counts as missing, not as a wrong
  // type.
  EXPECT_EQ(settings_->GetInt("app.channel.deeper", 7), 7);
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SettingsTest, WrongTypeGivesTheDefaultAndIsLogged) {
  EXPECT_EQ(settings_->GetString("app.debug", "d"), "d");
  EXPECT_EQ(settings_->GetString("app", "d"), "d");
  EXPECT_FALSE(settings_->GetBool("app.channel", false));
  EXPECT_EQ(settings_->GetInt("app.channel", -1), -1);
  EXPECT_EQ(settings_->GetInt("ads.port", -1), -1) << "does not fit an int";
  EXPECT_DOUBLE_EQ(settings_->GetNumber("app.channel", 2.0), 2.0);
  EXPECT_EQ(errors_.size(), 6u);
  EXPECT_THAT(errors_.at(0), HasSubstr("app.debug"));
}

TEST(SettingsTimeoutTest, ATimeoutIsHeldToOneToSixtySecondsAndAValueOutsideIsLogged) {
  struct Case {
    const char* value;
    int heldMs;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"0", 1000, true},       {"-5", 1000, true},      {"999", 1000, true},    {"1000", 1000, false},
      {"10000", 10000, false}, {"60000", 60000, false}, {"60001", 60000, true}, {"3600000", 60000, true},
  };
  for (const Case& c : cases) {
    LogLines log;
    std::string error;
    const std::optional<Settings> settings =
        Settings::Parse(std::string("[net]\ntimeoutMs = ") + c.value + "\n", "t.toml", error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->GetTimeoutMs("net.timeoutMs", 5000), c.heldMs) << c.value;
    EXPECT_EQ(log.errors.size(), c.logged ? 1u : 0u) << c.value;
    if (c.logged && !log.errors.empty()) {
      EXPECT_THAT(log.errors[0], HasSubstr("net.timeoutMs")) << c.value;
    }
  }
}

// The environment is shared by the whole process, so the test unsets the variable before the first
// read and again after the last.
TEST_F(SettingsTest, SecretComesFromTheEnvironmentBeforeTheFile) {
  // Dots and dashes both become underscores, so ads.key and ads-key would share a variable.
  EXPECT_EQ(Settings::SecretVariableName("ads.key"), "ROVANE_ADS_KEY");
  EXPECT_EQ(Settings::SecretVariableName("sdk.topon.app-key"), "ROVANE_SDK_TOPON_APP_KEY");

  ::unsetenv("ROVANE_ADS_KEY");
  EXPECT_EQ(settings_->GetSecret("ads.key"), "from-file");
  ::setenv("ROVANE_ADS_KEY", "", 1);
  EXPECT_EQ(settings_->GetSecret("ads.key"), "from-file") << "an empty variable is not a secret";
  ::setenv("ROVANE_ADS_KEY", "from-env", 1);
  EXPECT_EQ(settings_->GetSecret("ads.key"), "from-env");
  ::unsetenv("ROVANE_ADS_KEY");

  EXPECT_EQ(settings_->GetSecret("ads.missing", "none"), "none");
}

TEST(SettingsLoadTest, SyntaxErrorNamesFileLineAndColumn) {
  std::string error;
  EXPECT_EQ(Settings::Parse("[app]\ndebug = false\nchannel = \"TapTap\n", "settings.toml", error), std::nullopt);
  EXPECT_THAT(error, StartsWith("settings.toml:3:"));
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;

  // TOML forbids defining a key twice; the error points at the second definition.
  EXPECT_EQ(Settings::Parse("[app]\ndebug = false\ndebug = true\n", "dup.toml", error), std::nullopt);
  EXPECT_THAT(error, StartsWith("dup.toml:3:"));

  // The parser quotes what it saw, here a line break after a broken "false".
  EXPECT_EQ(Settings::Parse("[app]\ndebug = fa\n", "cut.toml", error), std::nullopt);
  EXPECT_THAT(error, StartsWith("cut.toml:2:"));
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(SettingsLoadTest, FileThatCannotBeReadGivesAClearError) {
  // The process id keeps test processes running side by side out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("rovane-settings-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::pair<fs::path, std::string> cases[] = {{dir / "missing.toml", "no such file)"},
                                                    {dir, "not a regular file)"}};
  for (const auto& [file, reason] : cases) {
    std::string error;
    EXPECT_EQ(Settings::Load(file, error), std::nullopt) << file;
    EXPECT_THAT(error, StartsWith(file.string() + ": cannot read settings file ("));
    EXPECT_THAT(error, EndsWith(reason));
  }
  fs::remove_all(dir);
}

TEST(SettingsLoadTest, ShippedSettingsFileLoads) {
  std::string error;
  const auto settings = Settings::Load(fs::path(ROVANE_DATA_DIR) / "config" / "settings.toml", error);
  ASSERT_TRUE(settings.has_value()) << error;
  // The default is the opposite of the expected value, so a missing key fails here too.
  EXPECT_FALSE(settings->GetBool("app.debug", true));
  EXPECT_EQ(settings->GetString("app.channel"), "TapTap");
}

}  // namespace
}  // namespace rovane
