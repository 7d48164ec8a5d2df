/*
 * Checks that a deferred device opens the real one at its first use and otherwise plays through a
 * fallback. Both are null devices on a clock the test moves by hand. Calls go in through the
 * deferred device, and the results are read from whichever device should have received them.
 */
#include "engine/audio/DeferredAudioDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "support/TestDirectory.h"
#include "support/TestWav.h"

namespace rovane {
namespace {

constexpr double kClipSeconds = 2.0;
constexpr std::uint32_t kRate = 1000;

// A deferred device whose opening hands over a device the test can look into, or fails.
class DeferredAudioDeviceTest : public ::testing::Test {
 protected:
  // The returned device owns the fallback and whatever it opens; fallback_ and opened_ only point
  // into it and are valid while it lives.
  std::unique_ptr<DeferredAudioDevice> Make(bool opens) {
    auto fallback = std::make_unique<NullAudioDevice>([this] { return now_; });
    fallback_ = fallback.get();
    return std::make_unique<DeferredAudioDevice>(
        [this, opens](std::string& error) -> std::unique_ptr<AudioDevice> {
          // A failed opening is reported as a null device with the reason in `error`.
          if (!opens) {
            error = "no sound card";
            return nullptr;
          }
          auto device = std::make_unique<NullAudioDevice>([this] { return now_; });
          // Set only when the opening runs, so a null opened_ shows that it has not happened or
          // has failed.
          opened_ = device.get();
          return device;
        },
        std::move(fallback));
  }
  std::shared_ptr<AudioClip> Clip(AudioDevice& device) {
    TestWav{.sampleRate = kRate, .frames = static_cast<std::uint32_t>(kClipSeconds * kRate)}.WriteTo(dir_ / "a.wav");
    return device.LoadClip(dir_ / "a.wav", "a");
  }

  TestDirectory dir_;
  double now_ = 0.0;
  NullAudioDevice* fallback_ = nullptr;
  NullAudioDevice* opened_ = nullptr;
};

TEST_F(DeferredAudioDeviceTest, OpensOnlyWhenFirstUsedAndPlaysThroughTheOpenedDevice) {
  const auto device = Make(true);
  EXPECT_FALSE(device->opened());
  EXPECT_EQ(opened_, nullptr) << "nothing is opened on the way to the first frame";

  const AudioDevice::Channel channel = device->CreateChannel();
  EXPECT_TRUE(device->opened());
  const std::shared_ptr<AudioClip> clip = Clip(*device);
  ASSERT_NE(clip, nullptr);
  device->Play(channel, clip, false, 0.5f, 1.0f, false);

  ASSERT_NE(opened_, nullptr);
  // The channel number given out by the deferred device is used directly on the opened one, so
  // both have to agree on it.
  EXPECT_EQ(opened_->Clip(channel), clip);
  EXPECT_FLOAT_EQ(opened_->Volume(channel), 0.5f);
  now_ = kClipSeconds / 2;
  EXPECT_TRUE(device->IsPlaying(channel));
  now_ = kClipSeconds;
  EXPECT_FALSE(device->IsPlaying(channel));
}

TEST_F(DeferredAudioDeviceTest, AFailedOpeningLeavesTheFallbackPlaying) {
  const auto device = Make(false);
  const AudioDevice::Channel channel = device->CreateChannel();
  const std::shared_ptr<AudioClip> clip = Clip(*device);
  // Looped and muted, unlike a default channel, so the fallback's state shows that the arguments
  // got through.
  device->Play(channel, clip, true, 1.0f, 1.0f, true);

  EXPECT_EQ(opened_, nullptr);
  EXPECT_EQ(fallback_->Clip(channel), clip);
  EXPECT_TRUE(fallback_->Muted(channel));
  EXPECT_TRUE(device->IsPlaying(channel));
}

}  // namespace
}  // namespace rovane
