/*
 * Forwards to SdlRenderer::Create and returns the result as the engine's Renderer.
 */
#include "sdl/SdlBackend.h"

#include "sdl/SdlRenderer.h"

namespace rovane {

std::unique_ptr<Renderer> SdlBackend::CreateRenderer(Window& window, std::string& error) {
  return SdlRenderer::Create(window, error);
}

}  // namespace rovane
