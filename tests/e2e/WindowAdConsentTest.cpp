// The ad network's own consent question in a real window under Xvfb, pressed with xdotool through
// the UI tree: a Google Play player in the EU, whom the game itself does not ask, is asked by the
// network. Agreeing is kept and ads then play; a refusal is kept, not asked again, and can be
// changed later in the settings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e/GameProcess.h"
#include "e2e/UiTreeWindow.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "shell/privacy/PrivacyConsent.h"

namespace rovane {
namespace {

using namespace e2e;

// The ad plays 15 seconds; loading, start-up and the clicks come on top.
constexpr auto kAdPatience = std::chrono::seconds(45);

// A Google Play build whose ad network places the player in Germany; information lines in the log.
std::vector<std::string> EuGooglePlayArgs(const fs::path& dir) {
  const fs::path assets = AssetsWithSettings(dir, {{"ads.network", "region", "\"DE\""}});
  return {"--lang", "English", "--channel", "GooglePlay", "--debug", "--assets", assets.string()};
}

// How often `text` stands in `file` (a test folder's game.log gathers every run in it).
std::size_t Occurrences(const fs::path& file, const std::string& text) {
  const std::string lines = ReadWholeFile(file).bytes.value_or("");
  std::size_t count = 0;
  for (std::size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + text.size())) ++count;
  return count;
}

// Whether `file` comes to hold `text` `count` times within the tests' patience.
bool WaitForOccurrences(const fs::path& file, const std::string& text, std::size_t count) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline && Occurrences(file, text) < count) std::this_thread::sleep_for(kPoll);
  return Occurrences(file, text) >= count;
}

int StoredConsent(const fs::path& dir) {
  const std::unique_ptr<SettingsStore> store = OpenSave(dir);
  return store ? store->GetInt(PrivacyConsent::kShowPrivacyKey) : 0;
}

TEST(WindowAdConsentTest, AnAgreementIsKeptAndAdsPlayARefusalIsKeptAndChangedInTheSettings) {
  if (!HasWindowTools()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const fs::path agreeDir = FreshTestFolder("adconsent-agree", Consent::NotAsked);
  const fs::path refuseDir = FreshTestFolder("adconsent-refuse", Consent::NotAsked);
  const XServer xvfb(agreeDir / "xvfb.log");
  ASSERT_TRUE(xvfb.started()) << "no free display for Xvfb";
  const fs::path agreeLog = agreeDir / "game.log";
  const fs::path refuseLog = refuseDir / "game.log";
  {
    GameWindow window(xvfb, agreeDir, EuGooglePlayArgs(agreeDir));
    ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(agreeDir);
    ASSERT_TRUE(window.ui().Click({"AdConsentDialog/", "/adConsentAgreeBtn"})) << GameLog(agreeDir);
    EXPECT_TRUE(window.ui().WaitGone({"AdConsentDialog/", "/AdConsentRoot"})) << GameLog(agreeDir);
    EXPECT_TRUE(WaitForFileText(agreeLog, "TopOn consent answered: given")) << GameLog(agreeDir);

    // An ad once one is loaded: the merge unlock's offer plays it.
    ASSERT_TRUE(WaitForFileText(agreeLog, "TopOnRewardVideo loaded")) << GameLog(agreeDir);
    ASSERT_TRUE(window.ui().Click({"/autoMergeBtn"})) << GameLog(agreeDir);
    ASSERT_TRUE(window.ui().Click({"MessageBoxFrame/", "/okButton"})) << GameLog(agreeDir);
    UiTreeScreen screen(agreeDir / "ui-tree.json", window.game(), kAdPatience);
    EXPECT_TRUE(screen.WaitFor("AdOverlayRoot")) << "the ad is not on screen\n" << GameLog(agreeDir);
    EXPECT_EQ(window.Close(), 0) << GameLog(agreeDir);
  }
  EXPECT_EQ(StoredConsent(agreeDir), PrivacyConsent::kAgreed);

  {
    GameWindow window(xvfb, refuseDir, EuGooglePlayArgs(refuseDir));
    ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(refuseDir);
    ASSERT_TRUE(window.ui().Click({"AdConsentDialog/", "/adConsentRefuseBtn"})) << GameLog(refuseDir);
    EXPECT_TRUE(window.ui().WaitGone({"AdConsentDialog/", "/AdConsentRoot"})) << GameLog(refuseDir);
    EXPECT_TRUE(WaitForFileText(refuseLog, "TopOn consent answered: refused")) << GameLog(refuseDir);
    EXPECT_EQ(window.Close(), 0) << GameLog(refuseDir);
  }
  EXPECT_EQ(StoredConsent(refuseDir), PrivacyConsent::kRefused);
  {
    GameWindow window(xvfb, refuseDir, EuGooglePlayArgs(refuseDir));
    ASSERT_TRUE(window.shown()) << "no window named Rovane\n" << GameLog(refuseDir);
    // The network asks, if at all, as it learns where the player is.
    ASSERT_TRUE(WaitForOccurrences(refuseLog, "TopOn user location 1", 2)) << GameLog(refuseDir);
    EXPECT_EQ(Occurrences(refuseLog, "ad network: asking the user for consent"), 1u) << "a refusal is asked again";
    ASSERT_TRUE(window.ui().Click({"/settingBtn"})) << GameLog(refuseDir);
    ASSERT_TRUE(window.ui().Click({"SettingUI/", "/privacyChoicesBtn"})) << GameLog(refuseDir);
    ASSERT_TRUE(window.ui().Click({"PrivacyUI/", "/privacyOkBtn"})) << GameLog(refuseDir);
    EXPECT_TRUE(window.ui().WaitGone({"PrivacyUI/", "/PrivacyRoot"})) << GameLog(refuseDir);
    EXPECT_TRUE(WaitForFileText(refuseLog, "privacy answer changed: given")) << GameLog(refuseDir);
    EXPECT_EQ(window.Close(), 0) << GameLog(refuseDir);
  }
  EXPECT_EQ(StoredConsent(refuseDir), PrivacyConsent::kAgreed);
  fs::remove_all(agreeDir);
  fs::remove_all(refuseDir);
}

}  // namespace
}  // namespace rovane
