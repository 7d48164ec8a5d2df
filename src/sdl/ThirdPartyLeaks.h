#pragma once

namespace rovane {

// LeakSanitizer suppressions for what the system's libraries keep until the process ends: Mesa's GL
// drivers (reached through SDL's renderer) and D-Bus (SDL's screensaver and input-method bridge).
// Executables built with the sanitizer return it from __lsan_default_suppressions; our own
// allocations never pass through these libraries only, so nothing of ours is hidden.
inline constexpr const char* kThirdPartyLeaks =
    "leak:libEGL_mesa.so\n"
    "leak:libGLX_mesa.so\n"
    "leak:libdbus-1.so\n";

}  // namespace rovane
