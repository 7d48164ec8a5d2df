#include "engine/ui/InputField.h"

#include <cstddef>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace rovane {

namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x80;

// In UTF-8 the bytes after a character's first have the top bits 10; other bytes start a code
// point.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuationBits; }

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += IsContinuation(byte) ? 0 : 1;
  return count;
}

// The longest start of `utf8` that holds at most `limit` whole code points.
std::string_view FirstCodePoints(std::string_view utf8, std::size_t limit) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuation(utf8[i])) continue;
    // Cuts before the first code point beyond the limit: "aéb" with limit 2 is cut at byte 3,
    // keeping both bytes of é.
    if (seen == limit) return utf8.substr(0, i);
    ++seen;
  }
  return utf8;
}

}  // namespace

void InputField::SetText(const std::string& text) {
  const std::string_view kept =
      characterLimit > 0 ? FirstCodePoints(text, static_cast<std::size_t>(characterLimit)) : std::string_view(text);
  const bool changed = kept != text_;
  text_ = kept;
  Show();
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::OnDisable() {
  // Disabling drops the focus without firing onEndEdit.
  focused_ = false;
  runtime().ui().Forget(*this);
}

void InputField::Focus() { focused_ = true; }

void InputField::Type(const std::string& utf8) {
  std::string_view typed = utf8;
  if (characterLimit > 0) {
    const std::size_t used = CodePoints(text_);
    const auto limit = static_cast<std::size_t>(characterLimit);
    // A text already over the limit leaves no room; the unsigned subtraction would wrap around
    // there.
    typed = FirstCodePoints(typed, used >= limit ? 0 : limit - used);
  }
  if (typed.empty()) return;
  text_ += typed;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  while (!text_.empty() && IsContinuation(text_.back())) text_.pop_back();
  // The continuation bytes are gone by now, so this removes the lead byte: "aé" loses A9, then C3,
  // and "a" stays.
  if (!text_.empty()) text_.pop_back();
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::EndEdit(bool submitted) {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
  if (submitted) onSubmit.Invoke(text_);
}

void InputField::Show() {
  if (textComponent != nullptr) textComponent->text = text_;
  if (placeholder != nullptr) placeholder->gameObject().SetActive(text_.empty());
}

}  // namespace rovane
