#include "engine/resources/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "support/LogLines.h"
#include "support/TestWav.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

// A data root of its own with a few assets, and every error line the log receives.
class ResourcesTest : public ::testing::Test {
 protected:
  // The folder name joins suite, test and process id, so tests running in parallel do not share
  // one. A parameterised test has slashes in its name, which would otherwise become nested
  // folders. Leftovers of an earlier run under the same name are removed first. "folder.csv" is a
  // directory on purpose, to look like a file by name only, and the "-secret.txt" file sits beside
  // the root as a real target for paths that try to climb out.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("rovane-") + test->test_suite_name() + "-" + test->name() + "-" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = fs::temp_directory_path() / name;
    fs::remove_all(root_);
    fs::create_directories(root_ / "lang");
    fs::create_directories(root_ / "tables" / "folder.csv");
    Write(root_ / "lang" / "English.txt", "key=Gold\n");
    Write(root_ / "empty.txt", "");
    // The explicit length is needed because the bytes start with a zero, at which a plain C string
    // would end.
    Write(root_ / "binary.bin", std::string("\0\xff\n\r", 4));
    Write(root_.parent_path() / (name + "-secret.txt"), "outside");
  }
  void TearDown() override {
    // The overloads taking an error_code do not throw for file system errors, so a failed clean-up
    // cannot fail a test that has passed.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
    fs::remove(root_.parent_path() / (root_.filename().string() + "-secret.txt"), ignored);
  }
  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }

  // A PNG's signature and IHDR chunk: all that its size is read from (the CRC is left zero).
  static std::string PngHead(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // PNG stores integers with the highest byte first: 300 is 0x12C and is appended as 00 00 01
    // 2C. The shift binds tighter than the mask, so each pass takes one byte.
    const auto put32 = [&png](std::uint32_t value) {
      for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift & 0xff);
    };
    // The chunk length counts only the data: 4 bytes of width, 4 of height and the 5 bytes below
    // make 13.
    put32(13);
    png += "IHDR";
    put32(width);
    put32(height);
    png += std::string("\x08\x06\0\0\0", 5);
    put32(0);
    return png;
  }

  fs::path root_;
  LogLines log_;
  // A reference into log_, so it has to be declared after it. Tests clear it between steps to look
  // at the errors of one step alone.
  std::vector<std::string>& errors_ = log_.errors;
};

