#include "app/sim/SimSeedResult.h"

#include <fstream>
#include <sstream>

#include "engine/text/ParseNumber.h"

namespace rovane {

namespace {

// Empty fields in the middle are kept, but one after a trailing comma is not: "a,,b" gives three
// fields and "a,b," gives two. There is no quoting.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  std::string field;
  while (std::getline(stream, field, ',')) fields.push_back(field);
  return fields;
}

// The lines after the header, or nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  // The header is dropped unchecked. An empty file therefore gives an empty list, not an error.
  std::getline(stream, line);
  while (std::getline(stream, line)) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

constexpr std::size_t kTimelineFields = 9;
constexpr std::size_t kCalendarField = 1;
constexpr std::size_t kGoldField = 2;
constexpr std::size_t kOutputField = 3;
constexpr std::size_t kLevelField = 5;

}  // namespace

std::optional<double> SimSeedResult::Milestone(const std::string& name) const {
  // Should a name occur twice, the first entry wins.
  for (const auto& [key, value] : milestones) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::optional<SimSeedResult> SimSeedResult::Read(int seed, const std::filesystem::path& folder, std::string& error) {
  SimSeedResult result;
  result.seed = seed;
  const std::filesystem::path timeline = folder / "timeline.csv";
  const std::optional<std::vector<std::string>> rows = ReadLines(timeline);
  if (!rows) {
    error = "cannot read " + timeline.string();
    return std::nullopt;
  }
  for (std::size_t k = 0; k < rows->size(); ++k) {
    const std::vector<std::string> fields = Split((*rows)[k]);
    const auto seconds = fields.size() == kTimelineFields ? ParseNumber<double>(fields[0]) : std::nullopt;
    const auto calendar = seconds ? ParseNumber<double>(fields[kCalendarField]) : std::nullopt;
    const auto gold = calendar ? ParseNumber<double>(fields[kGoldField]) : std::nullopt;
    const auto output = gold ? ParseNumber<double>(fields[kOutputField]) : std::nullopt;
    const auto level = output ? ParseNumber<int>(fields[kLevelField]) : std::nullopt;
    if (!level) {
      error = timeline.string() + ":" + std::to_string(k + 2) + ": not a timeline row";
      return std::nullopt;
    }
    result.rows.push_back({*seconds, *calendar, *gold, *output, *level});
    result.timelineLines.push_back((*rows)[k]);
  }
  const std::filesystem::path milestones = folder / "milestones.csv";
  const std::optional<std::vector<std::string>> lines = ReadLines(milestones);
  if (!lines) {
    error = "cannot read " + milestones.string();
    return std::nullopt;
  }
  for (std::size_t k = 0; k < lines->size(); ++k) {
    const std::vector<std::string> fields = Split((*lines)[k]);
    const auto value = fields.size() == 2 ? ParseNumber<double>(fields[1]) : std::nullopt;
    if (!value) {
      error = milestones.string() + ":" + std::to_string(k + 2) + ": not a milestone row";
      return std::nullopt;
    }
    result.milestones.emplace_back(fields[0], *value);
  }
  return result;
}

}  // namespace rovane
