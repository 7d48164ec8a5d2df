/*
 * Forwards the update-prompt service's answer to HykbSDK only while the shared alive flag is still
 * true.
 */
#include "shell/compliance/AuxInitListener.h"

#include "shell/compliance/HykbSDK.h"

namespace rovane {

void AuxInitListener::OnSucceed() {
  if (Reaches()) sdk_->OnAuxSucceed();
}

void AuxInitListener::OnFailed(int code, const std::string& message) {
  if (Reaches()) sdk_->OnAuxFailed(code, message);
}

}  // namespace rovane
