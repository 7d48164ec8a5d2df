#pragma once

namespace rovane {

// What puts a shown ad in front of the player: the full-screen overlay in a window. Called on the
// main thread; without a presenter a simulated viewer watches the ad to its end.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present() = 0;
  virtual void Dismiss() = 0;
};

}  // namespace rovane
