#include "engine/store/ProfileCode.h"

#include "engine/text/Digest.h"
#include "engine/text/ParseNumber.h"
#include "engine/text/Trim.h"

namespace rovane {
namespace {

using Entry = SettingsStore::Entry;
using ValueType = SettingsStore::ValueType;

constexpr char kFieldSeparator = ':';
constexpr char kColumnSeparator = '\t';
constexpr char kLineEnd = '\n';
constexpr char kEscape = '\\';
// A SHA-256 digest in hexadecimal.
constexpr std::size_t kChecksumHexLength = 64;

std::string ChecksumOf(std::string_view text) { return Digest::HexOf(Digest::Kind::kSha256, text); }

// Keys and values may hold any character; tabs, line ends and the escape itself are escaped.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == kEscape) {
      // The escape has to be doubled too: otherwise a backslash followed by a "t" in a value would
      // come back as a tab.
      out += "\\\\";
    } else if (c == kColumnSeparator) {
      out += "\\t";
    } else if (c == kLineEnd) {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The inverse of Escaped. It accepts just the three sequences Escaped writes; another character
// after the escape, or an escape at the very end, gives nullopt.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case kEscape:
        out += kEscape;
        break;
      case 't':
        out += kColumnSeparator;
        break;
      case 'n':
        out += kLineEnd;
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Compares with SettingsStore::TypeName, the same function Encode takes the names from, so both
// directions agree on the spelling.
std::optional<ValueType> TypeNamed(std::string_view name) {
  for (const ValueType type : {ValueType::Int, ValueType::Float, ValueType::String}) {
    if (SettingsStore::TypeName(type) == name) return type;
  }
  return std::nullopt;
}

bool ValueFits(ValueType type, const std::string& value) {
  switch (type) {
    case ValueType::Int:
      return ParseNumber<int>(value).has_value();
    case ValueType::Float:
      return ParseNumber<float>(value).has_value();
    case ValueType::String:
      return true;
  }
  return false;
}

// One "key<TAB>type<TAB>value" line; nullopt and `error` when it is not one.
std::optional<Entry> ReadLine(std::string_view line, std::string& error) {
  const std::size_t first = line.find(kColumnSeparator);
  // With "volume<TAB>int<TAB>7" the tabs are at 6 and 10: the type is the 3 characters from 7, and
  // the value is what follows 10.
  const std::size_t second = first == std::string_view::npos ? first : line.find(kColumnSeparator, first + 1);
  if (second == std::string_view::npos) {
    error = "the code is damaged: an entry is not key, type and value";
    return std::nullopt;
  }
  const std::optional<std::string> key = Unescaped(line.substr(0, first));
  const std::optional<ValueType> type = TypeNamed(line.substr(first + 1, second - first - 1));
  const std::optional<std::string> value = Unescaped(line.substr(second + 1));
  if (!key || key->empty() || !type || !value || !ValueFits(*type, *value)) {
    // Shows the key in its escaped form, so a line end inside a key cannot break the message into
    // two lines.
    error = "the code is damaged: the entry \"" + std::string(line.substr(0, first)) + "\" cannot be read";
    return std::nullopt;
  }
  return Entry{*key, *type, *value};
}

}  // namespace

std::string ProfileCode::Encode(const std::vector<Entry>& entries) {
  std::string payload;
  for (const Entry& entry : entries) {
    payload += Escaped(entry.key) + kColumnSeparator + std::string(SettingsStore::TypeName(entry.type)) +
               kColumnSeparator + Escaped(entry.value) + kLineEnd;
  }
  // The checksum covers the prefix and version as well as the entries. An empty list leaves the
  // Base64 field empty but keeps both of its colons.
  const std::string signedPart =
      std::string(kPrefix) + kFieldSeparator + std::to_string(kVersion) + kFieldSeparator + ToBase64(payload);
  return signedPart + kFieldSeparator + ChecksumOf(signedPart);
}

std::optional<std::vector<Entry>> ProfileCode::Decode(std::string_view code, std::string& error) {
  code = Trim(code, kWhitespace);
  if (code.size() > kMaxLength) {
    error = "the text is too long to be a profile code (" + std::to_string(code.size()) + " characters)";
    return std::nullopt;
  }
  const std::string prefix = std::string(kPrefix) + kFieldSeparator;
  if (!code.starts_with(prefix)) {
    error = "this is not a Rovane profile code";
    return std::nullopt;
  }
  const std::size_t versionEnd = code.find(kFieldSeparator, prefix.size());
  const std::size_t checksumStart = code.rfind(kFieldSeparator);
  // Equal positions mean a single colon after the prefix, hence no checksum field: in
  // "rovane-profile:1:AAAA" both searches stop at 16.
  if (versionEnd == std::string_view::npos || checksumStart == versionEnd) {
    error = "the code is incomplete (cut short?)";
    return std::nullopt;
  }
  const std::optional<int> version = ParseNumber<int>(code.substr(prefix.size(), versionEnd - prefix.size()));
  if (!version || *version < 1) {
    error = "the code is damaged: its version cannot be read";
    return std::nullopt;
  }
  // Tested before the checksum, so a newer format is reported as such even if it computes its
  // checksum in another way.
  if (*version > kVersion) {
    error = "the code was made by a newer Rovane (format " + std::to_string(*version) + "; this one reads up to " +
            std::to_string(kVersion) + ")";
    return std::nullopt;
  }
  const std::string_view signedPart = code.substr(0, checksumStart);
  const std::string_view checksum = code.substr(checksumStart + 1);
  // A wrong length is told apart from a wrong digest, so a code that lost its tail is reported as
  // cut short and not as altered.
  if (checksum.size() != kChecksumHexLength) {
    error = "the code is incomplete (cut short?)";
    return std::nullopt;
  }
  if (checksum != ChecksumOf(signedPart)) {
    error = "the code is damaged: its checksum does not match (a character changed or missing?)";
    return std::nullopt;
  }
  const std::optional<std::string> payload = FromBase64(code.substr(versionEnd + 1, checksumStart - versionEnd - 1));
  if (!payload) {
    error = "the code is damaged: its contents cannot be read";
    return std::nullopt;
  }
  std::vector<Entry> entries;
  std::string_view rest = *payload;
  while (!rest.empty()) {
    const std::size_t end = rest.find(kLineEnd);
    // Encode ends each entry with a line end, the last one included, so text left over without one
    // is an incomplete entry.
    if (end == std::string_view::npos) {
      error = "the code is damaged: its last entry is cut short";
      return std::nullopt;
    }
    std::optional<Entry> entry = ReadLine(rest.substr(0, end), error);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
    rest.remove_prefix(end + 1);
  }
  return entries;
}

}  // namespace rovane
