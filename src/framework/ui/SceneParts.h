#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/WidgetBinder.h"

namespace rovane {

class Canvas;
class GameObject;
class RectTransform;
class Runtime;
class Scene;

// The pieces every scene builder makes the same way: rectangles that fill their parent, screen
// canvases and the widgets of a layout file.
class SceneParts {
 public:
  // Gives `object` a rectangle over its whole parent.
  static RectTransform& FillParent(GameObject& object);
  // A new object named `name` under `parent` (a root when null) whose rectangle fills its parent.
  static GameObject& Stretched(Scene& scene, const char* name, GameObject* parent);
  // A canvas the size of the screen, drawn over the canvases of lower `order`.
  static Canvas& AddCanvas(Scene& scene, const char* name, int order, int screenWidth, int screenHeight);
  // The widgets of the layout `file`, built under `root`; a missing or broken file sets `error`.
  static std::optional<UiLayout> LoadLayout(Runtime& runtime, const char* file, GameObject& root, std::string& error);
  // A `Panel` on the widget `name` of `layout`, its widget fields bound from that layout with `stem`
  // in place of their keys' "{}"; nullptr when the widget is missing. What is missing goes into
  // `missing`.
  template <typename Panel>
  static Panel* Attach(const UiLayout& layout, const std::string& name, std::string& missing,
                       std::string_view stem = {}) {
    GameObject* widget = layout.Object(name, missing);
    if (widget == nullptr) return nullptr;
    auto& panel = widget->AddComponent<Panel>();
    WidgetBinder::Bind(layout, panel, missing, stem);
    return &panel;
  }
};

}  // namespace rovane
