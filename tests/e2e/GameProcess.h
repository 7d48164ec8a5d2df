#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/WindowClose.h"
#include "engine/files/ReadWholeFile.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"
#include "shell/privacy/PrivacyConsent.h"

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
    if (pid_ > 0 && !Reap(WNOHANG)) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  bool Running() const { return pid_ > 0 && !Reap(WNOHANG); }
  // The exit status, or -1 when it did not end normally within the patience.
  int Wait() {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      if (Reap(WNOHANG)) return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
      std::this_thread::sleep_for(kPoll);
    }
    return -1;
  }

 private:
  // Collects the child's end once. Its pid is then free for the system to give to another process
  // (another test's X server, say), which must never be signalled in its place.
  bool Reap(int options) const {
    if (status_) return true;
    int status = 0;
    if (waitpid(pid_, &status, options) != pid_) return false;
    status_ = status;
    return true;
  }

  pid_t pid_ = 0;
  mutable std::optional<int> status_;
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

// Whether the tools the window tests drive the game with are installed.
inline bool HasWindowTools() { return !Shell("command -v Xvfb").empty() && !Shell("command -v xdotool").empty(); }

// Whether the player of a fresh test folder has already agreed to the privacy consent, as a player
// on the second day has; only the consent's own tests start where it is still to be asked.
enum class Consent { Given, NotAsked };

// A test's own folder under the temporary directory, emptied, with a "save" folder in it that holds
// nothing but, with `Consent::Given`, the store's record of the player's agreement.
inline fs::path FreshTestFolder(const std::string& name, Consent consent = Consent::Given) {
  fs::path dir = fs::temp_directory_path() / ("rovane-e2e-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "save");
  if (consent == Consent::NotAsked) return dir;
  std::string error;
  const std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "save", error);
  if (!store) {
    ADD_FAILURE() << "cannot open the test folder's store: " << error;
    return dir;
  }
  store->SetInt(PrivacyConsent::kShowPrivacyKey, PrivacyConsent::kAgreed);
  return dir;
}

// The store a test folder's game saves to, opened; a failure to open it fails the test and says why.
inline std::unique_ptr<SettingsStore> OpenSave(const fs::path& dir) {
  std::string error;
  std::unique_ptr<SettingsStore> store = SettingsStore::OpenFile(dir / "save", error);
  if (!store) ADD_FAILURE() << "cannot open the saved store: " << error;
  return store;
}

// A setting of a test's own: `key = value` in the settings file's `[table]`, value as TOML text.
struct SettingEdit {
  std::string table;
  std::string key;
  std::string value;
};

// A copy of the shipped data in dir/assets whose settings file has the given values, as a build of
// the studio's sets its hosts and addresses; an empty path when a key is not in its table.
inline fs::path AssetsWithSettings(const fs::path& dir, const std::vector<SettingEdit>& edits) {
  fs::path assets = dir / "assets";
  fs::remove_all(assets);
  fs::copy(ROVANE_DATA_DIR, assets, fs::copy_options::recursive);
  const fs::path file = assets / "config" / "settings.toml";
  std::string settings = ReadWholeFile(file).bytes.value_or("");
  for (const SettingEdit& edit : edits) {
    const std::size_t table = settings.find("\n[" + edit.table + "]\n");
    const std::size_t end = settings.find("\n[", table + 1);
    const std::size_t at = table == std::string::npos ? table : settings.find("\n" + edit.key + " = ", table);
    if (at == std::string::npos || at > end) return {};
    const std::size_t valueAt = at + edit.key.size() + 4;
    settings.replace(valueAt, settings.find('\n', valueAt) - valueAt, edit.value);
  }
  std::ofstream(file) << settings;
  return assets;
}

