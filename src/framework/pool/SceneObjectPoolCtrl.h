#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/pool/SceneObjectPool.h"

namespace rovane {

class GameObject;

// One family of scene-object pools ("Model", "Effect", "UI"), each pool reached by its name, under
// a container object named after the family.
class SceneObjectPoolCtrl {
 public:
  // Makes the family's empty container under `parent`, at its origin.
  SceneObjectPoolCtrl(std::string name, GameObject& parent);
  SceneObjectPoolCtrl(const SceneObjectPoolCtrl&) = delete;
  SceneObjectPoolCtrl& operator=(const SceneObjectPoolCtrl&) = delete;

  const std::string& Name() const { return m_name; }
  // The container; nullptr once Destroy has run.
  GameObject* Root() const { return m_root; }

  // The pool of that name, made on first request; nullptr for an empty name.
  SceneObjectPool* GetPool(std::string_view name);
  // Empties `pool`, which stays registered under its name.
  void ReleasePool(SceneObjectPool* pool);
  // Empties the pool registered as `resource` and forgets it; an unknown name does nothing.
  void ReleasePool(std::string_view resource);
  // Empties and forgets every pool.
  void ReleaseAll();
  // ReleaseAll, then the container goes too.
  void Destroy();

 private:
  std::string m_name;
  GameObject* m_root;
  std::map<std::string, std::unique_ptr<SceneObjectPool>, std::less<>> m_poolDic;
};

}  // namespace rovane
