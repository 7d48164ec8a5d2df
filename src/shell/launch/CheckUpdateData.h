#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rovane {

// The version check's answer: `code` "100" is success; `force_update` "-1" demands no update.
struct CheckUpdateResultData {
  std::string msg;
  std::string download_url;
  std::string force_update;
  std::string tiptxt;
  std::string last_client_version;
};

struct CheckUpdateData {
  std::string code;
  std::optional<CheckUpdateResultData> result;

  // Fields are read by name; nullopt when `body` is not a JSON object.
  static std::optional<CheckUpdateData> Parse(std::string_view body);
};

}  // namespace rovane
