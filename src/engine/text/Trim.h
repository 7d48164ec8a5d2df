#pragma once

#include <string_view>

namespace rovane {

// The C locale's white space: space, tab, line feed, vertical tab, form feed, carriage return.
inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

// `text` without the leading and trailing characters that are in `characters`; empty when every
// character is one of them. A view into `text`, so it lives no longer than `text` does.
std::string_view Trim(std::string_view text, std::string_view characters = kWhitespace);

}  // namespace rovane
