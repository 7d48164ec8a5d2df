/*
 * Reads an update check's reply into text fields, whatever JSON types the service used for them.
 */
#include "shell/launch/CheckUpdateData.h"

#include <nlohmann/json.hpp>

namespace rovane {

namespace {

// Strings are returned without quotes and other values as their JSON text: 1 gives "1", true gives
// "true" and null gives "null". A missing field gives an empty string, so null and absent stay
// distinct.
std::string Field(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) return "";
  if (found->is_string()) return found->get<std::string>();
  return found->dump();
}

}  // namespace

std::optional<CheckUpdateData> CheckUpdateData::Parse(std::string_view body) {
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  CheckUpdateData data;
  data.code = Field(parsed, "code");
  const auto result = parsed.find("result");
  // Without a result object the reply is still accepted, and data.result stays as constructed.
  if (result != parsed.end() && result->is_object()) {
    data.result =
        CheckUpdateResultData{Field(*result, "msg"), Field(*result, "download_url"), Field(*result, "force_update"),
                              Field(*result, "tiptxt"), Field(*result, "last_client_version")};
  }
  return data;
}

}  // namespace rovane
