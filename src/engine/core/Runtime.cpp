#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/core/HierarchyIndex.h"

namespace rovane {

namespace {
Runtime* g_current = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kFirstSceneName = "Untitled";
}  // namespace

Runtime::Runtime(RuntimeServices services)
    : services_(services), hierarchy_(std::make_unique<HierarchyIndex>(*this)), previous_(g_current) {
  g_current = this;
  scenes_.push_back(std::make_unique<Scene>(*this, kPersistentSceneName));
  persistent_ = scenes_.front().get();
  scenes_.push_back(std::make_unique<Scene>(*this, kFirstSceneName));
}

Runtime::~Runtime() {
  physics2D_.SetNotifying(false);
  // Goes backwards so that the persistent scene is torn down last, while this Runtime is still the
  // current one for OnDestroy hooks.
  for (std::size_t i = scenes_.size(); i-- > 0;) DestroyRoots(*scenes_[i]);
  scenes_.clear();
  g_current = previous_;
}

Runtime* Runtime::Current() {
  assert(g_current != nullptr && "no Runtime is alive");
  return g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

SettingsStore& Runtime::store() const {
  assert(services_.store != nullptr);
  return *services_.store;
}

WallClock& Runtime::clock() const {
  assert(services_.clock != nullptr);
  return *services_.clock;
}

const MonotonicClock& Runtime::monotonic() const {
  if (services_.monotonic != nullptr) return *services_.monotonic;
  return steadyClock_;
}

Random& Runtime::random() const {
  assert(services_.random != nullptr);
  return *services_.random;
}

Resources& Runtime::resources() const {
  assert(services_.resources != nullptr);
  return *services_.resources;
}

AudioDevice& Runtime::audio() const {
  assert(services_.audio != nullptr);
  return *services_.audio;
}

Scene& Runtime::LoadScene(std::string name) {
  for (std::size_t i = 1; i < scenes_.size(); ++i) DestroyRoots(*scenes_[i]);
  CollectDestroyed();
  scenes_.resize(1);
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  NoteTreeChanged();
  return *scenes_.back();
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  Scene& from = root->scene();
  // The whole tree moves, so naming a nested object keeps its ancestors and their other children
  // too.
  if (&from != persistent_) from.MoveTo(*root, *persistent_);
}

GameObject* Runtime::Find(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (GameObject* found = scene->Find(name)) return found;
  }
  return nullptr;
}

void Runtime::DestroyRoots(Scene& scene) {
  // By index: an OnDestroy hook may create objects.
  for (std::size_t i = 0; i < scene.objects().size(); ++i) {
    GameObject& object = *scene.objects()[i];
    if (object.parent() == nullptr) Destroy(object);
  }
}

void Runtime::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Iterates over a copy, because each child's Destroy detaches it and so erases it from
  // children().
  for (GameObject* child : std::vector<GameObject*>(object.children())) Destroy(*child);
  if (object.activeInHierarchy()) {
    for (const auto& c : object.components_) Deactivate(*c);
  }
  DestroyComponents(object);
  tweens_.Kill(object);
  object.destroyed_ = true;
  object.SetParent(nullptr);
  destroyedThisFrame_ = true;
}

void Runtime::DestroyComponents(GameObject& object) {
  for (const auto& c : object.components_) {
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    // Follows OnDestroy so that calls scheduled by that hook are dropped too; from here on
    // destroyed_ makes Invoke refuse new ones.
    scheduler_.Cancel(c.get());
    // The entry is emptied, not erased, because slots are indexes and the later ones must not
    // shift.
    std::replace(singletons_.begin(), singletons_.end(), c.get(), static_cast<Component*>(nullptr));
  }
}

void Runtime::Register(Component& component, bool updates, bool lateUpdates, bool presents) {
  if (updates) updaters_.push_back(&component);
  if (lateUpdates) lateUpdaters_.push_back(&component);
  if (presents) presenters_.push_back(&component);
}

void Runtime::Activate(Component& component) {
  if (component.destroyed_) return;
  if (!component.awoken_) {
    // Set before the call, so that an activation made from within Awake does not run it a second
    // time.
    component.awoken_ = true;
    component.Awake();
  }
  // Looks again because Awake may have destroyed this component or caused it to be enabled
  // already.
  if (component.destroyed_ || component.enabledCalled_) return;
  component.enabledCalled_ = true;
  component.OnEnable();
  if (!component.started_) pendingStart_.push_back(&component);
}

