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
// again by name when the scene builder wires them to the code. Each widget is a [[widget]] entry;
// the keys it may hold, their types, defaults and meanings are the table kWidgetKeys in
// UiLayout.cpp, which the loader checks every entry against.
class UiLayout {
 public:
  // The smallest font size a layout may give, in canvas units: 12 pixels on a 540 x 960 screen,
  // the smallest a player reads without strain on a phone.
  static constexpr int kMinFontSize = 24;

  // Builds the widgets of the layout text under `root`; on failure nullopt and one line
  // "source:line: widget 'name': problem" (or "widget #N" before the entry has a name).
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
  static std::optional<UiLayout> BuildWidgets(std::string_view text, std::string_view sourceName, GameObject& root,
                                              Resources& resources, std::string& error);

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
