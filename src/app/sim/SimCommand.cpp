#include "app/sim/SimCommand.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/sim/SimPlot.h"
#include "app/sim/SimReport.h"
#include "app/sim/SimRun.h"
#include "app/sim/SimSeedResult.h"
#include "engine/config/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/ExecutablePath.h"
#include "engine/resources/Resources.h"
#include "engine/text/FloatChars.h"
#include "game/db/GameTables.h"

extern char** environ;

namespace rovane {

namespace {

namespace fs = std::filesystem;

constexpr double kKilobytesPerMegabyte = 1024.0;
constexpr double kEarlyHours = 2.0;

fs::path SeedFolder(const fs::path& out, int seed) { return out / "seeds" / std::to_string(seed); }

std::string HoursText(double hours) {
  // The shortest text that reads back the same value: a child plays exactly the hours its parent
  // reports, and a person reads "0.2", not "0.20000000000000001".
  std::array<char, 32> text{};
  const auto written = FloatChars::To(text.data(), text.data() + text.size(), hours);
  return std::string(text.data(), written.ptr);
}

bool WriteText(const fs::path& file, const std::string& text, std::ostream& err) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // Closing before the test flushes the buffer, so a write that fails only at the flush, as on a
  // full disk, is still reported.
  stream.close();
  if (stream) return true;
  err << "rovane: cannot write " << file.string() << '\n';
  return false;
}

// Runs a program and waits for it; its exit code, or -1 when it could not start.
int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay alive and unchanged until the
  // spawn call returns. The cast is needed because the spawn functions take char* rather than
  // const char*.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp looks the program up on PATH, unlike the posix_spawn in RunChildren, which is
  // given the path of the executable.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  // A program ended by a signal has no exit code, so it gives -1 as well; callers need only
  // compare with 0.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

struct Child {
  int seed = 0;
  long peakKilobytes = 0;
  int code = 0;
};

// Starts the seeds' processes, at most `jobs` at a time, and waits for them all.
std::optional<std::vector<Child>> RunChildren(const fs::path& exe, const fs::path& assets, const SimOptions& options,
                                              int jobs, std::ostream& err) {
  std::map<pid_t, int> running;
  std::vector<Child> done;
  int next = 1;
  while (next <= options.seeds || !running.empty()) {
    while (next <= options.seeds && static_cast<int>(running.size()) < jobs) {
      std::vector<std::string> args = {exe.string(),    "--assets",
                                       assets.string(), "sim",
                                       "--seed",        std::to_string(next),
                                       "--hours",       HoursText(options.hours),
                                       "--strategy",    SimOptions::StrategyName(options.strategy),
                                       "--out",         options.out.string()};
      for (std::string& arg : SimOptions::PaceArguments(options.pace)) args.push_back(std::move(arg));
      std::vector<char*> argv;
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      pid_t pid = 0;
      if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        err << "rovane: cannot start " << exe.string() << " for seed " << next << '\n';
        return std::nullopt;
      }
      running[pid] = next++;
    }
    int status = 0;
    rusage usage{};
    const pid_t pid = wait4(-1, &status, 0, &usage);
    if (pid < 0) {
      err << "rovane: lost track of the seeds' processes\n";
      return std::nullopt;
    }
    const auto found = running.find(pid);
    if (found == running.end()) continue;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : SimCommand::kExitFailure;
    done.push_back({found->second, usage.ru_maxrss, code});
    running.erase(found);
  }
  std::sort(done.begin(), done.end(), [](const Child& a, const Child& b) { return a.seed < b.seed; });
  return done;
}

std::string CombinedTimeline(const std::vector<SimSeedResult>& seeds) {
  std::string text = "seed,seconds,calendar,gold,output,diamonds,level,highest,rebirths,stones\n";
  for (const SimSeedResult& seed : seeds) {
    for (const std::string& line : seed.timelineLines) text += std::to_string(seed.seed) + ',' + line + '\n';
  }
  return text;
}

std::string CombinedMilestones(const std::vector<SimSeedResult>& seeds) {
  std::string text = "seed,milestone,value\n";
  for (const SimSeedResult& seed : seeds) {
    for (const auto& [name, value] : seed.milestones) {
      char number[32];
      std::snprintf(number, sizeof number, "%.6g", value);
      text += std::to_string(seed.seed) + ',' + name + ',' + number + '\n';
    }
  }
  return text;
}

// The whole run over the calendar, and its first hours of play, where the pacing targets lie: SVG,
// then PNG.
bool WritePlots(const std::vector<SimSeedResult>& seeds, const SimOptions& options, const std::string& title,
                std::ostream& err) {
  struct Plot {
    std::string name;
    double hours;
    bool calendar;
  };
  const std::vector<Plot> plots = {{"plot", options.hours, true}, {"plot-early", kEarlyHours, false}};
  for (const Plot& plot : plots) {
    const fs::path svg = options.out / (plot.name + ".svg");
    const fs::path png = options.out / (plot.name + ".png");
    const std::string caption = title + (plot.calendar ? "" : ", the first two hours of play");
    if (!WriteText(svg, SimPlot::Svg(seeds, caption, plot.hours, plot.calendar), err)) return false;
    if (RunProgram({"rsvg-convert", "-o", png.string(), svg.string()}) != 0) {
      err << "rovane: rsvg-convert could not turn " << svg.string() << " into " << png.string()
          << " (Debian: librsvg2-bin)\n";
      return false;
    }
  }
  return true;
}

