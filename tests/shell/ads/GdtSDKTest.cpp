#include "shell/ads/GdtSDK.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace rovane {
namespace {

// The GDT adapter drives no network; like every adapter it is one component, reached again through
// its single instance.
TEST(GdtSDKTest, IsOneComponentReachedAgainThroughItsInstance) {
  Runtime runtime;
  runtime.LoadScene("Ads");
  GdtSDK& first = GdtSDK::Instance();
  EXPECT_EQ(&GdtSDK::Instance(), &first);
  EXPECT_EQ(first.gameObject().name(), "Singleton of rovane::GdtSDK");
}

}  // namespace
}  // namespace rovane
