#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/MessageAdsUI.h"
#include "shell/taptap/FcmPanel.h"

namespace rovane {
namespace {

// The panels with nothing of their own: each opens and closes at once like any instant panel, by
// its close button too, and calls its hide callback once per close.
template <typename Panel>
class PlainPanelsTest : public ::testing::Test {};

using PlainPanels = ::testing::Types<MessageAdsUI, FcmPanel>;
TYPED_TEST_SUITE(PlainPanelsTest, PlainPanels);

TYPED_TEST(PlainPanelsTest, OpensAndClosesAtOnceByItsCloseButton) {
  Runtime runtime;
  Scene& scene = runtime.LoadScene("Panels");
  GameObject& object = scene.CreateObject("Panel");
  GameObject& root = scene.CreateObject("Root", &object);
  GameObject& close = scene.CreateObject("Close", &root);
  auto& panel = object.AddComponent<TypeParam>();
  panel.rootRect = &root.AddComponent<RectTransform>();
  panel.closeBtn = &close.AddComponent<Button>();
  panel.Init();
  root.SetActive(false);

  int hidden = 0;
  panel.Show([&hidden] { ++hidden; });
  EXPECT_TRUE(panel.IsShow());
  panel.closeBtn->Click();
  EXPECT_FALSE(panel.IsShow());
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace rovane
