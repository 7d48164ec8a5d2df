#pragma once

#include <string>

namespace rovane {

// Asks an X11 window to close, as a window manager's close button would (WM_DELETE_WINDOW).
// Kept apart from the tests: Xlib's macros clash with GoogleTest's names.
bool CloseWindow(const std::string& display, unsigned long window);

}  // namespace rovane
