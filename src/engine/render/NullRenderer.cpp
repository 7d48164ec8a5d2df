/*
 * Counts frames without drawing them; a screenshot always fails with a message, as there is no
 * picture.
 */
#include "engine/render/NullRenderer.h"

namespace rovane {

void NullRenderer::RenderFrame(const Runtime& /*runtime*/) { ++frames_; }

bool NullRenderer::Screenshot(const std::filesystem::path& path, std::string& error) {
  error = "cannot save " + path.string() + ": a headless run draws no frames";
  return false;
}

}  // namespace rovane