TEST_F(ResourcesTest, LoadsFilesByPathUnderTheRootAsTheirExactBytes) {
  const Resources resources(root_);
  EXPECT_EQ(resources.Root(), root_);
  EXPECT_THAT(resources.LoadText("lang/English.txt"), Optional(std::string("key=Gold\n")));
  // A ".." is fine as long as the path as a whole stays under the root.
  EXPECT_THAT(resources.LoadText("lang/../lang/English.txt"), Optional(std::string("key=Gold\n")));
  EXPECT_THAT(resources.LoadText("empty.txt"), Optional(std::string()));
  EXPECT_THAT(resources.LoadText("binary.bin"), Optional(std::string("\0\xff\n\r", 4)));
  EXPECT_EQ(resources.PathOf("lang/English.txt"), root_ / "lang" / "English.txt");
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(ResourcesTest, MissingOrUnreadableAssetIsNone) {
  const Resources resources(root_);
  // Besides files that do not exist, this asks for directories, including the root itself: they
  // exist but have no bytes to give.
  for (const char* path : {"lang/Klingon.txt", "nowhere/at/all.png", "lang", "tables/folder.csv", "."}) {
    EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
  }
  EXPECT_THAT(errors_, IsEmpty()) << "a missing asset is not an error";
  EXPECT_EQ(Resources(root_ / "no-such-root").LoadText("lang/English.txt"), std::nullopt);
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRootAndLogsThem) {
  const Resources resources(root_);
  // The sibling really exists, so getting nothing back shows a refusal and not just a missing
  // file. The absolute path names a real file under the root and is refused all the same.
  const std::string sibling = "../" + root_.filename().string() + "-secret.txt";
  const std::string absolute = (root_ / "lang" / "English.txt").string();
  for (const std::string& path : {sibling, std::string("lang/../../x"), std::string(".."), absolute, std::string("")}) {
    errors_.clear();
    EXPECT_EQ(resources.LoadText(path), std::nullopt) << path;
    EXPECT_EQ(resources.PathOf(path), fs::path()) << path;
    ASSERT_EQ(errors_.size(), 1u) << path;
    EXPECT_THAT(errors_[0], HasSubstr(path));
  }
}

TEST_F(ResourcesTest, SpriteSizeComesFromTheSvgRootElement) {
  struct Case {
    const char* svg;
    int width;
    int height;
  };
  // The cases pin these rules: a size may carry "px" and is rounded, so 10.5 gives 11; the viewBox
  // fills in for a width or height that is absent or a percentage, so "100%" by 50 over a 120 by
  // 80 box gives 120 by 50; stroke-width must not be taken for width; and a ">" inside a leading
  // comment must not end the search for the root element.
  const std::vector<Case> cases = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="1" height="1"/></svg>)", 64, 32},
      {"<?xml version=\"1.0\"?>\n<!-- a > in a comment -->\n<!DOCTYPE svg>\n<svg width='10.5px' height='20'/>", 11, 20},
      {R"(<svg viewBox="0 0 120 80"></svg>)", 120, 80},
      {R"(<svg viewBox="0,0,120,80" width="100%" height="50">)", 120, 50},
      {R"(<svg stroke-width="3" viewBox="-5 -5 30 40">)", 30, 40},
      {"<svg\n  width = \"7\"\n  height=\"9\"\n>", 7, 9},
  };
  fs::create_directories(root_ / "svg");
  Resources resources(root_);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string path = "svg/ok" + std::to_string(i);
    Write(root_ / (path + ".svg"), cases[i].svg);
    const auto sprite = resources.LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << cases[i].svg;
    EXPECT_EQ(sprite->width, cases[i].width) << cases[i].svg;
    EXPECT_EQ(sprite->height, cases[i].height) << cases[i].svg;
  }
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(ResourcesTest, SpriteThatCannotBeMeasuredIsNoneAndLogged) {
  // Each entry is an extension and the file's bytes. Cutting the PNG to 20 bytes leaves 8 of
  // signature, 8 of chunk length and type, and the 4 of width, so the height is gone. The last
  // case keeps a valid size but overwrites the first 6 signature bytes, so the signature has to be
  // checked before the size is believed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {".svg", "<svg></svg>"},
      {".svg", R"(<html width="5" height="5">)"},
      {".svg", R"(<svg width="5" height="5")"},
      {".svg", R"(<svg width="5" height="5em">)"},
      {".svg", R"(<svg width="0" height="5">)"},
      {".svg", R"(<svg width=5 height=5>)"},
      {".svg", R"(<svg viewBox="0 0 10">)"},
      {".svg", ""},
      {".png", PngHead(300, 150).substr(0, 20)},
      {".png", PngHead(0, 150)},
      {".png", "GIF89a" + PngHead(300, 150).substr(6)},
  };
  fs::create_directories(root_ / "bad");
  Resources resources(root_);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [extension, bytes] = cases[i];
    const std::string path = "bad/" + std::to_string(i);
    Write(root_ / (path + extension), bytes);
    errors_.clear();
    EXPECT_EQ(resources.LoadSprite(path), nullptr) << bytes;
    EXPECT_EQ(errors_.size(), 1u) << bytes;
  }
}

