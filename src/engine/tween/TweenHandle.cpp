/*
 * Forwards each call to the manager with the tween's id, which the manager looks up every time, so
 * an ended tween is simply not found. A default-made handle has no manager and does nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace rovane {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (manager_ != nullptr) manager_->SetEase(id_, ease);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (manager_ != nullptr) manager_->SetOnComplete(id_, std::move(callback));
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (manager_ != nullptr) manager_->KillTween(id_, complete);
}

bool TweenHandle::IsActive() const { return manager_ != nullptr && manager_->IsActive(id_); }

}  // namespace rovane
