#include "shell/links/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace rovane {

namespace {

std::string ExitError(const std::string& opener, int status) {
  if (WIFEXITED(status)) return opener + " failed with exit code " + std::to_string(WEXITSTATUS(status));
  return opener + " ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

bool BrowserLauncher::Launch(const std::vector<std::string>& command, std::string& error, Ended ended) {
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
  // Detached: a browser kept open past the game's quit must not hold the quit up; the child is
  // reaped whenever it ends, so no zombie is left behind.
  std::thread([child, opener = command[0], ended = std::move(ended)] {
    int status = 0;
    pid_t waited = 0;
    do {
      waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (!ended) return;
    if (waited < 0) {
      ended(opener + ": " + std::strerror(errno));
      return;
    }
    ended(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::string() : ExitError(opener, status));
  }).detach();
  return true;
}

}  // namespace rovane
