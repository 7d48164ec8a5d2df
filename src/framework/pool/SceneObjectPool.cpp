/*
 * Keeps idle scene objects in a first-in, first-out queue. Recycle switches an object off, moves
 * it under the container and appends it; Get takes from the front and switches it on.
 */
#include "framework/pool/SceneObjectPool.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace rovane {

SceneObjectPool::SceneObjectPool(std::string name, SceneObjectPoolCtrl& poolCtrl, GameObject* rootParent)
    : m_name(std::move(name)), m_poolCtrl(&poolCtrl), m_rootParent(rootParent) {}

GameObject* SceneObjectPool::Get() {
  if (m_objectList.empty()) return nullptr;
  GameObject* oldest = m_objectList.front();
  m_objectList.pop_front();
  // The dead entry is already popped, so a nullptr here does not mean the pool is empty: the next
  // call tries the following object.
  if (oldest->isDestroyed()) return nullptr;
  oldest->SetActive(true);
  return oldest;
}

void SceneObjectPool::Recycle(GameObject* obj) {
  if (obj == nullptr || obj->isDestroyed()) return;
  // "More than" the limit: a pool of 10 keeps 11 idle objects, as it always has.
  if (static_cast<int>(m_objectList.size()) > m_size) {
    Runtime::Current()->Destroy(*obj);
    return;
  }
  obj->SetActive(false);
  obj->SetParent(&EnsureRoot(*obj));
  m_objectList.push_back(obj);
}

void SceneObjectPool::Release() {
  m_objectList.clear();
  if (m_root != nullptr && !m_root->isDestroyed()) Runtime::Current()->Destroy(*m_root);
  m_root = nullptr;
}

GameObject& SceneObjectPool::EnsureRoot(GameObject& like) {
  // `like` only supplies the scene. A container destroyed from outside is replaced on the next
  // Recycle.
  if (m_root == nullptr || m_root->isDestroyed()) m_root = &like.scene().CreateObject(m_name, m_rootParent);
  return *m_root;
}

}  // namespace rovane
