#pragma once

namespace rovane {

class Runtime;

// Tells the scenes how big the screen is: every canvas (active or not) and the main camera get the
// drawable size in pixels.
class ScreenSize {
 public:
  static void Apply(const Runtime& runtime, int width, int height);
};

}  // namespace rovane
