#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// The digests the game takes of texts and files (MD5, SHA-1, SHA-256), fed in pieces. Written out
// here: for these three alone a crypto library was a fifth of the browser's download. Checksums
// and names, not secrets: nothing here needs to resist an attacker's timing.
class Digest {
 public:
  enum class Kind { kMd5, kSha1, kSha256 };

  explicit Digest(Kind kind);
  void Add(std::string_view bytes);
  // The digest of everything added, in lowercase hex. Ends the digest: nothing may be added after.
  std::string Hex();

  static std::string HexOf(Kind kind, std::string_view bytes);

 private:
  static constexpr std::size_t kBlockBytes = 64;
  void Compress(const unsigned char* block);

  Kind kind_;
  std::array<std::uint32_t, 8> state_{};
  std::array<unsigned char, kBlockBytes> pending_{};
  std::size_t pendingBytes_ = 0;
  std::uint64_t totalBytes_ = 0;
};

// Base64 with padding, the standard alphabet.
std::string ToBase64(std::string_view bytes);
// Nothing when `text` is not whole base64: a length not a multiple of four, a character outside the
// alphabet, padding anywhere but at the end.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace rovane
