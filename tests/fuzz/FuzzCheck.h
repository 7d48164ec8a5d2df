#pragma once

#include <cstdio>
#include <cstdlib>

// A property a fuzz target holds its parser to: when it fails, the input is a crash the fuzzer
// keeps and the replay reports.
#define ROVANE_FUZZ_CHECK(condition)                                                          \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (false)
