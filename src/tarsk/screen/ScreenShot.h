#pragma once
// Renders a camera into a PNG file (the story player's screenshot, the share function).

#include <string>

namespace Engine {
class Camera;
}

namespace Tarsk {

class ScreenShot {
 public:
  // At the screen's size.
  static void Capture(Engine::Camera* camera, const std::string& path);
  // Renders the camera at width x height into a temporary target and writes it as PNG to
  // `path` (its folder created, an existing file replaced). Nothing happens without a camera
  // or with an empty path; a size that is not positive is an ArgumentOutOfRangeException, a
  // file that cannot be written an IOException. The camera's own target and the active
  // render target are put back either way.
  static void Capture(Engine::Camera* camera, const std::string& path, int width, int height);
  // Creates the folder (and its parents) when it does not exist.
  static void SafeCreateDirectory(const std::string& path);
};

}  // namespace Tarsk
