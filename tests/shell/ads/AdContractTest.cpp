#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "shell/ads/ThreadAdClock.h"
#include "shell/support/AdScene.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

// Tests set their config changes before calling Start(), and the helpers expect a started scene.
class AdContractTest : public ::testing::Test {
 protected:
  // Loads an ad and waits until it is ready.
  void Load() {
    scene.manager->LoadRewardVideo();
    // The extra tenth of a second carries the run past the moment the load is due.
    scene.RunFor(AdScene::kLoad + 0.1);
  }
  // One paid request, the ad watched to its end and closed by the viewer.
  void WatchOne() {
    Load();
    scene.Request();
    // Covers the whole ad, then the viewer's delay before closing, plus the same small margin.
    scene.RunFor(AdScene::kAdLength + AdScene::kViewerClose + 0.1);
  }
  // Compares whole lines, so the "load failed" lines of the same placement are not counted.
  int Loads(const LogLines& log) const {
    return static_cast<int>(std::count(log.infos.begin(), log.infos.end(), "TopOnRewardVideo load b_reward"));
  }

  AdScene scene;
};

TEST_F(AdContractTest, PaysOnceAndOnlyAfterTheRewardAndThenTheClose) {
  scene.Start();
  Load();
  scene.Request();
  // Stops one second before the end of the ad. The next run of 1.2 s passes the end by 0.2 s, and
  // the one after that passes the close by as much.
  scene.RunFor(AdScene::kAdLength - 1.0);
  EXPECT_EQ(scene.paid, 0);
  EXPECT_FALSE(scene.topOn->rewardVideo->isGetReward);
  scene.RunFor(1.2);
  EXPECT_TRUE(scene.topOn->rewardVideo->isGetReward);
  EXPECT_EQ(scene.paid, 0) << "rewarded but not closed yet";
  scene.RunFor(AdScene::kViewerClose);
  EXPECT_EQ(scene.paid, 1);
  EXPECT_EQ(scene.manager->curShowAdCount, 1);
  // A further minute gives a second payment time to show up.
  scene.RunFor(60.0);
  EXPECT_EQ(scene.paid, 1);
}

TEST_F(AdContractTest, WithoutFillARequestTipsLoadsAgainAndPaysNothing) {
  scene.config.fillRate = 0;
  scene.Start();
  const LogLines log;
  scene.Request();
  // Lets the first load fail before the second tap, so that tap has to start a load of its own:
  // two loads and two failures in total.
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.Request();
  scene.RunFor(30.0);
  EXPECT_EQ(scene.paid, 0);
  EXPECT_EQ(scene.manager->curShowAdCount, 0);
  EXPECT_EQ(Loads(log), 2) << "each tap asks the network for an ad";
  const auto failed = std::count_if(log.errors.begin(), log.errors.end(), [](const std::string& line) {
    return line == "TopOnRewardVideo load failed b_reward code 3001 no fill";
  });
  EXPECT_EQ(failed, 2);
}

TEST_F(AdContractTest, TwoTapsWithNoAdReadyShowTwoTips) {
  scene.Start();
  scene.Request();
  scene.Frame();
  // The taps are less than half a second apart, and the first tip must still be showing when the
  // second joins it.
  scene.RunFor(0.4);
  scene.Request();
  scene.RunFor(0.4);
  EXPECT_EQ(scene.Tips(), (std::vector<std::string>{"Ad is not ready", "Ad is not ready"}));
}

TEST_F(AdContractTest, AfterTheLoadThatANotReadyTapStartedTheNextTapShowsTheAd) {
  scene.Start();
  scene.Request();
  // No explicit load here: the first tap found no ad and must have started one itself.
  scene.RunFor(AdScene::kLoad + 0.1);
  scene.Request();
  EXPECT_TRUE(scene.network->showing().active);
  scene.RunFor(AdScene::kAdLength + 1.0);
  EXPECT_EQ(scene.paid, 1);
}

