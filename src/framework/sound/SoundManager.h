#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace rovane {

class AudioSource;
struct AudioClip;

// Background music and short effects: ten effect channels, the first idle one taking each new
// effect, and one music channel. The player's switches mute channels and never stop anything.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr int SOUND_OPEN = 1;
  static constexpr int SOUND_MUTE = 2;
  static constexpr int kAudioChannelCount = 10;
  static constexpr float kLowPitch = 0.7f;
  static constexpr const char* kSoundKey = "SoundDulo";
  static constexpr const char* kMusicKey = "MusicKey";
  static constexpr const char* kMusicVolumeKey = "musicVolume";
  static constexpr const char* kAudioVolumeKey = "audioVolume";

  void Awake() override;
  void Start() override;

  // The channel used, or nullptr when all ten are busy (the effect is dropped).
  AudioSource* PlayAudio(const std::string& path, bool loop, float vol);
  void PlayMusic(const std::string& path, bool loop, float vol);
  void StopSound();
  void ResumeSound();
  void StopMusic();
  void ResumeMusic();
  bool SoundOpen() const { return soundOpen; }
  bool MusicOpen() const { return musicOpen; }
  // Reads both volume factors, each held to 0..1 (an error line names a stored value outside it).
  void InitVolume();
  void SaveVolume();
  // Set a volume factor, held to 0..1: what plays now takes it at once, and it is stored.
  void SetMusicVolume(float volume);
  void SetAudioVolume(float volume);
  void ChangePitch();
  void ResumePitch();
  void ClearAllAudioClip();
  void ClearMusicAudioClip();

  int audioChannelCount = kAudioChannelCount;
  std::vector<AudioSource*> audioChannels;
  AudioSource* musicChannel = nullptr;
  bool soundOpen = true;
  bool musicOpen = true;
  float audioVolume = 1.0f;
  float musicVolume = 1.0f;

 private:
  AudioSource* FreeChannel() const;
  void PlayOn(AudioSource& channel, std::shared_ptr<AudioClip> clip, bool loop, float volume);
  void ApplyVolumes();

  // The factor each effect channel and the music were last played with, which the volumes scale.
  std::vector<float> effectFactors_;
  float musicFactor_ = 1.0f;
};

}  // namespace rovane
