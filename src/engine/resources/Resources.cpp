#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <system_error>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/log/Log.h"
#include "engine/text/FloatChars.h"
#include "engine/text/Trim.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSvg = ".svg";
constexpr const char* kPng = ".png";
constexpr std::initializer_list<const char*> kSpriteExtensions = {kSvg, kPng};
constexpr std::initializer_list<const char*> kAudioExtensions = {".wav", ".ogg"};

// The signature, then the IHDR chunk's length and type, then its width and height.
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kIhdrTypeAt = 12;
constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kPngHeightAt = 20;
constexpr std::size_t kPngSizeEnd = 24;
constexpr std::size_t kWordBytes = 4;

constexpr std::size_t kViewBoxNumbers = 4;
constexpr std::size_t kViewBoxWidth = 2;
constexpr std::size_t kViewBoxHeight = 3;

using Attributes = std::map<std::string_view, std::string_view>;

// Lexical check only: assets are plain files under the root, and a symbolic link placed there on
// purpose is trusted.
bool StaysUnderRoot(const fs::path& relative) {
  if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) {
    return false;
  }
  const fs::path normal = relative.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

bool IsRegularFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

// The first `count` bytes, or fewer when the file is shorter; nullopt when it cannot be read.
std::optional<std::string> ReadHead(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < kWordBytes; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::optional<int> PositiveInt(double value) {
  if (!(value > 0) || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(std::ceil(value));
}

bool MeasurePng(const fs::path& file, Sprite& sprite) {
  const std::optional<std::string> head = ReadHead(file, kPngSizeEnd);
  if (!head || head->size() < kPngSizeEnd ||
      std::memcmp(head->data(), kPngSignature.data(), kPngSignature.size()) != 0 ||
      head->compare(kIhdrTypeAt, kWordBytes, "IHDR") != 0) {
    return false;
  }
  const std::optional<int> width = PositiveInt(BigEndian32(*head, kPngWidthAt));
  const std::optional<int> height = PositiveInt(BigEndian32(*head, kPngHeightAt));
  if (!width || !height) return false;
  sprite.width = *width;
  sprite.height = *height;
  return true;
}

// XML's white space: narrower than C's, no vertical tab or form feed.
constexpr std::string_view kXmlSpace = " \t\n\r";

bool IsXmlSpace(char c) { return kXmlSpace.find(c) != std::string_view::npos; }

// Where the first element's start tag begins, past the declaration, comments, processing
// instructions and doctype before it; npos when there is none.
std::size_t FirstElement(std::string_view text) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kSkipped = {
      {{"<?", "?>"}, {"<!--", "-->"}, {"<!", ">"}}};
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
    const std::string_view rest = text.substr(at);
    const auto skipped = std::find_if(kSkipped.begin(), kSkipped.end(),
                                      [&](const auto& markup) { return rest.starts_with(markup.first); });
    if (skipped == kSkipped.end()) return at + 1;
    at = text.find(skipped->second, at);
    if (at == std::string_view::npos) return at;
    at += skipped->second.size();
  }
  return std::string_view::npos;
}

constexpr std::string_view kNameEnd = " \t\r\n=/>";

// Reads name="value" (or 'value') from the front of `tag` and removes it; false when malformed.
bool ReadAttribute(std::string_view& tag, Attributes& attributes) {
  const std::size_t nameEnd = tag.find_first_of(kNameEnd);
  if (nameEnd == 0 || nameEnd == std::string_view::npos) return false;
  const std::size_t quote = tag.find_first_of("\"'", nameEnd);
  if (quote == std::string_view::npos || Trim(tag.substr(nameEnd, quote - nameEnd), kXmlSpace) != "=") return false;
  const std::size_t valueEnd = tag.find(tag[quote], quote + 1);
  if (valueEnd == std::string_view::npos) return false;
  attributes.emplace(tag.substr(0, nameEnd), tag.substr(quote + 1, valueEnd - quote - 1));
  tag.remove_prefix(valueEnd + 1);
  return true;
}

// The attributes of the root element when it is <svg>; nullopt otherwise or when its tag is cut short.
std::optional<Attributes> SvgRootAttributes(std::string_view text) {
  const std::size_t start = FirstElement(text);
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view tag = text.substr(start);
  const std::size_t nameEnd = tag.find_first_of(kNameEnd);
  if (nameEnd == std::string_view::npos || tag.substr(0, nameEnd) != "svg") return std::nullopt;
  tag.remove_prefix(nameEnd);
  Attributes attributes;
  for (tag = Trim(tag, kXmlSpace); !tag.empty(); tag = Trim(tag, kXmlSpace)) {
    if (tag.front() == '>' || tag.front() == '/') return attributes;
    if (!ReadAttribute(tag, attributes)) return std::nullopt;
  }
  return std::nullopt;
}

// A number with an optional "px"; other units and percentages are not pixel sizes.
std::optional<double> PixelLength(std::string_view value) {
  value = Trim(value, kXmlSpace);
  double number = 0;
  const auto [end, error] = FloatChars::From(value.data(), value.data() + value.size(), number);
  const std::string_view unit(end, static_cast<std::size_t>(value.data() + value.size() - end));
  if (error != std::errc() || !(unit.empty() || unit == "px")) return std::nullopt;
  return number;
}

