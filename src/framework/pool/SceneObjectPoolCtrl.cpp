/*
 * Owns one family's pools by name and makes each on first request. A pointer from GetPool stays
 * valid until Destroy is called for that name or ReleaseAll for the family.
 */
#include "framework/pool/SceneObjectPoolCtrl.h"

#include <utility>

namespace rovane {

SceneObjectPoolCtrl::SceneObjectPoolCtrl(std::string name, GameObject& root) : m_name(std::move(name)), m_root(&root) {}

SceneObjectPool* SceneObjectPoolCtrl::GetPool(std::string_view name) {
  if (name.empty()) return nullptr;
  if (auto found = m_poolDic.find(name); found != m_poolDic.end()) return found->second.get();
  auto pool = std::make_unique<SceneObjectPool>(std::string(name), *this, m_root);
  SceneObjectPool* made = pool.get();
  m_poolDic.emplace(std::string(name), std::move(pool));
  return made;
}

void SceneObjectPoolCtrl::ReleaseAll() {
  for (auto& [name, pool] : m_poolDic) pool->Release();
  m_poolDic.clear();
}

void SceneObjectPoolCtrl::Destroy(std::string_view name) {
  auto found = m_poolDic.find(name);
  if (found == m_poolDic.end()) return;
  // Release goes first, as erasing the entry frees the pool object but destroys none of its scene
  // objects.
  found->second->Release();
  m_poolDic.erase(found);
}

}  // namespace rovane
