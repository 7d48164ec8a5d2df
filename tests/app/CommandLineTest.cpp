#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace rovane {
namespace {

// Passes straight through. The error text only matters when the result is empty, which is why the
// tests print it next to their check of the result.
std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error) {
  return CommandLine::Parse(args, error);
}

TEST(CommandLineTest, ReadsThePlayAndStoreCommands) {
  std::string error;
  // The folder given to --assets has to exist, so this uses the real data folder. The data folder
  // is under no such rule, and /tmp/d is only a name here.
  auto play = Parse({"--headless", "--run-for", "600", "--fast", "--data-dir", "/tmp/d", "--lang", "English",
                     "--channel", "HYKB", "--debug", "--offline", "--assets", ROVANE_DATA_DIR},
                    error);
  ASSERT_TRUE(play) << error;
  EXPECT_EQ(play->command, LaunchOptions::Command::Play);
  EXPECT_TRUE(play->headless && play->fast && play->debug && play->offline);
  EXPECT_EQ(play->runFor, 600.0);
  EXPECT_EQ(play->dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(play->lang, "English");
  EXPECT_EQ(play->channel, "HYKB");
  EXPECT_EQ(play->assets, std::filesystem::path(ROVANE_DATA_DIR));

  auto dump = Parse({"store", "dump", "--data-dir", "/tmp/d"}, error);
  ASSERT_TRUE(dump) << error;
  EXPECT_EQ(dump->command, LaunchOptions::Command::StoreDump);
  EXPECT_EQ(dump->dataDir, std::filesystem::path("/tmp/d"));

  auto windowed =
      Parse({"--run-for", "20", "--window", "720x1280", "--screenshot", "/tmp/last.png", "--ui-tree", "/tmp/tree.json"},
            error);
  ASSERT_TRUE(windowed) << error;
  EXPECT_FALSE(windowed->headless);
  EXPECT_EQ(windowed->runFor, 20.0);
  // The size is split at the x, width first: 720x1280 is a portrait window.
  EXPECT_EQ(windowed->windowWidth, 720);
  EXPECT_EQ(windowed->windowHeight, 1280);
  EXPECT_EQ(windowed->screenshot, std::filesystem::path("/tmp/last.png"));
  EXPECT_EQ(windowed->uiTree, std::filesystem::path("/tmp/tree.json"));

  // No arguments at all is a valid command line.
  auto defaults = Parse({}, error);
  ASSERT_TRUE(defaults) << error;
  EXPECT_EQ(defaults->windowWidth, LaunchOptions::kDefaultWindowWidth);
  EXPECT_EQ(defaults->windowHeight, LaunchOptions::kDefaultWindowHeight);
  // These are unset rather than zero or empty, and the difference counts: a run length of 0 is
  // accepted as a value of its own further down.
  EXPECT_FALSE(defaults->screenshot || defaults->uiTree || defaults->runFor || defaults->assets);

  // Help counts as success: its text comes back in helpText, not in the error.
  auto help = Parse({"--help"}, error);
  ASSERT_TRUE(help);
  EXPECT_EQ(help->command, LaunchOptions::Command::Help);
  EXPECT_NE(help->helpText.find("--headless"), std::string::npos);
}

TEST(CommandLineTest, ReadsTheStoreCheckBackupsAndRestoreCommands) {
  struct Case {
    std::vector<std::string> args;
    LaunchOptions::Command command;
    int restoreNumber;
  };
  // The number is 1 unless one is given, also for the check and backups commands, which take none.
  const std::vector<Case> cases = {
      {{"store", "check", "--data-dir", "/tmp/d"}, LaunchOptions::Command::StoreCheck, 1},
      {{"store", "backups", "--data-dir", "/tmp/d"}, LaunchOptions::Command::StoreBackups, 1},
      {{"store", "restore", "--data-dir", "/tmp/d"}, LaunchOptions::Command::StoreRestore, 1},
      {{"store", "restore", "3", "--data-dir", "/tmp/d"}, LaunchOptions::Command::StoreRestore, 3},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = Parse(c.args, error);
    ASSERT_TRUE(options) << c.args[1] << ": " << error;
    EXPECT_EQ(options->command, c.command) << c.args[1];
    EXPECT_EQ(options->restoreNumber, c.restoreNumber) << c.args[1];
    EXPECT_EQ(options->dataDir, std::filesystem::path("/tmp/d"));
  }
  // 0 and 6 lie on either side of the accepted numbers, and a word is not a number at all.
  for (const char* number : {"0", "6", "newest"}) {
    std::string error;
    EXPECT_FALSE(Parse({"store", "restore", number}, error)) << number;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(CommandLineTest, ReadsTheSaveExportAndImportCommands) {
  struct Case {
    std::vector<std::string> args;
    LaunchOptions::Command command;
    // Empty when the command names no file, which is how an export without a path is told apart
    // from one with it.
    std::optional<std::filesystem::path> file;
  };
  // Import needs a file that exists, and the binary is one. That it holds no save code does not
  // matter yet, because parsing does not judge the contents.
  const std::vector<Case> cases = {
      {{"save", "export", "--data-dir", "/tmp/d"}, LaunchOptions::Command::SaveExport, std::nullopt},
      {{"save", "export", "/tmp/code.txt", "--data-dir", "/tmp/d"},
       LaunchOptions::Command::SaveExport,
       "/tmp/code.txt"},
      {{"save", "import", ROVANE_BINARY, "--data-dir", "/tmp/d"}, LaunchOptions::Command::SaveImport, ROVANE_BINARY},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = Parse(c.args, error);
    ASSERT_TRUE(options) << c.args[1] << ": " << error;
    EXPECT_EQ(options->command, c.command) << c.args[1];
    EXPECT_EQ(options->saveFile, c.file) << c.args[1];
    EXPECT_EQ(options->dataDir, std::filesystem::path("/tmp/d"));
  }
}

// A message short enough to read at a glance, whatever the argument was; the longest, listing the
// store channels, has 171 characters.
constexpr std::size_t kShortLine = 200;

TEST(CommandLineTest, ReadsTheSimCommand) {
  std::string error;
  const auto sim =
      Parse({"sim", "--hours", "2.5", "--seeds", "4", "--strategy", "ads", "--out", "/tmp/s", "--jobs", "3"}, error);
  ASSERT_TRUE(sim) << error;
  EXPECT_EQ(sim->command, LaunchOptions::Command::Sim);
  EXPECT_EQ(sim->sim.hours, 2.5);
  EXPECT_EQ(sim->sim.seeds, 4);
  EXPECT_EQ(sim->sim.strategy, SimStrategy::Ads);
  EXPECT_EQ(sim->sim.out, "/tmp/s");
  EXPECT_EQ(sim->sim.jobs, 3);
  EXPECT_FALSE(sim->sim.seed);

  const auto child = Parse({"sim", "--seed", "7", "--strategy", "idle"}, error);
  ASSERT_TRUE(child) << error;
  EXPECT_EQ(child->sim.seed, 7);
  EXPECT_EQ(child->sim.strategy, SimStrategy::Idle);
  EXPECT_EQ(child->sim.hours, SimOptions::kDefaultHours);
  EXPECT_EQ(child->sim.seeds, SimOptions::kDefaultSeeds);
  EXPECT_EQ(child->sim.pace.sessionMinutes, SimPace::Of(SimStrategy::Idle).sessionMinutes);
}

TEST(CommandLineTest, EachPartOfThePaceIsAnOptionThatAChildReadsBack) {
  std::string error;
  const auto sim = Parse({"sim", "--strategy", "active", "--reaction", "2", "--drag", "0.5", "--hourglass", "4/10",
                          "--sessions", "5/3", "--ads", "yes"},
                         error);
  ASSERT_TRUE(sim) << error;
  const SimPace& pace = sim->sim.pace;
  EXPECT_EQ(pace.reactionSeconds, 2.0);
  EXPECT_EQ(pace.dragSeconds, 0.5);
  EXPECT_EQ(pace.tapSeconds, SimPace::Of(SimStrategy::Active).tapSeconds);
  EXPECT_EQ(pace.hourglassTaps, 4);
  EXPECT_EQ(pace.hourglassEverySeconds, 10.0);
  EXPECT_EQ(pace.sessionMinutes, 5.0);
  EXPECT_EQ(pace.sessionEveryHours, 3.0);
  EXPECT_TRUE(pace.watchAds);

  std::vector<std::string> args = {"sim", "--strategy", "machine"};
  for (const std::string& arg : SimOptions::PaceArguments(pace)) args.push_back(arg);
  const auto child = Parse(args, error);
  ASSERT_TRUE(child) << error;
  const SimPace& again = child->sim.pace;
  EXPECT_EQ(again.reactionSeconds, pace.reactionSeconds);
  EXPECT_EQ(again.lookEverySeconds, pace.lookEverySeconds);
  EXPECT_EQ(again.sessionEveryHours, pace.sessionEveryHours);
  EXPECT_TRUE(again.watchAds);

  const auto always = Parse({"sim", "--strategy", "idle", "--sessions", "none"}, error);
  ASSERT_TRUE(always) << error;
  EXPECT_FALSE(always->sim.pace.sessions());
}

TEST(CommandLineTest, RejectsBadArgumentsWithOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--fast"},                               // needs --headless
      {"--headless", "--screenshot", "a.png"},  // a headless run shows no frames
      {"--headless", "--window", "540x960"},
      {"--window", "540"},
      {"--window", "540x"},
      {"--window", "x960"},
      {"--window", "540x960x2"},
      {"--window", "63x960"},
      {"--window", "540x8193"},
      {"--window", "-540x960"},
      {"--headless", "--run-for", "-1"},
      {"--headless", "--run-for", "soon"},
      {"--lang", "Klingon"},
      {"--channel", "Nowhere"},
      {"store"},
      {"store", "load"},
      {"save"},
      {"save", "import"},  // needs the file
      {"save", "import", "/nonexistent/rovane-code.txt"},
      {"save", "export", "/nonexistent/rovane/code.txt"},  // no such folder
      {"--assets", ""},
      {"--assets", "/nonexistent/rovane-assets"},
      {"--assets", ROVANE_BINARY},  // a file, not a folder
      {"--data-dir", ""},
      {"store", "dump", "--data-dir", ""},
      {"--headless", "--run-for", "nan"},
      {"--headless", "--run-for", "inf"},
      {"--headless", "--run-for", "1e400"},
      {"--ui-tree", ""},
      {"--ui-tree", "/nonexistent/rovane/tree.json"},
      {"--ui-tree", std::string(ROVANE_BINARY) + "/tree.json"},  // inside a file
      {"--ui-tree", ROVANE_DATA_DIR},                            // a folder, not a file
      {"sim", "--strategy", "lazy"},
      {"sim", "--sessions", "30"},
      {"sim", "--hourglass", "8/0"},
      {"sim", "--reaction", "-1"},
      {"sim", "--seeds", "0"},
      {"sim", "--hours", "-1"},
      {"sim", "--jobs", "0"},
      {"sim", "--out", ""},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_LT(error.size(), kShortLine) << error;
  }
}

TEST(CommandLineTest, BadArgumentsSayWhatIsWrongWithThem) {
  // The expected text is only a part of the message, so words may be added around it. For the
  // missing folder it is the parent that is named, /nonexistent/rovane, and not the file.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--run-for", "abc"}, "bad run length 'abc'"},
      {{"--run-for", "nan"}, "bad run length 'nan'"},
      {{"--run-for", "-1"}, "bad run length '-1'"},
      {{"--data-dir", ""}, "empty folder name"},
      {{"--ui-tree", "/nonexistent/rovane/tree.json"}, "no folder '/nonexistent/rovane'"},
  };
  for (const auto& [args, message] : cases) {
    std::string error;
    EXPECT_FALSE(Parse(args, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
    // No message may speak of a range, not even for the negative number, whose own text has to be
    // quoted instead.
    EXPECT_EQ(error.find("range"), std::string::npos) << error;
  }
}

TEST(CommandLineTest, RunLengthsAreFiniteNumbersOfSeconds) {
  // Zero is allowed, and so is the exponent form. All three values are exact in a double, so
  // comparing them with plain equality is sound.
  const std::pair<std::string, double> cases[] = {{"0", 0.0}, {"2.5", 2.5}, {"1e3", 1000.0}};
  for (const auto& [text, seconds] : cases) {
    std::string error;
    const auto options = Parse({"--headless", "--run-for", text}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->runFor, seconds) << text;
  }
}

// The long options a text names: "--data-dir" in a help text, "\-\-data\-dir" in a manual page.
std::set<std::string> LongOptions(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*[a-z]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

std::string SourceFile(const std::string& relative) {
  std::ifstream in(std::filesystem::path(ROVANE_DATA_DIR) / ".." / relative);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CommandLineTest, TheManualPageAndTheReadmeNameEveryOptionOfTheHelpAndTheManualNoOther) {
  const std::vector<std::vector<std::string>> commands = {{},
                                                          {"store", "dump"},
                                                          {"store", "check"},
                                                          {"store", "backups"},
                                                          {"store", "restore"},
                                                          {"save", "export"},
                                                          {"save", "import"},
                                                          {"sim"}};
  std::set<std::string> helped;
  for (std::vector<std::string> command : commands) {
    command.emplace_back("--help");
    std::string error;
    const auto options = Parse(command, error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(options->command, LaunchOptions::Command::Help);
    helped.merge(LongOptions(options->helpText));
  }
  ASSERT_TRUE(helped.contains("--data-dir") && helped.contains("--strategy")) << "the help texts were not read";
  const std::string manual = SourceFile("packaging/rovane.6");
  const std::string readme = SourceFile("README.md");
  ASSERT_FALSE(manual.empty() || readme.empty());
  const std::set<std::string> inManual = LongOptions(manual);
  const std::set<std::string> inReadme = LongOptions(readme);
  for (const std::string& option : helped) {
    EXPECT_TRUE(inManual.contains(option)) << "packaging/rovane.6 does not describe " << option;
    EXPECT_TRUE(inReadme.contains(option)) << "README.md does not name " << option;
  }
  for (const std::string& option : inManual) {
    EXPECT_TRUE(helped.contains(option)) << "packaging/rovane.6 describes " << option << ", which no --help names";
  }
}

TEST(CommandLineTest, TheManualTheMetadataAndTheChangelogCarryTheVersion) {
  std::string error;
  const auto options = Parse({"--version"}, error);
  ASSERT_TRUE(options) << error;
  const std::string version = options->helpText.substr(std::string("rovane ").size(),
                                                       options->helpText.size() - std::string("rovane \n").size());
  EXPECT_NE(SourceFile("packaging/rovane.6").find("\"rovane " + version + "\""), std::string::npos);
  const std::string metainfo = SourceFile("packaging/example.rovane.rovane.metainfo.xml");
  EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos) << metainfo;
  const std::string changelog = SourceFile("CHANGELOG.md");
  std::smatch newest;
  ASSERT_TRUE(std::regex_search(changelog, newest, std::regex(R"(\n## ([0-9][^ ]*) \()")));
  EXPECT_EQ(newest[1].str(), version);
}

TEST(CommandLineTest, VersionPrintsTheProjectVersion) {
  std::string error;
  const auto options = Parse({"--version"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->command, LaunchOptions::Command::Version);
  // Compared whole, line break included, so a new project version has to be entered here as well.
  // Like the help, the text travels in helpText.
  EXPECT_EQ(options->helpText, "rovane 0.1.0\n");
}

}  // namespace
}  // namespace rovane
