#pragma once

#include <string>

namespace rovane {

class Settings;

// How our simulated ad network behaves: how often a load fills, how long loads and ads take, and
// the error it answers with. Read from the [ads.network] table of the settings.
struct SimulatedAdConfig {
  static constexpr int kDefaultFillRate = 100;
  static constexpr int kDefaultLoadDelayMs = 1500;
  static constexpr int kDefaultAdLengthMs = 15000;
  static constexpr int kDefaultViewerCloseMs = 500;
  static constexpr int kDefaultNoFillCode = 3001;
  static constexpr int kDefaultShowFailCode = 3002;
  static constexpr int kDefaultDownloadMs = 4000;
  static constexpr int kDefaultDownloadFailCode = 3003;

  // Percent of loads that fill, 0 to 100.
  int fillRate = kDefaultFillRate;
  int loadDelayMs = kDefaultLoadDelayMs;
  int adLengthMs = kDefaultAdLengthMs;
  // Without a window nobody presses close: a simulated viewer closes this long after the ad ends.
  int viewerCloseMs = kDefaultViewerCloseMs;
  int noFillCode = kDefaultNoFillCode;
  std::string noFillMessage = "no fill";
  int showFailCode = kDefaultShowFailCode;
  std::string showFailMessage = "no ad ready to show";
  // Some SDKs report a close twice; the adapter must not pay twice for it.
  bool repeatCloseEvent = false;
  // The ISO 3166 region the network locates the user in; empty: the desktop locale's territory.
  std::string region;
  // Without a window, what the simulated viewer answers the network's own consent question.
  bool viewerConsents = true;
  // How long the app of a clicked ad takes to download; whether the download fails half-way.
  int downloadMs = kDefaultDownloadMs;
  bool downloadFails = false;
  int downloadFailCode = kDefaultDownloadFailCode;

  // Values out of range are held to it, with an error line.
  static SimulatedAdConfig FromSettings(const Settings& settings);
};

}  // namespace rovane
