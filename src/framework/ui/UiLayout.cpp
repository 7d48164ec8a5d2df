#include "framework/ui/UiLayout.h"

#include <toml++/toml.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/text/OneLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace rovane {

namespace {

using namespace std::string_view_literals;

// The parts of a widget. Every widget is a rectangle; it gets an image or a text when one of that
// part's `Makes` keys is given, and the part's other keys are allowed only then.
enum class Part { Widget, Image, Text, Button };

enum class Type { Text, Bool, WholeNumber, Pair, Colour, Alignment };

enum class Presence { Required, Optional, Makes };

using Pair = std::array<float, 2>;
// What an absent key stands for; none where the meaning says what its absence does.
using Default = std::variant<std::monostate, bool, int, Pair, std::string_view>;

struct WidgetKey {
  Part part;
  std::string_view key;
  Type type;
  Presence presence;
  Default fallback;
  std::string_view meaning;
};

// The layout format: every key a [[widget]] entry may hold. The loader checks each entry against
// this table and reads the defaults from it, so it is the one description of the format.
// Rectangles are in canvas units, y up; fractions go from 0 at the left or bottom to 1.
constexpr std::array kWidgetKeys = {
    // part, key, type, presence, default, meaning
    WidgetKey{Part::Widget,
              "name",
              Type::Text,
              Presence::Required,
              {},
              "unique in the file; the code finds the widget by it"},
    WidgetKey{Part::Widget,
              "parent",
              Type::Text,
              Presence::Optional,
              {},
              "the name of a widget above in the file; without it, the layout's root"},
    WidgetKey{Part::Widget, "anchor_min", Type::Pair, Presence::Optional, Pair{0.5f, 0.5f},
              "the anchors' lower-left corner, in fractions of the parent's rectangle"},
    WidgetKey{Part::Widget, "anchor_max", Type::Pair, Presence::Optional, Pair{0.5f, 0.5f},
              "the anchors' upper-right corner, in fractions of the parent's rectangle"},
    WidgetKey{Part::Widget, "pivot", Type::Pair, Presence::Optional, Pair{0.5f, 0.5f},
              "the point that `pos` places, in fractions of the widget's own rectangle"},
    WidgetKey{Part::Widget, "pos", Type::Pair, Presence::Optional, Pair{0.0f, 0.0f},
              "the pivot's offset from the anchors"},
    WidgetKey{Part::Widget, "size", Type::Pair, Presence::Optional, Pair{100.0f, 100.0f},
              "the size beyond the anchors' span: the whole size when the anchors meet"},
    WidgetKey{Part::Widget, "active", Type::Bool, Presence::Optional, true, "false: the widget starts hidden"},

    WidgetKey{Part::Image,
              "image",
              Type::Text,
              Presence::Makes,
              {},
              "a sprite path under the data folder, without extension; without it, the colour alone"},
    WidgetKey{Part::Image, "color", Type::Colour, Presence::Makes, "#FFFFFFFF"sv, "the image's tint"},
    WidgetKey{Part::Image, "fill", Type::Bool, Presence::Optional, false,
              "true: a filled image, shown up to its fill amount (progress bars, countdowns)"},
    WidgetKey{Part::Image, "raycast", Type::Bool, Presence::Optional, true,
              "false: the image lets the pointer through"},
    WidgetKey{Part::Image, "preserve_aspect", Type::Bool, Presence::Optional, false,
              "true: the sprite keeps its proportions inside the rectangle"},

    WidgetKey{Part::Text, "text", Type::Text, Presence::Makes, ""sv,
              "the text shown; <size=N>, <color=#RRGGBB> and <b> tags style parts of it"},
    WidgetKey{Part::Text, "font_size", Type::WholeNumber, Presence::Makes, 32, "in canvas units"},
    WidgetKey{Part::Text, "text_color", Type::Colour, Presence::Optional, "#FFFFFFFF"sv, "the text's colour"},
    WidgetKey{Part::Text, "align", Type::Alignment, Presence::Optional, "MiddleCenter"sv,
              "where the text sits in the rectangle"},
    WidgetKey{Part::Text, "bold", Type::Bool, Presence::Optional, false, "true: bold text"},
    WidgetKey{Part::Text, "shrink_to_fit", Type::Bool, Presence::Optional, false,
              "true: the text shrinks until it fits inside its rectangle (captions, in every language)"},
    WidgetKey{Part::Text, "overlay", Type::Bool, Presence::Optional, false,
              "true: the text lies over other texts on purpose (a badge, a pop-up)"},

    WidgetKey{Part::Button, "button", Type::Bool, Presence::Optional, false,
              "true: a button over the widget's image, which it needs"},
    WidgetKey{Part::Button, "slider", Type::Bool, Presence::Optional, false,
              "true: a horizontal slider from 0 to 1 over the widget's image, which it needs; the code names its "
              "fill"},
    WidgetKey{Part::Button, "input", Type::Bool, Presence::Optional, false,
              "true: a one-line text entry over the widget's image, which it needs, typed into its own text"},
};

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

constexpr std::string_view kWidgetArray = "widget";

constexpr const Text::Alignment* FindAlignment(std::string_view name) {
  for (const auto& [text, alignment] : kAlignments) {
    if (text == name) return &alignment;
  }
  return nullptr;
}

// The reader takes absent values from the table, so each default must be of its key's type; a key
// that goes without one may only be a text, read as empty.
constexpr bool DefaultFits(const WidgetKey& key) {
  switch (key.type) {
    case Type::Text:
      return std::holds_alternative<std::monostate>(key.fallback) ||
             std::holds_alternative<std::string_view>(key.fallback);
    case Type::Bool:
      return std::holds_alternative<bool>(key.fallback);
    case Type::WholeNumber:
      return std::holds_alternative<int>(key.fallback);
    case Type::Pair:
      return std::holds_alternative<Pair>(key.fallback);
    case Type::Colour:
      return std::holds_alternative<std::string_view>(key.fallback);
    case Type::Alignment:
      return std::holds_alternative<std::string_view>(key.fallback) &&
             FindAlignment(std::get<std::string_view>(key.fallback)) != nullptr;
  }
  return false;
}
static_assert(std::all_of(kWidgetKeys.begin(), kWidgetKeys.end(), DefaultFits));

// The table's entry for a key the code reads; a name missing from the table stops the compile.
consteval const WidgetKey& Key(std::string_view name) {
  for (const WidgetKey& key : kWidgetKeys) {
    if (key.key == name) return key;
  }
  throw std::invalid_argument("not a layout key");
}

const WidgetKey* FindKey(std::string_view name) {
  const auto found =
      std::find_if(kWidgetKeys.begin(), kWidgetKeys.end(), [name](const WidgetKey& key) { return key.key == name; });
  return found == kWidgetKeys.end() ? nullptr : &*found;
}

// The key a misspelling means when it differs only in case or underscores (fontSize, fontsize).
const WidgetKey* MeantKey(std::string_view name) {
  const auto loose = [](std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
  };
  const std::string wanted = loose(name);
  const auto found = std::find_if(kWidgetKeys.begin(), kWidgetKeys.end(),
                                  [&](const WidgetKey& key) { return loose(key.key) == wanted; });
  return found == kWidgetKeys.end() ? nullptr : &*found;
}

std::string Describe(Type type) {
  switch (type) {
    case Type::Text:
      return "a text";
    case Type::Bool:
      return "true or false";
    case Type::WholeNumber:
      return "a whole number";
    case Type::Pair:
      return "two numbers [x, y]";
    case Type::Colour:
      return "a colour \"#RGB\", \"#RRGGBB\" or \"#RRGGBBAA\"";
    case Type::Alignment: {
      std::string names;
      for (const auto& [name, alignment] : kAlignments) names += (names.empty() ? "" : ", ") + std::string(name);
      return "an alignment (" + names + ")";
    }
  }
  return {};
}

std::string Describe(Part part) {
  switch (part) {
    case Part::Widget:
      return "every widget";
    case Part::Image:
      return "an image";
    case Part::Text:
      return "a text";
    case Part::Button:
      return "a button";
  }
  return {};
}

// A value as the file writes it, for messages.
std::string Written(const toml::node& node) {
  if (const auto* text = node.as_string()) return '"' + text->get() + '"';
  if (const auto* whole = node.as_integer()) return std::to_string(whole->get());
  if (const auto* boolean = node.as_boolean()) return boolean->get() ? "true" : "false";
  if (const auto* real = node.as_floating_point()) {
    std::ostringstream out;
    out << real->get();
    return out.str();
  }
  if (const auto* array = node.as_array()) {
    std::string out = "[";
    for (const toml::node& element : *array) out += (out.size() > 1 ? ", " : "") + Written(element);
    return out + "]";
  }
  if (node.is_table()) return "a table";
  return "a date or time";
}

bool IsFiniteNumber(const toml::node& node) {
  return node.is_integer() || (node.is_floating_point() && std::isfinite(*node.value<double>()));
}

bool Fits(const toml::node& node, Type type) {
  switch (type) {
    case Type::Text:
      return node.is_string();
    case Type::Bool:
      return node.is_boolean();
    case Type::WholeNumber:
      return node.is_integer() && std::in_range<int>(*node.value<std::int64_t>());
    case Type::Pair: {
      const toml::array* array = node.as_array();
      return array != nullptr && array->size() == std::tuple_size_v<Pair> && IsFiniteNumber((*array)[0]) &&
             IsFiniteNumber((*array)[1]);
    }
    case Type::Colour: {
      Color colour;
      return node.is_string() && Color::TryParseHtmlString(*node.value<std::string>(), colour);
    }
    case Type::Alignment:
      return node.is_string() && FindAlignment(*node.value<std::string>()) != nullptr;
  }
  return false;
}

// The keys that give a widget `part`, as "'a' or 'b'"; empty for a part every widget may have.
std::string MakingKeys(Part part) {
  std::string keys;
  for (const WidgetKey& key : kWidgetKeys) {
    if (key.part != part || key.presence != Presence::Makes) continue;
    keys += (keys.empty() ? "'" : " or '") + std::string(key.key) + "'";
  }
  return keys;
}

bool HasPart(const toml::table& entry, Part part) {
  return std::any_of(kWidgetKeys.begin(), kWidgetKeys.end(), [&](const WidgetKey& key) {
    return key.part == part && key.presence == Presence::Makes && entry.contains(key.key);
  });
}

// A problem in a layout file, at a line of it.
struct Fault {
  std::uint32_t line;
  std::string what;
};

std::uint32_t LineOf(const toml::node& node) { return node.source().begin.line; }

// The first problem with the keys of one entry, in file order: an unknown key, a value of the wrong
// type, a key whose part the widget lacks; then a button without an image, a missing required key.
std::optional<Fault> CheckKeys(const toml::table& entry) {
  std::vector<std::pair<const toml::key*, const toml::node*>> given;
  for (const auto& [key, value] : entry) given.emplace_back(&key, &value);
  std::sort(given.begin(), given.end(),
            [](const auto& a, const auto& b) { return a.first->source().begin < b.first->source().begin; });
  for (const auto& [key, value] : given) {
    const std::string name(key->str());
    const std::uint32_t line = key->source().begin.line;
    const WidgetKey* known = FindKey(name);
    if (known == nullptr) {
      const WidgetKey* meant = MeantKey(name);
      return Fault{line, "unknown key '" + name + "'" +
                             (meant == nullptr ? "" : " (did you mean '" + std::string(meant->key) + "'?)")};
    }
    if (!Fits(*value, known->type)) {
      return Fault{LineOf(*value), "'" + name + "' must be " + Describe(known->type) + ", not " + Written(*value)};
    }
    const std::string makers = MakingKeys(known->part);
    if (known->presence == Presence::Optional && !makers.empty() && !HasPart(entry, known->part)) {
      return Fault{line, "'" + name + "' goes with " + Describe(known->part) + ": give " + makers + " as well"};
    }
  }
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPressed = {{
      {Key("button").key, "a button"},
      {Key("slider").key, "a slider"},
      {Key("input").key, "an input"},
  }};
  for (const auto& [pressed, what] : kPressed) {
    if (!entry[pressed].value_or(false) || HasPart(entry, Part::Image)) continue;
    return Fault{LineOf(*entry.get(pressed)),
                 std::string(what) + " needs an image to press: give " + MakingKeys(Part::Image) + " as well"};
  }
  if (entry[Key("input").key].value_or(false) && !HasPart(entry, Part::Text)) {
    return Fault{LineOf(*entry.get(Key("input").key)),
                 "an input shows what is typed in its text: give " + MakingKeys(Part::Text) + " as well"};
  }
  for (const WidgetKey& key : kWidgetKeys) {
    if (key.presence == Presence::Required && !entry.contains(key.key)) {
      return Fault{LineOf(entry), "the key '" + std::string(key.key) + "' is missing"};
    }
  }
  return std::nullopt;
}

// The values of a checked entry, with the table's defaults for absent keys.
class WidgetReader {
 public:
  explicit WidgetReader(const toml::table& table) : table_(table) {}

