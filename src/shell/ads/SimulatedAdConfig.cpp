#include "shell/ads/SimulatedAdConfig.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/SystemLocale.h"

namespace rovane {

namespace {

constexpr int kMaxPercent = 100;

// Limits a value to low..high, both ends included, and logs an error when that changes it: a
// fillRate of 150 becomes 100, a loadDelayMs of -5 becomes 0.
int Held(const char* name, int value, int low, int high) {
  const int held = std::clamp(value, low, high);
  if (held != value) {
    Log::Error(std::string("ads.network.") + name + " " + std::to_string(value) + " is outside " + std::to_string(low) +
               ".." + std::to_string(high) + ", using " + std::to_string(held));
  }
  return held;
}

}  // namespace

SimulatedAdConfig SimulatedAdConfig::FromSettings(const Settings& settings) {
  SimulatedAdConfig config;
  constexpr int kLongest = 10 * 60 * 1000;
  config.fillRate = Held("fillRate", settings.GetInt("ads.network.fillRate", config.fillRate), 0, kMaxPercent);
  config.loadDelayMs = Held("loadDelayMs", settings.GetInt("ads.network.loadDelayMs", config.loadDelayMs), 0, kLongest);
  config.adLengthMs = Held("adLengthMs", settings.GetInt("ads.network.adLengthMs", config.adLengthMs), 0, kLongest);
  config.viewerCloseMs =
      Held("viewerCloseMs", settings.GetInt("ads.network.viewerCloseMs", config.viewerCloseMs), 0, kLongest);
  config.noFillCode = settings.GetInt("ads.network.noFillCode", config.noFillCode);
  config.noFillMessage = settings.GetString("ads.network.noFillMessage", config.noFillMessage);
  config.showFailCode = settings.GetInt("ads.network.showFailCode", config.showFailCode);
  config.showFailMessage = settings.GetString("ads.network.showFailMessage", config.showFailMessage);
  config.repeatCloseEvent = settings.GetBool("ads.network.repeatCloseEvent", config.repeatCloseEvent);
  config.region = settings.GetString("ads.network.region");
  if (config.region.empty()) config.region = SystemLocale::FromEnvironment().territory;
  config.viewerConsents = settings.GetBool("ads.network.viewerConsents", config.viewerConsents);
  config.downloadMs = Held("downloadMs", settings.GetInt("ads.network.downloadMs", config.downloadMs), 0, kLongest);
  config.downloadFails = settings.GetBool("ads.network.downloadFails", config.downloadFails);
  config.downloadFailCode = settings.GetInt("ads.network.downloadFailCode", config.downloadFailCode);
  return config;
}

}  // namespace rovane
