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
  // A ring this many font units wide around the glyphs, in `outlineColor`, that keeps the text
  // readable over any picture; 0 for none.
  int outline = 0;
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace rovane
