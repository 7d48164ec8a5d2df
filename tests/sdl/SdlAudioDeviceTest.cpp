#include "sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/LogLines.h"
#include "support/TestDirectory.h"
#include "support/TestWav.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Counted from the `start` given to `WaitFor`, not from the call. The longest playback waited for
// ends near 0.5 s, which leaves about as much again for a slow machine.
constexpr double kDeadline = 1.0;    // seconds of real time any one wait may take
constexpr double kMixBuffer = 0.05;  // about two mixer buffers: how far mixing runs ahead

// A real SDL2_mixer device on SDL's dummy driver, which needs no sound card but mixes in real time.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    device_ = SdlAudioDevice::Open(error);
    if (!device_) GTEST_SKIP() << "no SDL audio output, even on the dummy driver: " << error;
  }
  std::shared_ptr<AudioClip> ClipOf(double seconds) {
    // The cast drops part of a frame: 0.25 s at 22050 Hz is 5512.5 frames, stored as 5512. Lengths
    // are therefore compared with a small tolerance.
    TestWav{.sampleRate = kRate, .frames = static_cast<std::uint32_t>(seconds * kRate)}.WriteTo(dir_ / "clip.wav");
    // Each call overwrites the same file, and a failed load comes back as null, so callers check
    // the clip before using it.
    return device_->LoadClip(dir_ / "clip.wav", "clip");
  }
  static double Since(Clock::time_point start) { return Seconds(Clock::now() - start).count(); }
  // Polls until `done` or the deadline; the real time waited.
  static double WaitFor(const std::function<bool()>& done, Clock::time_point start) {
    while (!done() && Since(start) < kDeadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Returned on success and on timeout alike, so a caller has to ask again whether the condition
    // holds.
    return Since(start);
  }
  static void SleepUntil(Clock::time_point start, double seconds) {
    // Sleeps to a fixed point after `start`, so time already spent by the test is not added on
    // top. The cast turns fractional seconds into the clock's own ticks.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(Seconds(seconds)));
  }

  static constexpr std::uint32_t kRate = 22050;
  TestDirectory dir_;
  std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, LoadsWavClipsWithTheirLengthAndRefusesOthers) {
  const auto clip = ClipOf(0.25);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "clip");
  EXPECT_NEAR(clip->length, 0.25, 0.001);
  EXPECT_EQ(device_->LoadClip(dir_ / "missing.wav", "missing"), nullptr);
  // A plain WAV header takes 44 bytes, so a file of 30 bytes ends before any sample.
  const std::string cut = TestWav{.frames = 100}.Bytes().substr(0, 30);
  std::ofstream(dir_ / "cut.wav", std::ios::binary) << cut;
  EXPECT_EQ(device_->LoadClip(dir_ / "cut.wav", "cut"), nullptr);
}

TEST_F(SdlAudioDeviceTest, PlaysForTheClipLengthThenStops) {
  const auto clip = ClipOf(0.2);
  ASSERT_NE(clip, nullptr);
  const auto channel = device_->CreateChannel();
  EXPECT_FALSE(device_->IsPlaying(channel));
  const auto start = Clock::now();
  device_->Play(channel, clip, false, 1, 1, false);
  EXPECT_TRUE(device_->IsPlaying(channel));
  const double took = WaitFor([&] { return !device_->IsPlaying(channel); }, start);
  EXPECT_FALSE(device_->IsPlaying(channel)) << "still playing after " << took << " s";
  // The channel may fall silent a little early because mixing runs ahead: for the 0.2 s clip
  // anything above 0.15 s will do.
  EXPECT_GT(took, clip->length - kMixBuffer);
}

TEST_F(SdlAudioDeviceTest, PitchChangeCarriesOnFromTheSamePointAtTheNewSpeed) {
  const auto clip = ClipOf(0.3);
  ASSERT_NE(clip, nullptr);
  const auto channel = device_->CreateChannel();
  const auto start = Clock::now();
  device_->Play(channel, clip, false, 1, 1, false);
  SleepUntil(start, 0.1);
  const double before = device_->Position(channel);
  device_->SetPitch(channel, 0.5f);
  const double after = device_->Position(channel);
  EXPECT_GT(before, 0.1 - kMixBuffer);
  // A restart would put the position near 0, about 0.1 s away from `before` and so outside the
  // 0.05 s allowed.
  EXPECT_NEAR(after, before, kMixBuffer) << "a pitch change does not start the clip over";

  // About 0.2 s of the clip were left, now taking 0.4 s: past the clip's own length it still plays.
  SleepUntil(start, clip->length + kMixBuffer);
  EXPECT_TRUE(device_->IsPlaying(channel));
  // The limit checked below is 0.1 + 0.3 / 0.5 - 0.05 = 0.65 s, which lies between the two
  // possible endings.
  const double took = WaitFor([&] { return !device_->IsPlaying(channel); }, start);
  EXPECT_FALSE(device_->IsPlaying(channel));
  // Ends near 0.5 s; the whole clip again at half speed would end at 0.7 s.
  EXPECT_LT(took, 0.1 + clip->length / 0.5 - kMixBuffer);
}

