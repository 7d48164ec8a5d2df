#include "shell/links/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace rovane {

bool BrowserLauncher::Launch(const std::vector<std::string>& command, std::string& error) {
  std::vector<std::string> parts = command;
  std::vector<char*> argv;
  for (std::string& part : parts) argv.push_back(part.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // Spawned with an argument vector, never through a shell: the address cannot become a command.
  const int spawned = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
  if (spawned != 0) {
    error = command[0] + ": " + std::strerror(spawned);
    return false;
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = command[0] + " failed";
    return false;
  }
  return true;
}

}  // namespace rovane
