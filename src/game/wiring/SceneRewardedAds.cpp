/*
 * Forwards ad requests to the shell's ad service and, from Start on, has watched ads counted in
 * the player's statistics.
 */
#include "game/wiring/SceneRewardedAds.h"

#include "game/core/RovDataManager.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {

void SceneRewardedAds::Start() {
  SDKManagerV2::Instance().adWatched = [] {
    // The profile is looked up when an ad is watched, and without one nothing is counted.
    if (PlayerData* player = RovDataManager::Instance().playerData.get()) player->statistics.CountAdWatched();
  };
  Invoke([] { SDKManagerV2::Instance().LoadRewardVideo(); }, 0.0f);
}

void SceneRewardedAds::ShowRewardVideo(const std::function<void()>& onRewarded) {
  SDKManagerV2::Instance().ShowRewardVideo(onRewarded, false);
}

void SceneRewardedAds::LoadRewardVideo() { SDKManagerV2::Instance().LoadRewardVideo(); }

}  // namespace rovane
