/*
 * Each loading step answers a failure with an empty optional and leaves the message with Fail, so
 * callers can carry on and ask Result at the end.
 */
#include "app/scenes/PanelBuilder.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace rovane {

std::optional<std::string> PanelBuilder::Text(const char* file) {
  std::optional<std::string> text = runtime_.resources().LoadText(file);
  if (!text) Fail(std::string(file) + " is missing");
  return text;
}

std::optional<UiLayout> PanelBuilder::Layout(const char* file, GameObject& parent) {
  const std::optional<std::string> text = Text(file);
  if (!text) return std::nullopt;
  return Layout(*text, file, parent);
}

std::optional<UiLayout> PanelBuilder::Layout(const std::string& text, const char* file, GameObject& parent) {
  std::string failure;
  std::optional<UiLayout> layout = UiLayout::Build(text, file, parent, runtime_.resources(), failure);
  if (!layout) Fail(failure);
  return layout;
}

void PanelBuilder::Fail(const std::string& what) {
  if (!error) error = what;
}

// A load failure outranks missing widgets. The widgets' message is copied into `error`, so a
// second call gives the same answer.
std::optional<std::string> PanelBuilder::Result() {
  if (!error && !missing.empty()) error = missing;
  return error;
}

}  // namespace rovane
