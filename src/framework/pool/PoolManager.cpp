/*
 * Builds and tears down three pool controllers, each on its own container under one root scene
 * object. Until Init has found that root, the accessors return nullptr.
 */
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
  m_model = MakeCtrl("Model");
  m_effect = MakeCtrl("Effect");
  m_ui = MakeCtrl("UI");
}

void PoolManager::Release() {
  for (auto* ctrl : {&m_model, &m_effect, &m_ui}) {
    // Must come before the reset: dropping a controller frees its pools but leaves their scene
    // objects alive.
    if (*ctrl) (*ctrl)->ReleaseAll();
    ctrl->reset();
  }
}

std::unique_ptr<SceneObjectPoolCtrl> PoolManager::MakeCtrl(const char* name) {
  GameObject& root = m_root->scene().CreateObject(name, m_root);
  return std::make_unique<SceneObjectPoolCtrl>(name, root);
}

}  // namespace rovane
