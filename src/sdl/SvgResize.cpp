#include "sdl/SvgResize.h"

#include <cctype>

namespace rovane {

namespace {

constexpr std::string_view kRootOpen = "<svg";

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Where the value of attribute `name` starts and ends inside a start tag, both past the quotes.
struct AttributeSpan {
  std::size_t valueBegin;
  std::size_t valueEnd;
};

std::optional<AttributeSpan> FindAttribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Whole names only: "width" must not match inside "stroke-width".
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const std::size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return AttributeSpan{i + 1, close};
  }
  return std::nullopt;
}

// Sets (or adds, just after the element name) an attribute of the start tag. Built by joining
// pieces: GCC 12 at -O3 warns falsely (-Wrestrict) on string::insert and string::replace.
void SetAttribute(std::string& tag, std::string_view name, const std::string& value) {
  const std::string_view text = tag;
  if (const std::optional<AttributeSpan> span = FindAttribute(text, name)) {
    tag = std::string(text.substr(0, span->valueBegin)) + value + std::string(text.substr(span->valueEnd));
    return;
  }
  tag = std::string(text.substr(0, kRootOpen.size())) + " " + std::string(name) + "=\"" + value + "\"" +
        std::string(text.substr(kRootOpen.size()));
}

// The start of the root element: "<svg" followed by a space or '>', not "<svgx".
std::size_t FindRoot(std::string_view svg) {
  for (std::size_t at = svg.find(kRootOpen); at != std::string_view::npos; at = svg.find(kRootOpen, at + 1)) {
    const std::size_t next = at + kRootOpen.size();
    if (next < svg.size() && (IsSpace(svg[next]) || svg[next] == '>')) return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<std::string> SvgResize::Resized(std::string_view svg, int width, int height, int naturalWidth,
                                              int naturalHeight) {
  const std::size_t begin = FindRoot(svg);
  if (begin == std::string_view::npos) return std::nullopt;
  const std::size_t end = svg.find('>', begin);
  if (end == std::string_view::npos) return std::nullopt;
  std::string tag(svg.substr(begin, end - begin));
  if (!FindAttribute(tag, "viewBox")) {
    SetAttribute(tag, "viewBox", "0 0 " + std::to_string(naturalWidth) + " " + std::to_string(naturalHeight));
  }
  SetAttribute(tag, "width", std::to_string(width));
  SetAttribute(tag, "height", std::to_string(height));
  return std::string(svg.substr(0, begin)) + tag + std::string(svg.substr(end));
}

}  // namespace rovane
