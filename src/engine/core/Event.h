#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace rovane {

// A multicast callback list. Handlers may subscribe or unsubscribe (themselves included) while the
// event is being invoked: an unsubscribed handler that has not run yet is skipped, and one
// subscribed during the invoke first runs on the next invoke.
template <typename... Args>
class Event {
 public:
  using Handle = std::uint64_t;

  Handle Subscribe(std::function<void(Args...)> handler) {
    const Handle handle = nextHandle_++;
    slots_.push_back(Slot{handle, std::move(handler), true});
    ++live_;
    return handle;
  }

  void Unsubscribe(Handle handle) {
    for (Slot& slot : slots_) {
      if (slot.handle != handle || !slot.subscribed) continue;
      // The handler may be the one running: its storage goes only once no invoke is under way.
      slot.subscribed = false;
      --live_;
      if (invoking_ == 0) Compact();
      return;
    }
  }

  void Invoke(Args... args) {
    const Handle end = nextHandle_;
    ++invoking_;
    // By index: the deque keeps its elements in place while handlers subscribe.
    for (std::size_t i = 0; i < slots_.size() && slots_[i].handle < end; ++i) {
      if (slots_[i].subscribed) slots_[i].handler(args...);
    }
    if (--invoking_ == 0) Compact();
  }

  std::size_t size() const { return live_; }

 private:
  struct Slot {
    Handle handle;
    std::function<void(Args...)> handler;
    bool subscribed;
  };

  void Compact() {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.subscribed; });
  }

  static constexpr Handle kFirstHandle = 1;

  std::deque<Slot> slots_;
  Handle nextHandle_ = kFirstHandle;
  std::size_t live_ = 0;
  int invoking_ = 0;
};

}  // namespace rovane