  bool Has(Part part) const { return HasPart(table_, part); }
  const toml::node* Node(const WidgetKey& key) const { return table_.get(key.key); }

  std::string String(const WidgetKey& key) const {
    if (const auto value = table_[key.key].value<std::string>()) return *value;
    const auto* fallback = std::get_if<std::string_view>(&key.fallback);
    return fallback == nullptr ? std::string() : std::string(*fallback);
  }
  bool Bool(const WidgetKey& key) const { return table_[key.key].value_or(std::get<bool>(key.fallback)); }
  int Int(const WidgetKey& key) const {
    const std::optional<std::int64_t> value = table_[key.key].value<std::int64_t>();
    return value ? static_cast<int>(*value) : std::get<int>(key.fallback);
  }
  Vector3 Vector(const WidgetKey& key) const {
    const toml::array* array = table_[key.key].as_array();
    if (array == nullptr) {
      const auto& [x, y] = std::get<Pair>(key.fallback);
      return Vector3{x, y, 0.0f};
    }
    return Vector3{static_cast<float>(*(*array)[0].value<double>()), static_cast<float>(*(*array)[1].value<double>()),
                   0.0f};
  }
  Color Colour(const WidgetKey& key) const {
    Color colour;
    Color::TryParseHtmlString(String(key), colour);
    return colour;
  }
  Text::Alignment Alignment(const WidgetKey& key) const { return *FindAlignment(String(key)); }

