#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/giftcode/GCResponseContent.h"

namespace rovane {

// The gift-code service's answer to a redeemed code. Only an answer that passes `Parse` is handed
// to whoever pays it, so a payer never sees a refusal, a broken body or an amount out of bounds.
struct GCResponseData {
  static constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;

  std::string activity_id;
  std::string nonce_str;
  std::int32_t timestamp = 0;
  GCResponseContent content;
  std::vector<GCResponseContent> content_obj;
  std::string sign;
  std::string c_sign;
  std::int32_t error = 0;
  bool success = false;

  // The answer when `body` is a JSON object saying success (`success` true, `error` 0) with at least
  // one item, each a name and a whole `number` in 1..maxNumber; else nothing, with the reason in `why`.
  static std::optional<GCResponseData> Parse(std::string_view body, std::int32_t maxNumber, std::string& why);
};

}  // namespace rovane
