#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace rovane {

// Idle plain objects kept per type for reuse, with shortcuts for pooled integer lists. Take hands
// out the object returned last. Main thread only; Reset empties every type's pool (tests).
class ObjectPool {
 public:
  template <typename T>
  static std::shared_ptr<T> Take() {
    auto& idle = Idle<T>();
    if (idle.empty()) return CreateInstance<T>();
    std::shared_ptr<T> last = std::move(idle.back());
    idle.pop_back();
    return last;
  }

  // A null object is ignored, and so is one already idle: handing it out twice would share it.
  template <typename T>
  static void Return(std::shared_ptr<T> obj) {
    if (!obj) return;
    auto& idle = Idle<T>();
    if (std::find(idle.begin(), idle.end(), obj) != idle.end()) return;
    idle.push_back(std::move(obj));
  }

  template <typename T>
  static void ReleaseAll() {
    auto found = Pools().find(typeid(T));
    if (found != Pools().end()) std::any_cast<IdleList<T>&>(found->second).clear();
  }

  template <typename T>
  static std::size_t IdleCount() {
    auto found = Pools().find(typeid(T));
    return found == Pools().end() ? 0 : std::any_cast<IdleList<T>&>(found->second).size();
  }

  template <typename T>
  static std::shared_ptr<T> CreateInstance() {
    return std::make_shared<T>();
  }

  // Pooled lists, emptied before they are handed out.
  static std::shared_ptr<std::vector<std::int64_t>> TakeListLong() { return TakeEmptied<std::vector<std::int64_t>>(); }
  static std::shared_ptr<std::vector<std::int32_t>> TakeListInt() { return TakeEmptied<std::vector<std::int32_t>>(); }

  static void Reset() { Pools().clear(); }

 private:
  template <typename T>
  using IdleList = std::vector<std::shared_ptr<T>>;

  static std::unordered_map<std::type_index, std::any>& Pools() {
    static std::unordered_map<std::type_index, std::any> pools;
    return pools;
  }

  template <typename T>
  static IdleList<T>& Idle() {
    auto [slot, added] = Pools().try_emplace(typeid(T), IdleList<T>{});
    return std::any_cast<IdleList<T>&>(slot->second);
  }

  template <typename List>
  static std::shared_ptr<List> TakeEmptied() {
    auto list = Take<List>();
    list->clear();
    return list;
  }
};

}  // namespace rovane
