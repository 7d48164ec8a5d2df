#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// The gift-code service's refusal: `message` is what the player is told.
struct GCErrorData {
  struct GCErrorInfo {
    std::string dev_message;
    std::string hint;
  };

  std::string error;
  std::string message;
  GCErrorInfo info;

  // Nothing when `body` is not a JSON object; missing or mistyped fields stay empty.
  static std::optional<GCErrorData> Parse(std::string_view body);
};

}  // namespace rovane
