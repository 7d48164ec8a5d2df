#pragma once

#include <memory>

#include "engine/core/Singleton.h"
#include "framework/pool/SceneObjectPoolCtrl.h"

namespace rovane {

// The scene-object pools of the app, in three families under the scene object "PoolManager".
class PoolManager : public Singleton<PoolManager> {
 public:
  static constexpr int SceneObjectPoolSize = 10;
  static constexpr const char* kRootName = "PoolManager";

  // Makes those of the three controllers under "PoolManager" that do not exist yet; without that
  // object, logs an error and makes none.
  void Init();
  // Destroys every controller (its pools and its container) and forgets it.
  void Release();

  SceneObjectPoolCtrl* ModelControler() const { return m_model.get(); }
  SceneObjectPoolCtrl* EffectControler() const { return m_effect.get(); }
  SceneObjectPoolCtrl* UIControler() const { return m_ui.get(); }

 private:
  GameObject* m_root = nullptr;
  std::unique_ptr<SceneObjectPoolCtrl> m_model;
  std::unique_ptr<SceneObjectPoolCtrl> m_effect;
  std::unique_ptr<SceneObjectPoolCtrl> m_ui;
};

}  // namespace rovane
