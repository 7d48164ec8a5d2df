/*
 * Assembles a WAV file in memory, chunk by chunk, and writes it out. The fields are taken as
 * given, even when they contradict each other, so a test can make a malformed file as easily as a
 * sound one.
 */
#include "support/TestWav.h"

#include <fstream>

namespace rovane {
namespace {

constexpr std::uint32_t kFmtBytes = 16;
constexpr int kBitsPerByte = 8;

void Put16(std::string& out, std::uint32_t value) {
  // Low byte first, as RIFF requires: 0x1234 is written as 34 12.
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8 & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// `declared` goes into the header whatever the body's real length. An odd body gets a padding byte
// that the declared size does not count.
void PutChunk(std::string& out, const std::string& id, const std::string& body, std::uint32_t declared) {
  out += id;
  Put32(out, declared);
  out += body;
  if (body.size() % 2 != 0) out += '\0';
}

}  // namespace

std::string TestWav::Bytes() const {
  // Two channels of 16 bits give 2 * 16 / 8 = 4 bytes per frame.
  const auto align = blockAlign != 0 ? blockAlign : static_cast<std::uint16_t>(channels * bitsPerSample / kBitsPerByte);
  std::string fmt;
  Put16(fmt, format);
  Put16(fmt, channels);
  Put32(fmt, sampleRate);
  Put32(fmt, sampleRate * align);
  Put16(fmt, align);
  Put16(fmt, bitsPerSample);
  std::string body = "WAVE";
  PutChunk(body, "fmt ", fmt, kFmtBytes);
  if (factFrames) {
    std::string fact;
    Put32(fact, *factFrames);
    PutChunk(body, "fact", fact, static_cast<std::uint32_t>(fact.size()));
  }
  for (const auto& [id, chunk] : extraChunks) PutChunk(body, id, chunk, static_cast<std::uint32_t>(chunk.size()));
  const std::uint32_t written = dataBytes.value_or(frames * align);
  PutChunk(body, "data", std::string(written, '\0'), declaredDataBytes.value_or(written));
  std::string file = "RIFF";
  // Counts the bytes really present after this field, from "WAVE" on and padding included, even
  // when the data chunk declares another size.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

void TestWav::WriteTo(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << Bytes();
}

}  // namespace rovane
