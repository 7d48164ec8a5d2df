#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace rovane {

// Where sounds are played: channels that each play one clip at a time. Main thread only. An unknown
// channel number is a caller bug and throws std::out_of_range.
class AudioDevice {
 public:
  using Channel = int;

  // Pitches are kept within this range: zero or below would never finish, and far above is noise.
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.0f;

  virtual ~AudioDevice() = default;

  // nullptr when the file is missing or cannot be read as a sound.
  virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) = 0;
  // A long piece (the background music), which a device may stream from the file as it plays
  // rather than hold decoded; this one loads it as a clip. nullptr as LoadClip.
  virtual std::shared_ptr<AudioClip> LoadMusic(const std::filesystem::path& file, std::string name) {
    return LoadClip(file, std::move(name));
  }
  virtual Channel CreateChannel() = 0;
  // Starts `clip` from its beginning, replacing whatever the channel was playing; a null clip stops it.
  virtual void Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                    bool mute) = 0;
  virtual void Stop(Channel channel) = 0;
  virtual bool IsPlaying(Channel channel) const = 0;
  // Volume 0..1.
  virtual void SetVolume(Channel channel, float volume) = 0;
  // A muted channel still plays, silently, and counts as playing.
  virtual void SetMute(Channel channel, bool mute) = 0;
  // Speeds the clip up (> 1) or slows it down (< 1) from where it is: the rest takes rest / pitch.
  virtual void SetPitch(Channel channel, float pitch) = 0;

 protected:
  // Written so that NaN lands on the low end too.
  static float ValidPitch(float pitch) { return pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch; }
  static float ValidVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
};

}  // namespace rovane
