#pragma once

#include <functional>

namespace rovane {

// Where a shown game's input and window changes come from: a platform's event queue, drained
// once a frame into the runtime.
class EventSource {
 public:
  // Drawable pixels; called after the canvases and the main camera took the new size.
  using ResizeHandler = std::function<void(int width, int height)>;

  virtual ~EventSource() = default;

  virtual void SetResizeHandler(ResizeHandler handler) = 0;
  // Gives the scenes the window's current size, as a resize would.
  virtual void ApplyScreenSize() = 0;
  // Handles every pending event; false once the window was closed (now or before).
  virtual bool Pump() = 0;
};

}  // namespace rovane
