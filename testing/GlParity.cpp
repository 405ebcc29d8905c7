/*
 * Renders one draw list twice, through an off-screen GL context and through the software
 * rasterizer, then compares the two textures with the rasterizer's as the expected one.
 */
#include "GlParity.h"

#include <memory>
#include <string>

#include "PictureTesting.h"
#include "engine/Object.h"
#include "engine/gl/GlOffscreen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace Testing {

::testing::AssertionResult GlDrawsAsTheRasterizer(const Engine::DrawList& list) {
  std::string error;
  const std::unique_ptr<Engine::GlOffscreen> gl = Engine::GlOffscreen::Create(Engine::GlApi::Desktop, error);
  if (gl == nullptr) return ::testing::AssertionFailure() << "no GL context: " << error;
  Engine::RenderTexture* raster = Engine::RenderTexture::Create(list.width(), list.height());
  Engine::RenderTexture* drawn = Engine::RenderTexture::Create(list.width(), list.height());
  Engine::SoftwareRasterizer::Render(list, *raster);
  gl->Render(list, *drawn);
  ::testing::AssertionResult result = PicturesMatch(*drawn, *raster, kBackendTolerance);
  // The result holds its own message text, so both textures can go before it is returned.
  Engine::Object::DestroyImmediate(raster);
  Engine::Object::DestroyImmediate(drawn);
  return result;
}

}  // namespace Testing
