#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rovane {

class Runtime;

// The objects on screen as JSON, for test automation: one entry per object of the loaded scenes
// that has a RectTransform (or a Canvas) under an active canvas, or a SpriteRenderer or TextMesh in
// the world: {"path", "name", "active", "rect": [x, y, w, h] in window pixels from the top-left,
// "text" when it shows one, "links": [{"text", "rect"}] where its links were last drawn, "top" for a shown
// button, slider, input field or world piece: the path of what a press at its centre reaches (UIEventSystem::WidgetAt;
// a world piece's own path where no UI is over it, null for a widget that no press reaches)}. Inactive objects are
// listed too, with "active": false. A path is "Scene/Root/Child"; a name shared by siblings gets its sibling index
// ("Slot#3").
class UITreeWriter {
 public:
  // Checks are at most this far apart, in seconds.
  static constexpr double kInterval = 1.0;

  UITreeWriter(const Runtime& runtime, std::filesystem::path path);

  nlohmann::json Tree() const;
  // At most once every kInterval (the caller's clock: game or real time), and only when the tree
  // changed, writes it to the path: PATH.tmp first, then renamed over PATH, so a reader never sees
  // half a file. A failed write is logged and tried again at the next check.
  void Update(double now);

 private:
  void Write(const std::string& json);

  const Runtime& runtime_;
  std::filesystem::path path_;
  std::optional<double> lastCheck_;
  std::string written_;
};

}  // namespace rovane
