#include "app/CommandLine.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/store/StoreBackups.h"
#include "engine/text/ParseNumber.h"

namespace rovane {

namespace {

// Compared exactly, case included: "English" is accepted, "english" is refused.
constexpr std::array<const char*, 4> kLanguages = {"Chinese", "ChineseT", "English", "Spanish"};
constexpr std::array<const char*, 14> kChannels = {
    "GooglePlay", "AppleStore", "HYKB",   "CoolApk",   "Game4399",        "WDJ", "TapTap", "Game7723",
    "CCZS",       "TapIO",      "MoMoYu", "DYOffical", "MiniGame_TapTap", "None"};

// Builds a check against a fixed list. As CLI11 expects of a validator, an empty result accepts
// the value and any other text is the error shown.
template <std::size_t N>
CLI::Validator OneOf(const std::array<const char*, N>& names, const std::string& what) {
  // Both captures are copies, because the validator is kept by the option and runs long after this
  // function has returned.
  return CLI::Validator(
      [names, what](std::string& value) -> std::string {
        const bool known = std::any_of(names.begin(), names.end(), [&](const char* n) { return value == n; });
        if (known) return {};
        std::string list;
        for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
        return "unknown " + what + " '" + value + "' (one of " + list + ")";
      },
      what);
}

constexpr int kMinWindowSide = 64;
// Caps the seed count, the single seed's number and the number of parallel jobs alike.
constexpr int kMaxSimSeeds = 10000;
constexpr int kMaxWindowSide = 8192;

// "WxH" in whole window units, each side within the supported range.
std::optional<std::pair<int, int>> ReadWindowSize(std::string_view text) {
  // Splits at the first x: "540x960" gives 540 and 960. A size such as "32x960" is refused, since
  // 32 is under the smallest side.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto side = [](std::string_view digits) -> std::optional<int> {
    const std::optional<int> value = ParseNumber<int>(digits);
    if (!value || *value < kMinWindowSide || *value > kMaxWindowSide) return std::nullopt;
    return value;
  };
  const auto width = side(text.substr(0, cross));
  const auto height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

// Only judges the text; the numbers are thrown away here and read again once parsing has
// succeeded.
CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        if (ReadWindowSize(value)) return {};
        return "bad window size '" + value + "' (WIDTHxHEIGHT, each " + std::to_string(kMinWindowSide) + " to " +
               std::to_string(kMaxWindowSide) + ")";
      },
      "WxH");
}

// The folder must be there when the game starts; what it holds is checked when the game reads it.
CLI::Validator ExistingFolder() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        if (value.empty()) return "empty folder name";
        // With an error code a path that cannot be examined counts as no folder, instead of
        // throwing out of the parser.
        std::error_code failure;
        if (std::filesystem::is_directory(value, failure)) return {};
        return "'" + value + "' is not a folder";
      },
      "DIR");
}

// A folder named on the command line may be missing (the game makes it) but never empty: an
// empty name would quietly fall back to the default folder.
CLI::Validator FolderName() {
  return CLI::Validator([](std::string& value) -> std::string { return value.empty() ? "empty folder name" : ""; },
                        "DIR");
}

// A file the game writes while it runs: its folder must be there and writable from the start.
CLI::Validator WritableFile() {
  // Looks at the path and its folder only; the file itself is neither opened nor made, so a
  // refused command line leaves nothing behind.
  return CLI::Validator(
      [](std::string& value) -> std::string {
        if (value.empty()) return "empty file name";
        const std::filesystem::path path(value);
        std::error_code failure;
        if (std::filesystem::is_directory(path, failure)) return "'" + value + "' is a folder";
        // A bare name such as "tree.json" has no parent path, so the current folder is checked in
        // its place.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (!std::filesystem::is_directory(folder, failure)) return "no folder '" + folder.string() + "'";
        if (::access(folder.c_str(), W_OK) != 0) return "folder '" + folder.string() + "' is not writable";
        return {};
      },
      "PATH");
}

// Game seconds: a finite number, 0 or more.
std::optional<double> ReadRunLength(std::string_view text) {
  const std::optional<double> seconds = ParseNumber<double>(text);
  if (!seconds || *seconds < 0.0) return std::nullopt;
  return seconds;
}

