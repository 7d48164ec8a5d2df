#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace rovane {

class GameTables;

// The one table of what every stored key may hold (its type, its range, its length), drawn from
// the data tables: the loader holds the store to it, `store check` reports against it, the
// importer refuses a code that breaks it, and the stored-values fuzz target asserts it. A key the
// table does not name is unknown: kept in the store, kept out of imports.
class StoredValueRules {
 public:
  struct Rule {
    enum class Kind { Int, Float, Amount, Text, RuneId };
    Kind kind = Kind::Int;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    std::size_t maxLength = 0;  // texts
    // An enumeration is not pulled into range: a value outside names nothing, and loads the default.
    bool clamps = true;
  };

  explicit StoredValueRules(const GameTables& tables);

  const Rule* Find(std::string_view key) const;
  // Why `entry` breaks its key's rule ("below 0", "an int was expected"), or nullopt when it holds
  // (unknown keys hold).
  std::optional<std::string> Problem(const SettingsStore::Entry& entry) const;
  // One line per entry that breaks its rule: "stored <key> holds <type> <value>: <why>".
  std::vector<std::string> Problems(const std::vector<SettingsStore::Entry>& entries) const;
  // Holds the store to the table before the profile loads: each value out of range is pulled to the
  // nearer end (an enumeration's loads its default), a value of the wrong type that reads as an int in range becomes
  // that int, any other breaking value is deleted so that its key loads its default; each with an error line naming the
  // key and what it held. An unreadable amount is left to its loader, which logs it.
  void Hold(SettingsStore& store) const;

  // What a line shows of a stored value: all of a short one, the start and the length of a long one.
  static std::string Shown(const SettingsStore::Entry& entry);

 private:
  std::map<std::string, Rule, std::less<>> rules_;
  std::vector<int> runeIds_;
};

}  // namespace rovane
