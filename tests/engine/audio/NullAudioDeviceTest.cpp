/*
 * Checks the silent device from both sides: reading a clip's length from a WAV file, and deciding
 * from a clock whether a channel is still playing. Files are written to a test directory and
 * loaded back through LoadClip, and that length then sets when playback ends. No sound is made and
 * no time passes by itself; tests set now_, call the device and ask again at another moment.
 */
#include "engine/audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestDirectory.h"
#include "support/TestWav.h"

namespace rovane {
namespace {

// Format tags as they stand in a WAV file's fmt chunk; this one marks floating-point samples.
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint16_t kImaAdpcm = 0x11;
// In seconds: small enough to fall right before an end time, yet still distinct from it in a
// double at the times used here.
constexpr double kJustBefore = 1e-9;

// A device on a clock the test sets, and files in a directory of its own.
class NullAudioDeviceTest : public ::testing::Test {
 protected:
  std::shared_ptr<AudioClip> Load(const TestWav& wav, const std::string& name = "clip") {
    wav.WriteTo(dir_ / (name + ".wav"));
    return device_.LoadClip(dir_ / (name + ".wav"), name);
  }
  std::shared_ptr<AudioClip> LoadBytes(const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadClip reads it.
    std::ofstream(dir_ / "raw.wav", std::ios::binary) << bytes;
    return device_.LoadClip(dir_ / "raw.wav", "raw");
  }
  // A clip of exactly `seconds` at 1000 frames a second.
  std::shared_ptr<AudioClip> ClipOf(double seconds) {
    // The cast drops fractions of a frame, so only whole milliseconds come out exact. Each call
    // overwrites the same clip.wav.
    return Load({.sampleRate = 1000, .frames = static_cast<std::uint32_t>(seconds * 1000)});
  }
  // Moves the clock and leaves it there, so a Play that follows starts from `time` unless now_ is
  // set again.
  bool PlayingAt(AudioDevice::Channel channel, double time) {
    now_ = time;
    return device_.IsPlaying(channel);
  }

