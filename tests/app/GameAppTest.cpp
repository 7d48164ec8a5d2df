#include "app/GameApp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/support/RunApp.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "game/base/BigNumber.h"
#include "shell/privacy/PrivacyConsent.h"
#include "support/LogLines.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment.
extern char** environ;

namespace rovane {
namespace {

namespace fs = std::filesystem;

// A scratch folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run side by side apart. The name comes from the
    // running test, so a TempDir can only be made inside one.
    path_ = fs::temp_directory_path() / ("rovane-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run may still be here.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// These options do not pass through the command line parser, so headless has to be set along with
// fast by hand.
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
  // An EXPECT because ASSERT needs a function returning void; after a failure the map is built
  // from whatever was printed.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::map<std::string, std::string> entries;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    // A line is key, type and value with tabs between, and only the first tab is cut: the key
    // bonusx2Time gets the entry "int\t0". A line without a tab would become both key and entry,
    // as npos + 1 wraps to 0.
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
  // Ten minutes of forging and payouts leave more gold than the 50 a new player starts with.
  BigNumber gold;
  // The entry still begins with its type, so the number starts after the remaining tab:
  // "string\t50.00" gives 50.00.
  ASSERT_TRUE(BigNumber::TryParse(entries.at("rovGoldCount").substr(entries.at("rovGoldCount").find('\t') + 1), gold));
  EXPECT_GT(gold, BigNumber(50.0));
  // The first six characters are the type, so the amount is stored as text and not as a number.
  EXPECT_EQ(entries.at("rovDiamondCount").substr(0, 6), "string");
  EXPECT_EQ(entries.at("slotEquInfo").find("string\t0-0|"), std::string::npos) << "slot 0 holds the first piece";
  EXPECT_EQ(entries.count("achCVEarnGold"), 1u);
  EXPECT_EQ(entries.at("bonusx2Time"), "int\t0");
  EXPECT_EQ(entries.at("curBonusType"), "int\t0");
  EXPECT_EQ(entries.at("curBonusTime"), "int\t0");
}

TEST(GameAppTest, ABrokenTableStopsStartUpNamingTheFileAndLeavesTheStoreAlone) {
  TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  {
    // Opened for appending in a block of its own, so the row is written out and the file closed
    // before the game reads it.
    std::ofstream levels(assets / "tables" / "LevelDB.csv", std::ios::app);
    levels << "8,7,1a,20\n";  // a second Amulet level
  }
  const RunResult run = RunApp(FastRun(dir.path() / "save", 10), assets);
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_NE(run.err.find("LevelDB.csv"), std::string::npos) << run.err;
  // One line break means the whole complaint is a single line.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  // The folder is not even created, so the tables must be read before the store is opened.
  EXPECT_FALSE(fs::exists(dir.path() / "save"));
}

TEST(GameAppTest, AnIncompleteAssetFolderStopsStartUpNamingWhatItLacksAndLeavesNoData) {
  TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  fs::remove_all(assets / "tables");
  const RunResult run = RunApp(FastRun(dir.path() / "save", 10), assets);
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_NE(run.err.find("the asset folder " + assets.string() + " lacks tables/"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_FALSE(fs::exists(dir.path() / "save"));
}

// A HYKB build's start-up begins the play-time compliance check, whose answer arrives on game time.
TEST(GameAppTest, AHykbBuildStartsTheComplianceCheckAndHearsItsAnswer) {
  TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  const fs::path settingsFile = assets / "config" / "settings.toml";
  // An unreadable file gives an empty string, and the first search below then fails the test.
  std::string settings = ReadWholeFile(settingsFile).bytes.value_or("");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"HYKB = false", "HYKB = true"},
                                 {"result = \"success\"", "result = \"failure\""},
                                 {"code = 0\nmessage = \"\"", "code = 1234\nmessage = \"test refusal\""}}) {
    const std::size_t at = settings.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    // Replaces the first match only. Together the three edits switch HYKB on and turn the prepared
    // answer from success into failure 1234.
    settings.replace(at, from.size(), to);
  }
  // The temporary stream closes at the end of the statement, so the settings are complete before
  // the run.
  std::ofstream(settingsFile) << settings;
  // A player who agreed to the privacy consent: the SDKs start without waiting for it.
  {
    std::string error;
    // Lives only in this block, so the store is released before the game opens the same folder.
    const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir.path() / "save", error);
    ASSERT_TRUE(store) << error;
    store->SetInt(PrivacyConsent::kShowPrivacyKey, PrivacyConsent::kAgreed);
  }

