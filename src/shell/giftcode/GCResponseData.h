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

  // The most one answer may pay: of gold and of diamonds in all (each item a whole amount from 1),
  // and of boxes (one per item).
  struct Limits {
    std::int32_t maxNumber = 0;
    std::int32_t maxBoxes = 0;
  };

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
  // one item, each a name and, for the currencies, a whole `number` from 1, within `limits` for each
  // kind in all; else nothing, with the reason in `why`.
  static std::optional<GCResponseData> Parse(std::string_view body, Limits limits, std::string& why);
  // `body` as it may be logged: a JSON object without its signatures and nonce ("sign", "c_sign",
  // "nonce_str"); any other body as it came.
  static std::string ForLog(std::string_view body);
};

}  // namespace rovane
