#pragma once

#include <filesystem>

namespace rovane {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFace {
  std::filesystem::path file;
  long index = 0;
};

}  // namespace rovane
