#include "engine/ui/UITreeWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/files/ReadWholeFile.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "support/TestDirectory.h"

namespace rovane {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// A board of three "Slot" boxes and a "Lock" on the canvas, a world piece with a label, and things
// that are not listed: a plain manager object, the camera and the objects of a hidden canvas.
class UiTreeTest : public testing::Test {
 protected:
  UiTreeTest() {
    ui.canvas.SetScreenSize(Camera::kDefaultPixelWidth, Camera::kDefaultPixelHeight);
    camera.isMain = true;
    ui.scene.CreateObject("Manager");
    GameObject& slots = ui.Box("Slots", {0, 0, 1080, 300});
    for (int i = 0; i < 3; ++i) ui.Box("Slot", {i * 300.0f, 0, i * 300.0f + 300, 300}, &slots);
    slots.children()[1]->SetActive(false);
    ui.Box("Lock", {0, 0, 30, 30}, &slots);
    ui.Box("Gold", {0, 1800, 300, 1920}).AddComponent<Text>().text = "Gold 12";
    GameObject& hidden = ui.scene.CreateObject("Hidden");
    hidden.AddComponent<Canvas>();
    ui.Box("Secret", {0, 0, 10, 10}, &hidden);
    hidden.SetActive(false);
    GameObject& piece = ui.scene.CreateObject("Piece");
    piece.AddComponent<SpriteRenderer>();
    ui.scene.CreateObject("Label", &piece).AddComponent<TextMesh>().text = "x2";
  }

  std::vector<std::string> Paths(const json& tree) const {
    std::vector<std::string> paths;
    for (const json& entry : tree) paths.push_back(entry.at("path"));
    return paths;
  }

  UiScene ui;
  Camera& camera = ui.scene.CreateObject("Camera").AddComponent<Camera>();
};

TEST_F(UiTreeTest, ListsUiObjectsUnderActiveCanvasesAndWorldRenderersWithUniquePaths) {
  const json tree = UITreeWriter(ui.runtime, "unused").Tree();
  EXPECT_THAT(Paths(tree), ElementsAre("Game/Canvas", "Game/Canvas/Slots", "Game/Canvas/Slots/Slot#0",
                                       "Game/Canvas/Slots/Slot#1", "Game/Canvas/Slots/Slot#2", "Game/Canvas/Slots/Lock",
                                       "Game/Canvas/Gold", "Game/Piece", "Game/Piece/Label"));
  // Two thirds of a window pixel per canvas unit; the window's top-left is the origin.
  EXPECT_EQ(tree[3], json::parse(R"({"path": "Game/Canvas/Slots/Slot#1", "name": "Slot", "active": false,
                                     "rect": [200, 1080, 200, 200]})"));
  EXPECT_EQ(tree[6].at("text"), "Gold 12");
  EXPECT_EQ(tree[6].at("active"), true);
  // The default sprite renderer is one world unit, 128 pixels, centred on the screen.
  EXPECT_EQ(tree[7].at("rect"), json::parse("[296, 576, 128, 128]"));
  EXPECT_EQ(tree[8].at("text"), "x2");
  EXPECT_FALSE(tree[7].contains("text"));
}

TEST_F(UiTreeTest, AnInputFieldShowsItsOwnText) {
  auto& field = ui.Box("Name", {0, 0, 100, 100}).AddComponent<InputField>();
  field.SetText("ann");
  const json tree = UITreeWriter(ui.runtime, "unused").Tree();
  ASSERT_EQ(Paths(tree).at(7), "Game/Canvas/Name");
  EXPECT_EQ(tree[7].at("text"), "ann");
}

TEST_F(UiTreeTest, APressableEntryNamesWhatAPressAtItsCentreReaches) {
  ui.ImageBox("Ok", {0, 600, 300, 800}).gameObject().AddComponent<Button>();
  ui.ImageBox("Go", {400, 600, 700, 800}).gameObject().AddComponent<Button>();
  ui.ImageBox("Veil", {350, 500, 1080, 900});
  ui.Box("Bare", {0, 1000, 100, 1100}).AddComponent<Button>();
  json tree = UITreeWriter(ui.runtime, "unused").Tree();
  const auto top = [&tree](const std::string& path) {
    for (const json& entry : tree) {
      if (entry.at("path") == path) return entry.value("top", json("(none)"));
    }
    return json("(not listed)");
  };
  EXPECT_EQ(top("Game/Canvas/Ok"), "Game/Canvas/Ok");
  EXPECT_EQ(top("Game/Canvas/Go"), "Game/Canvas/Veil");
  EXPECT_EQ(top("Game/Piece"), "Game/Piece") << "no UI is over the world piece";
  EXPECT_EQ(top("Game/Canvas/Bare"), nullptr) << "a button with nothing to hit is reached by no press";
  EXPECT_EQ(top("Game/Canvas/Gold"), "(none)") << "a plain text is not pressed";
}

class UiTreeWriteTest : public UiTreeTest {
 protected:
  std::string Written() const { return ReadWholeFile(path).bytes.value_or(""); }
  bool Shows(const std::string& text) const { return Written().find(text) != std::string::npos; }

  TestDirectory directory;
  std::filesystem::path path = directory / "tree.json";
  UITreeWriter writer{ui.runtime, path};
  Text& gold = *ui.scene.Find("Gold")->GetComponent<Text>();
};

TEST_F(UiTreeWriteTest, WritesAtMostOnceASecondAndOnlyWhenTheTreeChanged) {
  writer.Update(0.0);
  EXPECT_EQ(json::parse(Written()), writer.Tree());

  gold.text = "Gold 13";
  writer.Update(0.5);
  EXPECT_TRUE(Shows("Gold 12"));
  writer.Update(1.0);
  EXPECT_TRUE(Shows("Gold 13"));

  std::filesystem::remove(path);
  writer.Update(2.5);  // nothing changed: nothing written
  EXPECT_FALSE(std::filesystem::exists(path));
  gold.text = "Gold 14";
  writer.Update(3.0);  // within a second of the last check
  EXPECT_FALSE(std::filesystem::exists(path));
  writer.Update(3.5);
  EXPECT_TRUE(Shows("Gold 14"));
}

TEST_F(UiTreeWriteTest, ReplacesTheFileByRenameSoAReaderNeverSeesAPartialOne) {
  writer.Update(0.0);
  // A reader holding the old file keeps it whole: the new tree is a new file moved over the path.
  const std::filesystem::path reader = directory / "reader.json";
  std::filesystem::create_hard_link(path, reader);
  gold.text = "Gold 13";
  writer.Update(1.0);
  EXPECT_THAT(ReadWholeFile(reader).bytes, Optional(HasSubstr("Gold 12")));
  EXPECT_TRUE(Shows("Gold 13"));
  EXPECT_FALSE(std::filesystem::exists(directory / "tree.json.tmp"));
}

TEST_F(UiTreeWriteTest, AFailedWriteIsTriedAgainAtTheNextCheck) {
  const std::filesystem::path inMissing = directory / "later" / "tree.json";
  UITreeWriter later(ui.runtime, inMissing);
  later.Update(0.0);
  EXPECT_FALSE(std::filesystem::exists(inMissing));
  std::filesystem::create_directory(directory / "later");
  later.Update(1.0);
  EXPECT_EQ(json::parse(ReadWholeFile(inMissing).bytes.value_or("")), later.Tree());
}

}  // namespace
}  // namespace rovane
