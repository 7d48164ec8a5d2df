#pragma once

#include <string>

namespace rovane {

// What the ad network reports about a placement, with the payload a real mediation SDK carries.
enum class AdEventKind {
  InitSucceeded,
  InitFailed,
  Loaded,
  LoadFailed,
  VideoStarted,
  VideoEnded,
  Reward,
  Closed,
  ShowFailed,
  Clicked,
  // The user's location, asked once at start: `value` is the location code, `message` the region.
  Location,
  // The user answered the network's own consent question: `value` 1 agreed, 0 declined.
  ConsentAnswered,
  // An app advertised by a clicked ad, downloading and installing: `value` is the percent done.
  DownloadStarted,
  DownloadProgress,
  DownloadPaused,
  DownloadFailed,
  DownloadFinished,
  Installed,
};

struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  std::string placementId;
  int errorCode = 0;
  std::string message;
  int value = 0;
};

const char* AdEventName(AdEventKind kind);

}  // namespace rovane
