#pragma once

#include <optional>

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace rovane {

class GameObject;

// A pop-up that grows over a piece for a moment each time it is shown, then hides. Not a tween: a
// piece shows one every second, and a look that follows from when it was shown costs nothing in
// frames nobody sees.
class RisingPopup {
 public:
  struct Growth {
    Vector3 fullScale;
    Ease ease;
    float seconds;
  };

  explicit RisingPopup(GameObject* object) : object_(object) {}

  // Shown again while it still grows, it starts over.
  void Show(double now);
  bool Rising(double now, float seconds) const;
  // Its scale for `now`, or hidden (at its own scale) once its time is over.
  void Present(double now, const Growth& growth);

 private:
  GameObject* object_;
  std::optional<double> shownAt_;
};

}  // namespace rovane
