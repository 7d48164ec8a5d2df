/*
 * Checks the manager's setup and lookups: the canvas reference resolution, the single instance
 * that survives a scene load, icons loaded by name, and the error for a missing rectangle. Tests
 * that need a complete interface use PanelScene, while the others build just the objects they
 * need. LogLines collects what is logged while it exists, so it is created before the calls whose
 * messages are checked.
 */
#include <gtest/gtest.h>

#include "framework/support/PanelScene.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

TEST(UIManagerTest, TheReferenceResolutionFollowsTheScreensOrientation) {
  struct Case {
    int width;
    int height;
    Vector3 reference;
  };
  // Only a screen taller than it is wide gets the upright 1080 by 1920. The square one counts as
  // landscape.
  const Case cases[] = {
      {1080, 2340, {1080, 1920, 0}},
      {2340, 1080, {1920, 1080, 0}},
      {1200, 1200, {1920, 1080, 0}},
  };
  for (const auto& [width, height, reference] : cases) {
    Runtime runtime;
    GameObject& root = runtime.activeScene().CreateObject("UIRoot");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetScreenSize(width, height);
    root.AddComponent<UIManager>().canvasScaler = &canvas;
    // The manager sets the resolution while the frame runs, and no time needs to pass for it.
    runtime.Frame(0.0f);
    EXPECT_EQ(canvas.referenceResolution, reference) << width << "x" << height;
  }
}

TEST(UIManagerTest, IsTheSingletonAndOutlivesASceneLoad) {
  PanelScene scene;
  EXPECT_EQ(&UIManager::Instance(), scene.manager);
  scene.runtime().LoadScene("Game");
  EXPECT_FALSE(scene.manager->isDestroyed());
  EXPECT_EQ(&UIManager::Instance(), scene.manager);
}

TEST(UIManagerTest, IconsComeFromTheIconFolderAndAMissingOneIsLogged) {
  PanelScene scene;
  LogLines log;
  // Only the bare name is passed. The manager adds the folder, as the path in the error below
  // shows.
  const auto icon = scene.manager->GetGameIcon("Icon_Ach_EarnGold");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name, "Icon_Ach_EarnGold");
  EXPECT_TRUE(log.errors.empty());

  EXPECT_EQ(scene.manager->GetGameIcon("NoSuchIcon"), nullptr);
  // The resources name the path looked for, the manager the icon asked for.
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("UI/Art/ICON/NoSuchIcon"), std::string::npos) << log.errors[0];
  EXPECT_EQ(log.errors[1], "获取ICON 失败，icon名字 ： NoSuchIcon");
}

TEST(UIManagerTest, AManagerWithoutARectangleSaysSo) {
  Runtime runtime;
  auto& manager = runtime.activeScene().CreateObject("UIManager").AddComponent<UIManager>();
  LogLines log;
  EXPECT_EQ(manager.GetRectTransform(), nullptr);
  EXPECT_EQ(log.errors, std::vector<std::string>{"GetManagerRecttransform is null"});
}

}  // namespace
}  // namespace rovane
