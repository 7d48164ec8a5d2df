/*
 * Turns a stream of game states and events into timeline rows and named milestones. Observe
 * compares each state with the one before; whatever counts as new goes through Something, which
 * measures the quiet stretch that just ended. Times must not go backwards, and Finish has to come
 * once, before the files are written, because it adds the summary milestones.
 */
#include "app/sim/SimRecorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace rovane {

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

bool WriteFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  stream.close();
  if (stream) return true;
  error = "cannot write " + file.string();
  return false;
}

}  // namespace

void SimRecorder::Milestone(const std::string& name, double value) { milestones_.emplace_back(name, value); }

void SimRecorder::Something(double seconds) {
  const double start = lastNew_;
  // Only the part of a stretch inside the first two hours counts here: from 7000 to 7500 seconds
  // it is 200, while longest_ sees the full 500.
  const double early = std::min(seconds, kEarlySeconds) - start;
  if (start < kEarlySeconds && early > longestEarly_) {
    longestEarly_ = early;
    longestEarlyStart_ = start;
  }
  longest_ = std::max(longest_, seconds - start);
  lastNew_ = seconds;
}

void SimRecorder::Merged(double seconds) {
  if (firstMerge_) return;
  firstMerge_ = seconds;
  Milestone("first_merge", seconds);
}

void SimRecorder::Reborn(double seconds) {
  ++rebirths_;
  Milestone("rebirth_" + std::to_string(rebirths_), seconds);
  Something(seconds);
}

void SimRecorder::Observe(double seconds, const State& state) {
  bool news = false;
  if (state.level != level_) {
    // A level gets its milestone the first time only, so climbing again after a fall adds no
    // duplicate. Level 1 gets none.
    if (!levelsSeen_[state.level] && state.level > 1) Milestone("level_" + std::to_string(state.level), seconds);
    levelsSeen_[state.level] = true;
    level_ = state.level;
    // Taken over even when lower, so that later progress is measured from the new level's own
    // best.
    highest_ = state.highest;
    news = true;
  }
  if (state.highest > highest_) {
    highest_ = state.highest;
    news = true;
  }
  // Only a rise is news. A fall lowers the mark, so the next upgrade to become affordable counts
  // again.
  if (state.affordableUpgrades > affordable_) news = true;
  affordable_ = state.affordableUpgrades;
  if (news) Something(seconds);
  // Counts entries into a dead end, not the seconds spent there.
  if (state.deadEnd && !inDeadEnd_) ++deadEnds_;
  inDeadEnd_ = state.deadEnd;
  if (seconds < nextSample_) return;
  nextSample_ = seconds + kSampleSeconds;
  timeline_.push_back(Number(seconds) + ',' + Number(state.gold) + ',' + Number(state.output) + ',' +
                      Number(state.diamonds) + ',' + std::to_string(state.level) + ',' + std::to_string(state.highest) +
                      ',' + std::to_string(state.rebirths) + ',' + std::to_string(state.stones));
}

void SimRecorder::Finish(double seconds) {
  // Closes the stretch still open at the end, so this must precede the milestones that report the
  // longest ones.
  Something(seconds);
  Milestone("longest_quiet_2h", longestEarly_);
  Milestone("longest_quiet_2h_from", longestEarlyStart_);
  Milestone("longest_quiet", longest_);
  Milestone("dead_ends", deadEnds_);
  Milestone("rebirths", rebirths_);
}

std::string SimRecorder::TimelineCsv() const {
  std::string text = "seconds,gold,output,diamonds,level,highest,rebirths,stones\n";
  for (const std::string& row : timeline_) text += row + '\n';
  return text;
}

std::string SimRecorder::MilestonesCsv() const {
  std::string text = "milestone,value\n";
  for (const auto& [name, value] : milestones_) text += name + ',' + Number(value) + '\n';
  return text;
}

bool SimRecorder::Write(const std::filesystem::path& folder, std::string& error) const {
  return WriteFile(folder / "timeline.csv", TimelineCsv(), error) &&
         WriteFile(folder / "milestones.csv", MilestonesCsv(), error);
}

}  // namespace rovane
