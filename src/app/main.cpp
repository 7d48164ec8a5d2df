/*
 * Parses the arguments after the program name and hands the options to GameApp, whose result
 * becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "sdl/ThirdPartyLeaks.h"

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer looks this function up by its name, hence the C linkage.
extern "C" const char* __lsan_default_suppressions() { return rovane::kThirdPartyLeaks; }
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto options = rovane::CommandLine::Parse(args, error);
  if (!options) {
    std::cerr << "rovane: " << error << " (see rovane --help)\n";
    return rovane::CommandLine::kExitBadArguments;
  }
  return rovane::GameApp::Run(*options, std::cout, std::cerr);
}
