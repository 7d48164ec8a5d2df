#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace rovane {

// What a RIFF/WAVE file's length follows from, read from its chunk headers without decoding it.
struct WavHeader {
  std::uint16_t format = 0;  // 1 PCM, 3 float, 0xFFFE extensible; others need a "fact" chunk
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;  // bytes per frame
  std::uint64_t frames = 0;

  double Seconds() const { return static_cast<double>(frames) / sampleRate; }

  // nullopt when the file is missing, not a WAV, or its header is cut short or inconsistent. A data
  // chunk that claims more bytes than the file holds counts only what is there, as players do.
  static std::optional<WavHeader> Read(const std::filesystem::path& file);
};

}  // namespace rovane
