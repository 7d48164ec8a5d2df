/*
 * Turns CSV text into a header and rows in three stages: the bytes are checked as UTF-8, a state
 * machine splits them into records, and the records' cell counts are compared with the header's.
 * The first failure ends the work with a line number and a message. The splitter can compare
 * single bytes because quotes, commas and line breaks are ASCII, and no byte of a longer UTF-8
 * sequence has an ASCII value.
 */
#include "engine/resources/CsvReader.h"

#include <cstdint>
#include <utility>

#include "engine/files/ReadWholeFile.h"

namespace rovane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kQuote = '"';
constexpr char kSeparator = ',';

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

struct Utf8Lead {
  std::uint8_t mask;       // bits that identify the lead byte
  std::uint8_t pattern;    // their value
  size_t length;           // bytes in the sequence
  std::uint32_t smallest;  // below this the sequence is overlong
};
// The patterns exclude one another, so a lead byte matches one entry at most; a stray continuation
// byte matches none and ends in the final return 0.
constexpr Utf8Lead kUtf8Leads[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
constexpr std::uint8_t kContinuationMask = 0xC0;
constexpr std::uint8_t kContinuationPattern = 0x80;
constexpr std::uint8_t kPayloadBits = 0x3F;
constexpr int kPayloadShift = 6;
constexpr std::uint32_t kSurrogateFirst = 0xD800;
constexpr std::uint32_t kSurrogateLast = 0xDFFF;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

// Length of the UTF-8 sequence starting at `pos`, or 0 when it is malformed, overlong, a surrogate
// or beyond U+10FFFF. Spreadsheets saved in a legacy code page fail here instead of showing garbage.
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t first = byte(pos);
  if (first < kContinuationPattern) {
    return 1;
  }
  for (const Utf8Lead& lead : kUtf8Leads) {
    if ((first & lead.mask) != lead.pattern) {
      continue;
    }
    if (pos + lead.length > text.size()) {
      return 0;
    }
    // Keeps the lead byte's payload, then appends six bits per continuation byte: C3 A9 starts as
    // 3 and becomes 3 << 6 | 0x29 = 0xE9.
    std::uint32_t codePoint = first & static_cast<std::uint8_t>(~lead.mask);
    for (size_t i = 1; i < lead.length; ++i) {
      if ((byte(pos + i) & kContinuationMask) != kContinuationPattern) {
        return 0;
      }
      codePoint = (codePoint << kPayloadShift) | (byte(pos + i) & kPayloadBits);
    }
    const bool surrogate = codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast;
    // C0 80, for example, decodes to 0, below the 0x80 that a two-byte sequence must reach.
    if (codePoint < lead.smallest || surrogate || codePoint > kLastCodePoint) {
      return 0;
    }
    return lead.length;
  }
  return 0;
}

bool IsLineEnd(std::string_view text, size_t pos) {
  // The '\r' of a CRLF does not count, so the pair ends one line, at its '\n'.
  return text[pos] == '\n' || (text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] != '\n'));
}

bool CheckUtf8(std::string_view text, CsvReader::Error& error) {
  int line = 1;
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) {
      error = {line, "the text is not valid UTF-8 (save the file as UTF-8)"};
      return false;
    }
    if (IsLineEnd(text, pos)) {
      ++line;
    }
    pos += length;
  }
  return true;
}

// Splits the text into records. Line counting treats CRLF, LF and a lone CR each as one line break,
// inside quoted cells too, so the numbers match what an editor shows.
class RecordSplitter {
 public:
  explicit RecordSplitter(std::string_view text) : text_(text) {}

  bool Split(std::vector<CsvReader::Row>& records, int& lastLine, CsvReader::Error& error) {
    while (pos_ < text_.size()) {
      if (!Step(records, error)) {
        return false;
      }
    }
    if (state_ == State::Quoted) {
      error = {quoteLine_, "a quoted cell is never closed"};
      return false;
    }
    // A last record without a line break after it is still open here.
    if (recordHasText_) {
      EndRecord(records);
    }
    // A closing line break has already moved line_ on to a line that holds no text: "a\nb\n"
    // leaves it at 3, and lastLine becomes 2.
    const bool endsWithBreak = !text_.empty() && IsLineBreak(text_.back());
    lastLine = endsWithBreak ? line_ - 1 : line_;
    return true;
  }

