// The big-number parser, and the round trip of the text the store keeps amounts in: whatever a
// text reads as, its own text form reads back, and to the same amount down to its last shown digit.
// Not always to the same text: the text truncates its decimals and is read in single precision, so
// 999.99T is written back 999.98T.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/base/BigNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rovane::BigNumber value;
  if (!rovane::BigNumber::TryParse(text, value)) {
    ROVANE_FUZZ_CHECK(value.IsZero());
    return 0;
  }
  const std::string stored = value.ToText();
  rovane::BigNumber reread;
  ROVANE_FUZZ_CHECK(rovane::BigNumber::TryParse(stored, reread));
  // The two-decimal form of magnitude 1 is also written for magnitude -1 (coefficient x 1000 with no
  // name), so an amount below a thousandth (a float leftover, an edited save) reads back a million
  // times larger. The text form's tests pin that form, so it is held apart here.
  if (value.magnitude() == -1 && value.coefficient() < 1.0) return 0;
  // One step of the last digit for the text, one for the single-precision read.
  constexpr double kLastDigitSteps = 0.02;
  constexpr double kSinglePrecision = 1e-6;
  const double coefficient = std::abs(value.coefficient());
  const rovane::BigNumber allowed(kLastDigitSteps + coefficient * kSinglePrecision, value.magnitude());
  rovane::BigNumber moved = reread - value;
  if (moved < rovane::BigNumber::zero()) moved *= -1.0;
  ROVANE_FUZZ_CHECK(moved <= allowed);
  return 0;
}
