// The reader of profile codes, the text a player pastes from anywhere: any text is either refused
// with a reason or gives entries, and the code written from those entries reads back to them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/ProfileCode.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto entries = rovane::ProfileCode::Decode(text, error);
  if (!entries) {
    ROVANE_FUZZ_CHECK(!error.empty());
    return 0;
  }
  const auto reread = rovane::ProfileCode::Decode(rovane::ProfileCode::Encode(*entries), error);
  ROVANE_FUZZ_CHECK(reread && *reread == *entries);
  return 0;
}
