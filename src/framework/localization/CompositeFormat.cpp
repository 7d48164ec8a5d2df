/*
 * Fills C#-style placeholders in a text and turns floating-point values into strings for them.
 * Format walks the template once and hands each single opening brace to AppendItem, which parses
 * the item, pads the argument and returns where to go on. Faults only set a flag, so a call logs
 * one error however many items are broken. For numbers, ShortestText takes the digits and exponent
 * from ShortestDecimal and chooses between plain and exponent layout.
 */
#include "framework/localization/CompositeFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/log/Log.h"
#include "engine/text/FloatChars.h"

namespace rovane {
namespace {

constexpr char kOpen = '{';
constexpr char kClose = '}';
constexpr char kAlignmentMark = ',';
constexpr char kFormatMark = ':';
constexpr std::string_view kSpaces = " ";
// C# refuses wider padding too; a typo in a text must not ask for gigabytes.
constexpr long kAlignmentLimit = 1'000'000;

// C#'s general format keeps plain notation down to 0.0001 and up to as many integer digits as its
// precision (or the value's own digit count, when that is larger).
constexpr int kMinPlainScale = -3;
constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;
constexpr std::size_t kMinExponentDigits = 2;
constexpr std::size_t kNumberBufferSize = 64;

struct FormatItem {
  std::size_t index = 0;
  // Positive pads on the left, negative on the right, and 0 adds nothing.
  long alignment = 0;
};

// When only spaces remain the search returns npos; min cuts that to the length, since removing
// more than the view holds is undefined.
void SkipSpaces(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size())); }

// Reads a number off the front of `text` and moves past it; on failure, overflow included, both
// arguments stay as they were. from_chars accepts a minus only for signed types, so an index
// cannot be negative.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// The inside of "{...}": index[,alignment][:format].
std::optional<FormatItem> ParseItem(std::string_view inside) {
  FormatItem item;
  if (!TakeNumber(inside, item.index)) return std::nullopt;
  SkipSpaces(inside);
  if (inside.starts_with(kAlignmentMark)) {
    inside.remove_prefix(1);
    SkipSpaces(inside);
    if (!TakeNumber(inside, item.alignment) || std::labs(item.alignment) >= kAlignmentLimit) return std::nullopt;
    SkipSpaces(inside);
  }
  // Only the end or a colon may follow: "0,5:N2" is accepted, "0x" is not.
  if (inside.empty() || inside.front() == kFormatMark) return item;
  return std::nullopt;
}

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the others counts code points: "é"
// is two bytes but counts once.
std::size_t CodePoints(std::string_view text) {
  constexpr unsigned char kContinuationMask = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & kContinuationMask) != kContinuation;
  }));
}

// "ab" with 5 becomes three spaces and "ab", with -5 the spaces come after it. Text already as
// wide as asked is returned whole, never cut.
std::string Aligned(const std::string& text, long alignment) {
  const auto width = static_cast<std::size_t>(std::labs(alignment));
  const std::size_t length = CodePoints(text);
  if (length >= width) return text;
  const std::string padding(width - length, ' ');
  return alignment > 0 ? padding + text : text + padding;
}

// Appends the item that starts at `format[at]` (an opening brace) and returns where the rest begins.
std::size_t AppendItem(std::string_view format, std::size_t at, const std::vector<std::string>& args, std::string& out,
                       bool& broken) {
  const std::size_t close = format.find(kClose, at);
  if (close == std::string_view::npos) {
    broken = true;
    out += format.substr(at);
    return format.size();
  }
  // The braces are left out: for "{0,5}" at 0, close is 4 and the inside is the three characters
  // "0,5".
  const std::optional<FormatItem> item = ParseItem(format.substr(at + 1, close - at - 1));
  if (item && item->index < args.size()) {
    out += Aligned(args[item->index], item->alignment);
  } else {
    broken = true;
    // The item goes out with its braces, and the rest of the text is still processed.
    out += format.substr(at, close - at + 1);
  }
  return close + 1;
}

