#include "game/core/RovGameManager.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "game/base/BigNumber.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/support/GameHarness.h"
#include "game/support/TestTables.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

TEST(RovGameManagerTest, StartSequenceRunsOnceInOrderAndEndsWithTheFirstTick) {
  GameHarness game(MakeTestTables());
  game.Start();
  // The whole vector is compared, so an extra, missing or reordered call fails as well.
  EXPECT_EQ(game.seams.calls, (std::vector<std::string>{"PlayMusic BGM", "InitUI", "InitSlotPos", "InitGamePlay",
                                                        "RewardOfflineCheck", "UpdateAllRedPoints"}));
  EXPECT_TRUE(game.data().initFinish);
  // A later frame must not run the start sequence again, so the music call still counts one.
  game.runtime().Frame(0.5f);
  EXPECT_EQ(std::count(game.seams.calls.begin(), game.seams.calls.end(), "PlayMusic BGM"), 1);
}

TEST(RovGameManagerTest, NothingIsWrittenBeforeTheDataIsReady) {
  GameHarness game(MakeTestTables());
  // Start has not been called, so these three save triggers arrive with no player loaded. A write
  // now could replace a stored profile with values that were never read from it.
  game.runtime().SetPaused(true);
  game.runtime().SetFocus(false);
  game.runtime().Quit();
  EXPECT_EQ(game.store().WriteCount(), 0u);
  EXPECT_FALSE(game.store().HasKey(PlayerKeys::kGoldCount));
}

TEST(RovGameManagerTest, TicksEverySecondOfGameTimeAndNotWhilePaused) {
  GameHarness game(MakeTestTables());
  game.Start();
  // A tick takes one second off the bonus, which turns the remaining time into a tick counter: ten
  // seconds of play leave 90.
  game.player().AddBonusX2Time(100);
  game.RunFor(10.0);
  EXPECT_EQ(game.player().bonusX2Time, 90);
  game.runtime().SetPaused(true);
  // While paused, even a 30 second frame adds no game time, so no tick falls due.
  game.runtime().Frame(30.0f);
  EXPECT_EQ(game.player().bonusX2Time, 90);
}

TEST(RovGameManagerTest, RegainingFocusTicksAtOnceAndRearmsTheRhythm) {
  GameHarness game(MakeTestTables());
  game.Start();
  game.player().AddBonusX2Time(100);
  game.runtime().Frame(0.5f);
  // At 0.5 the focus gain ticks immediately, 100 to 99, and puts the next tick one second later,
  // at 1.5.
  game.runtime().SetFocus(true);
  EXPECT_EQ(game.player().bonusX2Time, 99);
  EXPECT_EQ(game.game().IsInvoking(), true);
  game.runtime().Frame(0.6f);  // the old tick at 1.0 was cancelled
  EXPECT_EQ(game.player().bonusX2Time, 99);
  game.runtime().Frame(0.4f);  // the new one is due at 1.5
  EXPECT_EQ(game.player().bonusX2Time, 98);
}

TEST(RovGameManagerTest, SavesOnPauseFocusLossQuitAndEveryMinuteOfPlay) {
  struct Case {
    const char* name;
    void (*trigger)(GameHarness&);
  };
  const Case cases[] = {
      {"pause", [](GameHarness& g) { g.runtime().SetPaused(true); }},
      {"focus loss", [](GameHarness& g) { g.runtime().SetFocus(false); }},
      {"quit", [](GameHarness& g) { g.runtime().Quit(); }},
      {"a minute of play", [](GameHarness& g) { g.RunFor(60.0); }},
  };
  for (const Case& c : cases) {
    // A fresh harness for each trigger starts with nothing saved, so one case cannot pass on the
    // keys another one wrote.
    GameHarness game(MakeTestTables());
    game.Start();
    game.player().AddGold(100, false);
    // 58 seconds stay short of the first auto-save. The assert below confirms that, so the values
    // checked afterwards come from the trigger.
    game.RunFor(58.0);
    ASSERT_FALSE(game.store().HasKey(PlayerKeys::kGoldCount)) << c.name;
    c.trigger(game);
    // A new player has 50 gold, so 50 + 100 is stored as 150.00.
    EXPECT_EQ(game.store().GetString(PlayerKeys::kGoldCount), "150.00") << c.name;
    EXPECT_EQ(game.store().GetString(PlayerKeys::kDiamondCount), "10.00") << c.name;
    // A trigger saves the whole profile: slots, achievements and bonus time go along with the
    // currencies.
    EXPECT_TRUE(game.store().HasKey(PlayerKeys::kSlotEquInfo)) << c.name;
    EXPECT_TRUE(game.store().HasKey(PlayerKeys::AchCurValue(AchType::RebornTimes))) << c.name;
    EXPECT_TRUE(game.store().HasKey(PlayerKeys::kCurBonusTime)) << c.name;
  }
}

