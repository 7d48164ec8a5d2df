#include "sdl/BrowserPage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

// The page's own field and files (web/library.js). A field is named by an id of the game's field,
// so that what the page says about one field never reaches another.
extern "C" {
void rovane_page_field_place(std::uintptr_t id, float left, float top, float width, float height, float paddingLeft,
                             float paddingRight, float fontPixels, int align, std::uint32_t background,
                             std::uint32_t ink, int maxLength, const char* text);
void rovane_page_field_remove();
void rovane_page_deliver(void (*typed)(std::uintptr_t, const char*, void*), void (*ended)(std::uintptr_t, int, void*),
                         void (*picked)(const char*, const char*, int, int, void*), void* data);
void rovane_page_download(const char* name, const char* bytes, int size);
void rovane_page_pick_file(double maxBytes);
}

namespace rovane {

namespace {

// What the page tells of a picked file it could not read (web/library.js).
enum PickError : int { kPickRead = 0, kPickTooLarge = 1, kPickUnreadable = 2 };

constexpr float kByte = 255.0f;
constexpr unsigned kRedShift = 16U;
constexpr unsigned kGreenShift = 8U;
constexpr int kAlignColumns = 3;

std::uint32_t Rgb(const Color& color) {
  const auto channel = [](float value) { return static_cast<std::uint32_t>(value * kByte + 0.5f); };
  return (channel(color.r) << kRedShift) | (channel(color.g) << kGreenShift) | channel(color.b);
}

std::uintptr_t IdOf(const InputField* field) { return reinterpret_cast<std::uintptr_t>(field); }

}  // namespace

struct BrowserPage::Page {
  explicit Page(Runtime& runtime) : runtime(runtime) {}

  // The focused field, if it is the one the page spoke of.
  InputField* Field(std::uintptr_t id) const {
    InputField* field = runtime.ui().focused();
    return field != nullptr && IdOf(field) == id ? field : nullptr;
  }
  void Place(const InputField& field) const;

  Runtime& runtime;
  std::function<void(const PlatformBridge::PickedFile&)> picked;
  bool placed = false;
};

// The page's field covers the game's field exactly, in its colours and with its text's size, so
// that the keyboard's text shows where the game's would.
void BrowserPage::Page::Place(const InputField& field) const {
  const auto* rect = field.gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const Rect2D box = rect->ScreenRect();
  Rect2D textBox = box;
  float fontPixels = (box.yMax - box.yMin) / 2.0f;
  int align = 1;
  std::uint32_t ink = 0;
  if (const Text* text = field.textComponent) {
    if (const auto* textRect = text->gameObject().GetComponent<RectTransform>()) {
      textBox = textRect->ScreenRect();
      const float width = textRect->size().x;
      if (width > 0.0f) fontPixels = static_cast<float>(text->fontSize) * (textBox.xMax - textBox.xMin) / width;
    }
    align = static_cast<int>(text->alignment) % kAlignColumns;
    ink = Rgb(text->color);
  }
  const auto* face = field.gameObject().GetComponent<Image>();
  rovane_page_field_place(IdOf(&field), box.xMin, box.yMin, box.xMax - box.xMin, box.yMax - box.yMin,
                          textBox.xMin - box.xMin, box.xMax - textBox.xMax, fontPixels, align,
                          Rgb(face != nullptr ? face->color : Color{}), ink, field.characterLimit,
                          field.text().c_str());
}

BrowserPage::BrowserPage(Runtime& runtime) : page_(std::make_unique<Page>(runtime)) {
  Page* page = page_.get();
  PlatformBridge::SetPlayerFiles(
      [](const std::string& name, const std::string& bytes) {
        rovane_page_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
      },
      [page](std::uintmax_t maxBytes, std::function<void(const PlatformBridge::PickedFile&)> picked) {
        page->picked = std::move(picked);
        rovane_page_pick_file(static_cast<double>(maxBytes));
      });
}

BrowserPage::~BrowserPage() {
  PlatformBridge::SetPlayerFiles(nullptr, nullptr);
  rovane_page_field_remove();
}

void BrowserPage::Follow() {
  rovane_page_deliver(
      [](std::uintptr_t id, const char* text, void* data) {
        if (InputField* field = static_cast<Page*>(data)->Field(id)) field->SetText(text);
      },
      [](std::uintptr_t id, int submitted, void* data) {
        auto* page = static_cast<Page*>(data);
        if (page->Field(id) != nullptr) page->runtime.ui().EndEdit(submitted != 0);
      },
      [](const char* name, const char* bytes, int size, int error, void* data) {
        auto* page = static_cast<Page*>(data);
        if (!page->picked) return;
        PlatformBridge::PickedFile file{name, {}};
        if (error == kPickRead) {
          file.read.bytes = std::string(bytes, static_cast<std::size_t>(size));
        } else {
          file.read.error = error == kPickTooLarge ? FileReadError::TooLarge : FileReadError::Unreadable;
        }
        std::exchange(page->picked, nullptr)(file);
      },
      page_.get());
  if (const InputField* field = page_->runtime.ui().focused()) {
    page_->Place(*field);
    page_->placed = true;
  } else if (page_->placed) {
    rovane_page_field_remove();
    page_->placed = false;
  }
}

}  // namespace rovane
