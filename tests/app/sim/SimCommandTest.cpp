#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace rovane
