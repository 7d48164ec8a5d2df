#include "sdl/TextLayout.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "sdl/FontSet.h"

namespace rovane {

namespace {

// From here on code points are East Asian scripts, where a line may break between any two.
constexpr char32_t kFirstBreakAnywhere = 0x2E80;
constexpr unsigned char kTwoByteLead = 0xC0;
constexpr unsigned char kThreeByteLead = 0xE0;
constexpr unsigned char kFourByteLead = 0xF0;
constexpr unsigned char kContinuationBits = 0x3F;
constexpr int kContinuationShift = 6;

// Length in bytes of a UTF-8 sequence, told from its first byte. A stray continuation byte counts
// as 1, so a scan always moves forward.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= kFourByteLead) return 4;
  if (lead >= kThreeByteLead) return 3;
  if (lead >= kTwoByteLead) return 2;
  return 1;
}

char32_t Decode(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return lead;
  // The mask strips the length marker from the lead byte: 0x0F for three bytes. E4 B8 AD goes 0x4,
  // 0x138, 0x4E2D.
  char32_t code = lead & (kContinuationBits >> (s.size() - 1));
  for (std::size_t i = 1; i < s.size(); ++i) {
    code = (code << kContinuationShift) | (static_cast<unsigned char>(s[i]) & kContinuationBits);
  }
  return code;
}

// Marks a line may not start with (closing brackets and quotes, the stops) and may not end with
// (opening brackets and quotes), in their full-width and ASCII forms.
constexpr std::u32string_view kNoLineStart = U"，。、；：？！）》」』】〉〕〗〙］｝”’…‥,.;:?!)]}";
constexpr std::u32string_view kNoLineEnd = U"（《「『【〈〔〖〘［｛“‘([{";

bool BreaksAnywhere(char32_t code) { return code >= kFirstBreakAnywhere; }

// Whether a line may break between two marks with nothing between them: beside an East Asian
// character, unless that would start a line with a closing mark or end one with an opening mark.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (!BreaksAnywhere(before) && !BreaksAnywhere(after)) return false;
  return kNoLineStart.find(after) == std::u32string_view::npos && kNoLineEnd.find(before) == std::u32string_view::npos;
}

// A stretch of one span's text, in that span's style.
struct Fragment {
  std::string_view text;
  const RichText::Style* style = nullptr;
};
using Piece = std::vector<Fragment>;

