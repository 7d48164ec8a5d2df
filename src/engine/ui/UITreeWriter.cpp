#include "engine/ui/UITreeWriter.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/WorldItemPlacement.h"

namespace rovane {

namespace {

// Tenths of a pixel: finer digits are float noise that would make an unchanged screen look changed.
constexpr double kRectPrecision = 10.0;

// For example 12.34 becomes 123.4, rounds to 123 and is returned as 12.3.
double Rounded(float value) { return std::round(static_cast<double>(value) * kRectPrecision) / kRectPrecision; }

// Width and height come from the unrounded edges and are rounded once: edges 0.04 and 10.06 give x
// 0 and width 10.
nlohmann::json RectJson(const Rect2D& rect) {
  return nlohmann::json::array(
      {Rounded(rect.xMin), Rounded(rect.yMin), Rounded(rect.xMax - rect.xMin), Rounded(rect.yMax - rect.yMin)});
}

// The input field comes first, so an object that also has a Text reports what was typed. The
// pointer refers to the component's own string and is good only while that component lives.
const std::string* ShownText(const GameObject& object) {
  if (const auto* field = object.GetComponent<InputField>()) return &field->text();
  if (const auto* text = object.GetComponent<Text>()) return &text->text;
  if (const auto* mesh = object.GetComponent<TextMesh>()) return &mesh->text;
  return nullptr;
}

std::optional<Rect2D> WorldRect(const GameObject& object, const Camera* camera) {
  // Without a main camera world objects have no place in the window and get no entry.
  if (camera == nullptr) return std::nullopt;
  if (const auto* renderer = object.GetComponent<SpriteRenderer>())
    return WorldItemPlacement::SpriteRect(*renderer, *camera);
  if (const auto* text = object.GetComponent<TextMesh>()) return WorldItemPlacement::TextRect(*text, *camera);
  return std::nullopt;
}

std::optional<Rect2D> UiRect(const GameObject& object) {
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect();
  // Reached only by a canvas object without a RectTransform, which reports the canvas's whole
  // area.
  if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->ToScreen(canvas->area());
  return std::nullopt;
}

// Whether a press is aimed at the object: a widget that handles one (a text's links too), or a
// piece in the world.
bool Pressable(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<const PointerHandler*>(component.get()) != nullptr) return true;
  }
  return object.GetComponent<Button>() != nullptr || object.GetComponent<Slider>() != nullptr ||
         object.GetComponent<InputField>() != nullptr || object.GetComponent<SpriteRenderer>() != nullptr ||
         object.GetComponent<TextMesh>() != nullptr;
}

// `world`: the object is drawn in the world, where a press that no UI takes lands.
nlohmann::json Entry(const GameObject& object, const Rect2D& rect, const UIEventSystem& ui, bool world) {
  const std::string path = UIHierarchy::PathOf(object);
  nlohmann::json entry = {
      {"path", path}, {"name", object.name()}, {"active", object.activeInHierarchy()}, {"rect", RectJson(rect)}};
  if (object.activeInHierarchy() && Pressable(object)) {
    const GameObject* top = ui.WidgetAt((rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2);
    if (top != nullptr) {
      entry["top"] = UIHierarchy::PathOf(*top);
    } else {
      entry["top"] = world ? nlohmann::json(path) : nlohmann::json(nullptr);
    }
  }
  if (const std::string* text = ShownText(object)) entry["text"] = *text;
  const auto* text = object.GetComponent<Text>();
  if (text == nullptr || text->shownLinks.empty()) return entry;
  nlohmann::json links = nlohmann::json::array();
  for (const Text::LinkBox& link : text->shownLinks)
    links.push_back({{"text", link.text}, {"rect", RectJson(link.rect)}});
  entry["links"] = links;
  return entry;
}

}  // namespace

UITreeWriter::UITreeWriter(const Runtime& runtime, std::filesystem::path path)
    : runtime_(runtime), path_(std::move(path)) {}

nlohmann::json UITreeWriter::Tree() const {
  nlohmann::json tree = nlohmann::json::array();
  const Camera* camera = Camera::Main();
  UIHierarchy::ForEachObject(runtime_, [&](GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr) {
      if (const auto rect = WorldRect(object, camera)) tree.push_back(Entry(object, *rect, runtime_.ui(), true));
      return true;
    }
    // A canvas lists its own tree, nested canvases included, when it is on screen at all.
    if (!object.activeInHierarchy()) return false;
    UIHierarchy::ForEachBelow(object, [&](GameObject& below) {
      if (const auto rect = UiRect(below)) tree.push_back(Entry(below, *rect, runtime_.ui(), false));
      return true;
    });
    return false;
  });
  return tree;
}

void UITreeWriter::Update(double now) {
  // The first call has no earlier check and goes through. After a check at 5.0, a call at 5.9
  // returns and one at 6.0 checks again.
  if (lastCheck_ && now - *lastCheck_ < kInterval) return;
  lastCheck_ = now;
  std::string json = Tree().dump();
  if (json != written_) Write(json);
}

void UITreeWriter::Write(const std::string& json) {
  std::filesystem::path temporary = path_;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json;
    if (!out.flush()) {
      Log::Error("ui tree: cannot write " + temporary.string());
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    Log::Error("ui tree: cannot rename " + temporary.string() + ": " + error.message());
    return;
  }
  // Set only once the rename worked. After a failure the old text stays, so the next check still
  // sees a difference and writes again.
  written_ = json;
}

}  // namespace rovane