// Whether `file` comes to hold `text` within the tests' patience.
inline bool WaitForFileText(const fs::path& file, const std::string& text) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline) {
    if (ReadWholeFile(file).bytes.value_or("").find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

// The command line of the game in a 540x960 window saving into dir/save, its UI tree in
// dir/ui-tree.json, with `extra` arguments after.
inline std::vector<std::string> WindowedGameArgs(const fs::path& dir, const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args{
      ROVANE_BINARY, "--data-dir", (dir / "save").string(), "--ui-tree", (dir / "ui-tree.json").string(),
      "--window",    "540x960"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// An X server of the test's own (Xvfb) on a display no other server holds, so window tests running
// side by side never meet: a display whose lock file exists, or that another server takes first
// (Xvfb then exits), is passed over for the next. It counts as started once it answers a client.
class XServer {
 public:
  explicit XServer(const fs::path& log) {
    for (int tries = 0; tries < kTries && !process_; ++tries) {
      const int number = kFirstDisplay + static_cast<int>((getpid() + tries * kStride) % kDisplays);
      const fs::path lock = "/tmp/.X" + std::to_string(number) + "-lock";
      if (HeldByLiveServer(lock)) continue;
      // -noreset: a server resets as its last client leaves (the probe below, a poll for the
      // window) and drops a client that connects meanwhile, which a busy machine makes likely: the
      // game then finds no display.
      auto server =
          std::make_unique<Process>(std::vector<std::string>{"Xvfb", ":" + std::to_string(number), "-screen", "0",
                                                             "1080x1920x24", "-nolisten", "tcp", "-noreset"},
                                    std::vector<std::string>{}, log);
      // Up once it answers a client and the display's lock names it: a test that started its server
      // on the same display a moment earlier would answer too, and take the display away when it ends.
      const std::string probe = "DISPLAY=:" + std::to_string(number) + " xdotool getdisplaygeometry 2>/dev/null";
      const auto deadline = Clock::now() + kStartPatience;
      while (Clock::now() < deadline && server->Running() && Shell(probe).empty()) std::this_thread::sleep_for(kPoll);
      if (!server->Running() || Shell(probe).empty() || LockHolder(lock) != server->pid()) continue;
      display_ = ":" + std::to_string(number);
      process_ = std::move(server);
    }
  }
  bool started() const { return process_ != nullptr; }
  const std::string& display() const { return display_; }
  // What a game shown on this server runs with: the display, and silent sound.
  std::vector<std::string> Environment() const { return {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy"}; }

 private:
  // A lock file names its server's pid; one left by a server that died is stale, and Xvfb takes
  // the display over, so only a live holder rules a display out.
  static bool HeldByLiveServer(const fs::path& lock) {
    if (!fs::exists(lock)) return false;
    const pid_t holder = LockHolder(lock);
    return holder <= 0 || kill(holder, 0) == 0 || errno == EPERM;
  }
  // The pid a lock file names; 0 when it names none (or is still being written).
  static pid_t LockHolder(const fs::path& lock) {
    const std::optional<std::string> text = ReadWholeFile(lock).bytes;
    const std::size_t start = text ? text->find_first_not_of(' ') : std::string::npos;
    if (start == std::string::npos) return 0;
    return static_cast<pid_t>(std::strtol(text->c_str() + start, nullptr, 10));
  }

  static constexpr int kFirstDisplay = 100;
  static constexpr int kDisplays = 800;
  static constexpr int kStride = 97;
  static constexpr int kTries = 20;
  static constexpr auto kStartPatience = std::chrono::seconds(5);

  std::string display_;
  std::unique_ptr<Process> process_;
};

// The id of the game's window named "Rovane" on `display`, once it is there; empty when it never came.
inline std::string FindGameWindow(const std::string& display, const Process& game) {
  const auto deadline = Clock::now() + kPatience;
  while (Clock::now() < deadline && game.Running()) {
    const std::string found = Shell("DISPLAY=" + display + " xdotool search --name '^Rovane$' | head -1");
    if (!found.empty()) return found.substr(0, found.find('\n'));
    std::this_thread::sleep_for(kPoll);
  }
  return "";
}

// Closes the game's window (`id` as FindGameWindow gives it) as its close button would, then waits
// for the game to save and exit: its exit status, or -1 when the window could not be asked or the
// game did not end cleanly.
inline int CloseAndWait(const std::string& display, const std::string& id, Process& game) {
  const std::optional<unsigned long> window = ParseNumber<unsigned long>(id);
  if (!window || !CloseWindow(display, *window)) return -1;
  return game.Wait();
}

// Moves the pointer to (x, y) in the window and clicks, as a player would.
inline void ClickAt(const std::string& display, const std::string& window, int x, int y) {
  Shell("DISPLAY=" + display + " xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
        std::to_string(y) + " sleep 0.2 mousedown 1 sleep 0.1 mouseup 1 sleep 0.3");
}

}  // namespace e2e
}  // namespace rovane
