// The floor a window costs on this machine: a window of the game's size whose every frame, 30 a
// second, is only cleared and presented. The window benchmark measures the game against it in the
// same run, so the figures compare like with like on a loaded or an idle machine. With "software"
// it draws as the game does by default, with SDL's software renderer into the window's own surface;
// without, on the accelerated (GL) renderer.
//
// Usage: rovane_floor WIDTH HEIGHT SECONDS [software]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

constexpr int kFramesPerSecond = 30;
constexpr Uint8 kShade = 0x1F;
constexpr int kArgumentCount = 4;

}  // namespace

int main(int argc, char** argv) {
  const bool software = argc == kArgumentCount + 1 && std::string_view(argv[kArgumentCount]) == "software";
  if (argc != kArgumentCount && !software) {
    std::fprintf(stderr, "usage: rovane_floor WIDTH HEIGHT SECONDS [software]\n");
    return 2;
  }
  // The game's own hint: the software renderer's surface is the window system's image.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const double seconds = std::atof(argv[3]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "rovane_floor: %s\n", SDL_GetError());
    return 1;
  }
  // The same kind of window and renderer as the game's.
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const Uint32 flags = (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) | SDL_RENDERER_TARGETTEXTURE;
  SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, flags) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "rovane_floor: %s\n", SDL_GetError());
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto next = Clock::now();
  bool open = true;
  while (open && Clock::now() < end) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) open = open && event.type != SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, kShade, kShade, kShade, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    next += frame;
    std::this_thread::sleep_until(next);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
