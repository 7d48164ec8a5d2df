/*
 * Checks that a toast goes to the handler installed in the platform bridge, for short and long
 * ones alike, and is written to the log when there is none.
 */
#include "framework/ui/Toast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlatformBridge.h"
#include "support/LogLines.h"

namespace rovane {
namespace {

class ToastTest : public ::testing::Test {
 protected:
  // The handler refers to a local variable of its test, so it must not stay installed after that
  // test.
  ~ToastTest() override { PlatformBridge::Reset(); }
};

TEST_F(ToastTest, GoesToTheInstalledHandlerWhateverItsLength) {
  std::vector<std::string> shown;
  PlatformBridge::SetToastHandler([&](const std::string& message) { shown.push_back(message); });
  DuloToast::Toast::ShowToast("short", false);
  DuloToast::Toast::ShowToast("long", true);
  EXPECT_EQ(shown, (std::vector<std::string>{"short", "long"}));
}

TEST_F(ToastTest, WithoutAHandlerItIsLogged) {
  LogLines log;
  DuloToast::Toast::ShowToast("保存成功", false);
  EXPECT_EQ(log.infos, std::vector<std::string>{"toast: 保存成功"});
}

}  // namespace
}  // namespace rovane
