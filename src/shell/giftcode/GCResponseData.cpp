#include "shell/giftcode/GCResponseData.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace rovane {

namespace {

std::string Text(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Reads through 64 bits so the range can be tested before narrowing: 2147483648 gives 0 instead of
// wrapping to a negative number. Missing and fractional values give 0 as well.
std::int32_t Int32(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return 0;
  const auto value = found->get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

// An item as it may be paid: a name, and for the currencies, which pay their number, a whole amount
// from 1 (the answer's total is held to the limits after). Any other item pays the same whatever its
// number, so a number there refuses nothing.
std::optional<GCResponseContent> Item(const nlohmann::json& item) {
  if (!item.is_object()) return std::nullopt;
  const auto name = item.find("name");
  if (name == item.end() || !name->is_string()) return std::nullopt;
  const std::string text = name->get<std::string>();
  const bool counted = text == GCResponseContent::kGold || text == GCResponseContent::kDiamonds;
  const auto number = item.find("number");
  const bool whole = number != item.end() && number->is_number_integer();
  if (!counted) return GCResponseContent{text, whole ? Int32(item, "number") : 0};
  if (!whole) return std::nullopt;
  const auto amount = number->get<std::int64_t>();
  if (amount < 1 || amount > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return GCResponseContent{text, static_cast<std::int32_t>(amount)};
}

// What the items pay in all, kind by kind, against the limits: a reason when one is passed.
std::optional<std::string> OverLimits(const std::vector<GCResponseContent>& items, GCResponseData::Limits limits) {
  std::int64_t gold = 0;
  std::int64_t diamonds = 0;
  std::int64_t boxes = 0;
  for (const GCResponseContent& item : items) {
    if (item.name == GCResponseContent::kGold) gold += item.number;
    if (item.name == GCResponseContent::kDiamonds) diamonds += item.number;
    if (item.name == GCResponseContent::kLegendBox) ++boxes;
  }
  if (gold > limits.maxNumber) return "gold " + std::to_string(gold) + " over " + std::to_string(limits.maxNumber);
  if (diamonds > limits.maxNumber)
    return "diamonds " + std::to_string(diamonds) + " over " + std::to_string(limits.maxNumber);
  if (boxes > limits.maxBoxes) return "boxes " + std::to_string(boxes) + " over " + std::to_string(limits.maxBoxes);
  return std::nullopt;
}

}  // namespace

std::optional<GCResponseData> GCResponseData::Parse(std::string_view body, Limits limits, std::string& why) {
  if (body.size() > kMaxBodyBytes) {
    why = "answer over " + std::to_string(kMaxBodyBytes) + " bytes";
    return std::nullopt;
  }
  const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) {
    why = "answer is not a JSON object";
    return std::nullopt;
  }
  GCResponseData data;
  const auto success = parsed.find("success");
  data.success = success != parsed.end() && success->is_boolean() && success->get<bool>();
  const auto error = parsed.find("error");
  if (!data.success || error == parsed.end() || !error->is_number_integer() || error->get<std::int64_t>() != 0) {
    why = "answer does not say success";
    return std::nullopt;
  }
  const auto items = parsed.find("content_obj");
  if (items == parsed.end() || !items->is_array() || items->empty()) {
    why = "answer has no reward items";
    return std::nullopt;
  }
  for (const nlohmann::json& item : *items) {
    std::optional<GCResponseContent> paid = Item(item);
    if (!paid) {
      why = "reward item out of bounds: " + item.dump();
      return std::nullopt;
    }
    data.content_obj.push_back(std::move(*paid));
  }
  if (const std::optional<std::string> over = OverLimits(data.content_obj, limits)) {
    why = "answer pays more than one code may: " + *over;
    return std::nullopt;
  }
  data.activity_id = Text(parsed, "activity_id");
  data.nonce_str = Text(parsed, "nonce_str");
  data.timestamp = Int32(parsed, "timestamp");
  data.sign = Text(parsed, "sign");
  data.c_sign = Text(parsed, "c_sign");
  const auto content = parsed.find("content");
  if (content != parsed.end() && content->is_object()) {
    data.content.name = Text(*content, "name");
    data.content.number = Int32(*content, "number");
  }
  return data;
}

std::string GCResponseData::ForLog(std::string_view body) {
  nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
  if (!parsed.is_object()) return std::string(body);
  for (const char* secret : {"sign", "c_sign", "nonce_str"}) parsed.erase(secret);
  return parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rovane
