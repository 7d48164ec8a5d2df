#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Component.h"

namespace rovane {

class Renderer;

// Saves the frame on screen as a PNG in `directory` when the key `kc` goes down, named after the
// prefix, the store channel, the screen size and the time of day. Survives scene loads.
class ScreenShot : public Component {
 public:
  static constexpr char kDefaultKey = 's';

  std::string prefix;
  // The name of the store channel the build is for ("None" when there is none).
  std::string channelType = "None";
  char kc = kDefaultKey;
  int i = 0;
  // Set by the app: what draws the frames, and where the pictures go (made when missing).
  Renderer* renderer = nullptr;
  std::filesystem::path directory;

  void Awake() override;
  void Update() override;
  // The file written, or empty when it could not be (logged, and told on stderr).
  std::filesystem::path ScreenShotEvent();
  std::filesystem::path ScreenShotEvent(const std::string& fileName);

  // prefix + channel + "_{w}X{h}_" + "{hour}_{minute}_{second}" + ".png", without leading zeros.
  std::string FileName(int width, int height, int hour, int minute, int second) const;

 private:
  std::filesystem::path Write(const std::string& fileName);
};

}  // namespace rovane