void Runtime::Deactivate(Component& component) {
  // Pairs each OnDisable with an earlier OnEnable.
  if (!component.enabledCalled_) return;
  component.enabledCalled_ = false;
  component.OnDisable();
}

bool Runtime::Runs(const Component* c) { return !c->destroyed_ && c->started_ && c->enabledCalled_; }

void Runtime::RunStarts() {
  // Start may create components whose Start must also run before their first Update.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      // A component disabled and re-enabled before its Start is queued twice, and started_ stops
      // the second entry. One still disabled is dropped here and queued again by its next
      // Activate.
      if (c->destroyed_ || c->started_ || !c->enabledCalled_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Runtime::Frame(float delta) { FrameAt(time_.time() + delta); }

void Runtime::FrameAt(double gameTime) {
  UnseenFrameAt(gameTime);
  Present();
}

void Runtime::Present() {
  for (std::size_t i = 0, n = presenters_.size(); i < n; ++i) {
    if (Runs(presenters_[i])) presenters_[i]->OnPresent();
  }
}

void Runtime::UnseenFrameAt(double gameTime) {
  time_.BeginFrameAt(gameTime);
  mainThread_.RunPending();
  RunStarts();
  // Index and fixed count, because Update may add components and make the vector reallocate;
  // newcomers wait for the next frame.
  for (std::size_t i = 0, n = updaters_.size(); i < n; ++i) {
    if (Runs(updaters_[i])) updaters_[i]->Update();
  }
  scheduler_.RunDue(time_.time());
  tweens_.Step();
  // Runs after Update, the due calls and the tweens, so that it sees the positions they set this
  // frame.
  physics2D_.Step();
  for (std::size_t i = 0, n = lateUpdaters_.size(); i < n; ++i) {
    if (Runs(lateUpdaters_[i])) lateUpdaters_[i]->LateUpdate();
  }
  keyboard_.EndFrame();
  // Erasing entries during the loops above would invalidate their fixed counts, so it waits until
  // they are done.
  CollectDestroyed();
}

std::optional<double> Runtime::NextEventTime() const {
  const std::optional<double> call = scheduler_.NextDueTime();
  const std::optional<double> tweenEnd = tweens_.NextEndTime();
  // A call due at 5.0 and a tween ending at 3.5 give 3.5. With just one of them that time is
  // returned, and with neither nullopt.
  if (call && tweenEnd) return std::min(*call, *tweenEnd);
  return call ? call : tweenEnd;
}

void Runtime::CollectDestroyed() {
  if (!destroyedThisFrame_) return;
  destroyedThisFrame_ = false;
  // Reads through the pointers, so the lists must be filtered before RemoveDestroyed runs.
  const auto gone = [](const Component* c) { return c->destroyed_; };
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  std::erase_if(presenters_, gone);
  std::erase_if(pendingStart_, gone);
  for (const auto& scene : scenes_) scene->RemoveDestroyed();
}

template <typename Hook>
void Runtime::ForEachComponent(Hook hook) {
  // Gathers the targets first, since a hook may create objects and so change the containers being
  // walked. The second loop skips those that an earlier hook destroyed.
  std::vector<Component*> targets;
  for (const auto& scene : scenes_) {
    for (const auto& object : scene->objects()) {
      if (object->isDestroyed() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components()) {
        if (!c->isDestroyed()) targets.push_back(c.get());
      }
    }
  }
  for (Component* c : targets) {
    if (!c->destroyed_) hook(*c);
  }
}

void Runtime::SetPaused(bool paused) {
  time_.SetPaused(paused);
  ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

// Unlike SetPaused, this leaves game time alone.
void Runtime::SetFocus(bool focused) {
  ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::Quit() {
  if (quitRequested_) return;
  // Set before the hooks, so that a hook calling Quit again does nothing.
  quitRequested_ = true;
  ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

// Slot numbers are shared by the whole process and not reused, while each Runtime keeps its own
// table, so the same slot can hold a different component in each.
std::size_t Runtime::NewSingletonSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Runtime::SetSingleton(std::size_t slot, Component* component) {
  // Grows on demand: slot 4 in a table of 2 makes 5 entries, with 2 and 3 left null.
  if (slot >= singletons_.size()) singletons_.resize(slot + 1, nullptr);
  singletons_[slot] = component;
}

}  // namespace rovane
