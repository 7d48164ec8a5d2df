#include "sdl/EventPump.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/ui/ScreenSize.h"
#include "sdl/Window.h"

namespace rovane {

void EventPump::ApplyScreenSize() {
  window_.RefreshSize();
  ScreenSize::Apply(runtime_, window_.drawableWidth(), window_.drawableHeight());
  if (onResize_) onResize_(window_.drawableWidth(), window_.drawableHeight());
}

bool EventPump::Pump() {
  SDL_Event event;
  // All of them: what is left after a close would come out of the next pump instead.
  while (SDL_PollEvent(&event) != 0) Handle(event);
  page_.Follow();
  return !closed_;
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    // Touches also arrive as mouse events from SDL; the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        pointer_.Down(PointerX(event.button.x), PointerY(event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) pointer_.Move(PointerX(event.motion.x), PointerY(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        pointer_.Up(PointerX(event.button.x), PointerY(event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    case SDL_TEXTINPUT:
      runtime_.ui().TextInput(event.text.text);
      break;
    case SDL_KEYDOWN:
      HandleKey(event);
      break;
    default:
      break;
  }
}

void EventPump::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime_.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      runtime_.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimised_) runtime_.SetPaused(true);
      minimised_ = true;
      break;
    // Restored also follows a maximise; only coming back from a minimise resumes.
    case SDL_WINDOWEVENT_RESTORED:
      if (minimised_) runtime_.SetPaused(false);
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // a move to a screen of another pixel density
      ApplyScreenSize();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      window_.RequestRedraw();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      break;
    default:
      break;
  }
}

void EventPump::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // Finger positions are fractions of the window.
  const float x = touch.x * static_cast<float>(window_.drawableWidth());
  const float y = touch.y * static_cast<float>(window_.drawableHeight());
  if (event.type == SDL_FINGERDOWN) {
    if (finger_) return;
    finger_ = touch.fingerId;
    pointer_.Down(x, y);
    return;
  }
  if (finger_ != touch.fingerId) return;
  if (event.type == SDL_FINGERMOTION) {
    pointer_.Move(x, y);
    return;
  }
  finger_.reset();
  pointer_.Up(x, y);
}

void EventPump::HandleKey(const SDL_Event& event) {
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      runtime_.ui().Backspace();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      runtime_.ui().Submit();
      break;
    case SDLK_ESCAPE:
      if (event.key.repeat == 0) runtime_.keyboard().Press(KeyboardInput::kEscape);
      break;
    case SDLK_SPACE:
      if (event.key.repeat == 0) runtime_.keyboard().Press(KeyboardInput::kSpace);
      break;
    default:
      // Letter and digit keys are what components ask for (the screenshot key, the shortcuts); a
      // held key's repeats are not new presses.
      if (event.key.repeat != 0) break;
      if ((event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z) ||
          (event.key.keysym.sym >= SDLK_1 && event.key.keysym.sym <= SDLK_9)) {
        runtime_.keyboard().Press(static_cast<char>(event.key.keysym.sym));
      }
      break;
  }
}

float EventPump::PointerX(int windowX) const { return static_cast<float>(windowX) * window_.pointerScaleX(); }
float EventPump::PointerY(int windowY) const { return static_cast<float>(windowY) * window_.pointerScaleY(); }

}  // namespace rovane
