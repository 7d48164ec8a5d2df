/*
 * Copies the 4399 game key and orientation from the build's configuration.
 */
#include "shell/ads/Game4399SDK.h"

#include "shell/config/SDKDataV2.h"

namespace rovane {

void Game4399SDK::InitSDK(const SDKDataV2& data) {
  gameKey = data.game4399Id;
  orientation = data.appOri;
}

}  // namespace rovane
