#pragma once

namespace rovane {

// Whether this build may start threads of its own. Where it may not (the browser build), the
// simulated outside services deliver their events on the main loop's game time instead.
class WorkerThreads {
 public:
  static bool Available();
};

}  // namespace rovane
