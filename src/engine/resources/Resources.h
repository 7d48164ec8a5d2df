#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace rovane {

class AudioDevice;

// Assets by path under the data root. A missing asset is "none" (nullopt), never a crash; paths that
// would leave the root are refused.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  // The whole file as bytes; nullopt when it is missing, not a regular file, unreadable, or outside
  // the root (the last is logged as an error: it is a bug in the caller, not a missing asset).
  std::optional<std::string> LoadText(std::string_view relativePath) const;
  // Where the asset lives; an empty path when `relativePath` is absolute or climbs out of the root.
  std::filesystem::path PathOf(std::string_view relativePath) const;
  const std::filesystem::path& Root() const;

  // The picture at `path` + ".svg", else `path` + ".png", named after the last part of `path`, its
  // size read from the file (the root element's width and height, else its viewBox; the PNG header).
  // nullptr when neither exists or can be measured. Cached by path: the same sprite every time.
  std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  // The sound at `path` + ".wav", else `path` + ".ogg", as `device` loads it; nullptr when neither
  // loads. Cached by path, so a Resources serves one device.
  std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path, AudioDevice& device);
  // The same for a piece of music, which `device` may stream as it plays (AudioDevice::LoadMusic).
  std::shared_ptr<AudioClip> LoadMusic(std::string_view path, AudioDevice& device);

 private:
  using SoundLoader = std::shared_ptr<AudioClip> (AudioDevice::*)(const std::filesystem::path&, std::string);

  // PathOf, logging a refused path.
  std::filesystem::path AssetPath(std::string_view relativePath) const;
  std::shared_ptr<AudioClip> LoadSound(std::string_view path, AudioDevice& device, SoundLoader load) const;

  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> music_;
};

}  // namespace rovane
