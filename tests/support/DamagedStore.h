#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace rovane {

// Writes seeded random bytes over the page that holds the settings' entries (the root page of
// the `entries` table) of a closed store, as a failing disk would: SQLite's check then reports
// the database malformed.
inline void DamageEntriesPage(const std::filesystem::path& file, std::uint32_t seed) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master "
                               "WHERE name = 'entries'",
                               -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  const std::int64_t pageSize = sqlite3_column_int64(statement, 0);
  const std::int64_t rootPage = sqlite3_column_int64(statement, 1);
  sqlite3_finalize(statement);
  sqlite3_close(db);

  std::mt19937 random(seed);
  std::string bytes(static_cast<std::size_t>(pageSize), '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp((rootPage - 1) * pageSize);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

}  // namespace rovane
