/*
 * Copies the TapTap ad identifiers and the app name out of the SDK configuration into the
 * adapter's public fields.
 */
#include "shell/ads/TapAdn.h"

#include "shell/config/SDKDataV2.h"

namespace rovane {

void TapAdn::Init(const SDKDataV2& data) {
  clientId = data.tapClientId;
  mediaId = data.tapAdnMediaId;
  mediaName = data.appName;
  mediaKey = data.tapAdnMediaKey;
  rewardId = data.tapAdnRewardId;
  interId = data.tapAdnInterId;
  splashId = data.tapAdnSplashId;
}

}  // namespace rovane
