#pragma once

#include <deque>
#include <string>

namespace rovane {

class GameObject;
class SceneObjectPoolCtrl;

// Switched-off scene objects of one kind kept for reuse under a container object of their own.
// Get hands out the object recycled longest ago; past the size limit a recycled object is destroyed.
class SceneObjectPool {
 public:
  static constexpr int kDefaultSize = 10;

  SceneObjectPool(std::string name, SceneObjectPoolCtrl& poolCtrl, GameObject* rootParent);
  SceneObjectPool(const SceneObjectPool&) = delete;
  SceneObjectPool& operator=(const SceneObjectPool&) = delete;

  const std::string& Name() const { return m_name; }
  int Size() const { return m_size; }
  void SetSize(int size) { m_size = size; }
  // The container of the idle objects, made on first use; nullptr before that.
  GameObject* Root() const { return m_root; }
  std::size_t IdleCount() const { return m_objectList.size(); }

  // The oldest idle object, switched on and still under the container; nullptr when none is idle
  // (or the one taken was destroyed by someone else).
  GameObject* Get();
  void Recycle(GameObject* obj);
  // Destroys the idle objects and the container.
  void Release();

 private:
  GameObject& EnsureRoot(GameObject& like);

  std::string m_name;
  int m_size = kDefaultSize;
  SceneObjectPoolCtrl* m_poolCtrl;
  GameObject* m_root = nullptr;
  GameObject* m_rootParent;
  std::deque<GameObject*> m_objectList;
};

}  // namespace rovane
