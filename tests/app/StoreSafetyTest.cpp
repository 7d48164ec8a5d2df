#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "app/support/RunApp.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackups.h"
#include "game/base/BigNumber.h"
#include "game/core/PlayerKeys.h"
#include "support/DamagedStore.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

// Handed to posix_spawn so that the child gets the test's own environment.
extern char** environ;

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::NotNull;

RunResult Play(const fs::path& dataDir, double seconds, const std::optional<fs::path>& uiTree = std::nullopt) {
  LaunchOptions options;
  options.headless = true;
  options.fast = true;
  options.runFor = seconds;
  options.dataDir = dataDir;
  options.uiTree = uiTree;
  return RunApp(options);
}

RunResult Store(LaunchOptions::Command command, const fs::path& dataDir, int restoreNumber = 1) {
  LaunchOptions options;
  options.command = command;
  options.dataDir = dataDir;
  options.restoreNumber = restoreNumber;
  return RunApp(options);
}

// Opens the store itself, so nothing else may hold it. A store without a gold entry gives an empty
// string.
std::string StoredGold(const fs::path& dataDir) {
  std::string error;
  const auto store = SettingsStore::OpenFile(dataDir, error);
  EXPECT_THAT(store, NotNull()) << error;
  return store ? store->GetString(PlayerKeys::kGoldCount) : "";
}

bool Contains(const std::vector<std::string>& lines, std::string_view text) {
  return std::any_of(lines.begin(), lines.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Looks only at the directory itself, not at its subdirectories.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, std::string_view prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}

class StoreSafetyTest : public ::testing::Test {
 protected:
  // Two runs: the second starts with a backup of what the first saved.
  void PlayTwice() {
    ASSERT_EQ(Play(dir_ / "", 60).exitCode, 0);
    // Read between the two runs, because this is the amount that the second start's backup will
    // hold.
    goldAfterFirstRun_ = StoredGold(dir_ / "");
    ASSERT_EQ(Play(dir_ / "", 600).exitCode, 0);
    ASSERT_EQ(StoreBackups(dir_ / "").List().size(), 2u);
  }

  TestDirectory dir_;
  std::string goldAfterFirstRun_;
};

// The ways a store goes bad on disk; each is damage, never a new profile.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"APage", [](const fs::path& file) { DamageEntriesPage(file, 1); }},
    {"ZeroLength", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"Truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
};

class StoreDamageTest : public StoreSafetyTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamageTest, IsMovedAsideAndTheNewestBackupRestoredWithAMessage) {
  PlayTwice();
  GetParam().apply(dir_ / "settings.db");
  const std::optional<std::string> damagedBytes = ReadWholeFile(dir_ / "settings.db").bytes;
  EXPECT_EQ(Store(LaunchOptions::Command::StoreCheck, dir_ / "").exitCode, GameApp::kExitStartupFailure);

