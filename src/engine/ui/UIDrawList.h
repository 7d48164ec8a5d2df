#pragma once

#include <vector>

#include "engine/ui/UIDrawItem.h"

namespace rovane {

class Canvas;
class Runtime;

// What the runtime's loaded scenes show now, back to front: first the world through the main
// camera (none without one), by sortingOrder then hierarchy order; then every active canvas by its
// sortingOrder, each in hierarchy order. Inactive objects and fully transparent ones are left out,
// and so are empty texts and sprite renderers without a sprite.
std::vector<UIDrawItem> BuildUIDrawList(const Runtime& runtime);
// The same with the active canvases already found (UIHierarchy::ActiveCanvases).
std::vector<UIDrawItem> BuildUIDrawList(const Runtime& runtime, const std::vector<Canvas*>& canvases);

}  // namespace rovane
