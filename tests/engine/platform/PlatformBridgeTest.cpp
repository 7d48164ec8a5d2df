/*
 * Checks the clipboard behind PlatformBridge, first as text kept inside the process and then as a
 * pair of installed read and write functions.
 */
#include "engine/platform/PlatformBridge.h"

#include <gtest/gtest.h>

#include <vector>

namespace rovane {
namespace {

class PlatformBridgeTest : public ::testing::Test {
 protected:
  // The bridge is static, so whatever a test installed or stored would otherwise reach the next
  // one.
  ~PlatformBridgeTest() override { PlatformBridge::Reset(); }
};

TEST_F(PlatformBridgeTest, WithoutASystemClipboardTheProcessKeepsItsOwn) {
  EXPECT_EQ(PlatformBridge::GetClipboardText(), std::nullopt);
  PlatformBridge::SetClipboardText("rovane-profile:1:abc");
  EXPECT_EQ(PlatformBridge::GetClipboardText(), "rovane-profile:1:abc");
  PlatformBridge::Reset();
  EXPECT_EQ(PlatformBridge::GetClipboardText(), std::nullopt);
}

TEST_F(PlatformBridgeTest, AnInstalledClipboardTakesEveryReadAndWrite) {
  std::vector<std::string> written;
  // The write function refers to a local vector, so it has to be uninstalled before the test
  // returns, as the null pair below does.
  PlatformBridge::SetClipboard([&written](const std::string& text) { written.push_back(text); },
                               [] { return std::optional<std::string>("from the desktop"); });
  PlatformBridge::SetClipboardText("code");
  EXPECT_EQ(written, std::vector<std::string>{"code"});
  EXPECT_EQ(PlatformBridge::GetClipboardText(), "from the desktop");
  PlatformBridge::SetClipboard(nullptr, nullptr);
  EXPECT_EQ(PlatformBridge::GetClipboardText(), std::nullopt) << "the process's own again, which was never written";
}

}  // namespace
}  // namespace rovane
