/*
 * Copies the platform identifiers out of the settings and describes secrets for the log without
 * revealing them. FromSettings goes through three small readers, for text, secrets and integers,
 * and performs no checks of its own on what they return. Redacted is separate: the fields hold the
 * real values, so whoever logs a key has to pass it through there first.
 */
#include "shell/config/SDKDataV2.h"

#include "engine/config/Settings.h"

namespace rovane {

SDKDataV2 SDKDataV2::FromSettings(const Settings& settings) {
  SDKDataV2 data;
  // The readers add the common prefix, so text("appName") looks up "sdk.appName".
  const auto text = [&settings](const char* key) { return settings.GetString(std::string("sdk.") + key); };
  // Keys and tokens are read with GetSecret instead of GetString; a new secret field should use
  // this reader too.
  const auto secret = [&settings](const char* key) { return settings.GetSecret(std::string("sdk.") + key); };
  const auto number = [&settings](const char* key) { return settings.GetInt(std::string("sdk.") + key); };
  data.gameType = number("gameType");
  data.appName = text("appName");
  data.appOri = number("appOri");
  data.umAndroidKey = secret("umAndroidKey");
  data.umIOSKey = secret("umIOSKey");
  data.hykbGameId = text("hykbGameId");
  data.game4399Id = text("game4399Id");
  data.tapAppId = text("tapAppId");
  data.tapClientId = text("tapClientId");
  data.tapClientToken = secret("tapClientToken");
  data.tapServerUrl = text("tapServerUrl");
  data.topOnAndroidAppId = text("topOnAndroidAppId");
  data.topOnAndroidAppKey = secret("topOnAndroidAppKey");
  data.topOnAndroidInterPlacementId = text("topOnAndroidInterPlacementId");
  data.topOnAndroidRewardVideoPlacementId = text("topOnAndroidRewardVideoPlacementId");
  data.topOnIOSAppId = text("topOnIOSAppId");
  data.topOnIOSAppKey = secret("topOnIOSAppKey");
  data.topOnIOSInterPlacementId = text("topOnIOSInterPlacementId");
  data.topOnIOSRewardVideoPlacementId = text("topOnIOSRewardVideoPlacementId");
  data.admobAndroidAppID = text("admobAndroidAppID");
  data.admobAndroidBannerID = text("admobAndroidBannerID");
  data.admobAndroidInterstitialID = text("admobAndroidInterstitialID");
  data.admobAndroidRewardVideoID = text("admobAndroidRewardVideoID");
  // The spelling "Natie" is part of the settings key, so correcting it here alone would look up a
  // different entry.
  data.admobAndroidNatieID = text("admobAndroidNatieID");
  data.admobIOSAppID = text("admobIOSAppID");
  data.admobIOSBannerID = text("admobIOSBannerID");
  data.admobIOSInterstitialID = text("admobIOSInterstitialID");
  data.admobIOSRewardVideoID = text("admobIOSRewardVideoID");
  data.admobIOSNatieID = text("admobIOSNatieID");
  data.tapAdnMediaId = number("tapAdnMediaId");
  data.tapAdnMediaKey = secret("tapAdnMediaKey");
  data.tapAdnRewardId = number("tapAdnRewardId");
  data.tapAdnSplashId = number("tapAdnSplashId");
  data.tapAdnInterId = number("tapAdnInterId");
  return data;
}

std::string SDKDataV2::Redacted(const std::string& secret) {
  // An unset secret gets its own wording, which lets a log tell a missing key from a present one.
  // A 32-byte key reads "(redacted, 32 characters)".
  if (secret.empty()) return "(not set)";
  return "(redacted, " + std::to_string(secret.size()) + " characters)";
}

}  // namespace rovane
