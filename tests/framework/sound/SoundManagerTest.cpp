#include "framework/sound/SoundManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/VirtualTimeDriver.h"
#include "support/LogLines.h"
#include "support/TestDirectory.h"
#include "support/TestWav.h"

namespace rovane {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The sound manager started over a data root of the test's own, on silent audio that keeps time.
class SoundManagerTest : public ::testing::Test {
 protected:
  void Start() {
    resources_ = std::make_unique<Resources>(dir_ / "data");
    runtime_ = std::make_unique<Runtime>(RuntimeServices{store_.get(), &clock_, nullptr, resources_.get(), &audio_});
    runtime_->activeScene().CreateObject("SoundManager").AddComponent<SoundManager>();
    VirtualTimeDriver(*runtime_).Step();
  }
  void RunFor(double seconds) { VirtualTimeDriver(*runtime_).RunFastFor(seconds); }
  std::filesystem::path SoundFile(const std::string& name) {
    std::filesystem::create_directories(dir_ / "data" / "Sound");
    return dir_ / "data" / "Sound" / name;
  }

  TestDirectory dir_;
  std::unique_ptr<SettingsStore> store_ = SettingsStore::OpenInMemory();
  ManualWallClock clock_{{2026, 12, 24, 9, 0, 0}};
  NullAudioDevice audio_{[this] { return runtime_->time().time(); }};
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(SoundManagerTest, MusicThatCannotBeOpenedIsAnErrorAndTheGamePlaysOnWithItsSwitch) {
  std::ofstream(SoundFile("BGM.wav"), std::ios::binary) << TestWav{.frames = 100}.Bytes().substr(0, 30);
  TestWav{.sampleRate = 1000, .frames = 500}.WriteTo(SoundFile("Merge.wav"));
  LogLines log;
  Start();
  SoundManager& sound = SoundManager::Instance();
  sound.PlayMusic("BGM", true, 1);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_THAT(log.errors[0], HasSubstr("BGM.wav"));
  RunFor(1);
  EXPECT_FALSE(sound.musicChannel->isPlaying());

  sound.StopMusic();
  EXPECT_FALSE(sound.MusicOpen());
  EXPECT_EQ(store_->GetInt(SoundManager::kMusicKey), SoundManager::SOUND_MUTE);
  sound.ResumeMusic();
  EXPECT_TRUE(sound.MusicOpen());
  EXPECT_FALSE(sound.musicChannel->mute);
  EXPECT_EQ(store_->GetInt(SoundManager::kMusicKey), SoundManager::SOUND_OPEN);
  const AudioSource* merge = sound.PlayAudio("Merge", false, 1);
  ASSERT_NE(merge, nullptr);
  EXPECT_TRUE(merge->isPlaying()) << "the effects play without the music";
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SoundManagerTest, MusicThatOpensLoopsOnItsChannelAndItsSwitchMutesIt) {
  TestWav{.sampleRate = 1000, .frames = 500}.WriteTo(SoundFile("BGM.wav"));
  LogLines log;
  Start();
  SoundManager& sound = SoundManager::Instance();
  sound.PlayMusic("BGM", true, 1);
  RunFor(2);
  EXPECT_TRUE(sound.musicChannel->isPlaying()) << "a loop goes on past its half second";
  sound.StopMusic();
  EXPECT_TRUE(sound.musicChannel->mute);
  EXPECT_TRUE(sound.musicChannel->isPlaying()) << "muted, not stopped";
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace rovane
