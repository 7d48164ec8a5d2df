/*
 * Walks the block structure of a GIF to collect one sprite and one delay per image, stepping over
 * the compressed pixels. A cursor moves through the bytes once: header, optional colour table,
 * then blocks until the trailer, an unknown block or the end of the data. A graphic control block
 * comes before its image, so its delay is held until that image is complete.
 */
#include "engine/resources/Animation.h"

#include <cstdint>

#include "engine/files/ReadWholeFile.h"
#include "engine/resources/Resources.h"

namespace rovane {

namespace {

constexpr std::string_view kGifExtension = ".gif";
constexpr std::size_t kHeaderSize = 13;
constexpr std::size_t kImageDescriptorSize = 10;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kGraphicControl = 0xF9;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kColourTableSizeMask = 0x07;
constexpr float kSecondsPerDelayUnit = 0.01f;
// Browsers and SDL_image show a delay of 0 or 1 hundredths as 0.1 s.
constexpr int kShortestDelay = 2;
constexpr float kDefaultDelay = 0.1f;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  // Byte and Word read without a check, so callers ask here first for the bytes they are about to
  // take.
  bool Has(std::size_t n) const { return at_ + n <= bytes_.size(); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes_[at_++]); }
  int Word() {
    // The low byte comes first (0x40, 0x01 is 320) and needs its own statement, as C++ leaves the
    // order of the operands of | open.
    const int low = Byte();
    return low | (Byte() << 8);
  }
  void Skip(std::size_t n) { at_ += n; }
  // Skips data sub-blocks up to their terminator; false when the file ends first.
  bool SkipSubBlocks() {
    while (Has(1)) {
      const std::uint8_t size = Byte();
      if (size == 0) return true;
      if (!Has(size)) return false;
      Skip(size);
    }
    return false;
  }
  static std::size_t ColourTableSize(std::uint8_t flags) {
    // Three bytes per colour: size bits of 7 give 2 << 7 = 256 colours, or 768 bytes.
    return (flags & kColourTableFlag) != 0 ? 3U * (2U << (flags & kColourTableSizeMask)) : 0U;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

float Animation::Length() const {
  float length = 0.0f;
  for (const float delay : delays) length += delay;
  return length;
}

std::size_t Animation::FrameAt(float elapsed) const {
  for (std::size_t i = 0; i < delays.size(); ++i) {
    // With delays 0.1 and 0.2, an elapsed 0.15 leaves 0.05 after the first and goes negative on
    // the second, so frame 1 shows. A time exactly on a boundary belongs to the later frame.
    elapsed -= delays[i];
    if (elapsed < 0.0f) return i;
  }
  return delays.empty() ? 0 : delays.size() - 1;
}

std::optional<Animation> Animation::Load(const Resources& resources, std::string_view path, std::string& error) {
  const std::filesystem::path file = resources.PathOf(std::string(path) + std::string(kGifExtension));
  const std::optional<std::string> bytes = ReadWholeFile(file).bytes;
  if (!bytes) {
    error = file.string() + " is missing";
    return std::nullopt;
  }
  return Parse(*bytes, std::string(path), file, error);
}

std::optional<Animation> Animation::Parse(std::string_view bytes, const std::string& name,
                                          const std::filesystem::path& file, std::string& error) {
  Reader in(bytes);
  // This one check covers the fixed fields read below: 6 + 2 + 2 + 1 + 2 = 13 bytes.
  if (!in.Has(kHeaderSize) || (bytes.substr(0, 6) != "GIF89a" && bytes.substr(0, 6) != "GIF87a")) {
    error = name + " is not a GIF";
    return std::nullopt;
  }
  in.Skip(6);
  const int width = in.Word();
  const int height = in.Word();
  const std::uint8_t flags = in.Byte();
  in.Skip(2);
  in.Skip(Reader::ColourTableSize(flags));
  Animation animation;
  float pending = kDefaultDelay;
  while (in.Has(1)) {
    const std::uint8_t block = in.Byte();
    if (block == kTrailer) break;
    if (block == kExtension && in.Has(1)) {
      const std::uint8_t label = in.Byte();
      if (label == kGraphicControl && in.Has(6)) {
        // Passes the block size and flags to reach the delay; the skip after it passes the
        // transparent colour, leaving the terminator for SkipSubBlocks.
        in.Skip(2);
        const int delay = in.Word();
        pending = delay < kShortestDelay ? kDefaultDelay : static_cast<float>(delay) * kSecondsPerDelayUnit;
        in.Skip(1);
      }
      if (!in.SkipSubBlocks()) break;
      continue;
    }
    if (block != kImage || !in.Has(kImageDescriptorSize - 1)) break;
    in.Skip(kImageDescriptorSize - 2);
    in.Skip(Reader::ColourTableSize(in.Byte()));
    in.Skip(1);  // LZW minimum code size
    // An image cut off by the end of the data is not added, but the complete ones before it are
    // kept.
    if (!in.SkipSubBlocks()) break;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->file = file;
    // Frames take the size of the whole picture, not that of their own image block.
    sprite->width = width;
    sprite->height = height;
    sprite->frame = static_cast<int>(animation.frames.size());
    animation.frames.push_back(std::move(sprite));
    animation.delays.push_back(pending);
    // A delay holds for one image; the next without a control block gets the default.
    pending = kDefaultDelay;
  }
  if (animation.frames.empty()) {
    error = name + " has no frames";
    return std::nullopt;
  }
  return animation;
}

}  // namespace rovane