// Splits a line into the pieces it may break between: a word, or one East Asian character, each
// with the spaces that follow it. A closing mark stays with what it closes and an opening mark with
// what it opens, across spans too, so a piece that does not fit carries them to the next line.
std::vector<Piece> BreakPieces(const RichText::Line& line) {
  std::vector<Piece> pieces(1);
  char32_t last = 0;  // the last mark that is not a space; 0 at the line's start
  bool afterSpace = false;
  for (const RichText::Span& span : line) {
    const std::string_view text = span.text;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
      const char32_t code = Decode(text.substr(i, length));
      if (code == U' ') {
        afterSpace = true;
      } else {
        if (last != 0 && (afterSpace || MayBreakBetween(last, code))) {
          if (i > start) pieces.back().push_back({text.substr(start, i - start), &span.style});
          pieces.emplace_back();
          start = i;
        }
        last = code;
        afterSpace = false;
      }
      i += length;
    }
    if (start < text.size()) pieces.back().push_back({text.substr(start), &span.style});
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

int TextWidth(TTF_Font* font, const std::string& text) {
  int width = 0;
  int height = 0;
  // A missing font or a failed measurement counts as zero width.
  if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

int Ascent(TTF_Font* font) { return font == nullptr ? 0 : TTF_FontAscent(font); }
int LineSkip(TTF_Font* font) { return font == nullptr ? 0 : TTF_FontLineSkip(font); }

struct LineBox {
  std::vector<TextLayout::Run> runs;
  int width = 0;
};

class Builder {
 public:
  Builder(const RichText::Style& base, FontSet& fonts, int wrapWidth)
      : base_(base), fonts_(fonts), wrapWidth_(wrapWidth) {}

  void AddLine(const RichText::Line& line) {
    for (const Piece& piece : BreakPieces(line)) Add(piece);
    EndLine();
  }

  TextLayout Finish(TextLayout::Align align) {
    TextLayout layout;
    for (const LineBox& line : lines_) layout.width = std::max(layout.width, line.width);
    int top = 0;
    for (LineBox& line : lines_) top = Place(line, top, layout, align);
    layout.height = top;
    return layout;
  }

 private:
  TTF_Font* Font(const RichText::Style& style) { return fonts_.Get(style.fontSize, style.bold); }

  void Add(const Piece& piece) {
    // The spaces after a piece may hang past the edge: its fragments up to `visibleEnd` hold the rest.
    std::size_t visibleEnd = piece.size();
    while (visibleEnd > 0 && piece[visibleEnd - 1].text.find_first_not_of(' ') == std::string_view::npos) --visibleEnd;
    int width = 0;
    int visibleWidth = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      TTF_Font* font = Font(*piece[i].style);
      const std::string_view text = piece[i].text;
      const int textWidth = TextWidth(font, std::string(text));
      width += textWidth;
      if (i + 1 < visibleEnd) visibleWidth += textWidth;
      if (i + 1 == visibleEnd)
        visibleWidth += TextWidth(font, std::string(text.substr(0, text.find_last_not_of(' ') + 1)));
    }
    if (wrapWidth_ > 0 && !current_.runs.empty() && visibleEnd > 0 && current_.width + visibleWidth > wrapWidth_) {
      EndLine();
    }
    for (const Fragment& fragment : piece) {
      if (current_.runs.empty() || !(current_.runs.back().style == *fragment.style)) {
        current_.runs.push_back({{}, *fragment.style});
      }
      current_.runs.back().text += fragment.text;
    }
    current_.width += width;
  }

  void EndLine() {
    // A wrapped line's trailing spaces would shift it off centre.
    if (!current_.runs.empty()) {
      std::string& last = current_.runs.back().text;
      // For a run of spaces only, the search gives npos, and npos + 1 is 0, so the whole text is
      // erased.
      last.erase(last.find_last_not_of(' ') + 1);
    }
    current_.width = 0;
    // The summed piece widths served only to decide wrapping. Kerning and the trim can make a
    // whole run measure differently, so positions come from the final texts.
    for (TextLayout::Run& run : current_.runs) {
      run.x = current_.width;
      current_.width += TextWidth(Font(run.style), run.text);
    }
    lines_.push_back(std::move(current_));
    current_ = {};
  }

  // Lays one line's runs on a shared baseline from `top`; the next line's top.
  int Place(LineBox& line, int top, TextLayout& layout, TextLayout::Align align) {
    int ascent = 0;
    int skip = 0;
    for (const TextLayout::Run& run : line.runs) {
      ascent = std::max(ascent, Ascent(Font(run.style)));
      skip = std::max(skip, LineSkip(Font(run.style)));
    }
    // A line without runs has no font of its own and takes the base style's height.
    if (line.runs.empty()) skip = LineSkip(Font(base_));
    const int slack = layout.width - line.width;
    // Slack is counted against the widest line, not the wrap width: with 200 and 150, centring
    // shifts by 25 and right alignment by 50.
    const int offset = align == TextLayout::Align::Left ? 0 : align == TextLayout::Align::Center ? slack / 2 : slack;
    for (TextLayout::Run& run : line.runs) {
      // Trimming may have emptied the run.
      if (run.text.empty()) continue;
      run.x += offset;
      // With ascents of 20 and 12 on one line, the smaller run starts 8 pixels lower and both
      // baselines meet.
      run.y = top + ascent - Ascent(Font(run.style));
      layout.runs.push_back(std::move(run));
    }
    return top + skip;
  }

  RichText::Style base_;
  FontSet& fonts_;
  int wrapWidth_;
  LineBox current_;
  std::vector<LineBox> lines_;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichText::Line>& lines, const RichText::Style& base, FontSet& fonts,
                             int wrapWidth, Align align) {
  Builder builder(base, fonts, wrapWidth);
  for (const RichText::Line& line : lines) builder.AddLine(line);
  return builder.Finish(align);
}

}  // namespace rovane