// An interstitial pays nothing: it loads, shows to its end and closes, each step only logged.
TEST_F(AdContractTest, AnInterstitialLoadsShowsToItsEndAndPaysNothing) {
  LogLines log;
  scene.Start();
  scene.manager->LoadInterAd();
  scene.RunFor(AdScene::kLoad + 0.1);
  // Guards the show below, and makes the later check for a used-up ad meaningful.
  ASSERT_TRUE(scene.topOn->inter->IsReady());
  scene.manager->ShowInterAd();
  scene.RunFor(AdScene::kAdLength + AdScene::kViewerClose + 0.1);
  EXPECT_FALSE(scene.topOn->inter->IsReady()) << "a shown interstitial is used up";
  for (const char* line : {"TopOnInter loaded b_inter", "TopOnInter video started b_inter",
                           "TopOnInter video ended b_inter", "TopOnInter ad closed b_inter"}) {
    EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), line), log.infos.end()) << line;
  }
  EXPECT_EQ(std::count_if(log.infos.begin(), log.infos.end(),
                          [](const std::string& l) { return l.starts_with("TopOnInter reward"); }),
            0);
  EXPECT_EQ(scene.paid, 0);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(AdContractTest, ADuplicateCloseEventPaysNothingMore) {
  scene.config.repeatCloseEvent = true;
  scene.Start();
  const LogLines log;
  WatchOne();
  EXPECT_EQ(scene.paid, 1);
  // Two close lines prove that the repeated event did arrive, so the single payment is not just a
  // missing event.
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "TopOnRewardVideo ad closed b_reward"), 2);
  EXPECT_EQ(scene.manager->curShowAdCount, 1);
}

TEST_F(AdContractTest, AnAdClosedEarlyPaysNothingAndSaysWhy) {
  scene.Start();
  Load();
  scene.Request();
  scene.RunFor(5.0);
  // Five seconds in, the reward has not been granted, so this close has to end in a tip instead of
  // a payment.
  scene.network->CloseAd();
  scene.RunFor(0.5);
  EXPECT_EQ(scene.paid, 0);
  EXPECT_EQ(scene.Tips(), std::vector<std::string>{"The ad was closed early: no reward"});
  scene.RunFor(30.0);
  EXPECT_EQ(scene.paid, 0) << "the closed ad's reward never comes";
  WatchOne();
  EXPECT_EQ(scene.paid, 1) << "the next ad starts with no reward granted and pays when watched";
}

// One language with the two tips expected in it; languages other than Chinese are expected to show
// the English texts.
struct TipCase {
  SystemLanguage language;
  const char* notReady;
  const char* closedEarly;
};

class AdTipTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(AdTipTest, TheNotReadyTipSpeaksTheInterfaceLanguage) {
  AdScene scene;
  scene.Start(GetParam().language);
  scene.Request();
  scene.RunFor(0.1);
  EXPECT_EQ(scene.Tips(), std::vector<std::string>{GetParam().notReady});
  // With the 0.1 s already run since the tap, this ends 0.1 s after the load is due, so the next
  // tap shows an ad.
  scene.RunFor(AdScene::kLoad);
  scene.Request();
  scene.RunFor(1.0);
  scene.RunFor(2.0);  // the first tip has gone
  scene.network->CloseAd();
  scene.RunFor(0.5);
  // The list is compared as a whole, so a leftover not-ready tip would fail here.
  EXPECT_EQ(scene.Tips(), std::vector<std::string>{GetParam().closedEarly});
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AdTipTest,
    ::testing::Values(TipCase{SystemLanguage::ChineseSimplified, "广告加载中......", "广告未看完，没有奖励"},
                      TipCase{SystemLanguage::ChineseTraditional, "廣告載入中......", "廣告未看完，沒有獎勵"},
                      TipCase{SystemLanguage::English, "Ad is not ready", "The ad was closed early: no reward"},
                      TipCase{SystemLanguage::Spanish, "El anuncio aún no está listo",
                              "Cerraste el anuncio antes de tiempo: sin recompensa"}));

