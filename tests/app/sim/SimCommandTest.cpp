#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestDirectory.h"

namespace rovane {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// The real executable as a player runs it: it starts a process per seed and gathers what they wrote.
TEST(SimCommandTest, PlaysEverySeedInItsOwnProcessAndWritesTheTablesAndPlots) {
  TestDirectory dir;
  const std::string command = std::string(ROVANE_BINARY) + " --assets " + ROVANE_DATA_DIR +
                              " sim --hours 0.25 --seeds 3 --jobs 2 --strategy active --out " + (dir / "out").string() +
                              " >" + (dir / "printed.txt").string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string printed = Contents(dir / "printed.txt");
  EXPECT_NE(printed.find("level_2"), std::string::npos) << printed;
  EXPECT_NE(printed.find("wall time"), std::string::npos) << printed;
  EXPECT_EQ(Contents(dir / "out/table.txt"), printed);

  const std::string timeline = Contents(dir / "out/timeline.csv");
  EXPECT_TRUE(timeline.starts_with("seed,seconds,calendar,gold,output,diamonds,level,highest,rebirths,stones\n"));
  for (const char* seed : {"\n1,1,", "\n2,1,", "\n3,1,"}) EXPECT_NE(timeline.find(seed), std::string::npos) << seed;
  EXPECT_NE(Contents(dir / "out/milestones.csv").find("\n3,first_merge,"), std::string::npos);
  // The calendar and the first hours of play, each a median over the seeds' band.
  for (const char* plot : {"out/plot", "out/plot-early"}) {
    const std::string svg = Contents(dir / (std::string(plot) + ".svg"));
    EXPECT_NE(svg.find("<polyline"), std::string::npos) << plot;
    EXPECT_NE(svg.find("<polygon"), std::string::npos) << plot;
    EXPECT_TRUE(Contents(dir / (std::string(plot) + ".png")).starts_with("\x89PNG")) << plot;
  }
}

// The ads figures committed beside the tables are what their recorded command plays: its first seed,
// played again on its own, gives the committed milestones line for line.
TEST(SimCommandTest, TheCommittedAdsFiguresAreReproducedByTheirCommand) {
  const std::filesystem::path committed = std::filesystem::path(ROVANE_DATA_DIR) / ".." / "docs/balance/after/ads";
  std::istringstream recorded(Contents(committed / "command.txt"));
  std::vector<std::string> words;
  for (std::string word; recorded >> word;) words.push_back(word);
  ASSERT_GE(words.size(), 2U);
  ASSERT_EQ(words[1], "sim") << "command.txt holds one rovane sim command";
  // The same options but for the seeds, the processes and the folder.
  std::string options;
  for (std::size_t k = 2; k < words.size(); ++k) {
    if (words[k] == "--seeds" || words[k] == "--jobs" || words[k] == "--out") {
      ++k;
      continue;
    }
    options += " " + words[k];
  }
  TestDirectory dir;
  const std::string command = std::string(ROVANE_BINARY) + " --assets " + ROVANE_DATA_DIR + " sim" + options +
                              " --seed 1 --out " + (dir / "out").string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::istringstream played(Contents(dir / "out/seeds/1/milestones.csv"));
  std::string line;
  std::getline(played, line);
  std::string replayed;
  while (std::getline(played, line)) replayed += "1," + line + "\n";
  std::istringstream kept(Contents(committed / "milestones.csv"));
  std::string expected;
  while (std::getline(kept, line)) {
    if (line.starts_with("1,")) expected += line + "\n";
  }
  ASSERT_FALSE(expected.empty()) << "no seed 1 in the committed milestones";
  EXPECT_EQ(replayed, expected);
}

}  // namespace
}  // namespace rovane
