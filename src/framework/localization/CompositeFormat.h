#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace rovane {

// What may fill a placeholder: text, or a number, written as the game's texts expect it.
template <typename T>
concept FormatArgument = std::convertible_to<const T&, std::string_view> ||
                         (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) ||
                         std::same_as<T, float> || std::same_as<T, double>;

// C#'s composite formatting over text arguments, the form the language texts are written in:
// "{0}", "{1}"... take the arguments, "{0,5}" and "{0,-5}" pad them right- or left-aligned, "{{" and
// "}}" are literal braces; a format string after a colon is ignored, as C# ignores it for text.
// A broken item (bad index, unclosed or stray brace) is kept as written and logged, so a faulty
// translation shows on screen instead of stopping the game.
class CompositeFormat {
 public:
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  static std::string ToText(std::string_view text) { return std::string(text); }
  template <std::integral T>
  static std::string ToText(T value) {
    return std::to_string(value);
  }
  // The shortest text that reads back as the same value, without trailing zeros ("2.5", "0.02",
  // "15"), in the "1E+15" form where C#'s general format switches to it.
  static std::string ToText(float value);
  static std::string ToText(double value);
};

}  // namespace rovane
