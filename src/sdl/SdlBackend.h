#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace rovane {

class Window;

// The door the app opens the SDL renderer through: the engine's interface comes back, so nothing of
// SDL's headers reaches the app.
class SdlBackend {
 public:
  // Draws into `window`; nullptr with `error` set when no font covering Chinese can be opened.
  static std::unique_ptr<Renderer> CreateRenderer(Window& window, std::string& error);
};

}  // namespace rovane
