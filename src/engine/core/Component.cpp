/*
 * Passes a component's delayed calls to the runtime's scheduler under its own pointer; it must be
 * attached first, because the runtime is reached through gameObject_.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace rovane {

Runtime& Component::runtime() const { return gameObject_->scene().runtime(); }

void Component::Invoke(std::function<void()> fn, float seconds) {
  // A call added after destruction would come too late for the Cancel in
  // Runtime::DestroyComponents.
  if (destroyed_) return;
  Runtime& rt = runtime();
  rt.scheduler().Schedule(this, rt.time().time() + seconds, std::move(fn));
}

void Component::CancelInvoke() { runtime().scheduler().Cancel(this); }

bool Component::IsInvoking() const { return runtime().scheduler().HasPending(this); }

}  // namespace rovane
