#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rovane {

// Reads the comma-separated tables that designers export from their spreadsheets: a header row, then
// rows of string cells, each remembering the 1-based line it starts on so errors can point at it.
// Quoted cells may hold commas, doubled quotes and line breaks; lines end in LF or CRLF; the text is
// UTF-8 with an optional byte-order mark.
class CsvReader {
 public:
  struct Row {
    int line = 0;
    std::vector<std::string> cells;
  };

  struct Document {
    std::vector<std::string> header;
    int headerLine = 1;
    std::vector<Row> rows;
    // Last line of the text, for errors about rows that are missing altogether.
    int lastLine = 0;
  };

  struct Error {
    int line = 0;  // 0 when the file itself could not be read
    std::string message;
  };

  // Empty lines are skipped; every other row must have as many cells as the header. A line break
  // inside a quoted cell is kept as "\n" whatever the file's line endings.
  static std::optional<Document> Parse(std::string_view text, Error& error);
  static std::optional<Document> ReadFile(const std::filesystem::path& path, Error& error);
};

}  // namespace rovane
