// The settings file: any text is settings or one error line naming the file, and lookups of the
// paths the game reads give a value or their default, never a crash.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/Settings.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSource = "config/settings.toml";
  std::string error;
  const std::optional<rovane::Settings> settings = rovane::Settings::Parse(text, kSource, error);
  if (!settings) {
    ROVANE_FUZZ_CHECK(error.starts_with(kSource));
    ROVANE_FUZZ_CHECK(error.find('\n') == std::string::npos);
    return 0;
  }
  for (const std::string_view path : {"app.channel", "app.debug", "ads.key", "a", "a.b.c", ""}) {
    (void)settings->GetString(path, "fallback");
    (void)settings->GetBool(path, true);
    (void)settings->GetInt(path, 7);
  }
  return 0;
}
