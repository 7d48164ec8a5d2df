#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace rovane {

// An audio device opened when first used, not on the way to the first frame: a sound card can take
// a tenth of a second to answer, and nothing sounds before the game scene starts its music. An
// opening that fails leaves the fallback in its place.
class DeferredAudioDevice : public AudioDevice {
 public:
  // Opens the real device, or gives nullptr with `error` set.
  using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& error)>;

  DeferredAudioDevice(Opener open, std::unique_ptr<AudioDevice> fallback)
      : open_(std::move(open)), fallback_(std::move(fallback)) {}

  // Whether the real device was asked for yet.
  bool opened() const { return device_ != nullptr; }

  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) override;
  std::shared_ptr<AudioClip> LoadMusic(const std::filesystem::path& file, std::string name) override;
  Channel CreateChannel() override;
  void Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch, bool mute) override;
  void Stop(Channel channel) override;
  bool IsPlaying(Channel channel) const override;
  void SetVolume(Channel channel, float volume) override;
  void SetMute(Channel channel, bool mute) override;
  void SetPitch(Channel channel, float pitch) override;

 private:
  // The device calls go to, opening it the first time.
  AudioDevice& Device() const;

  Opener open_;
  std::unique_ptr<AudioDevice> fallback_;
  mutable std::unique_ptr<AudioDevice> opened_;
  mutable AudioDevice* device_ = nullptr;
};

}  // namespace rovane
