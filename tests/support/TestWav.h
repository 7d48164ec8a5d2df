#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rovane {

// A WAV file for a test: a RIFF header of the given format (a 16-byte fmt chunk), any extra chunks,
// then a data chunk of silence.
struct TestWav {
  std::uint16_t format = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 22050;
  std::uint16_t bitsPerSample = 16;
  std::uint32_t frames = 0;
  std::uint16_t blockAlign = 0;  // 0: channels * bitsPerSample / 8
  std::optional<std::uint32_t> factFrames = std::nullopt;
  std::vector<std::pair<std::string, std::string>> extraChunks = {};  // id and body, before "data"
  std::optional<std::uint32_t> dataBytes = std::nullopt;              // written; default frames * blockAlign
  std::optional<std::uint32_t> declaredDataBytes = std::nullopt;      // claimed by the header; default as written

  std::string Bytes() const;
  void WriteTo(const std::filesystem::path& file) const;
};

}  // namespace rovane
