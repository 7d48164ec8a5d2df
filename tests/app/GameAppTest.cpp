#include "app/GameApp.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/store/SettingsStore.h"

extern char** environ;

namespace rovane {
namespace {

namespace fs = std::filesystem;

// A scratch folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("rovane-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct RunResult {
  int exitCode;
  std::string out;
  std::string err;
};

RunResult RunApp(const LaunchOptions& options, const fs::path& assetRoot = ROVANE_DATA_DIR) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = GameApp::Run(options, assetRoot, out, err);
  return {code, out.str(), err.str()};
}

LaunchOptions FastRun(const fs::path& dataDir, double seconds) {
  LaunchOptions options;
  options.headless = true;
  options.fast = true;
  options.runFor = seconds;
  options.dataDir = dataDir;
  return options;
}

std::map<std::string, std::string> Dump(const fs::path& dataDir) {
  LaunchOptions options;
  options.command = LaunchOptions::Command::StoreDump;
  options.dataDir = dataDir;
  const RunResult result = RunApp(options);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::map<std::string, std::string> entries;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto tab = line.find('\t');
    entries[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return entries;
}

TEST(GameAppTest, HeadlessFastRunPlaysAndSavesTheProfileOnQuit) {
  TempDir dir;
  const RunResult run = RunApp(FastRun(dir.path(), 600));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto entries = Dump(dir.path());
  EXPECT_EQ(entries.at("rovGoldCount"), "string\t50.00");
  EXPECT_EQ(entries.at("rovDiamondCount"), "string\t10.00");
  EXPECT_EQ(entries.count("slotEquInfo"), 1u);
  EXPECT_EQ(entries.at("achCVEarnGold"), "string\t0.00");
  EXPECT_EQ(entries.at("bonusx2Time"), "int\t0");
  EXPECT_EQ(entries.at("curBonusType"), "int\t0");
  EXPECT_EQ(entries.at("curBonusTime"), "int\t0");
}

TEST(GameAppTest, ABrokenTableStopsStartUpNamingTheFileAndLeavesTheStoreAlone) {
  TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  {
    std::ofstream levels(assets / "tables" / "LevelDB.csv", std::ios::app);
    levels << "8,7,1a,20\n";  // a second Amulet level
  }
  const RunResult run = RunApp(FastRun(dir.path() / "save", 10), assets);
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_NE(run.err.find("LevelDB.csv"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_FALSE(fs::exists(dir.path() / "save"));
}

TEST(GameAppTest, AnUnusableDataDirectoryIsAStartUpFailure) {
  TempDir dir;
  std::ofstream(dir.path() / "file") << "not a folder";
  const RunResult run = RunApp(FastRun(dir.path() / "file" / "save", 10));
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_NE(run.err.find((dir.path() / "file").string()), std::string::npos) << run.err;
}

TEST(GameAppTest, DumpOfAFolderWithoutAStoreFailsWithoutCreatingOne) {
  TempDir dir;
  LaunchOptions options;
  options.command = LaunchOptions::Command::StoreDump;
  options.dataDir = dir.path();
  const RunResult run = RunApp(options);
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_FALSE(fs::exists(dir.path() / SettingsStore::kFileName));
}

// The real binary: SIGTERM is a quit, so the game saves and exits 0.
TEST(GameAppTest, TerminationSignalSavesAndExitsCleanly) {
  TempDir dir;
  const std::string dataDir = dir.path().string();
  std::vector<std::string> args = {ROVANE_BINARY, "--headless", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, ROVANE_BINARY, nullptr, nullptr, argv.data(), environ), 0);

  // The game writes today's marker while it loads; wait for it before asking it to stop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool loaded = false;
  int status = 0;
  while (!loaded && std::chrono::steady_clock::now() < deadline) {
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game stopped on its own";
    std::string error;
    if (fs::exists(dir.path() / SettingsStore::kFileName)) {
      auto store = SettingsStore::OpenFile(dir.path(), error);
      loaded = store && store->HasKey("isToday");
    }
    if (!loaded) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(loaded);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Dump(dir.path()).at("rovGoldCount"), "string\t50.00");
}

}  // namespace
}  // namespace rovane
