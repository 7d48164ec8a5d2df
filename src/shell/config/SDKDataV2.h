#pragma once

#include <string>

namespace rovane {

class Settings;

// The build's platform settings: the identifiers of every SDK the shell may start. Read from the
// settings file "config/SDKDataV2.toml"; the keys (TopOn's application key) are secrets.
struct SDKDataV2 {
  static constexpr const char* kFile = "config/SDKDataV2.toml";

  int gameType = 0;
  std::string appName;
  int appOri = 0;
  std::string umAndroidKey;
  std::string umIOSKey;
  std::string hykbGameId;
  std::string game4399Id;
  std::string tapAppId;
  std::string tapClientId;
  std::string tapClientToken;
  std::string tapServerUrl;
  std::string topOnAndroidAppId;
  std::string topOnAndroidAppKey;
  std::string topOnAndroidInterPlacementId;
  std::string topOnAndroidRewardVideoPlacementId;
  std::string topOnIOSAppId;
  std::string topOnIOSAppKey;
  std::string topOnIOSInterPlacementId;
  std::string topOnIOSRewardVideoPlacementId;
  std::string admobAndroidAppID;
  std::string admobAndroidBannerID;
  std::string admobAndroidInterstitialID;
  std::string admobAndroidRewardVideoID;
  std::string admobAndroidNatieID;
  std::string admobIOSAppID;
  std::string admobIOSBannerID;
  std::string admobIOSInterstitialID;
  std::string admobIOSRewardVideoID;
  std::string admobIOSNatieID;
  int tapAdnMediaId = 0;
  std::string tapAdnMediaKey;
  int tapAdnRewardId = 0;
  int tapAdnSplashId = 0;
  int tapAdnInterId = 0;

  static SDKDataV2 FromSettings(const Settings& settings);
  // A secret as it may appear in the log: its length, never its characters.
  static std::string Redacted(const std::string& secret);
};

}  // namespace rovane
