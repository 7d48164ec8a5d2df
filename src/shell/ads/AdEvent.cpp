#include "shell/ads/AdEvent.h"

namespace rovane {

const char* AdEventName(AdEventKind kind) {
  switch (kind) {
    case AdEventKind::InitSucceeded:
      return "init succeeded";
    case AdEventKind::InitFailed:
      return "init failed";
    case AdEventKind::Loaded:
      return "loaded";
    case AdEventKind::LoadFailed:
      return "load failed";
    case AdEventKind::VideoStarted:
      return "video started";
    case AdEventKind::VideoEnded:
      return "video ended";
    case AdEventKind::Reward:
      return "reward granted";
    case AdEventKind::Closed:
      return "ad closed";
    case AdEventKind::ShowFailed:
      return "show failed";
  }
  return "unknown";
}

}  // namespace rovane