// The milestone table, then the wall time and the processes' peak memory.
std::string Table(const std::vector<SimSeedResult>& seeds, SimStrategy strategy, const std::string& title, double wall,
                  int jobs, std::vector<long> peaks) {
  std::ostringstream table;
  table << title << '\n';
  SimReport::Print(SimReport::Build(seeds, strategy), table);
  std::sort(peaks.begin(), peaks.end());
  char figures[160];
  std::snprintf(figures, sizeof figures,
                "wall time %.1f s with %d jobs; peak memory per process %.0f MB median, %.0f MB most\n", wall, jobs,
                peaks[peaks.size() / 2] / kKilobytesPerMegabyte, peaks.back() / kKilobytesPerMegabyte);
  table << figures;
  return table.str();
}

}  // namespace

int SimCommand::Run(const SimOptions& options, const fs::path& assets, std::ostream& out, std::ostream& err) {
  if (options.seed) return PlaySeed(options, assets, err);
  return PlayAll(options, assets, out, err);
}

int SimCommand::PlaySeed(const SimOptions& options, const fs::path& assets, std::ostream& err) {
  std::string error;
  const std::optional<Settings> settings = Settings::Load(assets / "config/settings.toml", error);
  const std::optional<GameTables> tables = settings ? GameTables::Load(assets / "tables", error) : std::nullopt;
  if (!tables) {
    err << "rovane: " << error << '\n';
    return kExitFailure;
  }
  const fs::path folder = SeedFolder(options.out, *options.seed);
  // The game writes some diagnostics at error level; a seed keeps every line in its game's log and
  // says how many warnings and errors there were, so that twenty seeds do not bury the terminal.
  int lines = 0;
  Log::SetEnabled(false);
  Log::SetSink([&lines](Log::Level level, std::string_view) { lines += level == Log::Level::Info ? 0 : 1; });
  Resources resources(assets);
  const std::optional<std::string> failed =
      SimRun::Play(*tables, *settings, resources, options.pace, options.hours, *options.seed, folder);
  Log::Reset();
  if (failed) {
    err << "rovane: seed " << *options.seed << ": " << *failed << '\n';
    return kExitFailure;
  }
  if (lines > 0) {
    err << "rovane: seed " << *options.seed << ": " << lines << " warning and error lines in "
        << (folder / "data" / "rovane.log").string() << '\n';
  }
  return kExitOk;
}

int SimCommand::PlayAll(const SimOptions& options, const fs::path& assets, std::ostream& out, std::ostream& err) {
  const std::optional<fs::path> exe = ExecutablePath::Find();
  if (!exe) {
    err << "rovane: cannot tell where this executable is, to start the seeds\n";
    return kExitFailure;
  }
  std::error_code failure;
  fs::create_directories(options.out, failure);
  if (failure) {
    err << "rovane: cannot make " << options.out.string() << ": " << failure.message() << '\n';
    return kExitFailure;
  }
  const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  const int jobs = options.jobs > 0 ? options.jobs : cores;
  const auto started = std::chrono::steady_clock::now();
  const std::optional<std::vector<Child>> children = RunChildren(*exe, assets, options, jobs, err);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!children) return kExitFailure;

  std::vector<SimSeedResult> seeds;
  std::vector<long> peaks;
  bool broken = false;
  for (const Child& child : *children) {
    peaks.push_back(child.peakKilobytes);
    if (child.code != kExitOk) {
      err << "rovane: seed " << child.seed << " failed (exit " << child.code << ")\n";
      broken = true;
      continue;
    }
    std::string error;
    std::optional<SimSeedResult> result = SimSeedResult::Read(child.seed, SeedFolder(options.out, child.seed), error);
    if (!result) {
      err << "rovane: " << error << '\n';
      broken = true;
      continue;
    }
    seeds.push_back(std::move(*result));
  }
  if (broken) return kExitFailure;

  const std::string strategy = SimOptions::StrategyName(options.strategy);
  const std::string title = "Rovane, " + strategy + ": " + std::to_string(options.seeds) +
                            (options.seeds == 1 ? " seed, " : " seeds, ") + HoursText(options.hours) +
                            " calendar hours";
  if (!WriteText(options.out / "timeline.csv", CombinedTimeline(seeds), err) ||
      !WriteText(options.out / "milestones.csv", CombinedMilestones(seeds), err)) {
    return kExitFailure;
  }
  const std::string table = Table(seeds, options.strategy, title, wall, jobs, peaks);
  out << table;
  if (!WriteText(options.out / "table.txt", table, err) || !WritePlots(seeds, options, title, err)) return kExitFailure;
  return kExitOk;
}

}  // namespace rovane
