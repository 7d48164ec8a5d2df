#include "shell/links/BrowserLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

// How an opener ended, as told from the thread that reaped it.
class Ending {
 public:
  BrowserLauncher::Ended Callback() {
    return [this](const std::string& error) {
      const std::scoped_lock lock(mutex_);
      error_ = error;
      ended_ = true;
      changed_.notify_all();
    };
  }
  // The error told, or nothing when no end was told within a generous wait.
  std::optional<std::string> Await() {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(20), [this] { return ended_; })) return std::nullopt;
    return error_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ended_ = false;
  std::string error_;
};

// An opener that stays until the test lets it go (a browser kept open), then marks that it ended.
// It gives up by itself after a while, so a launcher that waits for it is slow, not stuck.
std::vector<std::string> HeldOpener(const fs::path& gate, const fs::path& done) {
  const std::string script = "i=0; while [ ! -e '" + gate.string() +
                             "' ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done; touch '" + done.string() + "'";
  return {"sh", "-c", script};
}

TEST(BrowserLauncherTest, TheLaunchIsTrueOnceTheOpenerStartedWithoutWaitingForItToEnd) {
  TestDirectory dir;
  const fs::path gate = dir / "gate";
  const fs::path done = dir / "done";
  Ending ending;
  std::string error;
  ASSERT_TRUE(BrowserLauncher::Launch(HeldOpener(gate, done), error, ending.Callback())) << error;
  EXPECT_FALSE(fs::exists(done)) << "the launch waited for the opener to end";
  std::ofstream(gate) << "go";
  EXPECT_EQ(ending.Await(), std::optional<std::string>(""));
  EXPECT_TRUE(fs::exists(done));
}

TEST(BrowserLauncherTest, AnOpenerThatFailsAfterItsStartIsToldFromTheReaper) {
  Ending ending;
  std::string error;
  ASSERT_TRUE(BrowserLauncher::Launch({"sh", "-c", "exit 3"}, error, ending.Callback())) << error;
  const std::optional<std::string> told = ending.Await();
  ASSERT_TRUE(told.has_value());
  EXPECT_NE(told->find("exit code 3"), std::string::npos) << *told;
}

TEST(BrowserLauncherTest, AnOpenerThatCannotStartIsRefusedAtOnce) {
  std::string error;
  EXPECT_FALSE(BrowserLauncher::Launch({"rovane-no-such-opener", "https://a.example"}, error));
  EXPECT_NE(error.find("rovane-no-such-opener"), std::string::npos) << error;
}

}  // namespace
}  // namespace rovane