 private:
  const toml::table& table_;
};

void AddParts(const WidgetReader& read, GameObject& object, std::shared_ptr<const Sprite> sprite) {
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchorMin = read.Vector(Key("anchor_min"));
  rect.anchorMax = read.Vector(Key("anchor_max"));
  rect.pivot = read.Vector(Key("pivot"));
  rect.anchoredPosition = read.Vector(Key("pos"));
  rect.sizeDelta = read.Vector(Key("size"));

  Image* image = nullptr;
  if (read.Has(Part::Image)) {
    image = &object.AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = read.Colour(Key("color"));
    if (read.Bool(Key("fill"))) image->type = Image::Type::Filled;
    image->raycastTarget = read.Bool(Key("raycast"));
    image->preserveAspect = read.Bool(Key("preserve_aspect"));
  }
  if (read.Has(Part::Text)) {
    auto& text = object.AddComponent<Text>();
    text.text = read.String(Key("text"));
    text.fontSize = read.Int(Key("font_size"));
    text.color = read.Colour(Key("text_color"));
    text.alignment = read.Alignment(Key("align"));
    text.bold = read.Bool(Key("bold"));
    text.shrinkToFit = read.Bool(Key("shrink_to_fit"));
    text.overlay = read.Bool(Key("overlay"));
  }
  if (read.Bool(Key("button"))) object.AddComponent<Button>().targetGraphic = image;
  if (read.Bool(Key("slider"))) object.AddComponent<Slider>();
  if (read.Bool(Key("input"))) object.AddComponent<InputField>().textComponent = object.GetComponent<Text>();
  object.SetActive(read.Bool(Key("active")));
}

}  // namespace

