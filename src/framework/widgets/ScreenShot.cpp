#include "framework/widgets/ScreenShot.h"

#include <iostream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace rovane {

namespace {
constexpr const char* kExtension = ".png";

void Fail(const std::string& message) {
  Log::Error(message);
  std::cerr << "rovane: " << message << '\n';
}
}  // namespace

void ScreenShot::Awake() { runtime().DontDestroyOnLoad(gameObject()); }

void ScreenShot::Update() {
  if (runtime().ShortcutKeyDown(kc)) ScreenShotEvent();
}

// With prefix "a", channel "None", 1080x1920 and the time 09:05:07 the name is
// "aNone_1080X1920_9_5_7.png".
std::string ScreenShot::FileName(int width, int height, int hour, int minute, int second) const {
  return prefix + channelType + "_" + std::to_string(width) + "X" + std::to_string(height) + "_" +
         std::to_string(hour) + "_" + std::to_string(minute) + "_" + std::to_string(second) + kExtension;
}

std::filesystem::path ScreenShot::ScreenShotEvent() {
  const Camera* camera = Camera::Main();
  const LocalDateTime now = runtime().clock().Now();
  // Without a main camera the name carries 0X0, but the picture is still attempted.
  const int width = camera == nullptr ? 0 : camera->pixelWidth;
  const int height = camera == nullptr ? 0 : camera->pixelHeight;
  // Counts attempts under a generated name, failed ones included.
  ++i;
  return Write(FileName(width, height, now.hour, now.minute, now.second));
}

// The extension is added here, so callers pass the name without it.
std::filesystem::path ScreenShot::ScreenShotEvent(const std::string& fileName) { return Write(fileName + kExtension); }

std::filesystem::path ScreenShot::Write(const std::string& fileName) {
  if (renderer == nullptr) {
    Fail("screenshot: nothing draws the screen");
    return {};
  }
  std::error_code made;
  // A directory that already exists is not an error, and the error_code overload reports file
  // system failures without throwing.
  std::filesystem::create_directories(directory, made);
  if (made) {
    Fail("screenshot: cannot make " + directory.string() + ": " + made.message());
    return {};
  }
  std::filesystem::path path = directory / fileName;
  std::string error;
  if (!renderer->Screenshot(path, error)) {
    Fail("screenshot: " + path.string() + ": " + error);
    return {};
  }
  Log::Info("screenshot saved: " + path.string());
  return path;
}

}  // namespace rovane
