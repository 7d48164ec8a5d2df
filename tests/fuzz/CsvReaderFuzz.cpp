// The reader of the data tables: any text is a document or one error with a line inside the text,
// and a document's rows are as wide as its header, in line order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/resources/CsvReader.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rovane::CsvReader::Error error;
  const std::optional<rovane::CsvReader::Document> document = rovane::CsvReader::Parse(text, error);
  if (!document) {
    ROVANE_FUZZ_CHECK(!error.message.empty());
    ROVANE_FUZZ_CHECK(error.line >= 1 && static_cast<std::size_t>(error.line) <= size + 1);
    return 0;
  }
  int previous = document->headerLine;
  for (const rovane::CsvReader::Row& row : document->rows) {
    ROVANE_FUZZ_CHECK(row.cells.size() == document->header.size());
    ROVANE_FUZZ_CHECK(row.line > previous && row.line <= document->lastLine);
    previous = row.line;
  }
  return 0;
}
