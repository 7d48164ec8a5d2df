#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rovane {

// What one seed's run came to: a row of the game's state every minute of play, and the moments
// that matter for pacing, each in played time (the game open) and in calendar time (the time away
// too; the milestone's name ends in "_cal"). "Something new" is strict: a piece never reached in
// any run, a level, a rebirth, a claim or a purchase made.
class SimRecorder {
 public:
  static constexpr double kSampleSeconds = 60.0;
  // Quiet stretches are judged over the first two hours of play.
  static constexpr double kEarlySeconds = 2.0 * 3600.0;
  static constexpr double kDaySeconds = 86400.0;
  // Panels opening by themselves are counted per this much play.
  static constexpr double kPanelSpanSeconds = 120.0;
  // Every rarity of rune owned, as a mask of bits.
  static constexpr int kAllRarities = 0x1F;

  // Where the run is, at played and calendar seconds since the first start.
  struct Clock {
    double played = 0.0;
    double calendar = 0.0;
  };
  struct State {
    double gold = 0.0;
    double output = 0.0;
    double diamonds = 0.0;
    int level = 1;
    int highest = 0;
    int rebirths = 0;
    int stones = 0;
    // Pieces the handbook records as ever reached, and how many the tables hold.
    int piecesSeen = 0;
    int piecesTotal = 0;
    // The dearest thing diamonds buy that is still to buy (a box, the next socket).
    double diamondGoal = 0.0;
    // The rarities of the runes owned, in the inventory or socketed, one bit each.
    int rarities = 0;
    // What a Legendary Profit rune adds to a slot's output now, as a share of that output.
    double legendaryShare = 0.0;
    // The board is full, nothing on it merges and no level or rebirth is open to the player.
    bool deadEnd = false;
  };

  void Merged(Clock at);
  void Claimed(Clock at) { Something(at); }
  void Purchased(Clock at, const std::string& what);
  void Reborn(Clock at);
  void PanelOpened(const std::string& name, bool byItself);
  // A figure of the tables rather than of the play (the price order).
  void Figure(const std::string& name, double value) { Milestone(name, value); }
  // The state after the second that ends at `at`.
  void Observe(Clock at, const State& state);
  // The run is over at `at`.
  void Finish(Clock at);

  // "seconds,calendar,gold,output,diamonds,level,highest,rebirths,stones" lines with a header.
  std::string TimelineCsv() const;
  // "milestone,value" lines with a header: seconds for moments and stretches, counts and shares
  // for the rest.
  std::string MilestonesCsv() const;
  bool Write(const std::filesystem::path& folder, std::string& error) const;

 private:
  void Something(Clock at);
  void Milestone(const std::string& name, double value);
  // A moment, in played and in calendar time, the first time only.
  void Moment(const std::string& name, Clock at);

  std::vector<std::string> timeline_;
  std::vector<std::pair<std::string, double>> milestones_;
  std::map<std::string, bool> moments_;
  std::map<int, bool> levelsSeen_;
  int rebirths_ = 0;
  int level_ = 0;
  int piecesSeen_ = -1;
  std::optional<double> lastRebirth_;
  std::optional<double> shortestRebirthGap_;
  double lastNew_ = 0.0;
  double longestEarly_ = 0.0;
  double longestEarlyStart_ = 0.0;
  double longest_ = 0.0;
  int deadEnds_ = 0;
  bool inDeadEnd_ = false;
  int panelsByThemselves_ = 0;
  std::map<std::string, int> panelsByName_;
  double nextSample_ = 0.0;
  double nextDay_ = kDaySeconds;
  int daysChecked_ = 0;
  int daysShort_ = 0;
  double legendaryShare_ = 0.0;
};

}  // namespace rovane
