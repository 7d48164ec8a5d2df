/*
 * Moves events to the main thread through a wrapping listener. That listener captures values
 * rather than this, so it can outlive the handoff, though not the queue. The alive check is made
 * when the handler is due to run, which catches events still waiting.
 */
#include "shell/ads/MainThreadHandoff.h"

#include "engine/core/MainThreadQueue.h"

namespace rovane {

MainThreadHandoff::MainThreadHandoff(MainThreadQueue& queue) : queue_(&queue) {}

SimulatedAdNetwork::Listener MainThreadHandoff::Wrap(SimulatedAdNetwork::Listener handler) const {
  return [queue = queue_, mainThread = mainThread_, alive = std::weak_ptr<bool>(alive_),
          handler = std::move(handler)](const AdEvent& event) {
    const auto run = [alive, handler, event] {
      if (!alive.expired()) handler(event);
    };
    if (std::this_thread::get_id() == mainThread) {
      run();
      return;
    }
    queue->Post(run);
  };
}

}  // namespace rovane
