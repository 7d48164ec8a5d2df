#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/MonotonicClock.h"
#include "engine/time/GameTime.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventSystem.h"

namespace rovane {

class SettingsStore;
class WallClock;
class Random;
class Resources;
class AudioDevice;
class HierarchyIndex;

// The services the runtime hands to components; any may be absent in a narrow test.
struct RuntimeServices {
  SettingsStore* store = nullptr;
  WallClock* clock = nullptr;
  Random* random = nullptr;
  Resources* resources = nullptr;
  AudioDevice* audio = nullptr;
  // The runtime's own steady clock when absent.
  MonotonicClock* monotonic = nullptr;
};

// Runs the loaded scenes: the life cycle of their components, game time, delayed calls, tweens,
// 2D triggers, the pointer and the application's pause, focus and quit events. One frame at a
// time, driven by a time driver.
class Runtime {
 public:
  explicit Runtime(RuntimeServices services = {});
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The runtime most recently created and still alive; what scene-wide lookups search.
  static Runtime* Current();
  // Whether one is alive: code that may also run outside a game (a tool, a narrow test) asks first.
  static bool HasCurrent();

  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  InvokeScheduler& scheduler() { return scheduler_; }
  TweenManager& tweens() { return tweens_; }
  Physics2D& physics2D() { return physics2D_; }
  PointerInput& pointer() { return pointer_; }
  KeyboardInput& keyboard() { return keyboard_; }
  // Whether a shortcut's key went down in this frame: never while a text field has the focus, whose
  // keys are the text being typed.
  bool ShortcutKeyDown(char key) const { return ui_.focused() == nullptr && keyboard_.GetKeyDown(key); }
  UIEventSystem& ui() { return ui_; }
  const UIEventSystem& ui() const { return ui_; }
  // The loaded scenes' tree, flattened for the walks every frame makes.
  const HierarchyIndex& hierarchy() const { return *hierarchy_; }
  // Counts the changes of the tree's shape: objects made, reparented, moved between scenes or freed,
  // components added, scenes loaded.
  std::uint64_t treeVersion() const { return treeVersion_; }
  // What other threads hand to the main loop; run at the start of every frame.
  MainThreadQueue& mainThread() { return mainThread_; }

  SettingsStore& store() const;
  WallClock& clock() const;
  const MonotonicClock& monotonic() const;
  Random& random() const;
  Resources& resources() const;
  AudioDevice& audio() const;

  // Unloads every scene (except what survives loads) and makes a new, empty active scene.
  Scene& LoadScene(std::string name);
  Scene& activeScene() { return *scenes_.back(); }
  // The loaded scenes in load order, the one of objects kept across loads first.
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Keeps an object, with its children, alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // Destroys at once for the life cycle (OnDisable, OnDestroy, delayed calls and tweens dropped,
  // trigger exits sent); the memory goes at the end of the frame so that running code can finish.
  void Destroy(GameObject& object);

  template <typename T>
  T* FindObjectOfType() const {
    for (const auto& scene : scenes_) {
      if (T* found = scene->FindObjectOfType<T>()) return found;
    }
    return nullptr;
  }
  // The first component of type T on an active object that `accept` takes.
  template <typename T, typename Accept>
  T* FindObjectOfType(Accept accept) const {
    for (const auto& scene : scenes_) {
      for (const auto& object : scene->objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
          auto* typed = dynamic_cast<T*>(c.get());
          if (typed != nullptr && !c->isDestroyed() && accept(*typed)) return typed;
        }
      }
    }
    return nullptr;
  }
  GameObject* Find(std::string_view name) const;

  // One frame of `delta` seconds: Start, Update, due delayed calls, tweens, the trigger step,
  // LateUpdate, clean-up, OnPresent.
  void Frame(float delta);
  // The same, ending at game time `gameTime` exactly (virtual time jumps); a paused frame stays put.
  void FrameAt(double gameTime);
  // A frame nobody sees, without OnPresent: a fast-forward runs these and then presents once.
  void UnseenFrameAt(double gameTime);
  // The OnPresent hooks of the running components.
  void Present();
  // The game time of the next due delayed call or tween end, if any: where a virtual clock may jump to.
  std::optional<double> NextEventTime() const;

  void SetPaused(bool paused);
  void SetFocus(bool focused);
  // Sends OnApplicationQuit to every component and marks the run as finished.
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  // Storage of Singleton<T>: one component per type, in the slot the type was numbered with once
  // per process, so that a lookup is an index rather than a hash of the type's name.
  static std::size_t NewSingletonSlot();
  Component* FindSingleton(std::size_t slot) const { return slot < singletons_.size() ? singletons_[slot] : nullptr; }
  void SetSingleton(std::size_t slot, Component* component);

 private:
  friend class GameObject;
  friend class Scene;

  void NoteTreeChanged() { ++treeVersion_; }
  void Register(Component& component, bool updates, bool lateUpdates, bool presents);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void DestroyComponents(GameObject& object);
  void DestroyRoots(Scene& scene);
  void RunStarts();
  void CollectDestroyed();
  template <typename Hook>
  void ForEachComponent(Hook hook);

  static bool Runs(const Component* c);

  RuntimeServices services_;
  SteadyMonotonicClock steadyClock_;
  GameTime time_;
  InvokeScheduler scheduler_;
  MainThreadQueue mainThread_;
  TweenManager tweens_{time_};
  Physics2D physics2D_;
  PointerInput pointer_;
  KeyboardInput keyboard_;
  UIEventSystem ui_{*this};
  // Behind a pointer: its header names the component types, which the runtime's users need not see.
  std::unique_ptr<HierarchyIndex> hierarchy_;
  std::uint64_t treeVersion_ = 1;
  Scene* persistent_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> presenters_;
  std::vector<Component*> singletons_;
  bool destroyedThisFrame_ = false;
  bool quitRequested_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace rovane
