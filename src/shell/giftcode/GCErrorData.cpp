/*
 * Reads a refusal's body field by field, so one mistyped member does not cost the others.
 */
#include "shell/giftcode/GCErrorData.h"

#include <nlohmann/json.hpp>

namespace rovane {

namespace {

std::string Text(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<GCErrorData> GCErrorData::Parse(std::string_view body) {
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the
  // is_object() test also rejects.
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  GCErrorData data;
  data.error = Text(parsed, "error");
  data.message = Text(parsed, "message");
  const auto info = parsed.find("info");
  // An info that is not an object, such as a plain string, leaves both of its texts empty.
  if (info != parsed.end() && info->is_object()) {
    data.info.dev_message = Text(*info, "dev_message");
    data.info.hint = Text(*info, "hint");
  }
  return data;
}

}  // namespace rovane
