#include "engine/resources/CsvReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace rovane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Unique per run, so builds testing side by side do not share files.
std::filesystem::path UniqueTempPath(std::string_view stem) {
  const unsigned suffix = std::random_device{}();
  return std::filesystem::temp_directory_path() / (std::string(stem) + std::to_string(suffix) + ".csv");
}

// A function that returns a value cannot use ASSERT, so a failed parse is recorded and an empty
// document returned. Callers that index rows therefore assert the row count first, which ends the
// test before it reaches past the end.
CsvReader::Document ParseOrFail(std::string_view text) {
  CsvReader::Error error;
  std::optional<CsvReader::Document> document = CsvReader::Parse(text, error);
  EXPECT_TRUE(document.has_value()) << "line " << error.line << ": " << error.message;
  return document.value_or(CsvReader::Document{});
}

TEST(CsvReaderTest, ReadsHeaderAndRowsWithTheirLines) {
  const CsvReader::Document document = ParseOrFail("id,name\n1,木剑\n2,铁剑\n");
  EXPECT_THAT(document.header, ElementsAre("id", "name"));
  ASSERT_EQ(document.rows.size(), 2u);
  EXPECT_EQ(document.rows[0].line, 2);
  EXPECT_THAT(document.rows[0].cells, ElementsAre("1", "木剑"));
  EXPECT_EQ(document.rows[1].line, 3);
  EXPECT_THAT(document.rows[1].cells, ElementsAre("2", "铁剑"));
  EXPECT_EQ(document.lastLine, 3);
}

TEST(CsvReaderTest, QuotedCellsKeepCommasQuotesAndLineBreaks) {
  const CsvReader::Document document =
      ParseOrFail("key,text\r\nsay,\"He said \"\"hi\"\", then left\"\r\nlines,\"one\r\ntwo\"\r\nafter,x\r\n");
  ASSERT_EQ(document.rows.size(), 3u);
  EXPECT_THAT(document.rows[0].cells, ElementsAre("say", "He said \"hi\", then left"));
  EXPECT_THAT(document.rows[1].cells, ElementsAre("lines", "one\ntwo"));
  // The row after a two-line cell starts two lines further on.
  EXPECT_EQ(document.rows[2].line, 5);
  EXPECT_EQ(document.lastLine, 5);
}

TEST(CsvReaderTest, EmptyCellsAndQuotedEmptyCellsAreKept) {
  // The data row has two commas and so three cells: nothing, a quoted nothing, and nothing again
  // after the last comma.
  const CsvReader::Document document = ParseOrFail("a,b,c\n,\"\",\n");
  ASSERT_EQ(document.rows.size(), 1u);
  EXPECT_THAT(document.rows[0].cells, ElementsAre("", "", ""));
}

TEST(CsvReaderTest, SkipsByteOrderMarkAndEmptyLines) {
  const CsvReader::Document document = ParseOrFail("\xEF\xBB\xBFid\n\n1\n\n\n2");
  EXPECT_THAT(document.header, ElementsAre("id"));
  ASSERT_EQ(document.rows.size(), 2u);
  EXPECT_EQ(document.rows[0].line, 3);
  EXPECT_EQ(document.rows[1].line, 6);
  EXPECT_EQ(document.lastLine, 6);
}

struct MalformedCase {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

class CsvReaderMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CsvReaderMalformedTest, NamesTheLineAndTheProblem) {
  // The message is matched by substring, so its wording around the key phrase may change, while
  // the line must match exactly.
  const MalformedCase& c = GetParam();
  CsvReader::Error error;
  EXPECT_FALSE(CsvReader::Parse(c.text, error).has_value());
  EXPECT_EQ(error.line, c.line);
  EXPECT_THAT(error.message, HasSubstr(c.message));
}

INSTANTIATE_TEST_SUITE_P(CsvReader, CsvReaderMalformedTest,
                         ::testing::Values(
                             // The error points where the quote opened, not at the end of the file.
                             MalformedCase{"UnterminatedQuote", "a,b\n1,2\n3,\"open\n4,5\n", 3, "never closed"},
                             MalformedCase{"TooFewCells", "a,b,c\n1,2,3\n4,5\n", 3, "2 cells but the header has 3"},
                             MalformedCase{"TooManyCells", "a,b\r\n1,2,3\r\n", 2, "3 cells but the header has 2"},
                             MalformedCase{"QuoteInsideUnquotedCell", "a\nab\"c\n", 2, "quote inside an unquoted cell"},
                             MalformedCase{"TextAfterClosingQuote", "a,b\n\"x\"y,1\n", 2, "after the closing quote"},
                             // GBK-encoded text, as a spreadsheet saved in a legacy code page would give.
                             MalformedCase{"NotUtf8", "a\nok\n\xC4\xBE\xBD\xA3\n", 3, "not valid UTF-8"},
                             MalformedCase{"OverlongUtf8", "a\n\xC0\xAF\n", 2, "not valid UTF-8"},
                             MalformedCase{"Empty", "\xEF\xBB\xBF\n\n", 1, "empty"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReaderTest, ReadFileReportsMissingFileWithoutLine) {
  CsvReader::Error error;
  const std::filesystem::path path = UniqueTempPath("rovane_csv_missing_");
  EXPECT_FALSE(CsvReader::ReadFile(path, error).has_value());
  EXPECT_EQ(error.line, 0);
  EXPECT_THAT(error.message, HasSubstr("missing"));
}

TEST(CsvReaderTest, ReadFileReportsAFolderAsUnreadableWithoutLine) {
  CsvReader::Error error;
  const std::filesystem::path path = UniqueTempPath("rovane_csv_folder_");
  // The folder exists, so this takes a different path from a missing file: there is something at
  // the path, but no bytes to read from it.
  std::filesystem::create_directory(path);
  EXPECT_FALSE(CsvReader::ReadFile(path, error).has_value());
  std::filesystem::remove(path);
  EXPECT_EQ(error.line, 0);
  EXPECT_EQ(error.message, "the file cannot be read");
}

TEST(CsvReaderTest, ReadFileParsesTheFileBytes) {
  const std::filesystem::path path = UniqueTempPath("rovane_csv_read_");
  {
    // Binary mode keeps the CRLFs as written, and the inner scope closes the stream so that its
    // bytes are on disk before ReadFile opens the file.
    std::ofstream out(path, std::ios::binary);
    out << "id,color\r\n7,\"#FF0000\"\r\n";
  }
  CsvReader::Error error;
  const std::optional<CsvReader::Document> document = CsvReader::ReadFile(path, error);
  // Removed before the assertions, because a failing ASSERT returns at once and would leave the
  // file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(document.has_value()) << error.message;
  ASSERT_EQ(document->rows.size(), 1u);
  EXPECT_THAT(document->rows[0].cells, ElementsAre("7", "#FF0000"));
}

}  // namespace
}  // namespace rovane
