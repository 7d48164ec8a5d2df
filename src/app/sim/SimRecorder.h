#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rovane {

// What one seed's run came to: a row of the game's state every minute, and the moments that
// matter for pacing (the first merge, each level, each rebirth, the longest stretch in which
// nothing new happened).
class SimRecorder {
 public:
  static constexpr double kSampleSeconds = 60.0;
  // Quiet stretches are judged over the first two hours of play.
  static constexpr double kEarlySeconds = 2.0 * 3600.0;

  struct State {
    double gold = 0.0;
    double output = 0.0;
    double diamonds = 0.0;
    int level = 1;
    int highest = 0;
    int rebirths = 0;
    int stones = 0;
    // Upgrades not at their highest level whose price the gold covers.
    int affordableUpgrades = 0;
    // The board is full, nothing on it merges and no level or rebirth is open to the player.
    bool deadEnd = false;
  };

  void Merged(double seconds);
  void Claimed(double seconds) { Something(seconds); }
  void Reborn(double seconds);
  // The state after the second that ends at `seconds`.
  void Observe(double seconds, const State& state);
  // The run is over at `seconds`.
  void Finish(double seconds);

  // "seconds,gold,output,diamonds,level,highest,rebirths,stones" lines with a header.
  std::string TimelineCsv() const;
  // "milestone,value" lines with a header: seconds for moments and stretches, counts for the dead
  // ends and the rebirths.
  std::string MilestonesCsv() const;
  bool Write(const std::filesystem::path& folder, std::string& error) const;

 private:
  void Something(double seconds);
  void Milestone(const std::string& name, double value);

  std::vector<std::string> timeline_;
  std::vector<std::pair<std::string, double>> milestones_;
  std::optional<double> firstMerge_;
  std::map<int, bool> levelsSeen_;
  int rebirths_ = 0;
  int highest_ = 0;
  int level_ = 0;
  int affordable_ = 0;
  double lastNew_ = 0.0;
  double longestEarly_ = 0.0;
  double longestEarlyStart_ = 0.0;
  double longest_ = 0.0;
  int deadEnds_ = 0;
  bool inDeadEnd_ = false;
  double nextSample_ = 0.0;
};

}  // namespace rovane
