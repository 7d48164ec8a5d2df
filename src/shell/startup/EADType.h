#pragma once

namespace rovane {

// The ad networks the legacy SDK manager rotates between.
enum class EADType { Admob = 0, TopOn = 1, Game4399 = 2 };

const char* ADTypeName(EADType type);

}  // namespace rovane
