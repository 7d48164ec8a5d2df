#include "engine/time/RealTimeDriver.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/stack.h>

#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

// Counts the frame for the page (web/library.js).
extern "C" void rovane_frame_shown();
// Calls `callback` with `data` when the page is hidden for good (web/library.js).
extern "C" void rovane_on_page_hide(void (*callback)(void*), void* data);

namespace rovane {

namespace {

// The browser calls for a frame at its display rate; the game steps every other one of them, which
// is its 30 frames a second on a 60 Hz display.
constexpr int kDisplayFramesPerGameFrame = 2;
constexpr bool kSimulateInfiniteLoop = true;
constexpr int kBrowserRate = 0;

// Copies the data directory's files (the store) to IndexedDB; web/pre.js runs one copy at a time.
EM_JS(void, SyncStoreToBrowser, (), { Module.rovaneSyncStore(); });
// The page says that the game has closed and how to play again (web/index.html).
EM_JS(void, TellPageTheGameEnded, (), {
  if (Module.rovaneGameEnded) Module.rovaneGameEnded();
});
// Where the stack must stay below while the frames run (see Run).
EM_JS(void, KeepStackBelow, (std::uintptr_t pointer), { Module.rovaneKeepStack(pointer); });

}  // namespace

// The frames run in browser callbacks after this function has unwound to the browser, so the
// frames of the stack that led here (the game's objects) must outlive it: web/pre.js keeps the
// stack pointer below them once the unwinding is done. The run has no end in the browser but the
// game's own quit.
void RealTimeDriver::Run(std::optional<double> gameSeconds) {
  end_ = gameSeconds ? std::optional(runtime_.time().time() + *gameSeconds) : std::nullopt;
  last_ = Clock::now();
  KeepStackBelow(emscripten_stack_get_current());

  // A hidden tab gets no frames: the game pauses (which saves) and the store is copied at once.
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* data) -> EM_BOOL {
        auto* self = static_cast<RealTimeDriver*>(data);
        // A game that has quit has saved for the last time (an import may have been written since).
        if (self->runtime_.quitRequested()) return EM_FALSE;
        self->runtime_.SetPaused(event->hidden != 0);
        if (event->hidden != 0) SyncStoreToBrowser();
        self->last_ = Clock::now();
        return EM_FALSE;
      });

  // The page goes (a reload, a closed tab, another address): visibilitychange has usually paused
  // the game by now, but not always, so the game is paused (which saves) and the store copied.
  rovane_on_page_hide(
      [](void* data) {
        auto* self = static_cast<RealTimeDriver*>(data);
        if (self->runtime_.quitRequested()) return;
        self->runtime_.SetPaused(true);
        SyncStoreToBrowser();
      },
      this);

  emscripten_set_main_loop_arg(
      [](void* data) {
        auto* self = static_cast<RealTimeDriver*>(data);
        // The timing can only be set once the loop exists, which is after Run has unwound.
        int mode = 0;
        int value = 0;
        emscripten_get_main_loop_timing(&mode, &value);
        if (mode != EM_TIMING_RAF || value != kDisplayFramesPerGameFrame)
          emscripten_set_main_loop_timing(EM_TIMING_RAF, kDisplayFramesPerGameFrame);
        const std::uint64_t changesBefore = self->runtime_.store().ChangeCount();
        const bool goesOn = self->Step(self->end_);
        rovane_frame_shown();
        // Every transaction is committed by the end of the frame that wrote it.
        if (self->runtime_.store().ChangeCount() != changesBefore) SyncStoreToBrowser();
        if (goesOn) return;
        emscripten_cancel_main_loop();
        Log::Error("the game has ended: reload the page to play again");
        TellPageTheGameEnded();
      },
      this, kBrowserRate, kSimulateInfiniteLoop);
}

}  // namespace rovane
