/*
 * Replays the last frame's draw list into a temporary render texture and copies the result into a
 * texture the caller must destroy, as the PNG path does once it has the encoded bytes.
 */
#include "engine/ui/ScreenCapture.h"

#include <fstream>

#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIFrame.h"
#include "system/Exceptions.h"

namespace Engine {

Texture2D* ScreenCapture::CaptureScreenshotAsTexture() {
  const DrawList& list = UIFrame::drawList();
  // A list without a size still yields a 1 x 1 picture.
  const int w = list.width() > 0 ? list.width() : 1, h = list.height() > 0 ? list.height() : 1;
  RenderTexture* target = RenderTexture::GetTemporary(w, h);
  target->EnsureCreated();
  std::fill(target->mutablePixels().begin(), target->mutablePixels().end(), Color32{0, 0, 0, 255});
  // Mask levels count up from 0, so stencil values left from an earlier use could hide masked
  // graphics.
  std::fill(target->stencil().begin(), target->stencil().end(), std::uint8_t{0});
  SoftwareRasterizer::Render(list, *target);
  Texture2D* texture = target->ToTexture2D();
  RenderTexture::ReleaseTemporary(target);
  return texture;
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  if (path.empty()) return;
  Texture2D* texture = CaptureScreenshotAsTexture();
  const auto bytes = texture->EncodeToPNG();
  Object::DestroyImmediate(texture);
  // A folder that cannot be created is not reported here; the open below then fails and throws.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw System::IOException("Cannot write " + path.string());
}

}  // namespace Engine