CLI::Validator RunLength() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        if (ReadRunLength(value)) return {};
        return "bad run length '" + value + "' (game seconds, a finite number, 0 or more)";
      },
      "SECONDS");
}

}  // namespace

std::optional<LaunchOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  LaunchOptions options;
  CLI::App app{"Rovane, an idle merge game", "rovane"};
  std::string dataDir;
  std::string assets;
  std::string lang;
  std::string channel;
  std::string runFor;
  std::string windowSize;
  std::string screenshot;
  std::string uiTree;

  app.set_version_flag("--version", std::string("rovane ") + ROVANE_VERSION, "print the version and quit");
  app.add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  app.add_option("--assets", assets, "the shipped data, if not in ../share/games/rovane beside the executable")
      ->check(ExistingFolder());
  app.add_option("--lang", lang, "language: Chinese, ChineseT, English or Spanish")
      ->check(OneOf(kLanguages, "language"));
  app.add_option("--channel", channel, "store channel, as the settings name it")->check(OneOf(kChannels, "channel"));
  app.add_flag("--offline", options.offline,
               "start as if there were no network: the start-up box says so and quits (exit 1)");
  app.add_flag("--debug", options.debug, "write the diagnostic log");
  auto* headless = app.add_flag("--headless", options.headless, "no window, no sound");
  auto* runForOption = app.add_option("--run-for", runFor, "game seconds to play, then quit")->check(RunLength());
  app.add_flag("--fast", options.fast, "jump virtual time instead of waiting")->needs(headless);
  app.add_option("--window", windowSize, "the window's first size, WIDTHxHEIGHT (540x960)")
      ->check(WindowSize())
      ->excludes(headless);
  app.add_option("--screenshot", screenshot, "save the last frame as PNG when the run ends")->excludes(headless);
  app.add_option("--ui-tree", uiTree, "keep a JSON view of the objects on screen in this file")->check(WritableFile());

  CLI::App* store = app.add_subcommand("store", "inspect the settings store");
  CLI::App* dump = store->add_subcommand("dump", "print key<TAB>type<TAB>value, sorted by key");
  dump->add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  CLI::App* check = store->add_subcommand("check", "check the store's integrity: exit 0, or 1 saying what is wrong");
  check->add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  CLI::App* backups = store->add_subcommand("backups", "list the kept backups, newest first, with times and gold");
  backups->add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  CLI::App* restore =
      store->add_subcommand("restore", "put backup N (1, the newest, by default) in place of the store");
  restore->add_option("N", options.restoreNumber, "the backup's number in `store backups`")
      ->check(CLI::Range(1, static_cast<int>(StoreBackups::kKept)));
  restore->add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  store->require_subcommand(1);

  std::string saveFile;
  CLI::App* save = app.add_subcommand("save", "move the profile between installs as a profile code");
  CLI::App* saveExport = save->add_subcommand("export", "write the profile code to FILE, or print it");
  saveExport->add_option("FILE", saveFile, "the file to write (standard output when absent)")->check(WritableFile());
  saveExport->add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  CLI::App* saveImport = save->add_subcommand("import", "replace the profile with the code in FILE, after a backup");
  saveImport->add_option("FILE", saveFile, "the file holding the code")->required()->check(CLI::ExistingFile);
  saveImport->add_option("--data-dir", dataDir, "where the player's data lives")->check(FolderName());
  saveImport->add_option("--assets", assets, "the shipped data, if not in ../share/games/rovane beside the executable")
      ->check(ExistingFolder());
  save->require_subcommand(1);

  CLI::App* sim = app.add_subcommand("sim", "play the game with a bot on virtual time and report its pacing");
  std::string strategy = SimOptions::StrategyName(options.sim.strategy);
  int seed = 0;
  sim->add_option("--hours", options.sim.hours, "calendar hours each seed plays")
      ->capture_default_str()
      ->check(CLI::Range(0.01, 10000.0));
  sim->add_option("--seeds", options.sim.seeds, "how many seeds, from 1")
      ->capture_default_str()
      ->check(CLI::Range(1, kMaxSimSeeds));
  sim->add_option("--strategy", strategy, "how the bot plays: idle, active, ads or machine")
      ->capture_default_str()
      ->check(CLI::IsMember({"idle", "active", "ads", "machine"}));
  // Each part of a person's pace, in place of the strategy's own.
  std::optional<double> reaction;
  std::optional<double> tap;
  std::optional<double> drag;
  std::string hourglass;
  std::string look;
  std::string sessions;
  std::string ads;
  const auto pair = [](const std::string& text) {
    return SimOptions::ParsePair(text) ? std::string() : "not two numbers A/B: " + text;
  };
  sim->add_option("--reaction", reaction, "seconds from a panel opening to its answer")->check(CLI::Range(0.0, 60.0));
  sim->add_option("--tap", tap, "seconds of the finger a press takes")->check(CLI::Range(0.0, 60.0));
  sim->add_option("--drag", drag, "seconds of the finger a drag takes")->check(CLI::Range(0.0, 60.0));
  sim->add_option("--hourglass", hourglass, "TAPS/SECONDS: hourglass taps in a burst, a burst every SECONDS")
      ->check(pair);
  sim->add_option("--look", look, "SECONDS/EVERY: a look through the panels takes SECONDS, one every EVERY seconds")
      ->check(pair);
  sim->add_option("--sessions", sessions, "MINUTES/HOURS: play MINUTES every HOURS, the game closed between; none")
      ->check([pair](const std::string& text) { return text == "none" ? std::string() : pair(text); });
  sim->add_option("--ads", ads, "yes: take every ad offered")->check(CLI::IsMember({"yes", "no"}));
  sim->add_option("--out", options.sim.out, "the folder the tables and plots go to")
      ->capture_default_str()
      ->check(FolderName());
  sim->add_option("--jobs", options.sim.jobs, "parallel processes (default: one per core)")
      ->check(CLI::Range(1, kMaxSimSeeds));
  // The parent runs each seed as a child of its own: the game's runtime is one per process.
  auto* seedOption = sim->add_option("--seed", seed, "play this one seed only")->check(CLI::Range(1, kMaxSimSeeds));

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    options.command = LaunchOptions::Command::Help;
    options.helpText = app.help();
    return options;
  } catch (const CLI::CallForVersion& version) {
    options.command = LaunchOptions::Command::Version;
    options.helpText = std::string(version.what()) + "\n";
    return options;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }

  if (*dump) options.command = LaunchOptions::Command::StoreDump;
  if (*check) options.command = LaunchOptions::Command::StoreCheck;
  if (*backups) options.command = LaunchOptions::Command::StoreBackups;
  if (*restore) options.command = LaunchOptions::Command::StoreRestore;
  if (*saveExport) options.command = LaunchOptions::Command::SaveExport;
  if (*saveImport) options.command = LaunchOptions::Command::SaveImport;
  if (!saveFile.empty()) options.saveFile = saveFile;

  if (*sim) {
    options.command = LaunchOptions::Command::Sim;
    options.sim.strategy = *SimOptions::ParseStrategy(strategy);
    SimPace& pace = options.sim.pace;
    pace = SimPace::Of(options.sim.strategy);
    if (reaction) pace.reactionSeconds = *reaction;
    if (tap) pace.tapSeconds = *tap;
    if (drag) pace.dragSeconds = *drag;
    if (const auto taps = SimOptions::ParsePair(hourglass)) {
      pace.hourglassTaps = static_cast<int>(taps->first);
      pace.hourglassEverySeconds = taps->second;
    }
    if (const auto looks = SimOptions::ParsePair(look)) std::tie(pace.lookSeconds, pace.lookEverySeconds) = *looks;
    if (sessions == "none") pace.sessionMinutes = pace.sessionEveryHours = 0.0;
    if (const auto played = SimOptions::ParsePair(sessions)) {
      std::tie(pace.sessionMinutes, pace.sessionEveryHours) = *played;
    }
    if (!ads.empty()) pace.watchAds = ads == "yes";
    if (*seedOption) options.sim.seed = seed;
  }
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!assets.empty()) options.assets = assets;
  if (!lang.empty()) options.lang = lang;
  if (!channel.empty()) options.channel = channel;
  if (*runForOption) options.runFor = ReadRunLength(runFor);
  if (const auto size = ReadWindowSize(windowSize)) std::tie(options.windowWidth, options.windowHeight) = *size;
  if (!screenshot.empty()) options.screenshot = screenshot;
  if (!uiTree.empty()) options.uiTree = uiTree;
  return options;
}

}  // namespace rovane
