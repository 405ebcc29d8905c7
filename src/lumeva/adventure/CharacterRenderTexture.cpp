/*
 * Keeps one character picture up to date by redrawing it just before the canvases render.
 * Initialize must make the texture before setRenderTarget can connect it to a display image and
 * the camera. From then on RenderIfChanged fits the texture to the display, builds the camera's
 * draw list into m_Next and compares it with m_Drawn, the list behind the current texels. m_Stale
 * overrides that comparison whenever the texture or target is new. Finalize undoes the connections
 * and allows another Initialize.
 */
#include "lumeva/adventure/CharacterRenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFrame.h"

namespace Lumeva {

Engine::Camera* CharacterRenderTexture::RenderCamera() const { return GetComponent<Engine::Camera>(); }

void CharacterRenderTexture::Awake() {
  // The camera draws only through this component, into a clear texture.
  if (Engine::Camera* camera = RenderCamera()) {
    camera->setEnabled(false);
    camera->setOrthographic(true);
    camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->setBackgroundColor(Engine::Color::clear());
  }
}

void CharacterRenderTexture::OnEnable() {
  Engine::Canvas::willRenderCanvases() += System::Action<>::Bind(this, &CharacterRenderTexture::RenderIfChanged);
}

// Object and method must be the same as in OnEnable for the handler to be removed. The target,
// texture and last list are kept, so enabling again redraws only if something differs.
void CharacterRenderTexture::OnDisable() {
  Engine::Canvas::willRenderCanvases() -= System::Action<>::Bind(this, &CharacterRenderTexture::RenderIfChanged);
}

void CharacterRenderTexture::OnDestroy() { Finalize(); }

// The size given here is only a starting one: FollowTargetSize replaces the texture at the first
// draw if the display covers another number of texels.
bool CharacterRenderTexture::Initialize(int width, int height) {
  if (m_RenderTexture) return false;
  m_RenderTexture = Engine::RenderTexture::Create(width, height, 0);
  m_RenderTexture->setName("CharacterRenderTexture");
  m_Stale = true;
  return true;
}

// Works on the current m_RenderTarget, so callers detach the old image before changing that field
// and attach the new one after it. Passing null clears both places that refer to the texture.
void CharacterRenderTexture::Attach(Engine::RenderTexture* texture) {
  Engine::RawImage* image = m_RenderTarget.Get();
  if (image == nullptr) return;
  image->setTexture(texture);
  if (Engine::Material* material = image->material()) material->setMainTexture(texture);
}

bool CharacterRenderTexture::setRenderTarget(Engine::RawImage* image) {
  Engine::Camera* camera = RenderCamera();
  if (!m_RenderTexture || camera == nullptr) return false;
  if (m_RenderTarget && m_RenderTarget.Get() != image) Attach(nullptr);
  m_RenderTarget = image;
  // Set even when the same image is given again, which costs one extra fill at the next draw.
  m_Stale = true;
  if (image != nullptr) {
    Attach(m_RenderTexture.Get());
    camera->setTargetTexture(m_RenderTexture.Get());
  } else {
    camera->setTargetTexture(nullptr);
  }
  return true;
}

// The image and the camera let go of the texture before it is destroyed, so neither is left
// pointing at it. A repeated call, such as OnDestroy after an explicit Finalize, finds no target
// or texture left to release.
void CharacterRenderTexture::Finalize() {
  if (m_RenderTarget) Attach(nullptr);
  m_RenderTarget = nullptr;
  if (Engine::Camera* camera = RenderCamera()) camera->setTargetTexture(nullptr);
  if (m_RenderTexture) Engine::Object::Destroy(m_RenderTexture.Get());
  m_RenderTexture = nullptr;
  m_Stale = true;
}

Engine::Vector2 CharacterRenderTexture::ShownSize(const Engine::RawImage& image) {
  const Engine::Rect rect = image.rectTransform()->rect();
  Engine::Vector2 size{rect.width, rect.height};
  const Engine::Canvas* canvas = image.canvas();
  const Engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
  if (root == nullptr || root->renderMode() == Engine::RenderMode::WorldSpace) return size;
  // The image's size in its root canvas's units, times the screen pixels of one such unit.
  const float rootScale = root->transform()->lossyScale().x, rootScaleY = root->transform()->lossyScale().y;
  // Written as a negated comparison so that NaN is caught along with scales near zero, which would
  // blow up the division below.
  if (!(std::fabs(rootScale) > 1e-6f) || !(std::fabs(rootScaleY) > 1e-6f)) return size;
  const Engine::Vector3 scale = image.transform()->lossyScale();
  const float pixels = root->scaleFactor();
  // Dividing by the root's scale leaves the image's scale relative to its canvas. A 64x48 image at
  // scale 1 with a scale factor of 0.5 gives 32x24; with 2 it gives 128x96, which the limit below
  // brings back to 64x48. The absolute value covers mirrored images.
  const Engine::Vector2 shown{std::fabs(rect.width * scale.x / rootScale * pixels), std::fabs(rect.height * scale.y / rootScaleY * pixels)};
  // Never more texels than the picture rectangle has: a larger screen shows them enlarged.
  return {std::min(size.x, shown.x), std::min(size.y, shown.y)};
}

// The caller must have checked that target and texture exist. A size that rounds to zero keeps the
// old texture.
bool CharacterRenderTexture::FollowTargetSize() {
  const Engine::Vector2 shown = ShownSize(*m_RenderTarget);
  const int width = static_cast<int>(std::lround(shown.x)), height = static_cast<int>(std::lround(shown.y));
  if (width <= 0 || height <= 0 || (width == m_RenderTexture->width() && height == m_RenderTexture->height())) return false;
  Engine::RenderTexture* resized = Engine::RenderTexture::Create(width, height, 0);
  resized->setName(m_RenderTexture->name());
  Engine::Object::Destroy(m_RenderTexture.Get());
  m_RenderTexture = resized;
  // The display and the camera both still refer to the old texture here, so both have to be moved
  // to the new one, which has nothing drawn in it yet.
  Attach(resized);
  if (Engine::Camera* camera = RenderCamera()) camera->setTargetTexture(resized);
  return true;
}

void CharacterRenderTexture::RenderIfChanged() {
  Engine::Camera* camera = RenderCamera();
  if (!m_RenderTarget || !m_RenderTexture || camera == nullptr || camera->targetTexture() == nullptr) return;
  // A hidden or fully transparent display shows nothing: its texture is drawn when it shows.
  Engine::RawImage* image = m_RenderTarget.Get();
  // Leaving before the list is built keeps m_Drawn and m_Stale as they were, so a change made
  // while hidden is found at the first draw after the display shows again.
  if (!image->isActiveAndEnabled() || !(image->color().a > 0)) return;
  if (FollowTargetSize()) m_Stale = true;
  Engine::RenderTexture* texture = m_RenderTexture.Get();
  // The view is the display's picture rectangle around the camera (one world unit is one unit
  // of that rectangle), spread over the texture's texels.
  const float viewHeight = image->rectTransform()->rect().height;
  // The orthographic size is half the view's height: 24 for a 48-unit rectangle, even when the
  // texture has only 24 rows, so a smaller texture shows the same view in fewer texels. The
  // texture's height stands in for a rectangle without height.
  camera->setOrthographicSize((viewHeight > 0 ? viewHeight : static_cast<float>(texture->height())) * 0.5f);
  Engine::UIFrame::BuildForCamera(camera, m_Next, texture->width(), texture->height());
  if (!m_Stale && SameDrawing(m_Next, m_Drawn)) return;
  Engine::SoftwareRasterizer::Render(m_Next, *texture);
  // Must run exactly once per fill, since a second pass would divide the colours by their alpha
  // again.
  ToStraightAlpha(*texture);
  // Swapping makes the list just drawn the reference for the next comparison without copying it;
  // the older list is rebuilt at the next call.
  std::swap(m_Next, m_Drawn);
  m_Stale = false;
  ++m_RenderCount;
}

void CharacterRenderTexture::ToStraightAlpha(Engine::Texture& texture) {
  for (Engine::Color32& p : texture.mutablePixels()) {
    // Alpha 0 would divide by zero, and at 255 the division changes nothing.
    if (p.a == 0 || p.a == 255) continue;
    const unsigned a = p.a, half = a / 2;
    // Adding half the alpha rounds to nearest: red 10 at alpha 100 gives 2600 / 100 = 26. Red 200
    // at alpha 100 would give 510 and is held at 255.
    p.r = static_cast<std::uint8_t>(std::min(255u, (p.r * 255u + half) / a));
    p.g = static_cast<std::uint8_t>(std::min(255u, (p.g * 255u + half) / a));
    p.b = static_cast<std::uint8_t>(std::min(255u, (p.b * 255u + half) / a));
  }
  texture.MarkChanged();
}

// Compares exactly, without tolerance, so a tiny difference costs a redraw and never leaves an
// outdated picture. A field added to the commands or vertices that affects the drawing must be
// compared here too.
bool CharacterRenderTexture::SameDrawing(const Engine::DrawList& a, const Engine::DrawList& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const auto ac = a.commands(), bc = b.commands();
  const auto av = a.vertices(), bv = b.vertices();
  const auto ai = a.indices(), bi = b.indices();
  // The loops and the final std::equal index both lists by the first one's sizes, so they rely on
  // this check.
  if (ac.size() != bc.size() || av.size() != bv.size() || ai.size() != bi.size()) return false;
  for (std::size_t i = 0; i < ac.size(); ++i) {
    const Engine::DrawCommand &x = ac[i], &y = bc[i];
    if (x.kind != y.kind || !(x.state == y.state) || x.indexOffset != y.indexOffset || x.indexCount != y.indexCount) return false;
    if (x.kind == Engine::DrawCommand::Kind::Clear && (x.clearColor != y.clearColor || !(x.clearArea == y.clearArea))) return false;
  }
  for (std::size_t i = 0; i < av.size(); ++i) {
    const Engine::DrawVertex &x = av[i], &y = bv[i];
    if (x.position != y.position || x.uv != y.uv || x.color != y.color) return false;
  }
  return std::equal(ai.begin(), ai.end(), bi.begin());
}

LUMEVA_COMPONENT_DEFINE(CharacterRenderTexture, "Lumeva.CharacterRenderTexture", m_RenderTexture, m_RenderTarget);

}  // namespace Lumeva
