/*
 * Finds a WAV file's format and length by walking its chunks, without reading the samples. The
 * frame count is worked out after the walk, so "fmt ", "fact" and "data" may come in any order. A
 * file that lacks a needed chunk or has a zero in a needed field gives nullopt.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace rovane {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint64_t kRiffHeaderBytes = 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;
constexpr std::uint64_t kFmtBytes = 16;
constexpr std::uint64_t kFactBytes = 4;

using Scratch = std::array<unsigned char, kFmtBytes>;

// The low byte comes first, whatever the machine's own order: the bytes 0x44 0xAC give 0xAC44,
// which is 44100.
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::uint32_t Le32(const unsigned char* p) {
  // The casts come before the shifts because a byte promoted to int could overflow when shifted by
  // 24.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool ReadAt(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::uint64_t count) {
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  // A short read counts as failure, so callers never use a partly filled buffer.
  return static_cast<std::uint64_t>(in.gcount()) == count;
}

bool IsTag(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

void ReadFmt(const Scratch& fmt, WavHeader& header) {
  header.format = Le16(&fmt[0]);
  header.channels = Le16(&fmt[2]);
  header.sampleRate = Le32(&fmt[4]);
  header.blockAlign = Le16(&fmt[12]);
}

// Compressed formats do not divide evenly into frames; their "fact" chunk gives the count.
std::optional<std::uint64_t> FrameCount(const WavHeader& header, std::uint64_t dataBytes,
                                        std::optional<std::uint32_t> factFrames) {
  if (header.format == kFormatPcm || header.format == kFormatFloat || header.format == kFormatExtensible) {
    // Read has already refused a blockAlign of zero. An incomplete last frame is dropped: 10 bytes
    // at 4 per frame make 2.
    return dataBytes / header.blockAlign;
  }
  return factFrames;
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(const std::filesystem::path& file) {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  Scratch buffer{};
  if (error || !in || !ReadAt(in, 0, buffer.data(), kRiffHeaderBytes) || !IsTag(&buffer[0], "RIFF") ||
      !IsTag(&buffer[8], "WAVE")) {
    return std::nullopt;
  }
  WavHeader header;
  bool haveFmt = false;
  std::optional<std::uint64_t> dataBytes;
  std::optional<std::uint32_t> factFrames;
  for (std::uint64_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= size;) {
    if (!ReadAt(in, at, buffer.data(), kChunkHeaderBytes)) return std::nullopt;
    // Copied out now because the buffer is reused for the chunk's body below.
    const std::uint64_t declared = Le32(&buffer[4]);
    const std::uint64_t body = at + kChunkHeaderBytes;
    // A chunk cut off by the end of the file counts only for what is there: 1000 bytes declared
    // with 600 left gives 600. The loop condition keeps the subtraction from wrapping.
    const std::uint64_t present = std::min(declared, size - body);
    if (IsTag(&buffer[0], "fmt ")) {
      if (present < kFmtBytes || !ReadAt(in, body, buffer.data(), kFmtBytes)) return std::nullopt;
      ReadFmt(buffer, header);
      haveFmt = true;
    } else if (IsTag(&buffer[0], "data")) {
      dataBytes = present;
    } else if (IsTag(&buffer[0], "fact") && present >= kFactBytes && ReadAt(in, body, buffer.data(), kFactBytes)) {
      factFrames = Le32(&buffer[0]);
    }
    // Steps by the declared size, so a cut-off chunk ends the walk. A body at 20 with 5 bytes puts
    // the next chunk at 26.
    at = body + declared + (declared & 1);  // chunks are padded to an even size
  }
  if (!haveFmt || !dataBytes || header.channels == 0 || header.sampleRate == 0 || header.blockAlign == 0) {
    return std::nullopt;
  }
  const std::optional<std::uint64_t> frames = FrameCount(header, *dataBytes, factFrames);
  if (!frames) return std::nullopt;
  header.frames = *frames;
  return header;
}

}  // namespace rovane
