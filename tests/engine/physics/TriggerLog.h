#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace rovane {

using EventLog = std::vector<std::string>;

// Writes "<object> enter <other>" and "<object> exit <other>" to a shared log.
class TriggerLog : public Component {
 public:
  explicit TriggerLog(EventLog& log) : log_(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

 private:
  void Write(const char* what, const Collider2D& other) {
    log_.push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  EventLog& log_;
};

}  // namespace rovane
