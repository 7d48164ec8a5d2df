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
};

struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  std::string placementId;
  int errorCode = 0;
  std::string message;
};

const char* AdEventName(AdEventKind kind);

}  // namespace rovane