  LogLines log;
  const fs::path tree = dir_ / "tree.json";
  const RunResult run = Play(dir_ / "", 0, tree);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<fs::path> aside = FilesStartingWith(dir_ / "", "settings.db.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadWholeFile(aside[0]).bytes, damagedBytes) << "the damaged file is kept as it was";
  EXPECT_TRUE(Contains(log.errors, (dir_ / "settings.db").string() + " is damaged"));
  EXPECT_TRUE(Contains(log.errors, "moved aside as " + aside[0].string()));
  EXPECT_EQ(StoredGold(dir_ / ""), goldAfterFirstRun_) << "the backup taken at the second start";
  const std::string shown = ReadWholeFile(tree).bytes.value_or("");
  EXPECT_THAT(shown, HasSubstr("MessageBox"));
  EXPECT_THAT(shown, HasSubstr(aside[0].filename().string())) << "the message names the file moved aside";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreDamageTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_P(StoreDamageTest, WithoutABackupStopsStartUpNamingTheFile) {
  ASSERT_EQ(Play(dir_ / "", 60).exitCode, 0);
  fs::remove_all(dir_ / "backups");
  GetParam().apply(dir_ / "settings.db");
  const std::optional<std::string> before = ReadWholeFile(dir_ / "settings.db").bytes;

  const RunResult run = Play(dir_ / "", 0);
  EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
  EXPECT_THAT(run.err, HasSubstr((dir_ / "settings.db").string() + " is damaged"));
  EXPECT_THAT(run.err, HasSubstr("no good backup"));
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(ReadWholeFile(dir_ / "settings.db").bytes, before) << "never played over, never moved";
}

TEST_F(StoreSafetyTest, DumpAndCheckOfADamagedStoreReportTheFailureAndExit1) {
  ASSERT_EQ(Play(dir_ / "", 60).exitCode, 0);
  // The check passes on the undamaged store first, so the failures below come from the damage.
  EXPECT_EQ(Store(LaunchOptions::Command::StoreCheck, dir_ / "").exitCode, 0);
  DamageEntriesPage(dir_ / "settings.db", 3);
  for (const auto command : {LaunchOptions::Command::StoreDump, LaunchOptions::Command::StoreCheck}) {
    const RunResult run = Store(command, dir_ / "");
    EXPECT_EQ(run.exitCode, GameApp::kExitStartupFailure);
    EXPECT_THAT(run.err, HasSubstr((dir_ / "settings.db").string() + " is damaged"));
  }
}

TEST_F(StoreSafetyTest, BackupsAreListedWithTimesAndGoldAndOneCanBePutBack) {
  PlayTwice();
  const RunResult list = Store(LaunchOptions::Command::StoreBackups, dir_ / "");
  ASSERT_EQ(list.exitCode, 0) << list.err;
  std::istringstream lines(list.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  ASSERT_EQ(rows.size(), 2u) << list.out;
  // Number 1 is the newest backup. It was taken when the second run started, so it shows the gold
  // of the first run.
  EXPECT_THAT(rows[0], ::testing::StartsWith("1\t"));
  EXPECT_THAT(rows[0], HasSubstr("\tgold " + BigNumber::Parse(goldAfterFirstRun_).ToText() + "\t"));
  // The oldest backup has no gold entry, as its restore below shows, yet it is listed with a new
  // game's 50.
  EXPECT_THAT(rows[1], HasSubstr("\tgold 50.00\t"));

  {
    // Refused while a game holds the store.
    std::string error;
    const auto held = SettingsStore::OpenFile(dir_ / "", error);
    ASSERT_THAT(held, NotNull()) << error;
    const RunResult refused = Store(LaunchOptions::Command::StoreRestore, dir_ / "", 2);
    EXPECT_EQ(refused.exitCode, GameApp::kExitStartupFailure);
    EXPECT_THAT(refused.err, HasSubstr("in use"));
  }
  // Noted just before the restore, to be found again in the file that the restore sets aside.
  const std::string before = StoredGold(dir_ / "");
  const RunResult restored = Store(LaunchOptions::Command::StoreRestore, dir_ / "", 2);
  ASSERT_EQ(restored.exitCode, 0) << restored.err;
  // The oldest backup was taken at the very first start, before any save: a new profile's store.
  EXPECT_EQ(StoredGold(dir_ / ""), "");
  const std::vector<fs::path> aside = FilesStartingWith(dir_ / "", "settings.db.replaced-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_THAT(restored.out, HasSubstr(aside[0].string()));
  // The store is opened by directory and under its usual file name, so the replaced file is copied
  // as settings.db into a directory of its own.
  const fs::path kept = dir_ / "kept";
  fs::create_directories(kept);
  fs::copy_file(aside[0], kept / "settings.db");
  EXPECT_EQ(StoredGold(kept), before) << "the store replaced is kept whole";
  // There is no backup with number 5, so the command must fail.
  EXPECT_EQ(Store(LaunchOptions::Command::StoreRestore, dir_ / "", 5).exitCode, GameApp::kExitStartupFailure);
}

TEST_F(StoreSafetyTest, AnUnreadableGoldIsLoggedAndKeptByTheBackupTakenAtStart) {
  ASSERT_EQ(Play(dir_ / "", 0).exitCode, 0);
  {
    std::string error;
    const auto store = SettingsStore::OpenFile(dir_ / "", error);
    ASSERT_THAT(store, NotNull()) << error;
    // Looks like a number but is not accepted as an amount. The block closes the store before the
    // next run opens it.
    store->SetString(PlayerKeys::kGoldCount, "1e400");
  }
  LogLines log;
  ASSERT_EQ(Play(dir_ / "", 120).exitCode, 0);
  EXPECT_TRUE(Contains(log.errors, "stored rovGoldCount is not an amount: \"1e400\""));
  EXPECT_TRUE(BigNumber::Parse(StoredGold(dir_ / "")) > BigNumber(0.0)) << "play goes on from zero";
  const RunResult list = Store(LaunchOptions::Command::StoreBackups, dir_ / "");
  EXPECT_THAT(list.out, ::testing::StartsWith("1\t"));
  // The backup still holds the original text, and the listing quotes it instead of failing on it.
  EXPECT_THAT(list.out, HasSubstr("gold \"1e400\" (not an amount)"));
  const RunResult check = Store(LaunchOptions::Command::StoreCheck, dir_ / "");
  EXPECT_EQ(check.exitCode, 0) << "the store holds a readable amount again";
}

TEST_F(StoreSafetyTest, CheckHoldsEveryKeyToTheRulesAndSaysHowManyBackupsAreUsable) {
  PlayTwice();
  RunResult check = Store(LaunchOptions::Command::StoreCheck, dir_ / "");
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_THAT(check.out, HasSubstr(": ok, 2 of 2 backups usable"));

  for (const StoreBackups::Backup& backup : StoreBackups(dir_ / "").List()) {
    fs::resize_file(backup.file, fs::file_size(backup.file) / 2);
  }
  check = Store(LaunchOptions::Command::StoreCheck, dir_ / "");
  EXPECT_EQ(check.exitCode, GameApp::kExitStartupFailure);
  EXPECT_THAT(check.out, HasSubstr(": ok, 0 of 2 backups usable"));
  EXPECT_THAT(check.err, HasSubstr("no usable backup in " + (dir_ / "backups").string()));

  {
    std::string error;
    const auto store = SettingsStore::OpenFile(dir_ / "", error);
    ASSERT_THAT(store, NotNull()) << error;
    store->SetInt(PlayerKeys::kCurPrestigeCount, -5);
    store->SetString("slot3index2", "rune");
  }
  check = Store(LaunchOptions::Command::StoreCheck, dir_ / "");
  EXPECT_EQ(check.exitCode, GameApp::kExitStartupFailure);
  EXPECT_THAT(check.err, HasSubstr("stored curPretigeCount holds int -5: below 0"));
  EXPECT_THAT(check.err, HasSubstr("stored slot3index2 holds string \"rune\": an int was expected"));
}

TEST_F(StoreSafetyTest, ABackupThatCannotBeTakenIsToldToThePlayer) {
  ASSERT_EQ(Play(dir_ / "", 0).exitCode, 0);
  fs::remove_all(dir_ / "backups");
  std::ofstream(dir_ / "backups") << "a file where the folder should be";
  const fs::path tree = dir_ / "tree.json";
  LaunchOptions options;
  options.headless = true;
  options.fast = true;
  options.runFor = 1;
  options.dataDir = dir_ / "";
  options.uiTree = tree;
  options.lang = "English";
  LogLines log;
  ASSERT_EQ(RunApp(options).exitCode, 0);
  EXPECT_THAT(ReadWholeFile(tree).bytes.value_or(""),
              HasSubstr("Could not back up: cannot make the backup folder " + (dir_ / "backups").string()));
  EXPECT_TRUE(Contains(log.errors, "StoreBackups: cannot make the backup folder"));
}

// ---------------------------------------------------------------- the real binary

// Starts the game with `args`, its stdout and stderr in `log`.
pid_t Spawn(std::vector<std::string> args, const fs::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The log is opened for appending, so the output of several runs collects in one file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  // posix_spawn wants writable strings and a null pointer at the end. The arguments were taken by
  // value, so the pointers stay valid for the whole call.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The result is an error number and not -1, and any failure is turned into pid 0, which callers
  // check for. The program must be given as a path, since posix_spawn does not search PATH.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Gives the child's exit code, or -1 if waiting failed or a signal ended it. Waiting also reaps
// the child.
int WaitFor(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoreSafetyTest, AFullDiskIsAVisibleSaveErrorAndExit1) {
  ASSERT_EQ(Play(dir_ / "", 60).exitCode, 0);
  const fs::path log = dir_ / "out.txt";
  // A file-size limit of one byte stands in for a full disk: nothing that grows a file lands.
  // Its output goes through a pipe, which the limit does not reach.
  const std::string command =
      "trap '' XFSZ; set -o pipefail; prlimit --fsize=1 -- \"$0\" --headless --fast --run-for 120 "
      "--data-dir \"$1\" 2>&1 | cat";
  // The arguments after the command become $0, the binary, and $1, the data directory. Ignoring
  // XFSZ carries over to the game, so a write beyond the limit fails with an error instead of
  // killing it. With pipefail the exit code is the game's and not that of cat.
  const pid_t game = Spawn({"/bin/bash", "-c", command, ROVANE_BINARY, (dir_ / "").string()}, log);
  ASSERT_GT(game, 0);
  EXPECT_EQ(WaitFor(game), GameApp::kExitStartupFailure);
  const std::string printed = ReadWholeFile(log).bytes.value_or("");
  // The failure shows up twice: logged when the save fails, and again in the program's own closing
  // message.
  EXPECT_THAT(printed, HasSubstr("[error] SaveGame: the game could not be saved: "));
  EXPECT_THAT(printed, HasSubstr("rovane: the last save failed ("));
}

// The reading commands open the store for reading only: a store its user may not write (root's
// files, read by the unprivileged "nobody") is checked, dumped, listed and exported, untouched.
TEST_F(StoreSafetyTest, TheReadingCommandsWorkOnAStoreTheyMayNotWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "runs the game as another user, which needs root";
  PlayTwice();
  const std::optional<std::string> before = ReadWholeFile(dir_ / "settings.db").bytes;
  const std::vector<std::vector<std::string>> commands = {
      {"store", "check"}, {"store", "dump"}, {"store", "backups"}, {"save", "export"}};
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    const fs::path log = dir_ / ("out-" + command[1] + ".txt");
    std::vector<std::string> args = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                     ROVANE_BINARY};
    args.insert(args.end(), command.begin(), command.end());
    args.insert(args.end(), {"--data-dir", (dir_ / "").string()});
    const pid_t pid = Spawn(args, log);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitFor(pid), 0) << ReadWholeFile(log).bytes.value_or("");
  }
  EXPECT_EQ(ReadWholeFile(dir_ / "settings.db").bytes, before);
}

// The new code cannot be written in full (a file-size limit stands in for a full disk): the earlier
// export stays as it was, and no temporary file is left beside it.
TEST_F(StoreSafetyTest, AnExportOnAFullDiskLeavesTheEarlierExportWhole) {
  ASSERT_EQ(Play(dir_ / "", 60).exitCode, 0);
  {
    // A code larger than the limit, which must leave room for the store's journal index (32 KiB).
    std::string error;
    const auto store = SettingsStore::OpenFile(dir_ / "", error);
    ASSERT_THAT(store, NotNull()) << error;
    const auto batch = store->BeginBatch();
    for (int i = 0; i < 2000; ++i) store->SetString("pad" + std::to_string(i), std::string(60, 'p'));
  }
  const fs::path code = dir_ / "profile.txt";
  LaunchOptions options;
  options.command = LaunchOptions::Command::SaveExport;
  options.dataDir = dir_ / "";
  options.saveFile = code;
  ASSERT_EQ(RunApp(options).exitCode, 0);
  const std::optional<std::string> earlier = ReadWholeFile(code).bytes;
  ASSERT_TRUE(earlier && earlier->size() > std::size_t{100} * 1024);

  const fs::path log = dir_ / "out.txt";
  const std::string command =
      "trap '' XFSZ; set -o pipefail; prlimit --fsize=65536 -- \"$0\" save export \"$1\" --data-dir \"$2\" 2>&1 | cat";
  const pid_t run = Spawn({"/bin/bash", "-c", command, ROVANE_BINARY, code.string(), (dir_ / "").string()}, log);
  ASSERT_GT(run, 0);
  EXPECT_EQ(WaitFor(run), GameApp::kExitStartupFailure);
  EXPECT_THAT(ReadWholeFile(log).bytes.value_or(""), HasSubstr("rovane: cannot write " + code.string() + " ("));
  EXPECT_EQ(ReadWholeFile(code).bytes, earlier);
  EXPECT_THAT(FilesStartingWith(dir_ / "", "profile.txt"), ::testing::ElementsAre(code));
}

// Accepts exactly 24 entries of the form index-id, each ended by a bar and numbered from 0 without
// gaps. "0-12|1-0|" has well-formed entries but fails, as it holds 2 and not 24. An id of "-1"
// fails because only digits may follow the first dash.
bool ValidBoard(const std::string& board) {
  constexpr int kSlots = 24;
  std::istringstream entries(board);
  int index = 0;
  for (std::string entry; std::getline(entries, entry, '|'); ++index) {
    const std::size_t dash = entry.find('-');
    if (dash == std::string::npos || entry.substr(0, dash) != std::to_string(index)) return false;
    const std::string id = entry.substr(dash + 1);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  return index == kSlots && board.ends_with('|');
}

// What a data directory holds after a clean run, besides the store, its backups and the log:
// nothing. A partial copy, a journal or a half-made store left by a killed process is named here.
std::vector<std::string> StrayFiles(const fs::path& dataDir) {
  std::vector<std::string> strays;
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    const std::string name = entry.path().filename().string();
    if (name == "settings.db" || name == "backups" || name == "rovane.log" || name == "rovane.log.1") continue;
    strays.push_back(name);
  }
  for (const auto& entry : fs::directory_iterator(dataDir / "backups")) {
    const std::string name = entry.path().filename().string();
    const bool backup = name.starts_with("settings-") && name.ends_with(".db") && name.size() == 27;
    if (!backup) strays.push_back("backups/" + name);
  }
  return strays;
}

// Kills the real game at random moments of fast play; after each kill the store is sound, the
// game starts, gold has not gone back (nothing is spent in headless play, so what was saved only
// grows), the board is whole, and the start leaves no stray file behind.
TEST_F(StoreSafetyTest, FiftyKillsAtRandomMomentsLeaveASoundStoreThatNeverLosesSavedGold) {
  constexpr int kKills = 50;
  constexpr int kShortestMs = 20;
  constexpr int kLongestMs = 400;
  std::random_device entropy;
  const char* fixed = std::getenv("ROVANE_CRASH_SEED");
  const unsigned seed = fixed != nullptr ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : entropy();
  std::cout << "crash test seed " << seed << " (ROVANE_CRASH_SEED repeats it)\n";
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> moment(kShortestMs, kLongestMs);
  const fs::path log = dir_ / "out.txt";
  const std::string dataDir = (dir_ / "data").string();

  BigNumber previous(50.0);
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
    const pid_t game = Spawn({ROVANE_BINARY, "--headless", "--fast", "--data-dir", dataDir}, log);
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    ASSERT_EQ(::kill(game, SIGKILL), 0);
    WaitFor(game);

    if (fs::exists(fs::path(dataDir) / "settings.db")) {
      std::string error;
      bool damaged = false;
      const auto store = SettingsStore::OpenFile(dataDir, error, &damaged);
      ASSERT_THAT(store, NotNull()) << error;
      ASSERT_EQ(store->CheckIntegrity(false), std::nullopt);
      BigNumber gold;
      if (store->HasKey(PlayerKeys::kGoldCount)) {
        ASSERT_TRUE(BigNumber::TryParse(store->GetString(PlayerKeys::kGoldCount), gold));
        ASSERT_TRUE(gold >= previous) << gold.ToText() << " after " << previous.ToText();
        previous = gold;
      }
      if (store->HasKey(PlayerKeys::kSlotEquInfo)) {
        ASSERT_TRUE(ValidBoard(store->GetString(PlayerKeys::kSlotEquInfo)))
            << store->GetString(PlayerKeys::kSlotEquInfo);
      }
    }
    const pid_t start = Spawn({ROVANE_BINARY, "--headless", "--fast", "--run-for", "0", "--data-dir", dataDir}, log);
    ASSERT_EQ(WaitFor(start), 0) << ReadWholeFile(log).bytes.value_or("");
    ASSERT_THAT(StrayFiles(dataDir), ::testing::IsEmpty()) << "after a clean start";
  }
  EXPECT_TRUE(FilesStartingWith(dataDir, "settings.db.damaged-").empty());
  EXPECT_TRUE(previous > BigNumber(50.0)) << "the kills came after saves, not only before the first";
}

}  // namespace
}  // namespace rovane
