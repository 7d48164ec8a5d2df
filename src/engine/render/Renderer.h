#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace rovane {

class Runtime;

// Shows the runtime's scenes once a frame: in a window, or nowhere for headless runs.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws and shows what the runtime's scenes look like now.
  virtual void RenderFrame(const Runtime& runtime) = 0;
  // The frames drawn so far (a renderer may skip a frame that looks like the one on screen).
  virtual std::uint64_t frameCount() const = 0;
  // Writes the frame shown last as a PNG; false with `error` set when there is none or it cannot be written.
  virtual bool Screenshot(const std::filesystem::path& path, std::string& error) = 0;
};

}  // namespace rovane
