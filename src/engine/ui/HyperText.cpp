/*
 * Keeps a text's links and their callbacks in step with its content. Enabling and each late update
 * compare the text with the one last built for; a difference drops the old links and lets
 * AddListeners register new ones. A click is matched against the boxes last drawn, and the box's
 * link number picks the callback.
 */
#include "engine/ui/HyperText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace rovane {

Text* HyperText::label() const { return gameObject().GetComponent<Text>(); }

void HyperText::OnEnable() {
  // An unset builtFor_ differs from any string, even an empty one, so the first enable rebuilds.
  if (Text* text = label(); text != nullptr && builtFor_ != text->text) Rebuild();
}

void HyperText::LateUpdate() {
  if (Text* text = label(); text != nullptr && builtFor_ != text->text) Rebuild();
}

void HyperText::OnDestroy() { RemoveListeners(); }

void HyperText::Rebuild() {
  Text* text = label();
  if (text == nullptr) return;
  // Clicks reach the text only when it takes the pointer.
  text->raycastTarget = true;
  // Old ranges go first, as AddLink refuses a new range that overlaps one still there.
  RemoveLinks();
  AddListeners();
  builtFor_ = text->text;
}

bool HyperText::AddLink(std::size_t start, std::size_t length, const Color& color, std::function<void()> onClick) {
  Text* text = label();
  // Comparing with the remaining bytes avoids overflow in start + length: with 10 bytes, start 8
  // allows a length up to 2.
  if (text == nullptr || length == 0 || start > text->text.size() || length > text->text.size() - start) return false;
  for (const RichText::Link& link : text->links) {
    // Ranges are half-open, so [0, 4) and [4, 6) may touch.
    if (start < link.start + link.length && link.start < start + length) return false;
  }
  text->links.push_back(RichText::Link{start, length, color});
  // Pushed together with the link, so that one index serves both lists.
  callbacks_.push_back(std::move(onClick));
  return true;
}

void HyperText::RemoveLinks() {
  callbacks_.clear();
  if (Text* text = label()) {
    text->links.clear();
    // Boxes from the last draw would otherwise still match clicks, with indices of links now gone.
    text->shownLinks.clear();
  }
}

std::optional<std::size_t> HyperText::LinkAt(float x, float y) const {
  const Text* text = label();
  if (text == nullptr) return std::nullopt;
  for (const Text::LinkBox& box : text->shownLinks) {
    if (box.rect.Contains(x, y) && box.link >= 0) return static_cast<std::size_t>(box.link);
  }
  return std::nullopt;
}

bool HyperText::ClickLink(std::size_t index) const {
  if (index >= callbacks_.size()) return false;
  // A copy: the callback may change the text, and so the links.
  if (const std::function<void()> callback = callbacks_[index]) callback();
  return true;
}

void HyperText::OnPointerClick(const PointerEventData& eventData) {
  if (const std::optional<std::size_t> link = LinkAt(eventData.position.x, eventData.position.y)) ClickLink(*link);
}

}  // namespace rovane
