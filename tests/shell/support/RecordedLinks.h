#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformBridge.h"

namespace rovane {

// Records what the platform bridge is asked to open, instead of opening it, while it lives.
class RecordedLinks {
 public:
  RecordedLinks() {
    PlatformBridge::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
  }
  RecordedLinks(const RecordedLinks&) = delete;
  RecordedLinks& operator=(const RecordedLinks&) = delete;
  ~RecordedLinks() { PlatformBridge::Reset(); }

  std::vector<std::string> opened;
};

}  // namespace rovane
