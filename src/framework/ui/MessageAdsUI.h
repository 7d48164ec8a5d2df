#pragma once

#include "framework/ui/BasePanelUI.h"

namespace rovane {

// An advertising panel that opens and closes like any instant panel.
class MessageAdsUI : public BasePanelUI {};

}  // namespace rovane
