#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/ReadWholeFile.h"

extern char** environ;

namespace rovane {

// What the window tests share: starting the game and Xvfb as processes, running shell commands and
// reading the game's log.
namespace e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(50);

// A process started with extra environment, stdout and stderr to a log file; killed if still running.
class Process {
 public:
  Process(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, const fs::path& log) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv;
    std::vector<char*> envp;
    std::vector<std::string> argsCopy = args;
    for (std::string& a : argsCopy) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
  // The exit status, or -1 when it did not end normally within the patience.
  int Wait() {
    const auto deadline = Clock::now() + kPatience;
    int status = 0;
    while (Clock::now() < deadline) {
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(kPoll);
    }
    return -1;
  }

 private:
  pid_t pid_ = 0;
};

// What the game wrote to its log, for the messages of failed checks.
inline std::string GameLog(const fs::path& dir) {
  return ReadWholeFile(dir / "game.log").bytes.value_or("(no game.log)");
}

inline std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output;
}

// A widget of the UI tree: whether it is shown, its centre in window pixels and its text, if any.
struct Widget {
  bool active = false;
  int x = 0;
  int y = 0;
  std::string text;
};

// What the game's UI tree file says is on screen, read again at each look.
class UiTreeScreen {
 public:
  UiTreeScreen(fs::path tree, Process& game, std::chrono::seconds patience)
      : tree_(std::move(tree)), game_(game), patience_(patience) {}

  // The named widget once the tree shows it active, with its centre in window pixels; `within`, when
  // given, is a part its path must hold (the panel's name, for a widget name several panels use).
  std::optional<Widget> WaitFor(const std::string& name, const std::string& within = "") {
    const auto deadline = Clock::now() + patience_;
    while (Clock::now() < deadline && game_.Running()) {
      if (std::optional<Widget> found = Find(name, within); found && found->active) return found;
      std::this_thread::sleep_for(kPoll);
    }
    return std::nullopt;
  }
  std::optional<Widget> Find(const std::string& name, const std::string& within = "") const {
    const nlohmann::json parsed = nlohmann::json::parse(ReadWholeFile(tree_).bytes.value_or(""), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    for (const auto& node : parsed) {
      if (node.value("name", "") != name || node.value("path", "").find(within) == std::string::npos) continue;
      const auto& rect = node.at("rect");
      return Widget{node.value("active", false), static_cast<int>(rect[0].get<double>() + rect[2].get<double>() / 2),
                    static_cast<int>(rect[1].get<double>() + rect[3].get<double>() / 2), node.value("text", "")};
    }
    return std::nullopt;
  }

 private:
  fs::path tree_;
  Process& game_;
  std::chrono::seconds patience_;
};

}  // namespace e2e
}  // namespace rovane
