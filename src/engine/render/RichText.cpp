/*
 * Turns tagged text into lines of styled spans, and writes clickable ranges into a text as tags
 * that the parser reads back. The parser gathers characters in a pending run and keeps a stack of
 * styles: an accepted opening tag pushes a changed copy of the top style, and its closing tag pops
 * it. The run is flushed into the current line before the stack changes and at line ends, so a
 * span carries a single style.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/text/ParseNumber.h"

namespace rovane {

namespace {

enum class TagKind { Bold, Size, Color, Link };

struct Tag {
  TagKind kind;
  bool closing = false;
  std::string_view value;
};

constexpr std::string_view kBold = "b";
constexpr std::string_view kSize = "size";
constexpr std::string_view kColor = "color";
constexpr std::string_view kLink = "link";
constexpr float kChannelMax = 255.0f;
// "#RRGGBBAA" and its terminating zero.
constexpr std::size_t kHtmlColorSize = 10;
constexpr char kQuote = '"';

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == kQuote && value.back() == kQuote) return value.substr(1, value.size() - 2);
  return value;
}

// The tag that `body` (the text between '<' and '>') names, if it is one of ours.
std::optional<Tag> ReadTag(std::string_view body) {
  const bool closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  const std::size_t equals = body.find('=');
  const std::string_view name = body.substr(0, equals);
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view{} : Unquoted(body.substr(equals + 1));
  const bool hasValue = equals != std::string_view::npos;
  if (name == kBold && !hasValue) return Tag{TagKind::Bold, closing, {}};
  // An opening tag needs a value and a closing one must have none: "size=20" and "/size" pass,
  // "size" and "/size=20" do not.
  if (name == kSize && closing != hasValue) return Tag{TagKind::Size, closing, value};
  if (name == kColor && closing != hasValue) return Tag{TagKind::Color, closing, value};
  if (name == kLink && closing != hasValue) return Tag{TagKind::Link, closing, value};
  return std::nullopt;
}

class Parser {
 public:
  Parser(const RichText::Style& base, float sizeScale) : sizeScale_(sizeScale) {
    // The base style is never popped: Close refuses while it is alone, before looking at its kind,
    // so Bold is just a filler here.
    styles_.push_back({base, TagKind::Bold});
  }

  std::vector<RichText::Line> Run(std::string_view text, bool rich) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        EndLine();
        ++i;
        continue;
      }
      if (rich && text[i] == '<') {
        const std::size_t close = text.find('>', i);
        // A refused '<' is added as one character and scanning resumes right after it, so in
        // "<<b>" the second '<' still opens bold.
        if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      pending_ += text[i++];
    }
    EndLine();
    return std::move(lines_);
  }

 private:
  struct Opened {
    RichText::Style style;
    TagKind kind;
  };

  // Applies a tag; false when it is not one, so it shows as text.
  bool Apply(std::string_view body) {
    const std::optional<Tag> tag = ReadTag(body);
    if (!tag) return false;
    if (tag->closing) return Close(tag->kind);
    RichText::Style style = styles_.back().style;
    switch (tag->kind) {
      case TagKind::Bold:
        style.bold = true;
        break;
      case TagKind::Size: {
        const std::optional<int> size = ParseNumber<int>(tag->value);
        if (!size || *size <= 0) return false;
        // At a scale of 1.5, <size=25> gives 37.5, which rounds to 38 pixels.
        style.fontSize = static_cast<int>(std::lround(static_cast<float>(*size) * sizeScale_));
        break;
      }
      case TagKind::Color:
        if (!Color::TryParseHtmlString(tag->value, style.color)) return false;
        break;
      case TagKind::Link: {
        const std::optional<int> link = ParseNumber<int>(tag->value);
        if (!link || *link < 0) return false;
        style.link = *link;
        break;
      }
    }
    // The gathered text belongs to the old style, so it must leave before the push. Bad values
    // have returned by now with the state untouched.
    Flush();
    styles_.push_back({style, tag->kind});
    return true;
  }

  bool Close(TagKind kind) {
    // Tags close from the innermost outwards: in "<b><size=20>x</b>" the "</b>" shows as text
    // because size is on top.
    if (styles_.size() == 1 || styles_.back().kind != kind) return false;
    Flush();
    styles_.pop_back();
    return true;
  }

  void Flush() {
    if (pending_.empty()) return;
    line_.push_back({std::move(pending_), styles_.back().style});
    pending_.clear();
  }

  // Leaves the style stack alone, so a tag opened on one line still holds on the next. Run ends
  // with this call, so even an empty text yields one line.
  void EndLine() {
    Flush();
    lines_.push_back(std::move(line_));
    line_.clear();
  }

  float sizeScale_;
  std::vector<Opened> styles_;
  std::string pending_;
  RichText::Line line_;
  std::vector<RichText::Line> lines_;
};

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax)); }

std::string HtmlColor(const Color& color) {
  char buffer[kHtmlColorSize];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                Channel(color.a));
  return buffer;
}

}  // namespace

std::string RichText::Linked(std::string_view text, const std::vector<Link>& links) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const Link& link = links[i];
    // Subtracting from the size, instead of adding start and length, keeps a huge length from
    // wrapping round and passing.
    if (link.length > 0 && link.start <= text.size() && link.length <= text.size() - link.start) order.push_back(i);
  }
  // Indices are sorted so that the number written stays the place in `links`; the stable order
  // lets the earlier entry win when two start together.
  std::stable_sort(order.begin(), order.end(),
                   [&links](std::size_t a, std::size_t b) { return links[a].start < links[b].start; });
  std::string linked;
  std::size_t at = 0;
  for (const std::size_t i : order) {
    const Link& link = links[i];
    // `at` is where the last written link ended: after one over bytes 0 to 4, a start of 3 is
    // dropped and a start of 5 is kept.
    if (link.start < at) continue;
    linked.append(text.substr(at, link.start - at));
    linked += "<link=" + std::to_string(i) + "><color=" + HtmlColor(link.color) + ">";
    linked.append(text.substr(link.start, link.length));
    linked += "</color></link>";
    at = link.start + link.length;
  }
  linked.append(text.substr(at));
  return linked;
}

std::vector<RichText::Line> RichText::Parse(std::string_view text, const Style& base, bool rich, float sizeScale) {
  return Parser(base, sizeScale).Run(text, rich);
}

}  // namespace rovane
