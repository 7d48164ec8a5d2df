#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/SettingsStore.h"
#include "framework/ui/MessageBoxUI.h"
#include "shell/support/AdScene.h"
#include "support/LogLines.h"
#include "support/ShippedTexts.h"

namespace rovane {
namespace {

TEST(MainTest, WithoutANetworkOnlyAQuitBoxRemainsAndNoSdkStarts) {
  AdScene scene;
  scene.online = false;
  const LogLines log;
  scene.Start();
  bool quit = false;
  scene.main->quitApplication = [&quit] { quit = true; };
  MessageBoxUI& box = *scene.panels.box;
  EXPECT_TRUE(box.IsShow());
  EXPECT_EQ(box.contentText->text, "Network connection failed. Please check the network and try again!");
  EXPECT_EQ(box.okText->text, "OK");
  EXPECT_FALSE(box.cancelButton->gameObject().activeSelf());
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "初始化 sdk manager v2"), 0);
  // The player can only leave: the game's clock stands still behind the box.
  EXPECT_TRUE(scene.panels.runtime().time().held());
  const double before = scene.panels.runtime().time().time();
  scene.panels.runtime().Frame(1.0f);
  EXPECT_EQ(scene.panels.runtime().time().time(), before);
  box.okButton->Click();
  EXPECT_TRUE(quit);
}

TEST(MainTest, AChinesePlayerGetsTheChineseQuitBox) {
  AdScene scene;
  scene.online = false;
  scene.Start();
  Main& main = *scene.main;
  UseShippedTexts(SystemLanguage::Chinese);
  main.Start();
  EXPECT_EQ(scene.panels.box->contentText->text, "网络连接失败,请检查网络后重试!!!");
  EXPECT_EQ(scene.panels.box->okText->text, "好的");
}

TEST(MainTest, WithANetworkTheSdkManagerStarts) {
  AdScene scene;
  const LogLines log;
  scene.Start();
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "初始化 sdk manager v2"), 1);
  EXPECT_FALSE(scene.panels.box->IsShow());
}

TEST(MainTest, TheUserTimeIdIsMadeOnceAndReadBackAfterwards) {
  AdScene scene;
  scene.Start();
  const std::string utid = scene.main->utid;
  EXPECT_EQ(scene.panels.runtime().store().GetString(Main::kUserTimeIdKey), utid);
  // Milliseconds since 1970 on the local clock (set to 2026-12-24 09:00:00), then 1 to 3 random digits.
  EXPECT_TRUE(utid.starts_with("1798102800")) << utid;
  // The milliseconds take 13 digits, so 1 to 3 random digits make 14 to 16 in all. The prefix
  // checked above is the ten digits of whole seconds, which leaves the milliseconds free.
  EXPECT_GE(utid.size(), 14U);
  EXPECT_LE(utid.size(), 16U) << utid;
  EXPECT_TRUE(std::all_of(utid.begin(), utid.end(), [](char c) { return c >= '0' && c <= '9'; }));
  // With an id in the store, InitUtid has to keep it; making a new one would change the random
  // digits.
  scene.main->InitUtid();
  EXPECT_EQ(scene.main->utid, utid);
  scene.main->ResetUtid();
  EXPECT_EQ(scene.panels.runtime().store().GetString(Main::kUserTimeIdKey), scene.main->utid);
}

TEST(MainTest, TheVersionShowsTheConfiguredChannelsInitial) {
  AdScene scene;
  scene.Start();
  EXPECT_EQ(scene.main->startShowVersion, "1.0.0");
  // The suffix is the first letter of TapTap, the channel the scene is configured with.
  EXPECT_EQ(scene.main->showVersion, "1.0.0_T");
}

TEST(MainTest, TheEnterGameCounterCountsEachEntry) {
  AdScene scene;
  scene.Start();
  scene.main->SetEnterGameNumber();
  scene.main->SetEnterGameNumber();
  EXPECT_EQ(scene.main->EnterGameNumber(), 2);
  EXPECT_EQ(scene.panels.runtime().store().GetInt(Main::kEnterGameNumberKey), 2);
}

TEST(EChannelTypeTest, TheStoresTextIsMatchedExactly) {
  EXPECT_EQ(DetectedChannel("TapTap"), EChannelType::TapTap);
  EXPECT_EQ(DetectedChannel("taptap"), EChannelType::None);
  // A channel of this name exists, yet detection does not report it, so a valid channel name is
  // not automatically a text that a store may send.
  EXPECT_EQ(DetectedChannel("AppleStore"), EChannelType::None);
  EXPECT_EQ(ConfiguredChannel("MiniGame_TapTap"), EChannelType::MiniGame_TapTap);
  EXPECT_EQ(ChannelName(EChannelType::None), "None");
}

}  // namespace
}  // namespace rovane
