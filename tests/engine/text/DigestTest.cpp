#include "engine/text/Digest.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace rovane {
namespace {

using Kind = Digest::Kind;

struct DigestCase {
  Kind kind;
  std::string_view text;
  std::string_view hex;
};

// The standards' own examples: the empty text, "abc", and a two-block text (56 bytes, where the
// length no longer fits in the first block).
TEST(DigestTest, MatchesThePublishedExamples) {
  constexpr std::string_view kTwoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  const DigestCase cases[] = {
      {Kind::kMd5, "", "d41d8cd98f00b204e9800998ecf8427e"},
      {Kind::kMd5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {Kind::kMd5, "The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {Kind::kSha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {Kind::kSha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {Kind::kSha1, kTwoBlocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {Kind::kSha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {Kind::kSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {Kind::kSha256, kTwoBlocks, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  for (const DigestCase& c : cases) EXPECT_EQ(Digest::HexOf(c.kind, c.text), c.hex) << c.text;
}

std::string OpensslHex(Kind kind, std::string_view bytes) {
  const EVP_MD* md = kind == Kind::kMd5 ? EVP_md5() : kind == Kind::kSha1 ? EVP_sha1() : EVP_sha256();
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), md, nullptr);
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    static constexpr std::string_view kHex = "0123456789abcdef";
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

// Every length around the block and padding edges (55, 56, 63, 64 ...), of random bytes, fed in
// random pieces: the same digest as OpenSSL's.
TEST(DigestTest, AgreesWithOpensslForEveryLengthAndAnySplit) {
  std::mt19937 random(7);
  for (const Kind kind : {Kind::kMd5, Kind::kSha1, Kind::kSha256}) {
    for (std::size_t length = 0; length <= 300; ++length) {
      std::string bytes(length, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random());
      Digest digest(kind);
      for (std::size_t at = 0; at < length;) {
        const std::size_t piece = std::min<std::size_t>(length - at, random() % 80);
        digest.Add(std::string_view(bytes).substr(at, piece));
        at += piece;
      }
      EXPECT_EQ(digest.Hex(), OpensslHex(kind, bytes))
          << "kind " << static_cast<int>(kind) << ", " << length << " bytes";
    }
  }
}

TEST(DigestTest, Base64WritesAndReadsTheStandardsExamples) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string_view("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), std::string(bytes)) << text;
  }
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  EXPECT_EQ(FromBase64(ToBase64(every)), every);
}

TEST(DigestTest, Base64RefusesWhatIsNotWholeBase64) {
  for (const std::string_view text : {"Zg=", "Zm9vY", "Zm9v!A==", "Zg==Zg==", "Z===", "=Zg=", "Zm=v", "Zm 9v"})
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace rovane
