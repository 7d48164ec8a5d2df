#include "app/sim/SimRecorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace rovane {

namespace {

constexpr const char* kCalendar = "_cal";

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

void SimRecorder::Moment(const std::string& name, Clock at) {
  if (moments_[name]) return;
  moments_[name] = true;
  Milestone(name, at.played);
  Milestone(name + kCalendar, at.calendar);
}

void SimRecorder::Something(Clock at) {
  const double start = lastNew_;
  const double early = std::min(at.played, kEarlySeconds) - start;
  if (start < kEarlySeconds && early > longestEarly_) {
    longestEarly_ = early;
    longestEarlyStart_ = start;
  }
  longest_ = std::max(longest_, at.played - start);
  lastNew_ = at.played;
}

void SimRecorder::PanelOpened(const std::string& name, bool byItself) {
  if (!byItself) return;
  ++panelsByThemselves_;
  ++panelsByName_[name];
}

void SimRecorder::Merged(Clock at) { Moment("first_merge", at); }

void SimRecorder::Purchased(Clock at, const std::string& what) {
  Moment("first_" + what, at);
  Something(at);
}

void SimRecorder::Reborn(Clock at) {
  ++rebirths_;
  Moment("rebirth_" + std::to_string(rebirths_), at);
  if (lastRebirth_) {
    const double gap = at.played - *lastRebirth_;
    shortestRebirthGap_ = std::min(shortestRebirthGap_.value_or(gap), gap);
  }
  lastRebirth_ = at.played;
  Something(at);
}

void SimRecorder::Observe(Clock at, const State& state) {
  bool news = false;
  if (state.level != level_) {
    if (!levelsSeen_[state.level] && state.level > 1) Moment("level_" + std::to_string(state.level), at);
    levelsSeen_[state.level] = true;
    // The first observation is where the run starts, not a level reached.
    news = level_ != 0;
    level_ = state.level;
  }
  if (piecesSeen_ >= 0 && state.piecesSeen > piecesSeen_) news = true;
  piecesSeen_ = state.piecesSeen;
  if (state.piecesTotal > 0 && state.piecesSeen >= state.piecesTotal) Moment("all_pieces", at);
  if ((state.rarities & kAllRarities) == kAllRarities) Moment("all_rarities", at);
  if (news) Something(at);
  if (state.deadEnd && !inDeadEnd_) {
    ++deadEnds_;
    Moment("first_dead_end", at);
  }
  inDeadEnd_ = state.deadEnd;
  legendaryShare_ = state.legendaryShare;
  // Once a calendar day: is there still something the diamonds held cannot buy yet?
  if (at.calendar >= nextDay_) {
    while (nextDay_ <= at.calendar) nextDay_ += kDaySeconds;
    ++daysChecked_;
    if (state.diamondGoal <= state.diamonds) ++daysShort_;
  }
  if (at.played < nextSample_) return;
  nextSample_ = at.played + kSampleSeconds;
  timeline_.push_back(Number(at.played) + ',' + Number(at.calendar) + ',' + Number(state.gold) + ',' +
                      Number(state.output) + ',' + Number(state.diamonds) + ',' + std::to_string(state.level) + ',' +
                      std::to_string(state.highest) + ',' + std::to_string(state.rebirths) + ',' +
                      std::to_string(state.stones));
}

void SimRecorder::Finish(Clock at) {
  Something(at);
  Milestone("longest_quiet_2h", longestEarly_);
  Milestone("longest_quiet_2h_from", longestEarlyStart_);
  Milestone("longest_quiet", longest_);
  if (shortestRebirthGap_) Milestone("shortest_rebirth_gap", *shortestRebirthGap_);
  Milestone("dead_ends", deadEnds_);
  Milestone("rebirths", rebirths_);
  Milestone("played_hours", at.played / 3600.0);
  Milestone("panels_per_2min", at.played > 0.0 ? panelsByThemselves_ * kPanelSpanSeconds / at.played : 0.0);
  for (const auto& [name, count] : panelsByName_) Milestone("panels_by_" + name, count);
  Milestone("diamond_days_short", daysShort_);
  Milestone("diamond_days_checked", daysChecked_);
  Milestone("legendary_share", legendaryShare_);
}

std::string SimRecorder::TimelineCsv() const {
  std::string text = "seconds,calendar,gold,output,diamonds,level,highest,rebirths,stones\n";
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
