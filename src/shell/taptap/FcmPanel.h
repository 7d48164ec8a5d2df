#pragma once

#include "framework/ui/BasePanelUI.h"

namespace rovane {

// TapTap's compliance panel: a plain panel with nothing of its own.
class FcmPanel : public BasePanelUI {};

}  // namespace rovane
