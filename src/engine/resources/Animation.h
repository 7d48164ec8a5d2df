#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace rovane {

class Resources;

// An animated picture (a GIF): one sprite per frame and how long each stays. The engine reads only
// the file's layout (size, frame count, delays); the back end decodes the pixels.
struct Animation {
  std::vector<std::shared_ptr<const Sprite>> frames;
  std::vector<float> delays;  // seconds

  float Length() const;
  // The frame shown `elapsed` seconds after the start; the last one from the end on.
  std::size_t FrameAt(float elapsed) const;

  // "launch/intro" reads launch/intro.gif; nullopt (with `error`) when it is missing or not a GIF.
  static std::optional<Animation> Load(const Resources& resources, std::string_view path, std::string& error);
  // The frames of the GIF `bytes`, drawn from `file`.
  static std::optional<Animation> Parse(std::string_view bytes, const std::string& name,
                                        const std::filesystem::path& file, std::string& error);
};

}  // namespace rovane