  // Must exist before the run, to be there when the message is logged.
  LogLines log;
  EXPECT_EQ(RunApp(FastRun(dir.path() / "save", 5), assets).exitCode, 0);
  // The message ends in the code and text set above, which shows that the answer came through the
  // settings and within five seconds of game time.
  EXPECT_NE(std::find(log.errors.begin(), log.errors.end(), "HYKB compliance failed: 1234 test refusal"),
            log.errors.end());
}

// A gift code and its signature are never sent in the clear.
TEST(GameAppTest, AGiftCodeHostWithoutHttpsStopsStartUpNamingTheSetting) {
  TempDir dir;
  const fs::path assets = dir.path() / "assets";
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  const fs::path settingsFile = assets / "config" / "settings.toml";
  std::string settings = ReadWholeFile(settingsFile).bytes.value_or("");
  const std::string from = "\nhost = \"\"";
  const std::size_t at = settings.find(from);
  ASSERT_NE(at, std::string::npos);
  settings.replace(at, from.size(), "\nhost = \"http://codes.example\"");
  std::ofstream(settingsFile) << settings;

  const RunResult run = RunApp(FastRun(dir.path() / "save", 1), assets);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("giftcode.host"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("https://"), std::string::npos) << run.err;
}

TEST(GameAppTest, ABrokenLayoutStopsStartUpAtTheKeyAndLeavesTheProfileAlone) {
  TempDir dir;
  const fs::path save = dir.path() / "save";
  // Makes a real profile first, so there is something the failed start could damage.
  ASSERT_EQ(RunApp(FastRun(save, 10)).exitCode, 0);
  const auto before = Dump(save);

  const fs::path assets = dir.path() / "assets";
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  // The first text size of the main screen misspelled, as a hand edit might leave it.
  const fs::path mainLayout = assets / "ui" / "main.toml";
  std::ifstream in(mainLayout);
  std::ostringstream broken;
  std::string widget;
  int brokenLine = 0;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // Remembers the latest widget name until the line is broken, which relies on a widget's name
    // standing above its font_size. The 8 characters before the name and the closing quote are
    // dropped: name = "abc" has 12 characters, and 12 - 9 leaves the 3 of abc.
    if (line.rfind("name = \"", 0) == 0 && brokenLine == 0) widget = line.substr(8, line.size() - 9);
    if (line.rfind("font_size", 0) == 0 && brokenLine == 0) {
      line.replace(0, 9, "fontsize");
      brokenLine = lineNumber;
    }
    broken << line << '\n';
  }
  in.close();
  ASSERT_NE(brokenLine, 0) << "the main screen has a text";
  std::ofstream(mainLayout) << broken.str();

  const RunResult run = RunApp(FastRun(save, 10), assets);
  EXPECT_EQ(run.exitCode, 1);
  // The error output is compared whole: file, line, widget, wrong key and suggestion.
  EXPECT_EQ(run.err, "rovane: ui/main.toml:" + std::to_string(brokenLine) + ": widget '" + widget +
                         "': unknown key 'fontsize' (did you mean 'font_size'?)\n");
  EXPECT_EQ(Dump(save), before);
}

