#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Runtime.h"

namespace rovane {

// Base of the single-instance scene components (every manager). `Instance` returns the stored
// component; failing that the first active one in the loaded scenes; failing that a new object
// "Singleton of <type>" carrying one. The store lives in the current Runtime, so each run (and
// each test) starts without instances, and a destroyed component is never handed out.
template <typename T>
class Singleton : public Component {
 public:
  static T& Instance() {
    Runtime& runtime = *Runtime::Current();
    if (Component* stored = runtime.FindSingleton(Slot())) return static_cast<T&>(*stored);
    T* found = runtime.FindObjectOfType<T>();
    if (found == nullptr) {
      GameObject& object = runtime.activeScene().CreateObject("Singleton of " + TypeName());
      found = &object.AddComponent<T>();
    }
    runtime.SetSingleton(Slot(), found);
    return *found;
  }

  // A later write replaces the stored instance; nullptr forgets it.
  static void SetInstance(T* instance) { Runtime::Current()->SetSingleton(Slot(), instance); }

  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
  }

 private:
  static std::size_t Slot() {
    static const std::size_t slot = Runtime::NewSingletonSlot();
    return slot;
  }
};

}  // namespace rovane
