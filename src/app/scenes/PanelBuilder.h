#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/scenes/SceneParts.h"
#include "app/scenes/UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

// Reads panel layout files and builds them under the game UI's root, remembering the first thing
// that went wrong, so that a scene builder can build every panel and then fail once.
class PanelBuilder {
 public:
  // The name of the k-th (from 0) of a row of widgets named name1, name2, ...
  static std::string Numbered(const char* name, std::size_t k) { return name + std::to_string(k + 1); }

  // Whether the layout must have the close button and the closing backdrop.
  enum class Closing { ByButtons, Never };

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
  // parts every pop-out panel has bound.
  template <typename Panel>
  std::pair<Panel*, std::optional<UiLayout>> AddPanel(const char* name, const char* file,
                                                      Closing closing = Closing::ByButtons) {
    GameObject& object = SceneParts::Stretched(uiRoot_.scene(), name, &uiRoot_);
    auto& panel = object.AddComponent<Panel>();
    std::optional<UiLayout> layout = Layout(file, object);
    if (layout) {
      panel.mainRoot = layout->Get<RectTransform>("mainRoot", missing);
      panel.aniRoot = layout->Get<RectTransform>("aniRoot", missing);
      if (closing == Closing::ByButtons) {
        panel.btnClose = layout->Get<Button>("btnClose", missing);
        panel.bgClose = layout->Get<Button>("bgClose", missing);
      }
    }
    return {&panel, std::move(layout)};
  }

  // A list entry stamped from the layout `file` with an `Item` bound by `bind`. The layout is built
  // and bound once here, into a switched-off probe, so that a broken entry fails the scene's build
  // rather than the first stamp.
  template <typename Item>
  Prefab ItemTemplate(const char* name, const char* file,
                      std::function<void(const UiLayout&, Item&, std::string&)> bind) {
    const std::optional<std::string> text = Text(file);
    if (!text) return {};
    GameObject& probe = SceneParts::Stretched(uiRoot_.scene(), (std::string(name) + "Check").c_str(), &uiRoot_);
    probe.SetActive(false);
    if (std::optional<UiLayout> check = Layout(*text, file, probe)) bind(*check, probe.AddComponent<Item>(), missing);
    runtime_.Destroy(probe);
    Runtime& runtime = runtime_;
    return Prefab(name, [&runtime, text = *text, file, bind](GameObject& object) {
      SceneParts::FillParent(object);
      std::string error;
      std::optional<UiLayout> layout = UiLayout::Build(text, file, object, runtime.resources(), error);
      if (!layout) return;  // checked when the template was made
      std::string unused;
      bind(*layout, object.AddComponent<Item>(), unused);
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
