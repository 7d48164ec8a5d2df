#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rovane {

// What one seed's process left behind, read back by the parent: its timeline rows and its
// milestones by name.
struct SimSeedResult {
  struct Row {
    double seconds = 0.0;   // played
    double calendar = 0.0;  // the time away too
    double gold = 0.0;
    double output = 0.0;
    int level = 1;
  };

  int seed = 0;
  std::vector<std::string> timelineLines;  // without the header
  std::vector<Row> rows;
  std::vector<std::pair<std::string, double>> milestones;

  // The milestone's value, if the seed reached it.
  std::optional<double> Milestone(const std::string& name) const;
  // Reads the two files of a seed's folder; the error names the file and line.
  static std::optional<SimSeedResult> Read(int seed, const std::filesystem::path& folder, std::string& error);
};

}  // namespace rovane
