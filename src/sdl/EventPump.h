#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/input/InputRouter.h"
#include "engine/platform/EventSource.h"
#include "sdl/BrowserPage.h"

union SDL_Event;

namespace rovane {

class Runtime;
class Window;

// Hands the window's SDL events to the runtime: focus, minimise and restore become the
// application's focus and pause; a close ends the run; the mouse, or one finger, is the pointer
// (in drawable pixels); typed text, Backspace and Return go to the UI; a new size goes to the
// canvases, the main camera and then the resize handler; an uncovered window is drawn again. In a
// browser the page around the canvas follows the UI after each pump (BrowserPage).
class EventPump : public EventSource {
 public:
  EventPump(Window& window, Runtime& runtime) : window_(window), runtime_(runtime), pointer_(runtime), page_(runtime) {}

  void SetResizeHandler(ResizeHandler handler) override { onResize_ = std::move(handler); }
  void ApplyScreenSize() override;
  bool Pump() override;
  void Handle(const SDL_Event& event);

 private:
  void HandleWindowEvent(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  float PointerX(int windowX) const;
  float PointerY(int windowY) const;

  Window& window_;
  Runtime& runtime_;
  InputRouter pointer_;
  BrowserPage page_;
  ResizeHandler onResize_;
  std::optional<std::int64_t> finger_;  // the finger that is the pointer while it is down
  bool minimised_ = false;
  bool closed_ = false;
};

}  // namespace rovane
