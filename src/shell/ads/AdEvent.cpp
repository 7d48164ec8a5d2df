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
    case AdEventKind::Clicked:
      return "clicked";
    case AdEventKind::Location:
      return "location";
    case AdEventKind::ConsentAnswered:
      return "consent answered";
    case AdEventKind::DownloadStarted:
      return "download started";
    case AdEventKind::DownloadProgress:
      return "download progress";
    case AdEventKind::DownloadPaused:
      return "download paused";
    case AdEventKind::DownloadFailed:
      return "download failed";
    case AdEventKind::DownloadFinished:
      return "download finished";
    case AdEventKind::Installed:
      return "installed";
  }
  return "unknown";
}

}  // namespace rovane
