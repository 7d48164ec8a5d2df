#include "app/scenes/UiLayout.h"

#include <array>
#include <toml++/toml.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rovane {

namespace {

// The names as the file spells them, with case. Both the lookup and the list shown in the error
// message come from here, so a new alignment needs one new row and the new array size.
constexpr std::array<std::pair<std::string_view, Text::Alignment>, 9> kAlignments = {{
    {"UpperLeft", Text::Alignment::UpperLeft},
    {"UpperCenter", Text::Alignment::UpperCenter},
    {"UpperRight", Text::Alignment::UpperRight},
    {"MiddleLeft", Text::Alignment::MiddleLeft},
    {"MiddleCenter", Text::Alignment::MiddleCenter},
    {"MiddleRight", Text::Alignment::MiddleRight},
    {"LowerLeft", Text::Alignment::LowerLeft},
    {"LowerCenter", Text::Alignment::LowerCenter},
    {"LowerRight", Text::Alignment::LowerRight},
}};

// Reads one widget; `problem` names what is wrong with it.
class WidgetReader {
 public:
  WidgetReader(const toml::table& table, std::string& problem) : table_(table), problem_(problem) {}

  std::string String(std::string_view key, std::string fallback = {}) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return fallback;
    if (const auto value = node->value<std::string>()) return *value;
    Fail(key, "is not a text");
    return fallback;
  }
  bool Bool(std::string_view key, bool fallback) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return fallback;
    if (const auto value = node->value<bool>()) return *value;
    Fail(key, "is not true or false");
    return fallback;
  }
  int Int(std::string_view key, int fallback) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return fallback;
    if (const auto value = node->value<int64_t>()) return static_cast<int>(*value);
    Fail(key, "is not a whole number");
    return fallback;
  }
  // Two numbers, as [x, y].
  Vector3 Pair(std::string_view key, Vector3 fallback) {
    const toml::node* node = table_.get(key);
    if (node == nullptr) return fallback;
    const toml::array* array = node->as_array();
    if (array == nullptr || array->size() != 2 || !(*array)[0].is_number() || !(*array)[1].is_number()) {
      Fail(key, "is not two numbers [x, y]");
      return fallback;
    }
    return Vector3{static_cast<float>((*array)[0].value<double>().value_or(0.0)),
                   static_cast<float>((*array)[1].value<double>().value_or(0.0)), 0.0f};
  }
  Color Colour(std::string_view key, Color fallback) {
    const std::string text = String(key);
    if (text.empty()) return fallback;
    Color colour;
    if (!Color::TryParseHtmlString(text, colour)) Fail(key, "'" + text + "' is not a colour #RRGGBB or #RRGGBBAA");
    return colour;
  }
  Text::Alignment Alignment(std::string_view key) {
    const std::string text = String(key, "MiddleCenter");
    for (const auto& [name, alignment] : kAlignments) {
      if (name == text) return alignment;
    }
    Fail(key, "'" + text + "' is not an alignment such as MiddleLeft or UpperCenter");
    return Text::Alignment::MiddleCenter;
  }
  bool Has(std::string_view key) const { return table_.contains(key); }

 private:
  void Fail(std::string_view key, const std::string& what) {
    if (problem_.empty()) problem_ = std::string(key) + " " + what;
  }

  const toml::table& table_;
  std::string& problem_;
};

void AddParts(WidgetReader& read, GameObject& object, Resources& resources, std::string& problem) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = read.Pair("anchor_min", rect.anchorMin);
  rect.anchorMax = read.Pair("anchor_max", rect.anchorMax);
  rect.pivot = read.Pair("pivot", rect.pivot);
  rect.anchoredPosition = read.Pair("pos", rect.anchoredPosition);
  rect.sizeDelta = read.Pair("size", rect.sizeDelta);

  Image* image = nullptr;
  if (read.Has("image") || read.Has("color")) {
    image = &object.AddComponent<Image>();
    const std::string sprite = read.String("image");
    if (!sprite.empty()) {
      image->sprite = resources.LoadSprite(sprite);
      if (image->sprite == nullptr && problem.empty()) problem = "image '" + sprite + "' does not exist";
    }
    image->color = read.Colour("color", image->color);
    if (read.Bool("fill", false)) image->type = Image::Type::Filled;
    image->raycastTarget = read.Bool("raycast", true);
    image->preserveAspect = read.Bool("preserve_aspect", false);
  }
  if (read.Has("text") || read.Has("font_size")) {
    auto& text = object.AddComponent<Text>();
    text.text = read.String("text");
    text.fontSize = read.Int("font_size", text.fontSize);
    text.color = read.Colour("text_color", text.color);
    text.alignment = read.Alignment("align");
    text.bold = read.Bool("bold", false);
  }
  if (read.Bool("button", false)) {
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = image;
    if (image == nullptr && problem.empty()) problem = "a button needs an image or a colour to press";
  }
  object.SetActive(read.Bool("active", true));
}

}  // namespace

std::optional<UiLayout> UiLayout::Build(std::string_view text, std::string_view sourceName, GameObject& root,
                                        Resources& resources, std::string& error) {
  UiLayout layout;
  layout.source_ = std::string(sourceName);
  toml::table document;
  try {
    document = toml::parse(text, sourceName);
  } catch (const toml::parse_error& parseError) {
    error = layout.source_ + ":" + std::to_string(parseError.source().begin.line) + ": " +
            std::string(parseError.description());
    return std::nullopt;
  }
  const toml::array* widgets = document["widget"].as_array();
  if (widgets == nullptr) {
    error = layout.source_ + ": no [[widget]] entries";
    return std::nullopt;
  }
  int index = 0;
  for (const toml::node& node : *widgets) {
    ++index;
    const toml::table* table = node.as_table();
    std::string problem;
    WidgetReader read(*table, problem);
    const std::string name = read.String("name");
    const std::string parentName = read.String("parent");
    const auto fail = [&](const std::string& what) {
      error = layout.source_;
      error += ": widget ";
      if (name.empty()) {
        error += '#';
        error += std::to_string(index);
      } else {
        error += '\'';
        error += name;
        error += '\'';
      }
      error += ": ";
      error += what;
      return std::nullopt;
    };
    if (name.empty()) return fail("has no name");
    if (layout.widgets_.count(name) != 0) return fail("the name is used twice");
    GameObject* parent = parentName.empty() ? &root : layout.Find(parentName);
    if (parent == nullptr) return fail("parent '" + parentName + "' is not a widget above it");
    GameObject& object = root.scene().CreateObject(name, parent);
    AddParts(read, object, resources, problem);
    if (!problem.empty()) return fail(problem);
    layout.widgets_.emplace(name, &object);
  }
  return layout;
}

GameObject* UiLayout::Find(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

// Keeps the first problem and leaves a message already in `missing` alone, so a caller can look up
// many widgets in a row and test the string once. A widget that is not found still returns null.
GameObject* UiLayout::Object(std::string_view name, std::string& missing) const {
  GameObject* object = Find(name);
  if (object == nullptr && missing.empty()) missing = source_ + " has no widget '" + std::string(name) + "'";
  return object;
}

}  // namespace rovane
