#include "sdl/Window.h"

#include <SDL.h>

#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace rovane {

namespace {

bool g_open = false;
bool g_videoStarted = false;

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
// The game paces itself at 30 frames a second, so vsync would only add latency.
constexpr Uint32 kAcceleratedFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
constexpr Uint32 kSoftwareFlags = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
constexpr const char* kSoftwareDriver = "software";

std::string Failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// With no display reachable SDL falls back to drivers that show nothing; those count only when asked for
// (SDL_VIDEODRIVER=offscreen renders frames without an X server, for tests).
bool ShowsNothingUnasked() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return invisible && (asked == nullptr || std::string_view(asked).find(driver) == std::string_view::npos);
}

// SDL video, started once and kept until the process ends.
bool StartVideo(std::string& error) {
  if (g_videoStarted) return true;
  // SIGINT and SIGTERM stay with the game's own quit signal, which saves before leaving.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Sprites are drawn scaled; nearest-pixel sampling would make them jagged.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer's window surface is the window system's own image (shared memory on
  // X11), not a GL texture SDL would otherwise stand in for it, which is redrawn whole.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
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
  g_videoStarted = true;
  return true;
}

// The GL driver, once a GL renderer is tried, stays loaded until the process ends: SDL would
// otherwise unload it with the last window, and what Mesa's drivers keep for the life of the
// process would then be left unreachable, which LeakSanitizer reports as leaks of ours. Loading it
// maps a driver of tens of megabytes (Mesa's llvmpipe), so the software renderer never does.
void LoadGlOnce() {
  static bool loaded = false;
  if (std::exchange(loaded, true)) return;
  if (SDL_GL_LoadLibrary(nullptr) != 0) Log::Info("no GL driver: " + std::string(SDL_GetError()));
}

int DriverIndex(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == name) return i;
  }
  return -1;
}

// SDL's software renderer first: it draws into the window's own surface, which keeps the last
// frame, so a frame that changes a few small rectangles redraws only those. A board where a bar
// fills and numbers pop costs far less that way than a GL renderer redrawing every pixel, the
// more so where GL is itself drawn in software (no GPU, as under Xvfb).
// SDL_RENDER_DRIVER still chooses another.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked == nullptr || *asked == '\0') {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, DriverIndex(kSoftwareDriver), kSoftwareFlags)) {
      return renderer;
    }
    Log::Info("no software renderer, trying another: " + std::string(SDL_GetError()));
  }
  LoadGlOnce();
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

bool Window::Showing() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0; }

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
