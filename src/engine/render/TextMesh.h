#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace rovane {

// Text drawn in world space at the object's position.
class TextMesh : public Component {
 public:
  static constexpr int kDefaultFontSize = 32;

  std::string text;
  Color color;
  int fontSize = kDefaultFontSize;
};

}  // namespace rovane
