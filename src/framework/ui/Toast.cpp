/*
 * Passes the message to the platform bridge and ignores the length flag.
 */
#include "framework/ui/Toast.h"

#include "engine/platform/PlatformBridge.h"

namespace rovane::DuloToast {

void Toast::ShowToast(const std::string& toastMsg, bool /*isLong*/) { PlatformBridge::ShowToast(toastMsg); }

}  // namespace rovane::DuloToast
