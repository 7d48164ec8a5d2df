/*
 * Finds the first and last characters to keep and returns the view spanning them, without copying.
 */
#include "engine/text/Trim.h"

namespace rovane {

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

}  // namespace rovane