 private:
  // AfterQuote lasts from the closing quote to the next comma or line break; other text there is
  // an error.
  enum class State { CellStart, Unquoted, Quoted, AfterQuote };

  bool Step(std::vector<CsvReader::Row>& records, CsvReader::Error& error) {
    const char c = text_[pos_];
    if (state_ == State::Quoted) {
      StepQuoted(c);
      return true;
    }
    if (c == kSeparator) {
      EndCell();
      ++pos_;
      return true;
    }
    if (IsLineBreak(c)) {
      // The flag is false here on an empty line, which therefore makes no record. A line holding
      // just "," has set it through EndCell and gives two empty cells.
      if (recordHasText_) {
        EndRecord(records);
      }
      SkipLineBreak();
      // Set after the break is skipped, so it names the next line. Breaks inside quotes do not
      // pass here, so a record over several lines keeps the line it began on.
      recordLine_ = line_;
      return true;
    }
    // Set before the quote is handled, so a line holding just "" counts as a record with one empty
    // cell.
    recordHasText_ = true;
    if (c == kQuote) {
      if (state_ != State::CellStart) {
        error = {line_, "a quote inside an unquoted cell (quote the whole cell and double the quote)"};
        return false;
      }
      state_ = State::Quoted;
      quoteLine_ = line_;
      ++pos_;
      return true;
    }
    if (state_ == State::AfterQuote) {
      error = {line_, "text after the closing quote of a cell"};
      return false;
    }
    cell_ += c;
    state_ = State::Unquoted;
    ++pos_;
    return true;
  }

  void StepQuoted(char c) {
    if (c == kQuote) {
      // The pair must be looked for before closing the cell: "a""b" in the file becomes a"b.
      const bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == kQuote;
      if (doubled) {
        cell_ += kQuote;
        pos_ += 2;
        return;
      }
      state_ = State::AfterQuote;
      ++pos_;
      return;
    }
    if (IsLineBreak(c)) {
      cell_ += '\n';
      SkipLineBreak();
      return;
    }
    cell_ += c;
    ++pos_;
  }

  void SkipLineBreak() {
    // Both bytes of a CRLF go in one step, otherwise line_ would count it twice.
    const bool crlf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
    ++line_;
  }

  void EndCell() {
    row_.cells.push_back(std::move(cell_));
    cell_.clear();
    state_ = State::CellStart;
    // A comma promises another cell, so "a," at the end of the text still gets its empty second
    // cell.
    recordHasText_ = true;
  }

  void EndRecord(std::vector<CsvReader::Row>& records) {
    EndCell();
    row_.line = recordLine_;
    records.push_back(std::move(row_));
    row_ = {};
    // Must follow EndCell, which has just set the flag; left true, the next empty line would
    // become a record.
    recordHasText_ = false;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int recordLine_ = 1;
  int quoteLine_ = 1;
  State state_ = State::CellStart;
  bool recordHasText_ = false;
  std::string cell_;
  CsvReader::Row row_;
};

}  // namespace

std::optional<CsvReader::Document> CsvReader::Parse(std::string_view text, Error& error) {
  // The mark must go first, or it would become part of the first header name and make a quote
  // after it an error.
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  if (!CheckUtf8(text, error)) {
    return std::nullopt;
  }
  std::vector<Row> records;
  Document document;
  if (!RecordSplitter(text).Split(records, document.lastLine, error)) {
    return std::nullopt;
  }
  // Text made up of empty lines alone ends here too.
  if (records.empty()) {
    error = {1, "the file is empty; it needs a header row"};
    return std::nullopt;
  }
  document.headerLine = records.front().line;
  document.header = std::move(records.front().cells);
  for (size_t i = 1; i < records.size(); ++i) {
    if (records[i].cells.size() != document.header.size()) {
      error = {records[i].line, "the row has " + std::to_string(records[i].cells.size()) +
                                    " cells but the header has " + std::to_string(document.header.size())};
      return std::nullopt;
    }
    document.rows.push_back(std::move(records[i]));
  }
  return document;
}

std::optional<CsvReader::Document> CsvReader::ReadFile(const std::filesystem::path& path, Error& error) {
  const FileReadResult read = ReadWholeFile(path);
  if (!read.bytes) {
    error = {0, read.error == FileReadError::Missing ? "the file is missing" : "the file cannot be read"};
    return std::nullopt;
  }
  return Parse(*read.bytes, error);
}

}  // namespace rovane
