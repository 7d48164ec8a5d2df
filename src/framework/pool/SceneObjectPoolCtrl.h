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
  SceneObjectPoolCtrl(std::string name, GameObject& root);

  const std::string& Name() const { return m_name; }
  GameObject& Root() const { return *m_root; }

  // The pool of that name, made on first request; nullptr for an empty name.
  SceneObjectPool* GetPool(std::string_view name);
  // Releases and forgets every pool.
  void ReleaseAll();
  // Releases and forgets one pool; an unknown name does nothing.
  void Destroy(std::string_view name);

 private:
  std::string m_name;
  GameObject* m_root;
  std::map<std::string, std::unique_ptr<SceneObjectPool>, std::less<>> m_poolDic;
};

}  // namespace rovane
