#include "engine/audio/DeferredAudioDevice.h"

#include <utility>

#include "engine/log/Log.h"

namespace rovane {

// Const because IsPlaying is, which is why the members it fills in are mutable.
AudioDevice& DeferredAudioDevice::Device() const {
  if (device_ != nullptr) return *device_;
  std::string error;
  opened_ = open_(error);
  if (!opened_) Log::Info("no sound output, playing silently: " + error);
  // A set device_ marks the choice as final: a failed opening is not tried again.
  device_ = opened_ ? opened_.get() : fallback_.get();
  return *device_;
}

std::shared_ptr<AudioClip> DeferredAudioDevice::LoadClip(const std::filesystem::path& file, std::string name) {
  return Device().LoadClip(file, std::move(name));
}

std::shared_ptr<AudioClip> DeferredAudioDevice::LoadMusic(const std::filesystem::path& file, std::string name) {
  return Device().LoadMusic(file, std::move(name));
}

AudioDevice::Channel DeferredAudioDevice::CreateChannel() { return Device().CreateChannel(); }

void DeferredAudioDevice::Play(Channel channel, std::shared_ptr<AudioClip> clip, bool loop, float volume, float pitch,
                               bool mute) {
  Device().Play(channel, std::move(clip), loop, volume, pitch, mute);
}

void DeferredAudioDevice::Stop(Channel channel) { Device().Stop(channel); }
bool DeferredAudioDevice::IsPlaying(Channel channel) const { return Device().IsPlaying(channel); }
void DeferredAudioDevice::SetVolume(Channel channel, float volume) { Device().SetVolume(channel, volume); }
void DeferredAudioDevice::SetMute(Channel channel, bool mute) { Device().SetMute(channel, mute); }
void DeferredAudioDevice::SetPitch(Channel channel, float pitch) { Device().SetPitch(channel, pitch); }

}  // namespace rovane
