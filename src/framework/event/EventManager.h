#pragma once

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Singleton.h"
#include "framework/event/Event.h"

namespace rovane::DuloEvent {

// The named-event bus: the handlers registered under an event's name run at once inside PushEvent,
// in the order they were registered. Main thread only.
class EventManager : public Singleton<EventManager> {
 public:
  // A callback identified by its target object and member function (or by a free function alone):
  // a handler built again from the same pair is equal to the first and so unregisters it.
  class EventHandler {
   public:
    using Function = void (*)(const std::any& sender, Event& e);
    template <typename T>
    using Member = void (T::*)(const std::any& sender, Event& e);

    template <typename T>
    static EventHandler Bind(T& target, Member<T> method) {
      return EventHandler(&target, std::make_shared<MemberMethod<T>>(method));
    }
    static EventHandler Bind(Function function);

    void operator()(const std::any& sender, Event& e) const { method_->Call(target_, sender, e); }
    bool operator==(const EventHandler& other) const {
      return target_ == other.target_ && method_->Same(*other.method_);
    }

   private:
    struct Method {
      virtual ~Method() = default;
      virtual void Call(void* target, const std::any& sender, Event& e) const = 0;
      virtual bool Same(const Method& other) const = 0;
    };

    template <typename T>
    struct MemberMethod final : Method {
      explicit MemberMethod(Member<T> m) : member(m) {}
      void Call(void* target, const std::any& sender, Event& e) const override {
        (static_cast<T*>(target)->*member)(sender, e);
      }
      bool Same(const Method& other) const override {
        const auto* typed = dynamic_cast<const MemberMethod*>(&other);
        return typed != nullptr && typed->member == member;
      }
      Member<T> member;
    };

    struct FreeFunction;

    EventHandler(void* target, std::shared_ptr<const Method> method) : target_(target), method_(std::move(method)) {}

    void* target_;
    std::shared_ptr<const Method> method_;
  };

  // Adds `handler` after those already registered for `type`.
  void Register(const std::string& type, EventHandler handler);
  // Removes the last registration of `handler` under `type`, as removing a delegate from a combined
  // one does; a type without an entry is left alone, and an entry stays even when emptied.
  void UnRegister(const std::string& type, const EventHandler& handler);
  // Runs the handlers of `type` with the sender `obj` and an event carrying `args`. A handler
  // unregistered by an earlier one in the same push is skipped (its object may be going away); one
  // registered during the push runs from the next push on.
  void PushEvent(const std::string& type, std::any obj = {}, std::vector<std::any> args = {});
  void Init() {}
  // Removes every entry; safe from inside a handler.
  void Release();

 private:
  struct Slot {
    EventHandler handler;
    bool registered;
  };
  // A deque, so that a handler registered during a push does not move the one that is running.
  using CombinedHandler = std::deque<Slot>;
  using HandlerDic = std::unordered_map<std::string, CombinedHandler>;

  // Drops what was unregistered or released while pushes ran.
  void Compact();

  HandlerDic m_dicHandlerDic;
  // Entries released during a push stay alive until the push ends; a deque keeps them in place.
  std::deque<HandlerDic> released_;
  int pushDepth_ = 0;
};

}  // namespace rovane::DuloEvent
