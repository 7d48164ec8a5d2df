#pragma once

#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;

namespace rovane {

// The game's SDL2 window and its renderer: portrait, resizable and high-DPI aware. Everything is
// drawn in drawable pixels, which on a high-DPI screen outnumber the window's own coordinates;
// pointer positions are scaled by pointerScale*() to match. SDL video, once started, stays up until
// the process ends.
class Window {
 public:
  static constexpr const char* kTitle = "Rovane";
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr const char* kNoDisplay = "no display (set DISPLAY or use --headless)";

  // nullptr with `error` set when SDL cannot open a display (kNoDisplay, SDL's reason in the log) or
  // a window on it. Only one window may be open at a time.
  static std::unique_ptr<Window> Open(int width, int height, std::string& error);

  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  float pointerScaleX() const { return pointerScaleX_; }
  float pointerScaleY() const { return pointerScaleY_; }

  // Reads the sizes again after the window changed size; true when the drawable size changed.
  bool RefreshSize();

  // The window lost what it showed (it was uncovered, say): the next frame must be drawn in full.
  void RequestRedraw() { redrawRequested_ = true; }
  // Whether a redraw was asked for since the last call.
  bool TakeRedrawRequest() { return std::exchange(redrawRequested_, false); }
  // False while the window is hidden or minimised: nothing drawn then would be seen.
  bool Showing() const;

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  float pointerScaleX_ = 1.0f;
  float pointerScaleY_ = 1.0f;
  bool redrawRequested_ = false;
};

}  // namespace rovane