TEST_F(ResourcesTest, SpritesArePngWhenThereIsNoSvgAndAreCachedByPath) {
  fs::create_directories(root_ / "icon");
  Write(root_ / "icon" / "Gold.png", PngHead(300, 150));
  Write(root_ / "icon" / "Gem.svg", R"(<svg width="48" height="40"/>)");
  // The PNG is 1 by 1 and the SVG 48 wide, so the width tells which of the two was read.
  Write(root_ / "icon" / "Gem.png", PngHead(1, 1));
  Resources resources(root_);

  const auto gold = resources.LoadSprite("icon/Gold");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->name, "Gold");
  EXPECT_EQ(gold->file, root_ / "icon" / "Gold.png");
  EXPECT_EQ(gold->width, 300);
  EXPECT_EQ(gold->height, 150);

  const auto gem = resources.LoadSprite("icon/Gem");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->file, root_ / "icon" / "Gem.svg") << "SVG comes first";
  EXPECT_EQ(gem->width, 48);

  // With the file gone, only the cache can still answer, and comparing pointers shows that it is
  // the very same sprite.
  fs::remove(root_ / "icon" / "Gold.png");
  EXPECT_EQ(resources.LoadSprite("icon/Gold"), gold) << "the same sprite, without reading again";
  EXPECT_EQ(resources.LoadSprite("icon/Gone"), nullptr);
  EXPECT_EQ(resources.LoadSprite("icon/Gold.png"), nullptr) << "the extension is the loader's to add";
  // A missing asset is an error that names the path looked for.
  EXPECT_THAT(errors_, ElementsAre(HasSubstr((root_ / "icon" / "Gone").string()),
                                   HasSubstr((root_ / "icon" / "Gold.png").string())));
  errors_.clear();
  EXPECT_EQ(resources.LoadSprite("icon/Gone"), nullptr);
  EXPECT_THAT(errors_, IsEmpty()) << "a missing asset is logged once, not at every lookup";

  // This SVG has no size, which logs the one error expected below, and the loader then goes on to
  // the PNG.
  Write(root_ / "icon" / "Broken.svg", "<svg>");
  Write(root_ / "icon" / "Broken.png", PngHead(8, 9));
  const auto fallback = resources.LoadSprite("icon/Broken");
  ASSERT_NE(fallback, nullptr) << "an unreadable SVG falls back to the PNG";
  EXPECT_EQ(fallback->width, 8);
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(ResourcesTest, AudioClipsAreWavThenOggCachedByPathAndNoneWhenUnreadable) {
  fs::create_directories(root_ / "Sound");
  // 250 frames at 1000 per second last 0.25 seconds, the length expected below.
  TestWav{.sampleRate = 1000, .frames = 250}.WriteTo(root_ / "Sound" / "Merge.wav");
  Write(root_ / "Sound" / "BGM.ogg", "OggS" + std::string(60, '\0'));
  Write(root_ / "Sound" / "Error.wav", TestWav{.frames = 100}.Bytes().substr(0, 30));
  NullAudioDevice device([] { return 0.0; });
  Resources resources(root_);

  const auto merge = resources.LoadAudioClip("Sound/Merge", device);
  ASSERT_NE(merge, nullptr);
  EXPECT_EQ(merge->name, "Merge");
  EXPECT_DOUBLE_EQ(merge->length, 0.25);
  EXPECT_EQ(resources.LoadAudioClip("Sound/Merge", device), merge);
  EXPECT_EQ(resources.LoadAudioClip("Sound/Missing", device), nullptr);
  // A missing clip is logged by its path without an extension, as there is no one file to name.
  EXPECT_THAT(errors_, ElementsAre(HasSubstr((root_ / "Sound" / "Missing").string())));

  // The null device reads WAV only, and a cut header is unreadable for any device.
  for (const char* path : {"Sound/BGM", "Sound/Error"}) {
    errors_.clear();
    EXPECT_EQ(resources.LoadAudioClip(path, device), nullptr) << path;
    ASSERT_EQ(errors_.size(), 1u) << path;
    EXPECT_THAT(errors_[0], HasSubstr(path));
  }
}

// A device that streams music, saying which files it was asked to stream.
class StreamingDevice : public NullAudioDevice {
 public:
  StreamingDevice() : NullAudioDevice([] { return 0.0; }) {}
  std::shared_ptr<AudioClip> LoadMusic(const fs::path& file, std::string name) override {
    streamed.push_back(file.filename().string());
    return LoadClip(file, std::move(name));
  }
  std::vector<std::string> streamed;
};

TEST_F(ResourcesTest, MusicIsStreamedByTheDeviceWavThenOggAndCachedApartFromClips) {
  fs::create_directories(root_ / "Sound");
  TestWav{.sampleRate = 1000, .frames = 500}.WriteTo(root_ / "Sound" / "BGM.wav");
  TestWav{.sampleRate = 1000, .frames = 500}.WriteTo(root_ / "Sound" / "Calm.ogg");
  StreamingDevice device;
  Resources resources(root_);

  const auto music = resources.LoadMusic("Sound/BGM", device);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->name, "BGM");
  EXPECT_DOUBLE_EQ(music->length, 0.5);
  EXPECT_EQ(resources.LoadMusic("Sound/BGM", device), music);
  EXPECT_NE(resources.LoadAudioClip("Sound/BGM", device), music) << "a clip of the same file is held apart";
  EXPECT_NE(resources.LoadMusic("Sound/Calm", device), nullptr);
  EXPECT_THAT(device.streamed, ElementsAre("BGM.wav", "Calm.ogg"));
  EXPECT_THAT(errors_, IsEmpty());

  EXPECT_EQ(resources.LoadMusic("Sound/Missing", device), nullptr);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr((root_ / "Sound" / "Missing").string())));
}

TEST_F(ResourcesTest, SpritesAndClipsOutsideTheRootAreRefused) {
  const std::string outside = root_.filename().string() + "-outside";
  // A valid sprite, so a null result can only come from refusing the path.
  Write(root_.parent_path() / (outside + ".svg"), R"(<svg width="1" height="1"/>)");
  NullAudioDevice device([] { return 0.0; });
  Resources resources(root_);
  EXPECT_EQ(resources.LoadSprite("../" + outside), nullptr);
  EXPECT_EQ(resources.LoadAudioClip("../../clip", device), nullptr);
  EXPECT_EQ(errors_.size(), 2u);
  // TearDown removes only the root and the "-secret.txt" file, so this one has to be removed here.
  fs::remove(root_.parent_path() / (outside + ".svg"));
}

}  // namespace
}  // namespace rovane
