#pragma once

namespace rovane {

// What puts the ad network's own consent question in front of the player (a window); the player's
// answer goes back through SimulatedAdNetwork::AnswerConsent. Called on the main thread.
class ConsentPresenter {
 public:
  virtual ~ConsentPresenter() = default;
  virtual void PresentConsent() = 0;
};

}  // namespace rovane
