/*
 * Dispatches named events and keeps the handler lists stable while handlers change them. PushEvent
 * raises pushDepth_; while it is above zero, UnRegister and Release only mark slots, and the
 * outermost push has Compact erase them.
 */
#include "framework/event/EventManager.h"

#include <algorithm>

namespace rovane::DuloEvent {

struct EventManager::EventHandler::FreeFunction final : Method {
  explicit FreeFunction(Function f) : function(f) {}
  void Call(void* /*target*/, const std::any& sender, Event& e) const override { function(sender, e); }
  bool Same(const Method& other) const override {
    // The cast gives null for a member-function handler, which makes the two unequal.
    const auto* typed = dynamic_cast<const FreeFunction*>(&other);
    return typed != nullptr && typed->function == function;
  }
  Function function;
};

EventManager::EventHandler EventManager::EventHandler::Bind(Function function) {
  return EventHandler(nullptr, std::make_shared<FreeFunction>(function));
}

void EventManager::Register(const std::string& type, EventHandler handler) {
  m_dicHandlerDic[type].push_back(Slot{std::move(handler), true});
}

void EventManager::UnRegister(const std::string& type, const EventHandler& handler) {
  const auto entry = m_dicHandlerDic.find(type);
  if (entry == m_dicHandlerDic.end()) return;
  CombinedHandler& handlers = entry->second;
  // Searching from the back drops the newest duplicate: a handler registered twice still runs
  // once.
  const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                 [&handler](const Slot& slot) { return slot.registered && slot.handler == handler; });
  if (last == handlers.rend()) return;
  if (pushDepth_ > 0) {
    last->registered = false;
  } else {
    // base() points one past the element, so next() is needed to land on the slot itself.
    handlers.erase(std::next(last).base());
  }
}

void EventManager::PushEvent(const std::string& type, std::any obj, std::vector<std::any> args) {
  // The handlers share this one event, so a change made by one is seen by the next.
  Event e{type, std::move(obj), MEventArgs{std::move(args)}};
  const auto entry = m_dicHandlerDic.find(type);
  if (entry == m_dicHandlerDic.end()) return;
  // References into an unordered_map survive rehashing, so a handler may register new event names.
  CombinedHandler& handlers = entry->second;
  const std::size_t registeredBefore = handlers.size();
  ++pushDepth_;
  // Indexed because push_back invalidates deque iterators.
  for (std::size_t i = 0; i < registeredBefore; ++i) {
    if (handlers[i].registered) handlers[i].handler(e.obj, e);
  }
  // Compacting in a nested push would shift the slots that the outer loop is still indexing.
  if (--pushDepth_ == 0) Compact();
}

void EventManager::Release() {
  if (pushDepth_ == 0) {
    m_dicHandlerDic.clear();
    return;
  }
  for (auto& [type, handlers] : m_dicHandlerDic) {
    for (Slot& slot : handlers) slot.registered = false;
  }
  // A swap keeps every element where it is, so the running push still finds its handlers.
  released_.emplace_back().swap(m_dicHandlerDic);
}

void EventManager::Compact() {
  released_.clear();
  for (auto& [type, handlers] : m_dicHandlerDic) {
    std::erase_if(handlers, [](const Slot& slot) { return !slot.registered; });
  }
}

}  // namespace rovane::DuloEvent
