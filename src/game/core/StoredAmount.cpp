/*
 * Converts big amounts to and from the text kept in the settings store. A text that does not parse
 * is logged and does not stop the load.
 */
#include "game/core/StoredAmount.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

// A damaged text may be huge; the log shows its start and its length.
constexpr std::size_t kShownCharacters = 40;

// A text of 40 characters is shown whole; one of 41 is cut to 40 and followed by "(41
// characters)".
std::string Quoted(std::string_view text) {
  if (text.size() <= kShownCharacters) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kShownCharacters)) + "...\" (" + std::to_string(text.size()) +
         " characters)";
}

}  // namespace

BigNumber StoredAmount::Load(const SettingsStore& store, std::string_view key, std::string_view defaultText) {
  // The default text takes the same parse as a stored one, so it too must be a valid amount.
  const std::string text = store.GetString(key, defaultText);
  BigNumber amount;
  if (BigNumber::TryParse(text, amount)) return amount;
  Log::Error("stored " + std::string(key) + " is not an amount: " + Quoted(text) +
             "; it loads as zero, the backup taken at start keeps it");
  return amount;
}

void StoredAmount::Save(SettingsStore& store, std::string_view key, const BigNumber& amount) {
  store.SetString(key, amount.ToStoredText());
}

}  // namespace rovane
