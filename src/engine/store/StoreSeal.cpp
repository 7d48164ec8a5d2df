#include "engine/store/StoreSeal.h"

#include <array>
#include <cstring>

namespace rovane {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= kFnvPrime;
  }
  return hash;
}

// The finaliser of SplitMix64: spreads FNV's weak high bits, so that sums of digests stay apart.
std::uint64_t Finish(std::uint64_t hash) {
  hash = (hash ^ (hash >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  hash = (hash ^ (hash >> 27U)) * 0x94d049bb133111ebULL;
  return hash ^ (hash >> 31U);
}

// The key's length goes first, so that no key and value split the same bytes two ways.
std::uint64_t Digest(char type, std::string_view key, std::string_view value) {
  std::uint64_t hash = Mix(kFnvOffset, std::string_view(&type, 1));
  const std::uint64_t length = key.size();
  std::array<char, sizeof length> lengthBytes{};
  std::memcpy(lengthBytes.data(), &length, sizeof length);
  hash = Mix(hash, std::string_view(lengthBytes.data(), lengthBytes.size()));
  hash = Mix(hash, key);
  return Finish(Mix(hash, value));
}

template <typename Number>
std::string_view BytesOf(const Number& number, std::array<char, sizeof(Number)>& buffer) {
  std::memcpy(buffer.data(), &number, sizeof number);
  return {buffer.data(), buffer.size()};
}

}  // namespace

std::uint64_t StoreSeal::OfInt(std::string_view key, std::int64_t value) {
  std::array<char, sizeof value> buffer{};
  return Digest('i', key, BytesOf(value, buffer));
}

std::uint64_t StoreSeal::OfFloat(std::string_view key, double value) {
  // SQL holds -0 equal to 0 and may store either.
  const double held = value == 0.0 ? 0.0 : value;
  std::array<char, sizeof held> buffer{};
  return Digest('f', key, BytesOf(held, buffer));
}

std::uint64_t StoreSeal::OfString(std::string_view key, std::string_view value) { return Digest('s', key, value); }

}  // namespace rovane