// One of the numbers of the root's viewBox, "min-x min-y width height" with spaces and/or commas.
std::optional<double> ViewBoxNumber(const Attributes& attributes, std::size_t index) {
  const auto found = attributes.find("viewBox");
  if (found == attributes.end()) return std::nullopt;
  std::array<double, kViewBoxNumbers> numbers{};
  const char* at = found->second.data();
  const char* const end = at + found->second.size();
  for (double& number : numbers) {
    while (at != end && (IsXmlSpace(*at) || *at == ',')) ++at;
    const auto result = FloatChars::From(at, end, number);
    if (result.ec != std::errc()) return std::nullopt;
    at = result.ptr;
  }
  return numbers[index];
}

// The attribute in pixels, else the viewBox's matching length; rounded up.
std::optional<int> SvgDimension(const Attributes& attributes, std::string_view name, std::size_t viewBoxIndex) {
  const auto found = attributes.find(name);
  std::optional<double> length = found != attributes.end() ? PixelLength(found->second) : std::nullopt;
  if (!length) length = ViewBoxNumber(attributes, viewBoxIndex);
  return length ? PositiveInt(*length) : std::nullopt;
}

bool MeasureSvg(const fs::path& file, Sprite& sprite) {
  const std::optional<std::string> text = ReadWholeFile(file).bytes;
  const std::optional<Attributes> attributes = text ? SvgRootAttributes(*text) : std::nullopt;
  if (!attributes) return false;
  const std::optional<int> width = SvgDimension(*attributes, "width", kViewBoxWidth);
  const std::optional<int> height = SvgDimension(*attributes, "height", kViewBoxHeight);
  if (!width || !height) return false;
  sprite.width = *width;
  sprite.height = *height;
  return true;
}

// The first of `base` + each extension that exists and loads; an existing file that does not load
// is logged and the next one tried, and so is a base with no file at all.
template <typename Load>
auto FirstLoadable(const fs::path& base, std::initializer_list<const char*> extensions, Load load)
    -> decltype(load(base, "")) {
  bool tried = false;
  for (const char* extension : extensions) {
    fs::path file = base;
    file += extension;
    if (!IsRegularFile(file)) continue;
    if (auto asset = load(file, extension)) return asset;
    Log::Error("Resources: cannot read asset \"" + file.string() + "\"");
    tried = true;
  }
  if (!tried) Log::Error("Resources: missing asset \"" + base.string() + "\" (no file of a known type)");
  return nullptr;
}

template <typename Cache, typename Load>
typename Cache::mapped_type Cached(Cache& cache, std::string_view path, Load load) {
  std::string key(path);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  // A miss is kept too: assets do not appear while the game runs, and each is logged once.
  typename Cache::mapped_type asset = load();
  cache.emplace(std::move(key), asset);
  return asset;
}

std::string AssetName(std::string_view path) { return fs::path(path).filename().string(); }

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::PathOf(std::string_view relativePath) const {
  const fs::path relative(relativePath);
  if (!StaysUnderRoot(relative)) {
    return {};
  }
  return root_ / relative.lexically_normal();
}

fs::path Resources::AssetPath(std::string_view relativePath) const {
  fs::path path = PathOf(relativePath);
  if (path.empty()) {
    Log::Error("Resources: refused asset path outside the data root: \"" + std::string(relativePath) + "\"");
  }
  return path;
}

std::optional<std::string> Resources::LoadText(std::string_view relativePath) const {
  const fs::path path = AssetPath(relativePath);
  return path.empty() ? std::nullopt : ReadWholeFile(path).bytes;
}

const fs::path& Resources::Root() const { return root_; }

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
  return Cached(sprites_, path, [&]() -> std::shared_ptr<const Sprite> {
    const fs::path base = AssetPath(path);
    if (base.empty()) return nullptr;
    return FirstLoadable(base, kSpriteExtensions, [&](const fs::path& file, std::string_view extension) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = AssetName(path);
      sprite->file = file;
      const bool measured = extension == kSvg ? MeasureSvg(file, *sprite) : MeasurePng(file, *sprite);
      return measured ? std::shared_ptr<const Sprite>(std::move(sprite)) : nullptr;
    });
  });
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path, AudioDevice& device) {
  return Cached(clips_, path, [&] { return LoadSound(path, device, &AudioDevice::LoadClip); });
}

std::shared_ptr<AudioClip> Resources::LoadMusic(std::string_view path, AudioDevice& device) {
  return Cached(music_, path, [&] { return LoadSound(path, device, &AudioDevice::LoadMusic); });
}

std::shared_ptr<AudioClip> Resources::LoadSound(std::string_view path, AudioDevice& device, SoundLoader load) const {
  const fs::path base = AssetPath(path);
  if (base.empty()) return nullptr;
  return FirstLoadable(base, kAudioExtensions, [&](const fs::path& file, std::string_view /*extension*/) {
    return (device.*load)(file, AssetName(path));
  });
}

}  // namespace rovane
