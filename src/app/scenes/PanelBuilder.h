#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/scenes/UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace rovane {

class Runtime;

// Builds the game's pop-out panels from their layout files under the game UI's root, remembering
// the first thing that went wrong (a missing or broken file, a widget the code needs).
class PanelBuilder {
 public:
  // Whether the layout must have the close button and the closing backdrop.
  enum class Closing { ByButtons, Never };

  PanelBuilder(Runtime& runtime, GameObject& uiRoot) : runtime_(runtime), uiRoot_(uiRoot) {}

  // The text of a layout file; a missing file is the failure.
  std::optional<std::string> Text(const char* file);
  // The widgets of `file` under `parent`.
  std::optional<UiLayout> Layout(const char* file, GameObject& parent);
  std::optional<UiLayout> Layout(const std::string& text, const char* file, GameObject& parent);

  // A panel object over the whole UI root with its component, its layout built inside it and the
  // parts every pop-out panel has bound.
  template <typename Panel>
  std::pair<Panel*, std::optional<UiLayout>> AddPanel(const char* name, const char* file,
                                                      Closing closing = Closing::ByButtons) {
    GameObject& object = uiRoot_.scene().CreateObject(name, &uiRoot_);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = Vector3{0.0f, 0.0f, 0.0f};
    rect.anchorMax = Vector3{1.0f, 1.0f, 0.0f};
    rect.sizeDelta = Vector3{};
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

  void Fail(const std::string& what);
  std::optional<std::string> Result();

  std::string missing;
  std::optional<std::string> error;

 private:
  Runtime& runtime_;
  GameObject& uiRoot_;
};

}  // namespace rovane
