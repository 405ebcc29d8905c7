#pragma once
// Captures of the screen as the last frame's draw list shows it, drawn on the CPU.

#include <filesystem>

namespace Engine {

class Texture2D;

class ScreenCapture {
 public:
  // A new texture of the screen's size with the last frame's picture.
  static Texture2D* CaptureScreenshotAsTexture();
  // Writes the picture as a PNG file (its folder is created); throws IOException when the
  // file cannot be written. An empty path writes nothing.
  static void CaptureScreenshot(const std::filesystem::path& path);
};

}  // namespace Engine
