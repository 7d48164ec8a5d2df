#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/ui/SceneParts.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/WidgetBinder.h"

namespace rovane {

// Reads panel layout files and builds them under the game UI's root, remembering the first thing
// that went wrong, so that a scene builder can build every panel and then fail once.
class PanelBuilder {
 public:
  // The name of the k-th (from 0) of a row of widgets named name1, name2, ...
  static std::string Numbered(const char* name, std::size_t k) { return name + std::to_string(k + 1); }

  PanelBuilder(Runtime& runtime, GameObject& uiRoot) : runtime_(runtime), uiRoot_(uiRoot) {}

  // The text of a layout file.
  std::optional<std::string> Text(const char* file) {
    std::optional<std::string> text = runtime_.resources().LoadText(file);
    if (!text) Fail(std::string(file) + " is missing");
    return text;
  }

  // The widgets of `file` under `parent`.
  std::optional<UiLayout> Layout(const char* file, GameObject& parent) {
    const std::optional<std::string> text = Text(file);
    if (!text) return std::nullopt;
    return Layout(*text, file, parent);
  }
  std::optional<UiLayout> Layout(const std::string& text, const char* file, GameObject& parent) {
    std::string error;
    std::optional<UiLayout> layout = UiLayout::Build(text, file, parent, runtime_.resources(), error);
    if (!layout) Fail(error);
    return layout;
  }

  // A panel object over the whole UI root with its component, its layout built inside it and the
  // panel's widget fields bound from it.
  template <typename Panel>
  std::pair<Panel*, std::optional<UiLayout>> AddPanel(const char* name, const char* file) {
    GameObject& object = SceneParts::Stretched(uiRoot_.scene(), name, &uiRoot_);
    auto& panel = object.AddComponent<Panel>();
    std::optional<UiLayout> layout = Layout(file, object);
    if (layout) WidgetBinder::Bind(*layout, panel, missing);
    return {&panel, std::move(layout)};
  }

  // An `Item` on the widget `name` of `layout`, its fields bound from that layout with the
  // widget's name or `stem` in place of their keys' "{}"; nullptr when the widget is missing.
  template <typename Item>
  Item* Attach(const UiLayout& layout, const std::string& name, std::string_view stem) {
    return SceneParts::Attach<Item>(layout, name, missing, stem);
  }
  template <typename Item>
  Item* Attach(const UiLayout& layout, const std::string& name) {
    return Attach<Item>(layout, name, name);
  }

  // An `Item` on `place` with the layout `file` built inside it and the item's fields bound from
  // it; nullptr when the place is missing or the layout broken.
  template <typename Item>
  Item* Fill(GameObject* place, const char* file) {
    if (place == nullptr) return nullptr;
    const std::optional<std::string> text = Text(file);
    return text ? Fill<Item>(*place, *text, file) : nullptr;
  }
  template <typename Item>
  Item* Fill(GameObject& place, const std::string& text, const char* file) {
    std::optional<UiLayout> entry = Layout(text, file, place);
    if (!entry) return nullptr;
    auto& item = place.AddComponent<Item>();
    WidgetBinder::Bind(*entry, item, missing);
    return &item;
  }

  // A list entry stamped from the layout `file` with an `Item` bound from it. The layout is built
  // and bound once here, into a switched-off probe, so that a broken entry fails the scene's build
  // rather than the first stamp.
  template <typename Item>
  Prefab ItemTemplate(const char* name, const char* file) {
    const std::optional<std::string> text = Text(file);
    if (!text) return {};
    GameObject& probe = SceneParts::Stretched(uiRoot_.scene(), (std::string(name) + "Check").c_str(), &uiRoot_);
    probe.SetActive(false);
    Fill<Item>(probe, *text, file);
    runtime_.Destroy(probe);
    Runtime& runtime = runtime_;
    return Prefab(name, [&runtime, text = *text, file](GameObject& object) {
      SceneParts::FillParent(object);
      std::string error;
      std::optional<UiLayout> layout = UiLayout::Build(text, file, object, runtime.resources(), error);
      if (!layout) return;  // checked when the template was made
      std::string unused;
      WidgetBinder::Bind(*layout, object.AddComponent<Item>(), unused);
    });
  }

  void Fail(const std::string& what) {
    if (!error) error = what;
  }
  std::optional<std::string> Result() {
    if (!error && !missing.empty()) error = missing;
    return error;
  }

  std::string missing;
  std::optional<std::string> error;

 private:
  Runtime& runtime_;
  GameObject& uiRoot_;
};

}  // namespace rovane
