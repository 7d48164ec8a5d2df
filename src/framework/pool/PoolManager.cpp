#include "framework/pool/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace rovane {

void PoolManager::Init() {
  m_root = runtime().Find(kRootName);
  if (m_root == nullptr) {
    Log::Error("object pool scene object \"PoolManager\" not found: no pools made");
    return;
  }
  // Only the missing ones: a second Init keeps the pools, and the objects, already made.
  if (!m_model) m_model = std::make_unique<SceneObjectPoolCtrl>("Model", *m_root);
  if (!m_effect) m_effect = std::make_unique<SceneObjectPoolCtrl>("Effect", *m_root);
  if (!m_ui) m_ui = std::make_unique<SceneObjectPoolCtrl>("UI", *m_root);
}

void PoolManager::Release() {
  for (auto* ctrl : {&m_model, &m_effect, &m_ui}) {
    if (*ctrl) (*ctrl)->Destroy();
    ctrl->reset();
  }
}

}  // namespace rovane
