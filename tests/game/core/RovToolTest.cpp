/*
 * Checks the lookup helper for rune icons, display names and parsed colours. The fixture fills the
 * three icon families with sprites that carry only a name, so a test can tell by name which slot
 * was picked.
 */
#include "game/core/RovTool.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace rovane {
namespace {

class RovToolTest : public ::testing::Test {
 protected:
  RovToolTest() : tool(runtime.activeScene().CreateObject("RovTool").AddComponent<RovTool>()) {
    // Names count from 1 while the arrays count from 0, so slot 0 of the first family is
    // "profit1".
    for (size_t i = 0; i < RovTool::kRunesPerFamily; ++i) {
      tool.Icon_RuneProfit[i] = Named("profit" + std::to_string(i + 1));
      tool.Icon_RuneHaste[i] = Named("haste" + std::to_string(i + 1));
      tool.Icon_RuneFortune[i] = Named("fortune" + std::to_string(i + 1));
    }
  }
  static RovTool::SpriteRef Named(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    return sprite;
  }

  // The runtime must be declared before the reference, since the constructor gets the tool from
  // its scene.
  Runtime runtime;
  RovTool& tool;
};

TEST_F(RovToolTest, RuneIconsByFamilyAndLevelWithTheFirstProfitIconForEveryOtherId) {
  // Ids run through the families in blocks of five: 5 is the last profit icon, 6 the first haste
  // icon, 15 the last fortune icon. The ids 0, 16 and -3 lie outside and fall back.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "profit1"},   {2, "profit2"},   {5, "profit5"}, {6, "haste1"},   {10, "haste5"},
      {11, "fortune1"}, {15, "fortune5"}, {0, "profit1"}, {16, "profit1"}, {-3, "profit1"}};
  for (const auto& [id, expected] : cases) EXPECT_EQ(tool.GetRuneIcon(id)->name, expected) << "rune " << id;
}

TEST_F(RovToolTest, NamesOfTypesAndBoxes) {
  EXPECT_EQ(RovTool::GetEquipTypeName(EquipmentType::None), RovTool::GetEquipTypeName(EquipmentType::Weapon));
  EXPECT_EQ(RovTool::GetEquipTypeName(EquipmentType::Amulet), "护身符");
  // The cast makes a value with no name of its own, which must give an empty text.
  EXPECT_EQ(RovTool::GetEquipTypeName(static_cast<EquipmentType>(8)), "");
  EXPECT_EQ(RovTool::GetBoxName(RunesLevel::Legendary), "传奇");
  EXPECT_EQ(RovTool::GetBoxName(static_cast<RunesLevel>(5)), "");
}

TEST_F(RovToolTest, ColoursAreParsedOnceAndFailuresAreCachedToo) {
  const Color first = tool.GetColorFromHex("#FF8000");
  EXPECT_FLOAT_EQ(first.r, 1.0f);
  EXPECT_NEAR(first.g, 128.0f / 255.0f, 1e-6);
  // Planting a wrong colour under the same key proves that the second call reads the cache.
  tool.colorDic["#FF8000"] = Color{0, 0, 1, 1};  // a second parse would not see this
  EXPECT_EQ(tool.GetColorFromHex("#FF8000"), (Color{0, 0, 1, 1}));
  tool.GetColorFromHex("not a colour");
  EXPECT_EQ(tool.colorDic.count("not a colour"), 1u);
}

}  // namespace
}  // namespace rovane
