#pragma once

#include "engine/render/Renderer.h"

namespace rovane {

// The headless renderer: draws nothing, so the draw list is not even built, but counts frames.
class NullRenderer : public Renderer {
 public:
  void RenderFrame(const Runtime& runtime) override;
  std::uint64_t frameCount() const override { return frames_; }
  bool Screenshot(const std::filesystem::path& path, std::string& error) override;

 private:
  std::uint64_t frames_ = 0;
};

}  // namespace rovane
