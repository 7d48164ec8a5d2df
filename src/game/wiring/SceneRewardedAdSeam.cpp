#include "game/wiring/SceneRewardedAdSeam.h"

#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "shell/startup/SDKManagerV2.h"

namespace rovane {

void SceneRewardedAdSeam::Start() {
  SDKManagerV2::Instance().adWatched = [] {
    if (PlayerData* player = RovDataManager::Instance().playerData.get()) player->statistics.CountAdWatched();
  };
  Invoke([] { SDKManagerV2::Instance().LoadRewardVideo(); }, 0.0f);
}

void SceneRewardedAdSeam::ShowRewardVideo(const std::function<void()>& onRewarded) {
  SDKManagerV2::Instance().ShowRewardVideo(onRewarded, false);
}

void SceneRewardedAdSeam::LoadRewardVideo() { SDKManagerV2::Instance().LoadRewardVideo(); }

}  // namespace rovane
