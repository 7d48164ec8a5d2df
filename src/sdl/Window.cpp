#include "sdl/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/log/Log.h"

namespace rovane {

namespace {

bool g_open = false;
bool g_videoStarted = false;

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
// The game paces itself at 30 frames a second, so vsync would only add latency.
constexpr Uint32 kAcceleratedFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
constexpr Uint32 kSoftwareFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;

std::string Failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// With no display reachable SDL falls back to drivers that show nothing; those count only when asked for
// (SDL_VIDEODRIVER=offscreen renders frames without an X server, for tests).
bool ShowsNothingUnasked() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return invisible && (asked == nullptr || std::string_view(asked).find(driver) == std::string_view::npos);
}

// SDL video, started once and kept until the process ends, with the GL driver loaded: SDL would
// otherwise unload the driver with the last window, and what Mesa's drivers keep for the life of the
// process would then be left unreachable, which LeakSanitizer reports as leaks of ours.
bool StartVideo(std::string& error) {
  if (g_videoStarted) return true;
  // SIGINT and SIGTERM stay with the game's own quit signal, which saves before leaving.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Sprites are drawn scaled; nearest-pixel sampling would make them jagged.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(Failure("SDL video"));
    error = Window::kNoDisplay;
    return false;
  }
  if (ShowsNothingUnasked()) {
    Log::Error(std::string("SDL found no display, only its ") + SDL_GetCurrentVideoDriver() + " driver");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = Window::kNoDisplay;
    return false;
  }
  // Without GL the renderer falls back to software, which needs no driver.
  if (SDL_GL_LoadLibrary(nullptr) != 0) Log::Info("no GL driver: " + std::string(SDL_GetError()));
  g_videoStarted = true;
  return true;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kAcceleratedFlags)) return renderer;
  Log::Info("no accelerated renderer, drawing in software: " + std::string(SDL_GetError()));
  return SDL_CreateRenderer(window, -1, kSoftwareFlags);
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, std::string& error) {
  if (g_open) {
    error = "a window is already open";
    return nullptr;
  }
  if (!StartVideo(error)) return nullptr;
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kWindowFlags);
  SDL_Renderer* renderer = window != nullptr ? CreateRenderer(window) : nullptr;
  if (renderer == nullptr) {
    error = Failure(window == nullptr ? "SDL window" : "SDL renderer");
    if (window != nullptr) SDL_DestroyWindow(window);
    return nullptr;
  }
  g_open = true;
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) { RefreshSize(); }

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  g_open = false;
}

bool Window::RefreshSize() {
  int width = 0;
  int height = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window_, &width, &height);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  const bool changed = pixelWidth != drawableWidth_ || pixelHeight != drawableHeight_;
  drawableWidth_ = pixelWidth;
  drawableHeight_ = pixelHeight;
  pointerScaleX_ = width > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(width) : 1.0f;
  pointerScaleY_ = height > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(height) : 1.0f;
  return changed;
}

}  // namespace rovane