// A widget a panel's field is bound to, taken out of its layout: start-up stops with the file and
// the key, whether the field is the panel's own, a stemmed tab's, a row's or a list entry's.
TEST(GameAppTest, AWidgetAPanelNeedsMissingFromItsLayoutStopsStartUpNamingTheFileAndKey) {
  struct Case {
    const char* file;
    const char* widget;
  };
  for (const Case& c :
       {Case{"box.toml", "ad2DiamondCountText"}, Case{"handbook.toml", "tab3Text"}, Case{"statistics.toml", "value5"},
        Case{"daily_reward_item.toml", "dayText"}, Case{"thanks.toml", "qqText"},
        Case{"giftcode.toml", "giftCodeTitle"}, Case{"privacy.toml", "privacyCancelText"},
        Case{"promo.toml", "freeButtonText"}, Case{"common.toml", "loadingTip"}, Case{"flytip.toml", "content"}}) {
    SCOPED_TRACE(c.widget);
    TempDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
    const fs::path layout = assets / "ui" / c.file;
    const std::string text = ReadWholeFile(layout).bytes.value_or("");
    const std::size_t named = text.find("name = \"" + std::string(c.widget) + "\"\n");
    ASSERT_NE(named, std::string::npos);
    const std::size_t from = text.rfind("[[widget]]", named);
    const std::size_t to = text.find("[[widget]]", named);
    std::ofstream(layout) << text.substr(0, from) + (to == std::string::npos ? "" : text.substr(to));

    const RunResult run = RunApp(FastRun(dir.path() / "save", 10), assets);
    EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
    EXPECT_EQ(run.err, "rovane: ui/" + std::string(c.file) + " has no widget '" + c.widget + "'\n");
  }
}

TEST(GameAppTest, AnUnusableDataDirectoryIsAStartUpFailure) {
  TempDir dir;
  // A plain file stands where the path needs a folder, so nothing can be created below it.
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
  // Reading must not bring a store into being, or a mistyped folder would look like an empty
  // profile.
  EXPECT_FALSE(fs::exists(dir.path() / SettingsStore::kFileName));
}

// The real binary, playing in real time: SIGTERM is a quit, so the game saves and exits 0.
class ChildProcess {
 public:
  // Starts `args` with its stderr on a pipe this side reads and its stdout discarded.
  explicit ChildProcess(std::vector<std::string> args) {
    int fds[2];
    // Leaves pid_ at 0 and err_ null, which started() reports as a failure.
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    // The child only writes, so the reading end is closed there.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which is taken by value and outlives the spawn.
    // The list must end in a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Takes argv[0] as a path without searching PATH. A failed spawn leaves the id unspecified,
    // hence the reset to 0.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this side kept the writing end open, reading would never reach the end of the stream,
    // even after the child had gone.
    close(fds[1]);
    err_ = fdopen(fds[0], "r");
  }
  // A copy would kill the same process and close the same stream a second time.
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A failed test must not leave the game running.
  ~ChildProcess() {
    // The check matters: kill with id 0 signals the caller's whole process group. Wait sets the id
    // to 0, so a child already collected is left alone.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (err_ != nullptr) fclose(err_);
  }

  bool started() const { return pid_ > 0 && err_ != nullptr; }

  // Reads stderr until a line containing `text`; false at end of stream.
  bool WaitForLine(std::string_view text) {
    char buffer[4096];
    // Blocks until the child writes or ends. Lines before the match are dropped, so a later call
    // cannot find them.
    while (fgets(buffer, sizeof buffer, err_) != nullptr) {
      if (std::string_view(buffer).find(text) != std::string_view::npos) return true;
    }
    return false;
  }

  // Only for a child that has started and has not been waited for, since an id of 0 would reach
  // the test's own group.
  bool Signal(int signal) const { return kill(pid_, signal) == 0; }

  // The exit status once it ended, or -1 when it did not exit normally.
  int Wait() {
    int status = 0;
    const pid_t waited = waitpid(pid_, &status, 0);
    // The id is given up here, as the system may hand it to another process.
    pid_ = 0;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  FILE* err_ = nullptr;
};

TEST(GameAppTest, TerminationSignalSavesAndExitsCleanly) {
  TempDir dir;
  // Without --fast or --run-for the game plays in real time with no set end, so it is the signal
  // that stops it.
  ChildProcess game({ROVANE_BINARY, "--headless", "--debug", "--data-dir", dir.path().string()});
  ASSERT_TRUE(game.started());
  // The first tick ends the start sequence, so the profile is loaded by then.
  ASSERT_TRUE(game.WaitForLine("check time")) << "the game stopped before its first tick";
  ASSERT_TRUE(game.Signal(SIGTERM));
  // An exit status of 0 also shows that SIGTERM was handled: a process killed by the signal would
  // give -1.
  EXPECT_EQ(game.Wait(), 0);
  // The starting gold, read back from the store the child wrote before it ended.
  EXPECT_EQ(Dump(dir.path()).at("rovGoldCount"), "string\t50.00");
}

}  // namespace
}  // namespace rovane
