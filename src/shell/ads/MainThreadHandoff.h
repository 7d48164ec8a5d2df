#pragma once

#include <memory>
#include <thread>

#include "shell/ads/SimulatedAdNetwork.h"

namespace rovane {

class MainThreadQueue;

// Hands an ad network's events to the main loop before any game code sees them. Made on the main
// thread; an event that arrives there runs at once, one from another thread is posted to the queue.
// Events still queued when the handoff is gone are dropped.
class MainThreadHandoff {
 public:
  explicit MainThreadHandoff(MainThreadQueue& queue);

  // A listener for the network that runs `handler` on the main thread.
  SimulatedAdNetwork::Listener Wrap(SimulatedAdNetwork::Listener handler) const;

 private:
  MainThreadQueue* queue_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rovane
