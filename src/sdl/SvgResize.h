#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// SDL2_image rasterises an SVG at the width and height of its root element. Setting those to the
// size a sprite is drawn at (with the drawing's own viewBox kept) rasterises it crisp at that size.
class SvgResize {
 public:
  // The document with the root element's width and height set; a root without a viewBox gets one
  // of `naturalWidth` x `naturalHeight` so the drawing scales instead of being cropped. nullopt
  // when there is no <svg> root element.
  static std::optional<std::string> Resized(std::string_view svg, int width, int height, int naturalWidth,
                                            int naturalHeight);
};

}  // namespace rovane
