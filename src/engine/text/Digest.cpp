#include "engine/text/Digest.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace rovane {

namespace {

constexpr std::size_t kLengthBytes = 8;
constexpr unsigned char kEndMark = 0x80;
constexpr std::uint32_t kByteMask = 0xFF;
constexpr int kBitsPerByte = 8;

// MD5's additive constants: the integer part of |sin(i + 1)| * 2^32.
std::array<std::uint32_t, 64> Md5Constants() {
  std::array<std::uint32_t, 64> constants{};
  constexpr double kTwoTo32 = 4294967296.0;
  for (std::size_t i = 0; i < constants.size(); ++i)
    constants[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(static_cast<double>(i + 1))) * kTwoTo32));
  return constants;
}

constexpr std::array<int, 16> kMd5Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// SHA-256's round constants: the first 32 bits of the fractional parts of the cube roots of the
// first 64 primes.
constexpr std::array<std::uint32_t, 64> kSha256Constants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
         (std::uint32_t{bytes[3]} << 24);
}

void Md5Block(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
  static const std::array<std::uint32_t, 64> kConstants = Md5Constants();
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = LittleEndian(block + 4 * i);
  std::uint32_t a = state[0];
  std::uint32_t b = state[1];
  std::uint32_t c = state[2];
  std::uint32_t d = state[3];
  for (std::size_t i = 0; i < kConstants.size(); ++i) {
    std::uint32_t mixed = 0;
    std::size_t word = 0;
    switch (i / 16) {
      case 0:
        mixed = (b & c) | (~b & d);
        word = i;
        break;
      case 1:
        mixed = (d & b) | (~d & c);
        word = (5 * i + 1) % 16;
        break;
      case 2:
        mixed = b ^ c ^ d;
        word = (3 * i + 5) % 16;
        break;
      default:
        mixed = c ^ (b | ~d);
        word = (7 * i) % 16;
        break;
    }
    mixed += a + kConstants[i] + words[word];
    a = d;
    d = c;
    c = b;
    b += std::rotl(mixed, kMd5Shifts[(i / 16) * 4 + i % 4]);
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void Sha1Block(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
  std::array<std::uint32_t, 80> words{};
  for (std::size_t i = 0; i < 16; ++i) words[i] = BigEndian(block + 4 * i);
  for (std::size_t i = 16; i < words.size(); ++i)
    words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
  std::uint32_t a = state[0];
  std::uint32_t b = state[1];
  std::uint32_t c = state[2];
  std::uint32_t d = state[3];
  std::uint32_t e = state[4];
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::uint32_t mixed = 0;
    std::uint32_t constant = 0;
    if (i < 20) {
      mixed = (b & c) | (~b & d);
      constant = 0x5A827999;
    } else if (i < 40) {
      mixed = b ^ c ^ d;
      constant = 0x6ED9EBA1;
    } else if (i < 60) {
      mixed = (b & c) | (b & d) | (c & d);
      constant = 0x8F1BBCDC;
    } else {
      mixed = b ^ c ^ d;
      constant = 0xCA62C1D6;
    }
    const std::uint32_t next = std::rotl(a, 5) + mixed + e + constant + words[i];
    e = d;
    d = c;
    c = std::rotl(b, 30);
    b = a;
    a = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

void Sha256Block(std::array<std::uint32_t, 8>& state, const unsigned char* block) {
  std::array<std::uint32_t, 64> words{};
  for (std::size_t i = 0; i < 16; ++i) words[i] = BigEndian(block + 4 * i);
  for (std::size_t i = 16; i < words.size(); ++i) {
    const std::uint32_t s0 = std::rotr(words[i - 15], 7) ^ std::rotr(words[i - 15], 18) ^ (words[i - 15] >> 3);
    const std::uint32_t s1 = std::rotr(words[i - 2], 17) ^ std::rotr(words[i - 2], 19) ^ (words[i - 2] >> 10);
    words[i] = words[i - 16] + s0 + words[i - 7] + s1;
  }
  std::array<std::uint32_t, 8> v = state;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint32_t s1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
    const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
    const std::uint32_t first = v[7] + s1 + choice + kSha256Constants[i] + words[i];
    const std::uint32_t s0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
    const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
    v = {first + s0 + majority, v[0], v[1], v[2], v[3] + first, v[4], v[5], v[6]};
  }
  for (std::size_t i = 0; i < state.size(); ++i) state[i] += v[i];
}

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr std::uint32_t kSextetMask = 0x3F;
constexpr int kBitsPerSextet = 6;

int SextetOf(char c) {
  const std::size_t at = kBase64Alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

Digest::Digest(Kind kind) : kind_(kind) {
  switch (kind_) {
    case Kind::kMd5:
      state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0, 0, 0, 0};
      break;
    case Kind::kSha1:
      state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0, 0, 0, 0};
      break;
    case Kind::kSha256:
      state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
      break;
  }
}

void Digest::Compress(const unsigned char* block) {
  switch (kind_) {
    case Kind::kMd5:
      Md5Block(state_, block);
      break;
    case Kind::kSha1:
      Sha1Block(state_, block);
      break;
    case Kind::kSha256:
      Sha256Block(state_, block);
      break;
  }
}

void Digest::Add(std::string_view bytes) {
  totalBytes_ += bytes.size();
  for (const char byte : bytes) {
    pending_[pendingBytes_++] = static_cast<unsigned char>(byte);
    if (pendingBytes_ == kBlockBytes) {
      Compress(pending_.data());
      pendingBytes_ = 0;
    }
  }
}

std::string Digest::Hex() {
  // The end mark, zeros up to the last eight bytes of a block, and the length in bits: MD5 writes
  // it (and its words) least significant byte first, the SHAs most significant first.
  const std::uint64_t bits = totalBytes_ * kBitsPerByte;
  const bool little = kind_ == Kind::kMd5;
  std::string tail(1, static_cast<char>(kEndMark));
  while ((pendingBytes_ + tail.size()) % kBlockBytes != kBlockBytes - kLengthBytes) tail += '\0';
  for (std::size_t i = 0; i < kLengthBytes; ++i) {
    const std::size_t shift = little ? i : kLengthBytes - 1 - i;
    tail += static_cast<char>((bits >> (shift * kBitsPerByte)) & kByteMask);
  }
  const std::uint64_t counted = totalBytes_;
  Add(tail);
  totalBytes_ = counted;

  const std::size_t words = kind_ == Kind::kMd5 ? 4 : kind_ == Kind::kSha1 ? 5 : 8;
  static constexpr std::string_view kHex = "0123456789abcdef";
  constexpr int kNibbleBits = 4;
  constexpr std::uint32_t kNibbleMask = 0xF;
  std::string hex;
  for (std::size_t w = 0; w < words; ++w) {
    for (int b = 0; b < 4; ++b) {
      const int shift = (little ? b : 3 - b) * kBitsPerByte;
      const std::uint32_t byte = (state_[w] >> shift) & kByteMask;
      hex += kHex[byte >> kNibbleBits];
      hex += kHex[byte & kNibbleMask];
    }
  }
  return hex;
}

std::string Digest::HexOf(Kind kind, std::string_view bytes) {
  Digest digest(kind);
  digest.Add(bytes);
  return digest.Hex();
}

std::string ToBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::uint32_t byte = i < count ? static_cast<unsigned char>(bytes[at + i]) : 0;
      group = (group << kBitsPerByte) | byte;
    }
    for (std::size_t i = 0; i < 4; ++i) {
      const int shift = (3 - static_cast<int>(i)) * kBitsPerSextet;
      out += i <= count ? kBase64Alphabet[(group >> shift) & kSextetMask] : kPad;
    }
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    std::size_t padding = 0;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const char c = text[at + i];
      int sextet = 0;
      if (c == kPad && last && i >= 2) {
        ++padding;
      } else {
        // A character after padding, or outside the alphabet.
        sextet = padding > 0 ? -1 : SextetOf(c);
        if (sextet < 0) return std::nullopt;
      }
      group = (group << kBitsPerSextet) | static_cast<std::uint32_t>(sextet);
    }
    for (std::size_t i = 0; i < 3 - padding; ++i)
      out += static_cast<char>((group >> ((2 - i) * kBitsPerByte)) & kByteMask);
  }
  return out;
}

}  // namespace rovane
