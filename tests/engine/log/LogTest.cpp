#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rovane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    Log::SetSink([this](Log::Level level, std::string_view message) { lines_.emplace_back(level, message); });
  }
  void TearDown() override { Log::Reset(); }

  std::vector<std::pair<Log::Level, std::string>> lines_;
};

TEST_F(LogTest, StaysSilentUntilEnabled) {
  EXPECT_FALSE(Log::Enabled());
  Log::Info("hidden");
  Log::Error("hidden too");
  EXPECT_THAT(lines_, IsEmpty());

  Log::SetEnabled(true);
  Log::Info("shown");
  Log::Error("failed");
  EXPECT_THAT(lines_, ElementsAre(Pair(Log::Level::Info, "shown"), Pair(Log::Level::Error, "failed")));
}

TEST_F(LogTest, ResetDisablesAndRestoresTheDefaultSink) {
  Log::SetEnabled(true);
  Log::Reset();
  EXPECT_FALSE(Log::Enabled());

  Log::SetEnabled(true);
  ::testing::internal::CaptureStderr();
  Log::Info("to stderr");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_EQ(printed, "[info] to stderr\n");
}

TEST_F(LogTest, DefaultSinkPrefixesEachLineWithItsLevel) {
  Log::SetSink(nullptr);
  Log::SetEnabled(true);
  ::testing::internal::CaptureStderr();
  Log::Info("Mix_OpenAudio failed, using the null audio device");
  Log::Error("cannot set \"gold\"");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[info] Mix_OpenAudio failed, using the null audio device\n[error] cannot set \"gold\"\n");
}

}  // namespace
}  // namespace rovane
