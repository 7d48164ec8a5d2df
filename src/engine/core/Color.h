#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace rovane {

// An RGBA colour, each channel in [0, 1]; opaque white by default, the neutral tint.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;

  // t is clamped to [0, 1]: an overshooting ease must not leave the colour range.
  static Color Lerp(const Color& from, const Color& to, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [k](float x, float y) { return x * (1.0f - k) + y * k; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
  }

  // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha defaults to opaque).
  // Anything else returns false and, as Unity does, sets `out` to transparent black (0, 0, 0, 0).
  static bool TryParseHtmlString(std::string_view text, Color& out) {
    out = Color{0.0f, 0.0f, 0.0f, 0.0f};
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    if (digits.size() == kShortForm) return ParseShort(digits, out);
    if (digits.size() == kLongForm || digits.size() == kLongFormWithAlpha) return ParseLong(digits, out);
    return false;
  }

 private:
  static constexpr std::size_t kShortForm = 3;
  static constexpr std::size_t kLongForm = 6;
  static constexpr std::size_t kLongFormWithAlpha = 8;
  static constexpr int kNibble = 16;
  static constexpr int kFirstLetterDigit = 10;
  static constexpr float kChannelMax = 255.0f;
  // "#F80" means "#FF8800": each digit d stands for d * 0x11.
  static constexpr int kShortDigitScale = 0x11;

  static std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + kFirstLetterDigit;
    if (c >= 'A' && c <= 'F') return c - 'A' + kFirstLetterDigit;
    return std::nullopt;
  }

  static bool ParseShort(std::string_view digits, Color& out) {
    float channels[kShortForm];
    for (std::size_t i = 0; i < kShortForm; ++i) {
      const auto d = HexDigit(digits[i]);
      if (!d) return false;
      channels[i] = static_cast<float>(*d * kShortDigitScale) / kChannelMax;
    }
    out = Color{channels[0], channels[1], channels[2], 1.0f};
    return true;
  }

  static bool ParseLong(std::string_view digits, Color& out) {
    float channels[] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 < digits.size(); ++i) {
      const auto high = HexDigit(digits[i * 2]);
      const auto low = HexDigit(digits[i * 2 + 1]);
      if (!high || !low) return false;
      channels[i] = static_cast<float>(*high * kNibble + *low) / kChannelMax;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
  }
};

}  // namespace rovane
