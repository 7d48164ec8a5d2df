#pragma once

#include <any>
#include <string>

#include "framework/event/MEventArgs.h"

namespace rovane::DuloEvent {

// One pushed event: its name, the sender handed to PushEvent and the arguments.
class Event {
 public:
  std::string type;
  std::any obj;
  MEventArgs eventArgs;
};

}  // namespace rovane::DuloEvent
