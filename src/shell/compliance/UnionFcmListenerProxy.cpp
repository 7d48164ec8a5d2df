/*
 * Forwards a check's outcome to sdk_ while Reaches() holds, reducing the user to a pointer to its
 * id.
 */
#include "shell/compliance/UnionFcmListenerProxy.h"

#include "shell/compliance/HykbSDK.h"

namespace rovane {

void UnionFcmListenerProxy::OnSucceed(const FcmUser* user) {
  if (Reaches()) sdk_->OnFcmSucceed(user == nullptr ? nullptr : &user->userId);
}

void UnionFcmListenerProxy::OnFailed(int code, const std::string& message) {
  if (Reaches()) sdk_->OnFcmFailed(code, message);
}

}  // namespace rovane