  TestDirectory dir_;
  double now_ = 0;
  NullAudioDevice device_{[this] { return now_; }};
};

TEST_F(NullAudioDeviceTest, ReadsTheLengthFromTheWavHeader) {
  struct Case {
    const char* what;
    TestWav wav;
    double seconds;
  };
  // Length is frames divided by sample rate: 33075 / 44100 = 0.75. Cases that give no rate use
  // 22050, so the compressed one gets 44100 / 22050 = 2 s from its fact chunk, whatever its 1000
  // data bytes would suggest. The three-byte LIST chunk is followed by a pad byte in RIFF, which
  // the reader has to skip to find the data. An overlong data size counts only the frames present.
  const std::vector<Case> cases = {
      {"mono 16-bit", {.sampleRate = 22050, .frames = 22050}, 1.0},
      {"stereo 16-bit", {.channels = 2, .sampleRate = 44100, .frames = 33075}, 0.75},
      {"8-bit", {.sampleRate = 8000, .bitsPerSample = 8, .frames = 4000}, 0.5},
      {"float stereo",
       {.format = kFloat, .channels = 2, .sampleRate = 48000, .bitsPerSample = 32, .frames = 12000},
       0.25},
      {"extensible 24-bit", {.format = kExtensible, .sampleRate = 96000, .bitsPerSample = 24, .frames = 48000}, 0.5},
      {"odd-sized chunk before the data", {.frames = 11025, .extraChunks = {{"LIST", "abc"}}}, 0.5},
      {"compressed, counted by its fact chunk",
       {.format = kImaAdpcm, .bitsPerSample = 4, .blockAlign = 256, .factFrames = 44100, .dataBytes = 1000},
       2.0},
      {"data claiming more than the file holds", {.frames = 5512, .declaredDataBytes = 1'000'000}, 5512.0 / 22050},
      {"empty data", {.frames = 0}, 0.0},
  };
  for (const Case& c : cases) {
    const auto clip = Load(c.wav, "Merge");
    ASSERT_NE(clip, nullptr) << c.what;
    EXPECT_EQ(clip->name, "Merge") << c.what;
    EXPECT_DOUBLE_EQ(clip->length, c.seconds) << c.what;
  }
}

TEST_F(NullAudioDeviceTest, BrokenForeignOrMissingFilesLoadAsNull) {
  const std::string valid = TestWav{.frames = 100}.Bytes();
  // The cuts follow the WAV layout: 12 bytes of RIFF header, then 8 of chunk header and 16 of fmt
  // body. Byte 30 therefore falls inside fmt, and byte 36 right after it, before the data chunk.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty file", ""},
      {"RIFF tag only", "RIFF"},
      {"header cut inside fmt", valid.substr(0, 30)},
      {"no data chunk", valid.substr(0, 36)},
      {"Ogg file", "OggS" + std::string(60, '\0')},
      {"RIFF but not WAVE", "RIFF" + valid.substr(4, 4) + "AVI " + valid.substr(12)},
      {"no channels", TestWav{.channels = 0, .frames = 100, .blockAlign = 2}.Bytes()},
      {"no sample rate", TestWav{.sampleRate = 0, .frames = 100}.Bytes()},
      {"compressed without a fact chunk", TestWav{.format = kImaAdpcm, .blockAlign = 256, .dataBytes = 512}.Bytes()},
  };
  for (const auto& [what, bytes] : cases) {
    EXPECT_EQ(LoadBytes(bytes), nullptr) << what;
  }
  EXPECT_EQ(device_.LoadClip(dir_ / "missing.wav", "missing"), nullptr);
}

TEST_F(NullAudioDeviceTest, PlaysOnItsClockUntilExactlyTheClipLength) {
  const auto clip = ClipOf(1.5);
  const auto channel = device_.CreateChannel();
  EXPECT_FALSE(PlayingAt(channel, 0)) << "a new channel is silent";

  // Started at 2, the 1.5 s clip ends at 3.5, and the end itself no longer counts as playing.
  now_ = 2;
  device_.Play(channel, clip, false, 1, 1, false);
  EXPECT_TRUE(PlayingAt(channel, 2));
  EXPECT_TRUE(PlayingAt(channel, 3.5 - kJustBefore));
  EXPECT_FALSE(PlayingAt(channel, 3.5));

  // The clock goes back to 3, where the first play still had 0.5 s left. A restart ends at 4.5,
  // while a continued play would be over at 3.5, so the check at 4.4 tells them apart.
  now_ = 3;
  device_.Play(channel, clip, false, 1, 1, false);
  EXPECT_TRUE(PlayingAt(channel, 4.4)) << "playing again starts over";
  EXPECT_FALSE(PlayingAt(channel, 4.5));
}

TEST_F(NullAudioDeviceTest, LoopsUntilStoppedAndEachChannelKeepsItsOwnClip) {
  const auto loop = device_.CreateChannel();
  const auto once = device_.CreateChannel();
  device_.Play(loop, ClipOf(1), true, 1, 1, false);
  device_.Play(once, ClipOf(2), false, 1, 1, false);
  EXPECT_TRUE(PlayingAt(loop, 1000));
  EXPECT_FALSE(PlayingAt(once, 1000));
  device_.Stop(loop);
  EXPECT_FALSE(PlayingAt(loop, 1000));

  // Started again so that the null clip below has a playing channel to stop.
  device_.Play(loop, ClipOf(1), true, 1, 1, false);
  device_.Play(loop, nullptr, true, 1, 1, false);
  EXPECT_FALSE(device_.IsPlaying(loop)) << "playing no clip stops the channel";
}

// The expected end is changeAt + (2 - changeAt * startPitch) / newPitch. In the third case 0.5 s
// at double speed uses up 1 s of the clip, and the other 1 s at normal speed ends at 1.5.
TEST_F(NullAudioDeviceTest, PitchScalesWhatIsLeftFromTheMomentItChanges) {
  struct Case {
    float startPitch;
    double changeAt;
    float newPitch;
    double end;
  };
  // A 2 s clip played from time 0.
  const std::vector<Case> cases = {
      {1.0f, 1.0, 0.5f, 3.0},   // 1 s left takes 2 s
      {1.0f, 0.5, 2.0f, 1.25},  // 1.5 s left takes 0.75 s
      {2.0f, 0.5, 1.0f, 1.5},   // half the clip gone at double speed
      {0.5f, 0.0, 0.5f, 4.0},   // unchanged
  };
  const auto clip = ClipOf(2);
  const auto channel = device_.CreateChannel();
  for (const Case& c : cases) {
    // The channel is shared and the previous case left the clock at its end, so time is reset
    // before Play takes its start from it.
    now_ = 0;
    device_.Play(channel, clip, false, 1, c.startPitch, false);
    now_ = c.changeAt;
    device_.SetPitch(channel, c.newPitch);
    EXPECT_EQ(device_.Pitch(channel), c.newPitch);
    EXPECT_TRUE(PlayingAt(channel, c.end - kJustBefore)) << c.end;
    EXPECT_FALSE(PlayingAt(channel, c.end)) << c.end;
  }
}

TEST_F(NullAudioDeviceTest, PitchAtOrBelowZeroIsRaisedSoTheClipStillEnds) {
  const auto channel = device_.CreateChannel();
  // With pitch 0 taken literally the clip would never end; raised to kMinPitch, a 1 s clip lasts 1
  // / kMinPitch seconds.
  device_.Play(channel, ClipOf(1), false, 1, 0, false);
  EXPECT_EQ(device_.Pitch(channel), AudioDevice::kMinPitch);
  EXPECT_TRUE(PlayingAt(channel, 19));
  EXPECT_FALSE(PlayingAt(channel, 1 / AudioDevice::kMinPitch));
  device_.Play(channel, ClipOf(1), false, 1, -1, false);
  device_.SetPitch(channel, 1e6f);
  EXPECT_EQ(device_.Pitch(channel), AudioDevice::kMaxPitch);
}

TEST_F(NullAudioDeviceTest, MutedChannelStillPlaysAndSettingsAreKept) {
  const auto clip = ClipOf(1);
  const auto channel = device_.CreateChannel();
  device_.Play(channel, clip, false, 0.25f, 1, true);
  EXPECT_TRUE(device_.Muted(channel));
  EXPECT_TRUE(PlayingAt(channel, 0.5)) << "muted is silent, not stopped";
  device_.SetMute(channel, false);
  device_.SetVolume(channel, 2);
  EXPECT_FALSE(device_.Muted(channel));
  EXPECT_EQ(device_.Volume(channel), 1.0f) << "volume is kept within 0..1";
  EXPECT_EQ(device_.Clip(channel), clip);
  // Neither unmuting nor the volume change at 0.5 moves the end: the 1 s clip started at 0 is over
  // at 1.
  EXPECT_FALSE(PlayingAt(channel, 1));
}

TEST_F(NullAudioDeviceTest, UnknownChannelThrows) {
  // The first channel is number 0, so 1 is the nearest number not handed out.
  device_.CreateChannel();
  EXPECT_THROW(device_.IsPlaying(1), std::out_of_range);
  // The channel is checked even when the clip is null, which on a known channel would just stop
  // it.
  EXPECT_THROW(device_.Play(-1, nullptr, false, 1, 1, false), std::out_of_range);
}

}  // namespace
}  // namespace rovane
