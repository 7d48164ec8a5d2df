/*
 * Checks the logger's levels, sinks and file: what is let through while logging is disabled, what
 * a written line looks like, how the file rotates by size, and what the default sink prints. The
 * fixture installs a sink that collects lines in a vector, which several tests compare, while the
 * file tests read back files from a temporary directory. The logger's state is static and shared
 * by the process, so it is reset before and after each test.
 */
#include "engine/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/files/ReadWholeFile.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    // The sink captures this fixture, so it must not outlive it; the Reset in TearDown removes it.
    Log::SetSink([this](Log::Level level, std::string_view message) { lines_.emplace_back(level, message); });
  }
  void TearDown() override { Log::Reset(); }

  std::vector<std::pair<Log::Level, std::string>> lines_;
};

TEST_F(LogTest, InformationStaysSilentUntilEnabledWarningsAndErrorsNever) {
  EXPECT_FALSE(Log::Enabled());
  Log::Info("hidden");
  Log::Warning("not wired yet");
  Log::Error("cannot save");
  EXPECT_THAT(lines_, ElementsAre(Pair(Log::Level::Warning, "not wired yet"), Pair(Log::Level::Error, "cannot save")));

  lines_.clear();
  Log::SetEnabled(true);
  Log::Info("shown");
  Log::Error("failed");
  EXPECT_THAT(lines_, ElementsAre(Pair(Log::Level::Info, "shown"), Pair(Log::Level::Error, "failed")));
}

TEST_F(LogTest, TheFileGetsEveryLineShownWithItsTime) {
  const TestDirectory dir;
  const std::filesystem::path file = dir / "rovane.log";
  Log::SetFile(file);
  Log::Info("debug only");
  Log::Error("cannot read asset \"icon/x\"");
  Log::SetFile({});
  const std::string text = ReadWholeFile(file).bytes.value_or("");
  // MatchesRegex has to match the whole text, so this also proves that the disabled info line did
  // not reach the file.
  EXPECT_THAT(
      text, ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} \\[error\\] cannot read asset \"icon/x\"\n"));
}

TEST_F(LogTest, AFullFileBecomesTheOneOldCopy) {
  const TestDirectory dir;
  const std::filesystem::path file = dir / "rovane.log";
  std::filesystem::path old = file;
  old += ".1";
  Log::SetFile(file);
  const std::string line(1000, 'x');
  // Three files' worth: the log rotates twice, and only the newest copy is kept.
  for (std::uintmax_t written = 0; written < 3 * Log::kMaxFileBytes; written += line.size()) Log::Error(line);
  Log::SetFile({});
  EXPECT_LE(std::filesystem::file_size(file), Log::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(old), Log::kMaxFileBytes);
  // A written line takes 1029 bytes here: 1000 characters plus time, level, spaces and newline. A
  // copy set aside because the next line did not fit is therefore well within 2000 bytes of the
  // limit.
  EXPECT_GT(std::filesystem::file_size(old), Log::kMaxFileBytes - 2 * line.size());
  EXPECT_FALSE(std::filesystem::exists(dir / "rovane.log.2"));
}

TEST_F(LogTest, ResetDisablesAndRestoresTheDefaultSink) {
  Log::SetEnabled(true);
  Log::Reset();
  EXPECT_FALSE(Log::Enabled());

  // Reset turned logging off, so without this the info line below would print nothing.
  Log::SetEnabled(true);
  ::testing::internal::CaptureStderr();
  Log::Info("to stderr");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(lines_, IsEmpty());
  EXPECT_EQ(printed, "[info] to stderr\n");
}

TEST_F(LogTest, DefaultSinkPrefixesEachLineWithItsLevel) {
  // A null sink selects the default one, which writes to stderr.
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
