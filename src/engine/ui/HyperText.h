#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace rovane {

class Text;

// Clickable ranges of the Text on its object: each range is drawn as a link in its own colour, and a
// click where the renderer last drew it calls the range's callback. The ranges are rebuilt whenever
// the text changes, through AddListeners, which a derived component fills in.
class HyperText : public Component, public PointerHandler {
 public:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnPointerClick(const PointerEventData& eventData) override;

  // Registers the ranges again for the text as it is now.
  void Rebuild();
  // The link drawn under a point in window pixels, if any.
  std::optional<std::size_t> LinkAt(float x, float y) const;
  // What a click on link `index` does; false when there is no such link. Tests and tools call it.
  bool ClickLink(std::size_t index) const;
  // The Text on this object; nullptr when it has none.
  Text* label() const;

 protected:
  virtual void AddListeners() {}
  virtual void RemoveListeners() { RemoveLinks(); }
  // Makes bytes [start, start + length) of the text a link; false (nothing added) when the range is
  // empty, runs past the text or overlaps a link already there.
  bool AddLink(std::size_t start, std::size_t length, const Color& color, std::function<void()> onClick);
  void RemoveLinks();
  // The ranges are registered again before the next frame is drawn (the link sources changed).
  void RebuildSoon() { builtFor_.reset(); }

 private:
  std::vector<std::function<void()>> callbacks_;
  std::optional<std::string> builtFor_;
};

}  // namespace rovane
