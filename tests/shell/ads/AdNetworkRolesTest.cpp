/*
 * Checks what the simulated network does besides paying: locating the user, reporting impressions
 * and downloading the advertised app. Tests set the config or debug flag before Start(), because
 * the adapter starts the network there. They then show an ad, click it where needed, and read the
 * outcome from the captured log or from the network's own impression list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "shell/support/AdScene.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

// The simulated network's reporting, location and download roles as the TopOn adapter starts and
// drives it, on game time.
class AdNetworkRolesTest : public ::testing::Test {
 protected:
  // A rewarded ad loaded and on screen, not yet rewarded.
  void ShowOne() {
    // The assertion at the end leaves just this helper, not the test that called it.
    scene.manager->LoadRewardVideo();
    scene.RunFor(AdScene::kLoad + 0.1);
    scene.Request();
    scene.Frame();
    ASSERT_TRUE(scene.network->showing().active);
  }
  bool Logged(const std::vector<std::string>& lines, const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Reads the info lines alone; a failed download is logged as an error and has to be looked up
  // there.
  std::vector<std::string> DownloadLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : log.infos) {
      if (line.starts_with("TopOn download") || line.starts_with("TopOn installed")) lines.push_back(line);
    }
    return lines;
  }

  // Declared before scene, so it exists before the scene is built and outlives it.
  LogLines log;
  AdScene scene;
};

// A region code, the location it must map to, and the exact log line that reports it.
struct LocationCase {
  const char* region;
  int code;
  const char* logged;
};

// The base fixture takes no parameter, so the parameter interface is added here and the helpers
// stay usable in both kinds of test.
class AdLocationTest : public AdNetworkRolesTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(AdLocationTest, TheNetworkLocatesTheUserByTheConfiguredRegion) {
  const LocationCase& c = GetParam();
  scene.config.region = c.region;
  scene.Start();
  scene.Frame();
  // Checks the mapping on its own; the next line checks that the started adapter reports the same
  // answer.
  EXPECT_EQ(SimulatedAdNetwork::LocationOf(c.region), c.code);
  EXPECT_TRUE(Logged(log.infos, c.logged)) << c.logged;
}

INSTANTIATE_TEST_SUITE_P(Regions, AdLocationTest,
                         ::testing::Values(LocationCase{"DE", SimulatedAdNetwork::kLocationInEU,
                                                        "TopOn user location 1 (in the EU, region \"DE\")"},
                                           LocationCase{"NO", SimulatedAdNetwork::kLocationInEU,
                                                        "TopOn user location 1 (in the EU, region \"NO\")"},
                                           LocationCase{"CN", SimulatedAdNetwork::kLocationOutOfEU,
                                                        "TopOn user location 2 (outside the EU, region \"CN\")"},
                                           LocationCase{"", SimulatedAdNetwork::kLocationUnknown,
                                                        "TopOn user location 0 (unknown, region \"\")"}),
                         [](const ::testing::TestParamInfo<LocationCase>& info) {
                           // GoogleTest does not accept an empty test name, so the empty region is
                           // called "none". Reading the first character is fine even then, as it
                           // is the terminator.
                           return info.param.region[0] == '\0' ? std::string("none") : std::string(info.param.region);
                         });

TEST_F(AdNetworkRolesTest, TheRegionComesFromTheSettings) {
  std::string error;
  // Goes through the real settings parser, so the table and key names are covered as well as the
  // copy into the ad config.
  const std::optional<Settings> settings = Settings::Parse("[ads.network]\nregion = \"FR\"\n", "test.toml", error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(SimulatedAdConfig::FromSettings(*settings).region, "FR");
}

TEST_F(AdNetworkRolesTest, EveryImpressionReportsTheChannelSubChannelAndCustomData) {
  scene.Start();
  ShowOne();
  const std::vector<SimulatedAdNetwork::Impression> impressions = scene.network->impressions();
  // Fatal, since the checks below index the first element.
  ASSERT_EQ(impressions.size(), 1U);
  EXPECT_EQ(impressions[0].placementId, "b_reward");
  EXPECT_EQ(impressions[0].channel, "TapTap");
  EXPECT_EQ(impressions[0].subChannel, TopOnSDK::kSubChannel);
  EXPECT_EQ(impressions[0].customData,
            (std::map<std::string, std::string>{{TopOnSDK::kCustomKey, TopOnSDK::kCustomValue}}));
  // Looks for the prefix of the network's own lines; the adapter's lines start differently and are
  // allowed.
  const bool told = std::any_of(log.infos.begin(), log.infos.end(),
                                [](const std::string& line) { return line.starts_with("ad network: "); });
  EXPECT_FALSE(told) << "the network writes its own lines only in a debug build";
}

TEST_F(AdNetworkRolesTest, InADebugBuildTheNetworkTellsItsLoadsAndImpressions) {
  // Set before Start(), so the network is started as in a debug build.
  scene.debug = true;
  scene.Start();
  ShowOne();
  EXPECT_TRUE(Logged(log.infos, "ad network: loading b_reward, will fill"));
  EXPECT_TRUE(Logged(log.infos,
                     "ad network: impression b_reward channel TapTap sub-channel rovane_test custom data "
                     "rovane_test_key=rovane_test_value"));
}

TEST_F(AdNetworkRolesTest, AClickedAdDownloadsAndInstallsItsAppAndStillPaysOnce) {
  scene.Start();
  ShowOne();
  // Both clicks land while the ad is showing. Each is logged, but the second must not start
  // another download.
  scene.network->ClickAd();
  scene.network->ClickAd();
  // Long enough for the ad to end and be closed, so one run covers both the finished install and
  // the payment.
  scene.RunFor(AdScene::kAdLength + AdScene::kViewerClose + 0.1);
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "TopOnRewardVideo clicked b_reward"), 2);
  EXPECT_EQ(DownloadLines(),
            (std::vector<std::string>{"TopOn download started b_reward 0%", "TopOn download progress b_reward 25%",
                                      "TopOn download progress b_reward 50%", "TopOn download progress b_reward 75%",
                                      "TopOn download finished b_reward 100%", "TopOn installed b_reward 100%"}))
      << "one download for two clicks";
  EXPECT_EQ(scene.paid, 1);
}

TEST_F(AdNetworkRolesTest, AFailedDownloadIsAnErrorAndNothingInstalls) {
  scene.config.downloadFails = true;
  scene.Start();
  ShowOne();
  scene.network->ClickAd();
  // The config gives milliseconds and RunFor takes seconds, hence the division; the margin passes
  // the moment a successful download would have finished.
  scene.RunFor(SimulatedAdConfig::kDefaultDownloadMs / 1000.0 + 0.1);
  // The steps stop at 50%, with no finished or installed line, and the error below carries the
  // same percentage.
  EXPECT_EQ(DownloadLines(),
            (std::vector<std::string>{"TopOn download started b_reward 0%", "TopOn download progress b_reward 25%",
                                      "TopOn download progress b_reward 50%"}));
  EXPECT_EQ(log.errors, (std::vector<std::string>{"TopOn download failed b_reward 50% code 3003 download failed"}));
}

}  // namespace
}  // namespace rovane
