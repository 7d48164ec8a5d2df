#include "framework/sound/SoundManager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"

namespace rovane {

namespace {
constexpr const char* kSoundFolder = "Sound/";
constexpr float kNormalPitch = 1.0f;
constexpr float kSilent = 0.0f;
constexpr float kFullVolume = 1.0f;

// A volume factor within 0..1; what lies outside (or is not a number) is held to it with an error line.
float HeldVolume(std::string_view key, float volume) {
  if (volume >= kSilent && volume <= kFullVolume) return volume;
  // NaN fails both comparisons above and is not below 0, so it becomes full volume; -0.5 becomes 0
  // and 1.5 becomes 1.
  const float held = volume < kSilent ? kSilent : kFullVolume;
  Log::Error("stored " + std::string(key) + " " + std::to_string(volume) + " is outside 0..1; using " +
             std::to_string(held));
  return held;
}
}  // namespace

void SoundManager::Awake() {
  runtime().DontDestroyOnLoad(gameObject());
  audioChannels.clear();
  for (int i = 0; i < audioChannelCount; ++i) audioChannels.push_back(&gameObject().AddComponent<AudioSource>());
  musicChannel = &gameObject().AddComponent<AudioSource>();
  // Runs parallel to audioChannels: ApplyVolumes reads both with the same index, so the two must
  // keep the same length and order.
  effectFactors_.assign(audioChannels.size(), kFullVolume);
}

void SoundManager::Start() {
  InitVolume();
  SettingsStore& store = runtime().store();
  const int sound = store.GetInt(kSoundKey, SOUND_OPEN);
  // A stored value other than the two constants matches neither branch and leaves the switch and
  // the store as they are.
  if (sound == SOUND_OPEN) {
    ResumeSound();
  } else if (sound == SOUND_MUTE) {
    StopSound();
  }
  const int music = store.GetInt(kMusicKey, SOUND_OPEN);
  if (music == SOUND_OPEN) {
    ResumeMusic();
  } else if (music == SOUND_MUTE) {
    StopMusic();
  }
}

AudioSource* SoundManager::FreeChannel() const {
  for (AudioSource* channel : audioChannels) {
    if (!channel->isPlaying()) return channel;
  }
  return nullptr;
}

void SoundManager::PlayOn(AudioSource& channel, std::shared_ptr<AudioClip> clip, bool loop, float volume) {
  channel.clip = std::move(clip);
  channel.loop = loop;
  channel.SetVolume(volume);
  channel.Play();
}

AudioSource* SoundManager::PlayAudio(const std::string& path, bool loop, float vol) {
  AudioSource* channel = FreeChannel();
  if (channel == nullptr) {
    Log::Error("null == audio source");
    return nullptr;
  }
  PlayOn(*channel, runtime().resources().LoadAudioClip(kSoundFolder + path, runtime().audio()), loop,
         audioVolume * vol);
  for (std::size_t i = 0; i < audioChannels.size(); ++i) {
    if (audioChannels[i] == channel) effectFactors_[i] = vol;
  }
  return channel;
}

void SoundManager::PlayMusic(const std::string& path, bool loop, float vol) {
  if (musicChannel == nullptr) return;
  musicFactor_ = vol;
  // Streamed from its file: decoded whole, half a minute of music takes megabytes.
  PlayOn(*musicChannel, runtime().resources().LoadMusic(kSoundFolder + path, runtime().audio()), loop,
         musicVolume * vol);
}

void SoundManager::StopSound() {
  // Muted channels play on and still count as busy in FreeChannel. PlayAudio does not look at
  // soundOpen, so new effects keep taking channels silently and can be heard midway after
  // ResumeSound.
  for (AudioSource* channel : audioChannels) channel->SetMute(true);
  soundOpen = false;
  runtime().store().SetInt(kSoundKey, SOUND_MUTE);
}

void SoundManager::ResumeSound() {
  for (AudioSource* channel : audioChannels) channel->SetMute(false);
  runtime().store().SetInt(kSoundKey, SOUND_OPEN);
  soundOpen = true;
}

void SoundManager::StopMusic() {
  // Needs the channel made by Awake. The music runs on while muted, so ResumeMusic does not
  // restart it.
  musicChannel->SetMute(true);
  musicOpen = false;
  runtime().store().SetInt(kMusicKey, SOUND_MUTE);
}

void SoundManager::ResumeMusic() {
  musicChannel->SetMute(false);
  musicOpen = true;
  runtime().store().SetInt(kMusicKey, SOUND_OPEN);
}

void SoundManager::InitVolume() {
  SettingsStore& store = runtime().store();
  // A corrected value lives only in memory here; the store keeps the old one until SaveVolume
  // runs.
  musicVolume = HeldVolume(kMusicVolumeKey, store.GetFloat(kMusicVolumeKey, kFullVolume));
  audioVolume = HeldVolume(kAudioVolumeKey, store.GetFloat(kAudioVolumeKey, kFullVolume));
  ApplyVolumes();
}

void SoundManager::SaveVolume() {
  SettingsStore& store = runtime().store();
  store.SetFloat(kMusicVolumeKey, musicVolume);
  store.SetFloat(kAudioVolumeKey, audioVolume);
}

void SoundManager::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, kSilent, kFullVolume);
  ApplyVolumes();
  SaveVolume();
}

void SoundManager::SetAudioVolume(float volume) {
  audioVolume = std::clamp(volume, kSilent, kFullVolume);
  ApplyVolumes();
  SaveVolume();
}

void SoundManager::ApplyVolumes() {
  for (std::size_t i = 0; i < audioChannels.size(); ++i) audioChannels[i]->SetVolume(audioVolume * effectFactors_[i]);
  if (musicChannel != nullptr) musicChannel->SetVolume(musicVolume * musicFactor_);
}

void SoundManager::ChangePitch() {
  for (AudioSource* channel : audioChannels) {
    // Only effects playing at this moment are lowered; one started later on an idle channel keeps
    // that channel's pitch.
    if (channel->isPlaying()) channel->SetPitch(kLowPitch);
  }
}

void SoundManager::ResumePitch() {
  // Covers idle channels too: one whose effect ended while lowered would otherwise carry the low
  // pitch into its next effect, since PlayOn does not set pitch.
  for (AudioSource* channel : audioChannels) channel->SetPitch(kNormalPitch);
}

void SoundManager::ClearAllAudioClip() {
  for (AudioSource* channel : audioChannels) channel->clip = nullptr;
}

void SoundManager::ClearMusicAudioClip() { musicChannel->clip = nullptr; }

}  // namespace rovane
