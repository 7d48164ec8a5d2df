#include "engine/text/FloatChars.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace rovane {

namespace {

// Significant digits that always read back the same value.
constexpr int kDoubleDigits = 17;
constexpr int kFloatDigits = 9;
constexpr std::size_t kBufferSize = 400;
using Buffer = std::array<char, kBufferSize>;

// from_chars reads no leading space and no '+', which strtod would skip.
bool StartsLikeNumber(const char* first, const char* last) {
  const char* at = first;
  if (at != last && *at == '-') ++at;
  if (at == last) return false;
  const auto c = static_cast<unsigned char>(*at);
  return std::isdigit(c) != 0 || c == '.' || std::tolower(c) == 'i' || std::tolower(c) == 'n';
}

template <typename Real, typename Parse>
std::from_chars_result FromText(const char* first, const char* last, Real& value, Parse parse) {
  if (!StartsLikeNumber(first, last)) return {first, std::errc::invalid_argument};
  std::string text(first, last);
  // strtod would read a hexadecimal form; from_chars' general format stops after its "0".
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() > sign + 1 && text[sign] == '0' && std::tolower(static_cast<unsigned char>(text[sign + 1])) == 'x')
    text.resize(sign + 1);
  errno = 0;
  char* end = nullptr;
  const Real parsed = parse(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // Out of range is a value that overflowed or underflowed to zero; some C libraries say ERANGE
  // for a subnormal result too, which from_chars reads as it is.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

std::string Printed(const char* format, int precision, double value) {
  Buffer buffer{};
  const int size = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
  if (size < 0) return {};
  // A text longer than the buffer is written again into a string of its own size.
  if (static_cast<std::size_t>(size) >= buffer.size()) {
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
  }
  return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// The fewest significant digits whose scientific text reads back as `value`.
template <typename Real, typename Parse>
int ShortestDigits(Real value, int maxDigits, Parse parse) {
  for (int digits = 1; digits < maxDigits; ++digits) {
    if (parse(Printed("%.*e", digits - 1, static_cast<double>(value)).c_str(), nullptr) == value) return digits;
  }
  return maxDigits;
}

std::string Fixed(double value, int digits, const std::string& scientific) {
  const std::size_t mark = scientific.find('e');
  if (mark == std::string::npos) return scientific;  // inf and nan
  const int exponent = std::atoi(scientific.c_str() + mark + 1);
  const int decimals = digits - 1 - exponent;
  return Printed("%.*f", decimals > 0 ? decimals : 0, value);
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc()};
}

template <typename Real, typename Parse>
std::to_chars_result Shortest(char* first, char* last, Real value, int maxDigits, Parse parse,
                              std::optional<std::chars_format> format) {
  const int digits = ShortestDigits(value, maxDigits, parse);
  const std::string scientific = Printed("%.*e", digits - 1, static_cast<double>(value));
  if (format == std::chars_format::scientific) return Put(first, last, scientific);
  const std::string fixed = Fixed(static_cast<double>(value), digits, scientific);
  if (format) return Put(first, last, fixed);
  // Without a format the shorter form wins, fixed on a tie.
  return Put(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

double ParseDouble(const char* text, char** end) { return std::strtod(text, end); }
float ParseFloat(const char* text, char** end) { return std::strtof(text, end); }

}  // namespace

std::from_chars_result FloatChars::From(const char* first, const char* last, double& value) {
  return FromText(first, last, value, &ParseDouble);
}

std::from_chars_result FloatChars::From(const char* first, const char* last, float& value) {
  return FromText(first, last, value, &ParseFloat);
}

std::to_chars_result FloatChars::To(char* first, char* last, double value) {
  return Shortest(first, last, value, kDoubleDigits, &ParseDouble, std::nullopt);
}

std::to_chars_result FloatChars::To(char* first, char* last, float value) {
  return Shortest(first, last, value, kFloatDigits, &ParseFloat, std::nullopt);
}

std::to_chars_result FloatChars::To(char* first, char* last, double value, std::chars_format format) {
  return Shortest(first, last, value, kDoubleDigits, &ParseDouble, format);
}

std::to_chars_result FloatChars::To(char* first, char* last, float value, std::chars_format format) {
  return Shortest(first, last, value, kFloatDigits, &ParseFloat, format);
}

std::to_chars_result FloatChars::To(char* first, char* last, double value, std::chars_format format, int precision) {
  const char* pattern = format == std::chars_format::scientific ? "%.*e" : "%.*f";
  return Put(first, last, Printed(pattern, precision, value));
}

}  // namespace rovane
