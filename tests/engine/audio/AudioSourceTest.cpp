/*
 * Runs audio sources through frames of a runtime and checks when they sound and what reaches the
 * device. Game time is the one clock: frames advance it and the null device reads it to decide
 * whether a clip has run out, so nothing waits in real time. A test adds a source to the active
 * scene, sets its fields, calls Play, runs frames, then asks the source or the device.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Runtime.h"

namespace rovane {
namespace {

// Checks fall on multiples of this step. RunUntil allows half a step for rounding, so 0.3 is
// reached after three frames.
constexpr float kFrame = 0.1f;

// Sources in a runtime whose audio is the null device on game time.
class AudioSourceTest : public ::testing::Test {
 protected:
  static std::shared_ptr<AudioClip> ClipOf(double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "clip";
    clip->length = seconds;
    return clip;
  }
  AudioSource& AddSource(const std::string& name, double seconds) {
    auto& source = runtime_.activeScene().CreateObject(name).AddComponent<AudioSource>();
    source.clip = ClipOf(seconds);
    return source;
  }
  // Runs frames until game time reaches `time`.
  void RunUntil(double time) {
    while (runtime_.time().time() < time - kFrame / 2) runtime_.Frame(kFrame);
  }

  // Declared before the runtime, which keeps a plain pointer to it, so the device is destroyed
  // last. Its clock reads runtime_ only when called.
  NullAudioDevice device_{[this] { return runtime_.time().time(); }};
  Runtime runtime_{RuntimeServices{.audio = &device_}};
};

TEST_F(AudioSourceTest, EachSourcePlaysOnItsOwnChannelForTheClipLengthInGameTime) {
  AudioSource& short_ = AddSource("short", 0.5);
  AudioSource& long_ = AddSource("long", 2);
  short_.Play();
  long_.Play();
  RunUntil(0.3);
  EXPECT_TRUE(short_.isPlaying());
  RunUntil(1);
  EXPECT_FALSE(short_.isPlaying());
  EXPECT_TRUE(long_.isPlaying());
  long_.Stop();
  EXPECT_FALSE(long_.isPlaying());
}

TEST_F(AudioSourceTest, PlayUsesTheFieldsAndSettersChangeAPlayingClip) {
  AudioSource& source = AddSource("music", 1);
  source.loop = true;
  source.volume = 0.5f;
  source.mute = true;
  source.Play();
  RunUntil(10);
  EXPECT_TRUE(source.isPlaying()) << "looping, and muted still counts as playing";
  const AudioDevice::Channel channel = 0;  // the only channel made
  EXPECT_EQ(device_.Volume(channel), 0.5f);
  EXPECT_TRUE(device_.Muted(channel));

  source.SetMute(false);
  source.SetVolume(0.25f);
  source.SetPitch(0.7f);
  EXPECT_FALSE(device_.Muted(channel));
  EXPECT_EQ(device_.Volume(channel), 0.25f);
  EXPECT_EQ(device_.Pitch(channel), 0.7f);
  EXPECT_FALSE(source.mute);
  EXPECT_EQ(source.volume, 0.25f);
  EXPECT_EQ(source.pitch, 0.7f);
}

TEST_F(AudioSourceTest, SlowingDownMidPlayLengthensWhatIsLeft) {
  AudioSource& source = AddSource("effect", 1);
  source.Play();
  RunUntil(0.5);
  source.SetPitch(0.5f);  // 0.5 s left takes 1 s
  // Half the clip is gone at 0.5, so its end moves from 1.0 to 1.5, one frame after this check.
  RunUntil(1.4);
  EXPECT_TRUE(source.isPlaying());
  RunUntil(1.5);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopsWhenItsObjectIsDestroyed) {
  AudioSource& source = AddSource("music", 1);
  source.loop = true;
  source.Play();
  // A looping clip has no end of its own, so the silence below has to come from the destruction.
  runtime_.Destroy(source.gameObject());
  runtime_.Frame(kFrame);
  EXPECT_FALSE(device_.IsPlaying(0));
}

TEST_F(AudioSourceTest, SourceThatWasNeverActiveCannotPlayUntilItIs) {
  GameObject& object = runtime_.activeScene().CreateObject("hidden");
  // Deactivated before the component is added, so the source has never been active at the first
  // Play.
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = ClipOf(1);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  object.SetActive(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipPlaysNothing) {
  AudioSource& source = AddSource("empty", 1);
  source.clip = nullptr;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace rovane
