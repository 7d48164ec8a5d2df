#pragma once

#include <any>
#include <vector>

namespace rovane::DuloEvent {

// The arguments an event carries, of any type: receivers know what their event sends.
class MEventArgs {
 public:
  std::vector<std::any> args;
};

}  // namespace rovane::DuloEvent