// The digits with the decimal point after `scale` of them, padded with zeros on either side.
void AppendPlain(std::string& out, std::string_view digits, int scale) {
  // Digits "125" give 0.125 at scale 0 and 0.0125 at scale -1.
  if (scale <= 0) {
    out.append("0.").append(static_cast<std::size_t>(-scale), '0').append(digits);
    return;
  }
  const auto integerDigits = static_cast<std::size_t>(scale);
  // Digits "125" at scale 5 give 12500, with no decimal point.
  if (integerDigits >= digits.size()) {
    out.append(digits).append(integerDigits - digits.size(), '0');
    return;
  }
  // Digits "125" at scale 1 give 1.25.
  out.append(digits.substr(0, integerDigits)).append(1, '.').append(digits.substr(integerDigits));
}

// Digits "15" with exponent -7 give 1.5E-07. The min keeps the unsigned subtraction from wrapping
// when the power has three digits.
void AppendExponent(std::string& out, std::string_view digits, int exponent) {
  out.append(digits.substr(0, 1));
  if (digits.size() > 1) out.append(1, '.').append(digits.substr(1));
  const std::string power = std::to_string(std::abs(exponent));
  out.append(exponent < 0 ? "E-" : "E+");
  out.append(kMinExponentDigits - std::min(power.size(), kMinExponentDigits), '0').append(power);
}

// A finite value as its shortest round-trip digits d1 d2 d3...: d1.d2d3... × 10^exponent, sign aside.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Needs a finite value, since the parsing relies on an 'e' in the text; ShortestText handles NaN
// and infinities first.
template <typename Real>
Decimal ShortestDecimal(Real value) {
  // The scientific form gives the digits and the exponent apart: "-1.25e+03".
  std::array<char, kNumberBufferSize> buffer{};
  const auto result =
      FloatChars::To(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  Decimal decimal;
  decimal.negative = text.starts_with('-');
  if (decimal.negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') decimal.digits += c;
  }
  std::string_view power = text.substr(e + 1);
  const bool negativePower = power.starts_with('-');
  // The scientific form always signs its exponent, and from_chars would reject a plus, so the sign
  // is dropped here and applied afterwards.
  power.remove_prefix(1);
  TakeNumber(power, decimal.exponent);
  if (negativePower) decimal.exponent = -decimal.exponent;
  return decimal;
}

template <typename Real>
std::string ShortestText(Real value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const Decimal decimal = ShortestDecimal(value);
  // The number of digits before the decimal point: 15 is 1.5 × 10^1, so its scale is 2.
  const int scale = decimal.exponent + 1;
  const int plainLimit = std::max(static_cast<int>(decimal.digits.size()), precision);
  // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes 1E-05. As a
  // double, 1e15 has scale 16, above the limit of 15, and becomes 1E+15.
  const bool plain = scale >= kMinPlainScale && scale <= plainLimit;
  std::string out = decimal.negative ? "-" : "";
  if (plain) {
    AppendPlain(out, decimal.digits, scale);
  } else {
    AppendExponent(out, decimal.digits, decimal.exponent);
  }
  return out;
}

}  // namespace

std::string CompositeFormat::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  bool broken = false;
  std::size_t at = 0;
  while (at < format.size()) {
    const char c = format[at];
    // Pairs are tested before items, so "{{0}}" comes out as "{0}" and takes no argument.
    const bool doubled = at + 1 < format.size() && format[at + 1] == c;
    if ((c == kOpen || c == kClose) && doubled) {
      out += c;
      at += 2;
    } else if (c == kOpen) {
      at = AppendItem(format, at, args, out, broken);
    } else {
      // A closing brace that gets here has no opening one; it is copied and marks the text as
      // broken.
      broken = broken || c == kClose;
      out += c;
      ++at;
    }
  }
  if (broken) Log::Error("Broken format item in \"" + std::string(format) + "\"");
  return out;
}

std::string CompositeFormat::ToText(float value) { return ShortestText(value, kFloatPrecision); }

std::string CompositeFormat::ToText(double value) { return ShortestText(value, kDoublePrecision); }

}  // namespace rovane