TEST_F(SdlAudioDeviceTest, LoopsAndMutedChannelsKeepPlayingUntilStopped) {
  const auto clip = ClipOf(0.1);
  ASSERT_NE(clip, nullptr);
  const auto loop = device_->CreateChannel();
  const auto muted = device_->CreateChannel();
  const auto start = Clock::now();
  device_->Play(loop, clip, true, 0.5f, 1.3f, false);
  device_->Play(muted, clip, true, 1, 1, true);
  // Three clip lengths, 0.3 s: without looping, both channels would have ended by now.
  SleepUntil(start, 3 * clip->length);
  EXPECT_TRUE(device_->IsPlaying(loop));
  EXPECT_TRUE(device_->IsPlaying(muted));
  EXPECT_LT(device_->Position(loop), clip->length) << "a loop's position wraps round";
  // Changing the speed must not turn the loop into a single playback.
  device_->SetPitch(loop, 0.7f);
  EXPECT_TRUE(device_->IsPlaying(loop));
  device_->Stop(loop);
  // Playing a null clip ends what the channel was playing, so the two channels are stopped in two
  // different ways.
  device_->Play(muted, nullptr, false, 1, 1, false);
  EXPECT_FALSE(device_->IsPlaying(loop));
  EXPECT_FALSE(device_->IsPlaying(muted));
}

// Music is streamed from WAV (the desktop's) and OGG (the browser's) files alike.
TEST_F(SdlAudioDeviceTest, StreamsMusicFromWavAndOggFilesWithTheirLengths) {
  TestWav{.sampleRate = kRate, .frames = kRate * 2 / 5}.WriteTo(dir_ / "music.wav");
  for (const auto& [file, seconds] :
       {std::pair{dir_ / "music.wav", 0.4}, std::pair{fs::path(ROVANE_FIXTURES_DIR) / "half_second_tone.ogg", 0.5}}) {
    const auto music = device_->LoadMusic(file, "music");
    ASSERT_NE(music, nullptr) << file;
    EXPECT_EQ(music->name, "music");
    EXPECT_NEAR(music->length, seconds, 0.01) << file;
    const auto channel = device_->CreateChannel();
    const auto start = Clock::now();
    device_->Play(channel, music, false, 1, 1, false);
    EXPECT_TRUE(device_->IsPlaying(channel)) << file;
    const double took = WaitFor([&] { return !device_->IsPlaying(channel); }, start);
    EXPECT_FALSE(device_->IsPlaying(channel)) << file << " still playing after " << took << " s";
    EXPECT_GT(took, seconds - kMixBuffer) << file;
  }
}

TEST_F(SdlAudioDeviceTest, LoopedMusicPlaysMutedOrNotUntilStoppedOrTakenBesideTheEffects) {
  TestWav{.sampleRate = kRate, .frames = kRate / 10}.WriteTo(dir_ / "music.wav");
  const auto music = device_->LoadMusic(dir_ / "music.wav", "music");
  const auto effect = ClipOf(3 * 0.1);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(effect, nullptr);
  const auto first = device_->CreateChannel();
  const auto second = device_->CreateChannel();
  const auto effects = device_->CreateChannel();
  const auto start = Clock::now();
  device_->Play(first, music, true, 0.5f, 1, false);
  device_->Play(effects, effect, false, 1, 1, false);
  SleepUntil(start, 2 * music->length);
  EXPECT_TRUE(device_->IsPlaying(first)) << "a loop goes on past the music's length";
  EXPECT_TRUE(device_->IsPlaying(effects));
  device_->SetMute(first, true);
  device_->SetPitch(first, 0.7f);
  EXPECT_TRUE(device_->IsPlaying(first)) << "muted, and at its own speed";
  device_->SetMute(first, false);
  device_->Stop(first);
  EXPECT_FALSE(device_->IsPlaying(first));
  device_->Play(first, music, true, 1, 1, false);
  device_->Play(second, music, true, 1, 1, false);
  EXPECT_FALSE(device_->IsPlaying(first)) << "one music stream: the second channel took it";
  EXPECT_TRUE(device_->IsPlaying(second));
  EXPECT_TRUE(device_->IsPlaying(effects));
  device_->Play(second, effect, false, 1, 1, false);
  EXPECT_TRUE(device_->IsPlaying(second)) << "an effect in the music's place";
}

TEST_F(SdlAudioDeviceTest, MusicThatCannotBeStreamedIsAnErrorNamingTheFile) {
  std::ofstream(dir_ / "cut.wav", std::ios::binary) << TestWav{.frames = 100}.Bytes().substr(0, 30);
  std::ofstream(dir_ / "noise.ogg", std::ios::binary) << "OggS" + std::string(60, '\0');
  for (const char* name : {"missing.wav", "cut.wav", "noise.ogg"}) {
    LogLines log;
    EXPECT_EQ(device_->LoadMusic(dir_ / name, "music"), nullptr) << name;
    ASSERT_EQ(log.errors.size(), 1u) << name;
    EXPECT_NE(log.errors[0].find((dir_ / name).string()), std::string::npos) << log.errors[0];
  }
}

TEST_F(SdlAudioDeviceTest, OnlyOneDeviceOpensAndForeignClipsDoNotPlay) {
  std::string error;
  // The fixture's device is still open. The second attempt gives null and a reason, and does not
  // disturb the first.
  EXPECT_EQ(SdlAudioDevice::Open(error), nullptr);
  EXPECT_FALSE(error.empty());

  // Created before `Play`, so that it is there to catch the error logged by it.
  LogLines log;
  // Made by hand and not by `LoadClip`, so the device has no sound data for it. It must log one
  // error with the clip's name and leave the channel idle.
  auto foreign = std::make_shared<AudioClip>();
  foreign->name = "foreign";
  foreign->length = 1;
  const auto channel = device_->CreateChannel();
  device_->Play(channel, foreign, false, 1, 1, false);
  EXPECT_FALSE(device_->IsPlaying(channel));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("foreign"), std::string::npos);
}

}  // namespace
}  // namespace rovane
