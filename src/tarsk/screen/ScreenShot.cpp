/*
 * Renders a camera off screen into a temporary target, reads the pixels into a texture, encodes
 * them as PNG and writes the bytes to disk. The texture and the target are released and the
 * earlier active target restored before the file system is touched, so a failed write has no
 * rendering state to undo. A failure while rendering goes through the same steps and is then
 * rethrown.
 */
#include "tarsk/screen/ScreenShot.h"

#include <filesystem>
#include <fstream>

#include "engine/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "system/Exceptions.h"

namespace Tarsk {

void ScreenShot::Capture(Engine::Camera* camera, const std::string& path) {
  Capture(camera, path, Engine::Screen::width(), Engine::Screen::height());
}

void ScreenShot::Capture(Engine::Camera* camera, const std::string& path, int width, int height) {
  // Tested before the size, so a dead camera with a size of 0 x 0 returns quietly instead of
  // throwing.
  if (!Engine::IsAlive(camera) || path.empty()) return;
  if (width <= 0 || height <= 0) throw System::ArgumentOutOfRangeException("The capture size must be positive");
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(width, height, 24);
  Engine::Texture2D* texture = nullptr;
  std::vector<std::uint8_t> png;
  try {
    texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGB24);
    Engine::RenderTexture* own = camera->targetTexture();
    camera->setTargetTexture(target);
    // The inner handler gives the camera its own target back before the outer one releases the
    // temporary target.
    try {
      camera->Render();
    } catch (...) {
      camera->setTargetTexture(own);
      throw;
    }
    camera->setTargetTexture(own);
    // ReadPixels is given no source, so the target must be the active one first.
    Engine::RenderTexture::setActive(target);
    texture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    png = texture->EncodeToPNG();
  } catch (...) {
    if (texture != nullptr) Engine::Object::DestroyImmediate(texture);
    Engine::RenderTexture::ReleaseTemporary(target);
    Engine::RenderTexture::setActive(previous);
    throw;
  }
  Engine::Object::DestroyImmediate(texture);
  Engine::RenderTexture::ReleaseTemporary(target);
  Engine::RenderTexture::setActive(previous);

  const std::filesystem::path file(path);
  if (file.has_parent_path()) SafeCreateDirectory(file.parent_path().string());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  // Tested after close, so a failed open, write or final flush all end here.
  if (!out) throw System::IOException("Could not write the screenshot " + path);
}

void ScreenShot::SafeCreateDirectory(const std::string& path) {
  std::error_code ec;
  // An error from this query is not examined: create_directories sets ec anew, and that result
  // decides.
  if (path.empty() || std::filesystem::is_directory(path, ec)) return;
  std::filesystem::create_directories(path, ec);
  if (ec) throw System::IOException("Could not create the folder " + path + ": " + ec.message());
}

}  // namespace Tarsk
