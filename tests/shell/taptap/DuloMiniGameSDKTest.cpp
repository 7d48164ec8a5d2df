#include "shell/taptap/DuloMiniGameSDK.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace rovane {
namespace {

// Nothing starts the mini-game glue and nothing pays through it: a request only leaves its callback
// behind, and only on a build that shows the platform's own advertisements.
TEST(DuloMiniGameSDKTest, ARequestKeepsItsCallbackOnlyOnAMiniGameAdBuildAndNothingCallsIt) {
  for (const bool miniGameAd : {false, true}) {
    SCOPED_TRACE(miniGameAd);
    Runtime runtime;
    auto& sdk = runtime.LoadScene("MiniGame").CreateObject("DuloMiniGameSDK").AddComponent<DuloMiniGameSDK>();
    sdk.miniGameAd = miniGameAd;
    int paid = 0;
    sdk.ShowRewardAd([&paid] { ++paid; });
    sdk.SetOrientation();
    sdk.InitAd();
    sdk.SetEnableDebug();
    sdk.InitLanguage();
    sdk.InitTopUIPos();
    sdk.InitPlatform();
    EXPECT_EQ(paid, 0);
    ASSERT_EQ(static_cast<bool>(sdk.rewardCB), miniGameAd);
    if (sdk.rewardCB) {
      sdk.rewardCB();
      EXPECT_EQ(paid, 1) << "the kept callback is the request's";
    }
  }
}

}  // namespace
}  // namespace rovane
