#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rovane {

// A fuzz target of the replay executable: its name (its file's) and its entry point, the one
// libFuzzer calls in the fuzz build.
struct FuzzTarget {
  const char* name;
  int (*run)(const std::uint8_t* data, std::size_t size);
};

// Every target, in the order tests/fuzz/CMakeLists.txt lists them.
const std::vector<FuzzTarget>& FuzzTargets();

}  // namespace rovane
