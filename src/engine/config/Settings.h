#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// The build's configured values (channel, flags, SDK identifiers, hosts, links), read from a TOML
// file such as data/config/settings.toml and looked up by dotted path ("app.channel").
//
// Secrets (signing keys, client tokens) are never committed with real values. `GetSecret("ads.key")`
// reads the environment variable ROVANE_ADS_KEY first: the path upper-cased, every character that is
// not a letter or digit turned into "_", prefixed "ROVANE_". A variable that is unset or empty falls
// back to the file's value. Nobody logs a secret.
class Settings {
 public:
  // On failure returns nullopt and sets `error` to one line naming the file (and, for a syntax error,
  // "file:line:column: reason").
  static std::optional<Settings> Load(const std::filesystem::path& file, std::string& error);
  // As Load, from text already in memory; `sourceName` stands for the file in error messages.
  static std::optional<Settings> Parse(std::string_view text, std::string_view sourceName, std::string& error);

  // A missing value, or one of another type, gives the default; the wrong type is logged as an error
  // because it is a mistake in the file.
  std::string GetString(std::string_view path, std::string_view defaultValue = "") const;
  bool GetBool(std::string_view path, bool defaultValue = false) const;
  // A whole number outside the range of int counts as the wrong type.
  int GetInt(std::string_view path, int defaultValue = 0) const;
  // A whole number or one with a fraction.
  double GetNumber(std::string_view path, double defaultValue = 0.0) const;
  std::string GetSecret(std::string_view path, std::string_view defaultValue = "") const;
  // A waiting time in milliseconds, held to kMinTimeoutMs..kMaxTimeoutMs: a value outside is logged
  // as an error naming the path and the nearest bound is used (0 would wait for ever).
  int GetTimeoutMs(std::string_view path, int defaultMs) const;

  static constexpr int kMinTimeoutMs = 1000;
  static constexpr int kMaxTimeoutMs = 60000;

  // "ads.key" -> "ROVANE_ADS_KEY".
  static std::string SecretVariableName(std::string_view path);

 private:
  struct Document;
  explicit Settings(std::shared_ptr<const Document> document);

  std::shared_ptr<const Document> document_;
};

}  // namespace rovane
