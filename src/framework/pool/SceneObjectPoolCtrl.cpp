#include "framework/pool/SceneObjectPoolCtrl.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace rovane {

SceneObjectPoolCtrl::SceneObjectPoolCtrl(std::string name, GameObject& parent)
    : m_name(std::move(name)), m_root(&parent.scene().CreateObject(m_name, &parent)) {
  m_root->transform().localPosition = Vector3{0.0f, 0.0f, 0.0f};
}

SceneObjectPool* SceneObjectPoolCtrl::GetPool(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto found = m_poolDic.find(name); found != m_poolDic.end()) return found->second.get();
  auto pool = std::make_unique<SceneObjectPool>(std::string(name), *this, m_root);
  SceneObjectPool* made = pool.get();
  m_poolDic.emplace(std::string(name), std::move(pool));
  return made;
}

void SceneObjectPoolCtrl::ReleasePool(SceneObjectPool* pool) {
  if (pool != nullptr) pool->Release();
}

void SceneObjectPoolCtrl::ReleasePool(std::string_view resource) {
  auto found = m_poolDic.find(resource);
  if (found == m_poolDic.end()) return;
  found->second->Release();
  m_poolDic.erase(found);
}

void SceneObjectPoolCtrl::ReleaseAll() {
  for (auto& [name, pool] : m_poolDic) pool->Release();
  m_poolDic.clear();
}

void SceneObjectPoolCtrl::Destroy() {
  ReleaseAll();
  if (m_root != nullptr && !m_root->isDestroyed()) Runtime::Current()->Destroy(*m_root);
  m_root = nullptr;
}

}  // namespace rovane
