#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace rovane {

// An audio device opened on a worker thread, off the path to the first frame: a sound card can
// take a tenth of a second to answer. The first use waits for the opening, which has long ended by
// the time the game plays its first sound; an opening that fails leaves the fallback in its place.
class DeferredAudioDevice : public AudioDevice {
 public:
  // Opens the real device, or gives nullptr with `error` set; it runs on the worker thread.
  using Opener = std::function<std::unique_ptr<AudioDevice>(std::string& error)>;

  DeferredAudioDevice(Opener open, std::unique_ptr<AudioDevice> fallback);
  DeferredAudioDevice(const DeferredAudioDevice&) = delete;
  DeferredAudioDevice& operator=(const DeferredAudioDevice&) = delete;
  // Waits for an opening still under way.
  ~DeferredAudioDevice() override;

  // Starts opening on the worker; a device used before this opens on the caller's thread.
  void Begin();

  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) override;
  Channel CreateChannel() override;
  void Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch, bool mute) override;
  void Stop(Channel channel) override;
  bool IsPlaying(Channel channel) const override;
  void SetVolume(Channel channel, float volume) override;
  void SetMute(Channel channel, bool mute) override;
  void SetPitch(Channel channel, float pitch) override;

 private:
  struct Opened {
    std::unique_ptr<AudioDevice> device;
    std::string error;
  };

  static Opened Run(const Opener& open);
  // The device calls go to, once the opening has ended.
  AudioDevice& Device() const;

  Opener open_;
  std::unique_ptr<AudioDevice> fallback_;
  mutable std::future<Opened> opening_;
  mutable std::unique_ptr<AudioDevice> opened_;
  mutable AudioDevice* device_ = nullptr;
};

}  // namespace rovane
