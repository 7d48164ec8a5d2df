#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace rovane {

class Resources;

// A screen's widgets read from a layout file (data/ui/*.toml): each widget's rectangle in canvas
// units, its sprite, colour, text and whether it is a button, built under a root object and found
// again by name when the scene builder wires them to the code.
//
//   [[widget]]
//   name = "goldCountText"      # unique in the file
//   parent = "TopBar"           # a widget above in the file; the root when absent
//   anchor_min = [0, 1]         # defaults: centre anchors and pivot, position 0, size 100 x 100
//   anchor_max = [0, 1]
//   pivot = [0, 1]
//   pos = [40, -30]
//   size = [300, 80]
//   image = "UI/Art/ICON/Icon_Res_Gold"   # a sprite; an image also comes with `color` alone
//   color = "#FFFFFFFF"
//   fill = true                 # a filled image (progress)
//   text = "0"                  # a text; font_size, text_color, align (MiddleLeft ...) and bold go with it
//   button = true               # a button over the widget's image
//   raycast = false             # the image does not catch the pointer
//   active = false
class UiLayout {
 public:
  // Builds the widgets of the layout text under `root`; on failure nullopt and one line naming the
  // source, the widget and the problem.
  static std::optional<UiLayout> Build(std::string_view text, std::string_view sourceName, GameObject& root,
                                       Resources& resources, std::string& error);

  // The widget of that name, or nullptr.
  GameObject* Find(std::string_view name) const;

  // The widget's component of type T; when the widget or the component is missing, nullptr and a
  // message naming both in `missing` (the first one only), so a scene can bind every widget and then
  // fail once.
  template <typename T>
  T* Get(std::string_view name, std::string& missing) const;
  GameObject* Object(std::string_view name, std::string& missing) const;

  const std::string& source() const { return source_; }

 private:
  std::string source_;
  std::map<std::string, GameObject*, std::less<>> widgets_;
};

template <typename T>
T* UiLayout::Get(std::string_view name, std::string& missing) const {
  GameObject* object = Object(name, missing);
  if (object == nullptr) return nullptr;
  T* component = object->template GetComponent<T>();
  if (component == nullptr && missing.empty()) {
    missing = source_ + ": widget '" + std::string(name) + "' lacks the part the code needs";
  }
  return component;
}

}  // namespace rovane
