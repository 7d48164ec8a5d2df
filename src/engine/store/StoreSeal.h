#pragma once

#include <cstdint>
#include <string_view>

namespace rovane {

// The checksum of a store's values that is written in the same transaction as the values: the sum
// of one digest per entry (key, type and value), so that a write updates it from the entry it
// replaces alone. Damage SQLite's own checks cannot see (a changed key or value on a page that
// still looks sound) makes the entries' sum differ from the one stored.
class StoreSeal {
 public:
  // Type tags as the database names them: "int", "float", "string".
  static std::uint64_t OfInt(std::string_view key, std::int64_t value);
  static std::uint64_t OfFloat(std::string_view key, double value);
  static std::uint64_t OfString(std::string_view key, std::string_view value);
};

}  // namespace rovane
