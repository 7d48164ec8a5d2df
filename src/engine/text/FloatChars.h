#pragma once

#include <charconv>

namespace rovane {

// std::from_chars and std::to_chars for floating point, with their exact meaning: the "C" locale's
// forms, no leading space or '+', the shortest text that reads back the same value when no
// precision is given. The browser build's C++ library has only the integer forms.
class FloatChars {
 public:
  static std::from_chars_result From(const char* first, const char* last, double& value);
  static std::from_chars_result From(const char* first, const char* last, float& value);
  // Fixed or scientific, whichever is shorter, as std::to_chars without a format.
  static std::to_chars_result To(char* first, char* last, double value);
  static std::to_chars_result To(char* first, char* last, float value);
  // The shortest text in `format`, fixed or scientific.
  static std::to_chars_result To(char* first, char* last, double value, std::chars_format format);
  static std::to_chars_result To(char* first, char* last, float value, std::chars_format format);
  static std::to_chars_result To(char* first, char* last, double value, std::chars_format format, int precision);
};

}  // namespace rovane
