#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "sdl/ThirdPartyLeaks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer looks this function up by its name, hence the C linkage.
extern "C" const char* __lsan_default_suppressions() { return rovane::kThirdPartyLeaks; }
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are blocks of a megabyte or more, freed in bursts (the launch animations' frames,
  // panels closed): a fixed threshold maps each of its own, so it goes back to the system when
  // freed. glibc's moving threshold would soon put them on the heap, which keeps what it freed.
  constexpr int kMappedBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = rovane::CommandLine::Parse(args, error);
  if (!options) {
    std::cerr << "rovane: " << error << " (see rovane --help)\n";
    return rovane::CommandLine::kExitBadArguments;
  }
  return rovane::GameApp::Run(*options, std::cout, std::cerr);
}
