#include "engine/audio/DeferredAudioDevice.h"

#include <utility>

#include "engine/log/Log.h"

namespace rovane {

DeferredAudioDevice::DeferredAudioDevice(Opener open, std::unique_ptr<AudioDevice> fallback)
    : open_(std::move(open)), fallback_(std::move(fallback)) {}

DeferredAudioDevice::~DeferredAudioDevice() {
  if (opening_.valid()) opening_.wait();
}

void DeferredAudioDevice::Begin() {
  if (device_ != nullptr || opening_.valid()) return;
  opening_ = std::async(std::launch::async, [open = open_] { return Run(open); });
}

DeferredAudioDevice::Opened DeferredAudioDevice::Run(const Opener& open) {
  Opened opened;
  opened.device = open(opened.error);
  return opened;
}

AudioDevice& DeferredAudioDevice::Device() const {
  if (device_ != nullptr) return *device_;
  Opened opened = opening_.valid() ? opening_.get() : Run(open_);
  opened_ = std::move(opened.device);
  if (!opened_) Log::Info("no sound output, playing silently: " + opened.error);
  device_ = opened_ ? opened_.get() : fallback_.get();
  return *device_;
}

std::shared_ptr<AudioClip> DeferredAudioDevice::LoadClip(const std::filesystem::path& file, std::string name) {
  return Device().LoadClip(file, std::move(name));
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