std::optional<UiLayout> UiLayout::Build(std::string_view text, std::string_view sourceName, GameObject& root,
                                        Resources& resources, std::string& error) {
  std::optional<UiLayout> layout = BuildWidgets(text, sourceName, root, resources, error);
  // Messages quote the file (names, keys, the parser's view of a bad token): one line whatever it holds.
  if (!layout) error = OneLine(error);
  return layout;
}

std::optional<UiLayout> UiLayout::BuildWidgets(std::string_view text, std::string_view sourceName, GameObject& root,
                                               Resources& resources, std::string& error) {
  UiLayout layout;
  layout.source_ = std::string(sourceName);
  const auto at = [&](std::uint32_t line) { return layout.source_ + ":" + std::to_string(line) + ": "; };
  toml::table document;
  try {
    document = toml::parse(text, sourceName);
  } catch (const toml::parse_error& parseError) {
    error = at(parseError.source().begin.line) + std::string(parseError.description());
    return std::nullopt;
  }
  for (const auto& [key, value] : document) {
    if (key.str() == kWidgetArray) continue;
    error = at(key.source().begin.line) + "unknown key '" + std::string(key.str()) +
            "' (a layout holds only [[widget]] entries)";
    return std::nullopt;
  }
  const toml::node* entries = document.get(kWidgetArray);
  if (entries == nullptr) {
    error = layout.source_ + ": no [[widget]] entries";
    return std::nullopt;
  }
  const toml::array* widgets = entries->as_array();
  if (widgets == nullptr) {
    error = at(LineOf(*entries)) + "'widget' must be a list of [[widget]] tables, not " + Written(*entries);
    return std::nullopt;
  }
  int index = 0;
  for (const toml::node& node : *widgets) {
    ++index;
    std::string label = "#" + std::to_string(index);
    const auto fail = [&](std::uint32_t line, const std::string& what) {
      error = at(line) + "widget " + label + ": " + what;
      return std::nullopt;
    };
    const toml::table* entry = node.as_table();
    if (entry == nullptr) return fail(LineOf(node), Written(node) + " is not a [[widget]] table");
    const std::optional<std::string> named = (*entry)[Key("name").key].value<std::string>();
    if (named && !named->empty()) label = "'" + *named + "'";
    if (const std::optional<Fault> fault = CheckKeys(*entry)) return fail(fault->line, fault->what);

    const WidgetReader read(*entry);
    const std::string name = read.String(Key("name"));
    const std::uint32_t nameLine = LineOf(*read.Node(Key("name")));
    if (name.empty()) return fail(nameLine, "the name is empty");
    if (const toml::node* size = read.Node(Key("font_size"));
        size != nullptr && size->is_integer() && size->as_integer()->get() < kMinFontSize) {
      return fail(LineOf(*size), "font_size " + std::to_string(size->as_integer()->get()) +
                                     " is below the smallest readable size, " + std::to_string(kMinFontSize) +
                                     " (12 pixels on a 540 x 960 screen)");
    }
    if (layout.widgets_.count(name) != 0) return fail(nameLine, "the name is used twice");
    const std::string parentName = read.String(Key("parent"));
    GameObject* parent = parentName.empty() ? &root : layout.Find(parentName);
    if (parent == nullptr) {
      return fail(LineOf(*read.Node(Key("parent"))), "parent '" + parentName + "' is not a widget above it");
    }
    const std::string spritePath = read.String(Key("image"));
    std::shared_ptr<const Sprite> sprite;
    if (!spritePath.empty()) {
      sprite = resources.LoadSprite(spritePath);
      if (sprite == nullptr) return fail(LineOf(*read.Node(Key("image"))), "image '" + spritePath + "' does not exist");
    }
    GameObject& object = root.scene().CreateObject(name, parent);
    AddParts(read, object, std::move(sprite));
    layout.widgets_.emplace(name, &object);
  }
  return layout;
}

GameObject* UiLayout::Find(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

GameObject* UiLayout::Object(std::string_view name, std::string& missing) const {
  GameObject* object = Find(name);
  if (object == nullptr && missing.empty()) missing = source_ + " has no widget '" + std::string(name) + "'";
  return object;
}

}  // namespace rovane
