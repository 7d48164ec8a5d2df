#pragma once

#include <string>

#include "framework/ui/ETipType.h"

namespace rovane {

// One entry of the promotion panel: what it opens (a link, or the store page of `appID`) and its
// picture, a resource path under "UI/Art/AdsImage/".
struct AdsPanelData {
  ETipType tipType = ETipType::OPEN_URL;
  std::string appID;
  std::string url;
  std::string imagePath;
};

}  // namespace rovane
