#include "engine/config/Settings.h"

#include <algorithm>

#include <cctype>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <utility>

#include <toml++/toml.h>

#include "engine/files/ReadWholeFile.h"
#include "engine/log/Log.h"
#include "engine/text/OneLine.h"

namespace rovane {
namespace {

constexpr std::string_view kSecretPrefix = "ROVANE_";

// Names the path but not the value, which keeps a mistyped secret out of the log: GetSecret
// reaches this through GetString.
void LogWrongType(std::string_view path, std::string_view expected) {
  Log::Error("Settings: \"" + std::string(path) + "\" is not " + std::string(expected) + "; using the default");
}

}  // namespace

// Keeps the toml++ types out of the header. A path that leads nowhere gives an empty view, which
// the getters test with !node.
struct Settings::Document {
  toml::table table;

  toml::node_view<const toml::node> At(std::string_view path) const { return table.at_path(path); }
};

Settings::Settings(std::shared_ptr<const Document> document) : document_(std::move(document)) {}

std::optional<Settings> Settings::Load(const std::filesystem::path& file, std::string& error) {
  const FileReadResult read = ReadWholeFile(file);
  if (!read.bytes) {
    error = file.string() + ": cannot read settings file (" + std::string(FileReadErrorText(read.error)) + ")";
    return std::nullopt;
  }
  return Parse(*read.bytes, file.string(), error);
}

std::optional<Settings> Settings::Parse(std::string_view text, std::string_view sourceName, std::string& error) {
  auto document = std::make_shared<Document>();
  try {
    document->table = toml::parse(text, sourceName);
  } catch (const toml::parse_error& parseError) {
    const toml::source_position where = parseError.source().begin;
    std::ostringstream line;
    line << sourceName << ':' << where.line << ':' << where.column << ": " << parseError.description();
    // The parser quotes the text it stopped at, line breaks included.
    error = OneLine(line.str());
    return std::nullopt;
  }
  return Settings(std::move(document));
}

std::string Settings::GetString(std::string_view path, std::string_view defaultValue) const {
  const auto node = document_->At(path);
  if (!node) {
    return std::string(defaultValue);
  }
  if (const auto value = node.value_exact<std::string>()) {
    return *value;
  }
  LogWrongType(path, "a string");
  return std::string(defaultValue);
}

bool Settings::GetBool(std::string_view path, bool defaultValue) const {
  const auto node = document_->At(path);
  if (!node) {
    return defaultValue;
  }
  // value_exact does not convert, so 1 or "true" in the file counts as the wrong type.
  if (const auto value = node.value_exact<bool>()) {
    return *value;
  }
  LogWrongType(path, "true or false");
  return defaultValue;
}

int Settings::GetInt(std::string_view path, int defaultValue) const {
  const auto node = document_->At(path);
  if (!node) {
    return defaultValue;
  }
  // Read at TOML's full 64 bits, so that 3000000000 fails the range check instead of being cut
  // down by the cast below.
  const auto value = node.value_exact<std::int64_t>();
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    LogWrongType(path, "a whole number in the range of int");
    return defaultValue;
  }
  return static_cast<int>(*value);
}

double Settings::GetNumber(std::string_view path, double defaultValue) const {
  const auto node = document_->At(path);
  if (!node) {
    return defaultValue;
  }
  if (const auto value = node.value<double>(); value && (node.is_floating_point() || node.is_integer())) {
    return *value;
  }
  LogWrongType(path, "a number");
  return defaultValue;
}

int Settings::GetTimeoutMs(std::string_view path, int defaultMs) const {
  const int value = GetInt(path, defaultMs);
  const int held = std::clamp(value, kMinTimeoutMs, kMaxTimeoutMs);
  if (held != value) {
    Log::Error("Settings: \"" + std::string(path) + "\" = " + std::to_string(value) + " ms is outside " +
               std::to_string(kMinTimeoutMs) + ".." + std::to_string(kMaxTimeoutMs) + " ms; using " +
               std::to_string(held));
  }
  return held;
}

std::string Settings::GetSecret(std::string_view path, std::string_view defaultValue) const {
  const std::string variable = SecretVariableName(path);
  const char* fromEnvironment = std::getenv(variable.c_str());
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  return GetString(path, defaultValue);
}

std::string Settings::SecretVariableName(std::string_view path) {
  std::string name(kSecretPrefix);
  for (const char c : path) {
    // isalnum and toupper are undefined for negative values, which a plain char can hold for bytes
    // above 0x7F.
    const auto byte = static_cast<unsigned char>(c);
    name += std::isalnum(byte) ? static_cast<char>(std::toupper(byte)) : '_';
  }
  return name;
}

}  // namespace rovane
