#pragma once

#include <filesystem>
#include <string>

namespace rovane {

// A picture asset: where it lives and its size in pixels. The renderer turns it into a texture.
struct Sprite {
  std::string name;
  std::filesystem::path file;
  int width = 0;
  int height = 0;
  // Which frame of an animated picture this is; -1 for a still picture.
  int frame = -1;
};

}  // namespace rovane
