#pragma once

#include <string_view>

namespace rovane {

// A stored int held to [lowest, highest]: a value outside is pulled to the nearer end and an
// error line names the key, the stored value and the one kept. Saves can be edited by hand.
int HoldStoredInRange(std::string_view key, int stored, int lowest, int highest);

}  // namespace rovane