// In a window the network calls back from a thread of its own; the adapter hands every event to
// the main loop, so the reward runs there.
TEST(AdThreadTest, EventsFromTheNetworksThreadReachGameCodeOnTheMainThread) {
  SimulatedAdConfig config;
  config.loadDelayMs = 10;
  config.adLengthMs = 30;
  config.viewerCloseMs = 10;
  Random random(AdScene::kSeed);
  auto clock = std::make_unique<ThreadAdClock>();
  // Declared before scene, so it is destroyed after it: the video keeps a plain pointer to this
  // network.
  SimulatedAdNetwork threaded(config, *clock, random);
  threaded.Init("a_thread", "k_thread", nullptr);
  AdScene scene;
  scene.Start();
  TopOnRewardVideo& video = *scene.topOn->rewardVideo;
  // The order matters: leave the old network, point to the new one, then call Init so that the
  // video starts on the new one.
  video.OnDestroy();  // leaves the game-time network
  video.network = &threaded;
  video.Init("b_thread", "Default");

  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id paidOn;
  int paid = 0;
  // Runs frames in real time until the condition holds. The five-second limit keeps a lost event
  // from hanging the test, so callers must check the result afterwards.
  const auto pump = [&scene](const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
      scene.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  video.LoadRewardVideo();
  pump([&video] { return video.IsReady(); });
  ASSERT_TRUE(video.IsReady());
  // The test calls the video directly, without the manager, so it clears the reward flag itself
  // before the show.
  video.isGetReward = false;
  video.ShowRewardVideo([&] {
    ++paid;
    // Records the thread the callback really runs on. The close is due about 40 ms after the show
    // (30 + 10), well within the pump's limit.
    paidOn = std::this_thread::get_id();
  });
  pump([&paid] { return paid > 0; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paidOn, mainThread);
  // Without this check the test could pass with every event already on the main thread. The id has
  // to be read before the clock is reset.
  EXPECT_NE(clock->threadId(), mainThread);
  // The delivery thread stops before the network it calls goes.
  clock.reset();
}

// The network's start and location answers come on its own thread too: what the adapter does with
// them (the log lines included) runs on the main thread, so nothing of the game is touched from the
// network's thread.
TEST(AdThreadTest, TheStartAndLocationAnswersAreHandledOnTheMainThread) {
  SimulatedAdConfig config;
  config.region = "DE";
  Random random(AdScene::kSeed);
  auto clock = std::make_unique<ThreadAdClock>();
  SimulatedAdNetwork threaded(config, *clock, random);
  AdScene scene;
  scene.Start();
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> lines;
  // The game's log file too, which lines from two threads would write at once.
  const TestDirectory dir;
  Log::SetFile(dir / "rovane.log");
  Log::SetEnabled(true);
  Log::SetSink([&](Log::Level /*level*/, std::string_view message) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(message, std::this_thread::get_id());
  });
  scene.topOn->network = &threaded;
  SDKDataV2 data;
  data.topOnAndroidAppId = "a_thread";
  data.topOnAndroidAppKey = "k_thread";
  scene.topOn->inter = nullptr;
  scene.topOn->rewardVideo = nullptr;
  scene.topOn->InitTopOn(data, "TapTap", true, AdConsent::Given);
  const auto heard = [&](const char* start) {
    const std::scoped_lock lock(mutex);
    return std::count_if(lines.begin(), lines.end(),
                         [start](const auto& line) { return line.first.starts_with(start); });
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while ((heard("TopOn init succeeded") == 0 || heard("TopOn user location") == 0) &&
         std::chrono::steady_clock::now() < until) {
    scene.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  clock.reset();
  Log::Reset();
  EXPECT_EQ(heard("TopOn init succeeded"), 1);
  EXPECT_EQ(heard("TopOn user location"), 1);
  for (const auto& [line, thread] : lines) EXPECT_EQ(thread, std::this_thread::get_id()) << line;
}

}  // namespace
}  // namespace rovane