TEST(RovGameManagerTest, AutoSavesEmptyTheJournalAtMostOnceASecondAndOtherSavesAlways) {
  const TestDirectory dir;
  const std::filesystem::path dataDir = dir / "save";
  std::filesystem::create_directories(dataDir);
  std::string error;
  // The journal is a real file, so this test needs the store on disk.
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dataDir, error);
  ASSERT_NE(store, nullptr) << error;
  GameHarness game(std::move(store), MakeTestTables());
  game.Start();
  const std::filesystem::path journal = dataDir / "settings.db-wal";
  game.RunFor(60.0);
  EXPECT_EQ(std::filesystem::file_size(journal), 0u) << "the first auto-save empties it";

  game.player().AddGold(1000, false);
  // RunFor leaves the monotonic clock where it is, so this auto-save comes zero seconds after the
  // last emptying and only commits.
  game.RunFor(60.0);
  EXPECT_EQ(BigNumber::Parse(game.store().GetString(PlayerKeys::kGoldCount)).ToDouble(), 1050.0)
      << "the save is committed";
  EXPECT_GT(std::filesystem::file_size(journal), 0u) << "within the same second it stays in the journal";

  // The bound is inclusive: advancing by exactly this interval is enough.
  game.monotonic().Advance(RovGameManager::kAutoCheckpointSeconds);
  game.RunFor(60.0);
  EXPECT_EQ(std::filesystem::file_size(journal), 0u) << "a second later the auto-save empties it";

  // Again no monotonic time passes, which leaves a filled journal for the save at quit to empty.
  game.RunFor(60.0);
  ASSERT_GT(std::filesystem::file_size(journal), 0u);
  game.runtime().Quit();
  EXPECT_EQ(std::filesystem::file_size(journal), 0u) << "the save at quit always empties it";
}

// Runs in a child process: a file-size limit stands in for a full disk without touching the runner.
// Prints what went wrong and exits 1, or exits 0.
[[noreturn]] void SaveOnAFullDisk(const std::filesystem::path& dataDir) {
  std::vector<std::string> problems;
  // Problems are gathered and printed at the end. A gtest failure in the child would not reach the
  // parent, and stderr may itself be a file bound by the size limit.
  const auto check = [&problems](bool ok, const char* what) {
    if (!ok) problems.emplace_back(what);
  };
  std::string error;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dataDir, error);
  if (!store) {
    std::fprintf(stderr, "cannot open: %s\n", error.c_str());
    std::_Exit(1);
  }
  GameHarness game(std::move(store), MakeTestTables());
  LogLines log;
  game.Start();
  game.game().SaveGame();
  check(!game.game().LastSaveFailed(), "a save on a roomy disk lands");
  const std::filesystem::path journal = dataDir / "settings.db-wal";
  check(std::filesystem::file_size(journal) == 0, "each save empties the journal");

  std::signal(SIGXFSZ, SIG_IGN);
  rlimit full{0, RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &full);
  game.player().AddGold(1000, false);
  game.game().SaveGame();
  // The harness's Chinese text, with the reason in its place.
  constexpr std::string_view kTip = "无法保存：";
  const auto& tips = game.seams.flyTips;
  const auto failureTips = [&tips, kTip] {
    return std::count_if(tips.begin(), tips.end(),
                         [kTip](const std::string& tip) { return tip.starts_with(kTip) && tip.size() > kTip.size(); });
  };
  check(game.game().LastSaveFailed(), "a save on a full disk fails");
  check(failureTips() == 1, "the player is told, with the reason");
  check(
      std::any_of(log.errors.begin(), log.errors.end(),
                  [](const std::string& line) { return line.starts_with("SaveGame: the game could not be saved: "); }),
      "the failure is an error line");
  game.game().SaveGame();
  game.clock().Advance(RovGameManager::kSaveFailureTipSeconds - 1);
  game.game().SaveGame();
  check(failureTips() == 1, "within a minute the player is not told again");
  game.clock().Advance(1);
  game.game().SaveGame();
  check(failureTips() == 2, "a minute later the player is told again");

  rlimit roomy{RLIM_INFINITY, RLIM_INFINITY};
  ::setrlimit(RLIMIT_FSIZE, &roomy);
  game.game().SaveGame();
  check(!game.game().LastSaveFailed(), "the next save trigger retries, and lands once there is room");
  check(BigNumber::Parse(game.store().GetString(PlayerKeys::kGoldCount)).ToDouble() == 1050.0,
        "the retried save holds the gold earned meanwhile");
  check(std::filesystem::file_size(journal) == 0, "the journal is emptied again");
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  // _Exit skips destructors and exit handlers, so neither the harness nor gtest does any work on
  // the way out.
  std::_Exit(problems.empty() ? 0 : 1);
}

TEST(RovGameManagerDeathTest, AFailedSaveIsToldAtMostOnceAMinuteAndRetriedByTheNextTrigger) {
  const TestDirectory dir;
  EXPECT_EXIT(SaveOnAFullDisk(dir / ""), ::testing::ExitedWithCode(0), "");
}

TEST(RovGameManagerTest, ABoxDrawsSixRunesWithAtMostOneFromTheSpecialList) {
  GameHarness game(MakeTestTables());  // box 1: ordinary rune 1, special rune 2
  game.Start();
  constexpr int kBoxes = 7000;
  int withoutSpecial = 0;
  std::array<int, 6> specialAt{};
  const BoxDBData& box = *game.data().GetBoxDB(1);
  std::vector<std::vector<int>> draws;
  for (int i = 0; i < kBoxes; ++i) {
    draws.push_back(game.game().DrawBox(box));
    game.game().OpenBox(box, draws.back());
  }
  for (const std::vector<int>& runes : draws) {
    ASSERT_EQ(runes.size(), 6u);
    const auto specials = std::count(runes.begin(), runes.end(), 2);
    ASSERT_LE(specials, 1);
    if (specials == 0) ++withoutSpecial;
    for (std::size_t k = 0; k < runes.size(); ++k) specialAt[k] += runes[k] == 2 ? 1 : 0;
  }
  // One box in seven has no special draw; the special place is uniform over the six.
  EXPECT_NEAR(withoutSpecial, kBoxes / 7.0, 100);
  for (int count : specialAt) EXPECT_NEAR(count, kBoxes / 7.0, 100);
  EXPECT_EQ(game.player().todayBoxCount, kBoxes);
  EXPECT_EQ(game.achievements().playerAchDataList[4]->valueAchCur.ToText(), "7K");
}

}  // namespace
}  // namespace rovane
