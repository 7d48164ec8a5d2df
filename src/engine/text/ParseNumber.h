#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/text/FloatChars.h"

namespace rovane {

// The number that is the whole of `text`, written in plain decimal: an optional '-' (never for
// unsigned types), digits, and for floating types a fraction and an exponent. nullopt for anything
// else: spaces, a '+', trailing characters, an empty text, a value out of the type's range, and
// infinities or NaN. Callers that accept more (spaces, a '+') strip it first, so what they accept
// stays visible where they are.
template <typename Number>
requires(std::integral<Number> && !std::same_as<Number, bool>) ||
    std::floating_point<Number> std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = [&] {
    if constexpr (std::floating_point<Number>) {
      return FloatChars::From(text.data(), end, value);
    } else {
      return std::from_chars(text.data(), end, value);
    }
  }();
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::floating_point<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace rovane
