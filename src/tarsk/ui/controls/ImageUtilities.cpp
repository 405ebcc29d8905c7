/*
 * Sets sprites and fill levels, crops raw images to a frame and runs several particle systems
 * together. The Try setters check the reference and pass on to the plain setters, which use their
 * pointer unchecked. The component classes check their stored references themselves, so a missing
 * image or particle system is skipped.
 */
#include "tarsk/ui/controls/ImageUtilities.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace Tarsk {

namespace ImageExtensions {
void SetSprite(Engine::Image* image, Engine::Sprite* sprite) { image->setSprite(sprite); }
void TrySetSprite(const Engine::Ref<Engine::Image>& image, Engine::Sprite* sprite) {
  if (image) SetSprite(image.Get(), sprite);
}
void SetFillAmount(Engine::Image* image, float rate) {
  // The fill amount shows only on an image of type Filled, so the type is set first.
  image->setType(Engine::Image::Type::Filled);
  image->setFillAmount(rate);
}
void TrySetFillAmount(const Engine::Ref<Engine::Image>& image, float rate) {
  if (image) SetFillAmount(image.Get(), rate);
}
void SetFillAmount(Engine::Image* image, long long current, long long max) {
  // 30 of 120 gives 0.25. The test for 0 avoids a division by zero; the quotient itself is not
  // clamped here.
  SetFillAmount(image, max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max));
}
void TrySetFillAmount(const Engine::Ref<Engine::Image>& image, long long current, long long max) {
  if (image) SetFillAmount(image.Get(), current, max);
}
}  // namespace ImageExtensions

namespace SpriteRendererExtensions {
void SetSprite(Engine::SpriteRenderer* renderer, Engine::Sprite* sprite) { renderer->setSprite(sprite); }
void TrySetSprite(const Engine::Ref<Engine::SpriteRenderer>& renderer, Engine::Sprite* sprite) {
  if (renderer) SetSprite(renderer.Get(), sprite);
}
}  // namespace SpriteRendererExtensions

void ImageUI::SetSprite(Engine::Sprite* sprite) {
  if (m_image) m_image->setSprite(sprite);
}
void ImageUI::SetNativeSize() {
  if (m_image) m_image->SetNativeSize();
}
void ImageUI::SetSpriteAndNativeSize(Engine::Sprite* sprite) {
  SetSprite(sprite);
  SetNativeSize();
}
void ImageUI::SetColor(Engine::Color color) {
  if (m_image) m_image->setColor(color);
}

void TransparentGraphic::OnPopulateMesh(Engine::VertexHelper& mesh) { mesh.Clear(); }

Engine::Rect ClipRawImageUI::CalcUV(Engine::Vector2 size, float w, float h) {
  // Written as a negated comparison so that NaN is caught as well as zero and negative sizes.
  if (!(w > 0) || !(h > 0)) return {0, 0, 1, 1};  // no texture size: show it whole
  const float a = std::max(w, h) / std::min(w, h);
  const float u = (1 - size.x / w) * a;
  const float v = (1 - size.y / h) * a;
  // Half of what is cut off goes into the offset, which keeps the visible window centred in the
  // texture.
  return {u / 2, v / 2, 1 - u, 1 - v};
}

void ClipRawImageUI::SetTexture(Engine::Texture* texture, bool isSetUV) {
  if (!m_image) return;
  // Without isSetUV, or with a null texture, the UV rectangle from an earlier call stays in place.
  if (isSetUV && texture != nullptr) {
    m_image->setUVRect(CalcUV(m_baseSize, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
  }
  m_image->setTexture(texture);
}

void ClipRawImageUI::Apply() {
  // Setting the same texture again is what recomputes the UV rectangle from m_baseSize.
  if (m_image && m_image->texture() != nullptr) SetTexture(m_image->texture(), true);
}

void ParticleSystemGroup::SetSystems(std::vector<Engine::ParticleSystem*> systems) {
  m_ParticleSystemList.assign(systems.begin(), systems.end());
  // Repeated here because a list handed over after Awake has not had its stop action set yet.
  DisableWhenStopped();
}

void ParticleSystemGroup::Awake() { DisableWhenStopped(); }

void ParticleSystemGroup::DisableWhenStopped() {
  for (auto& p : m_ParticleSystemList) {
    if (p) p->setStopAction(Engine::ParticleSystemStopAction::Disable);
  }
}

void ParticleSystemGroup::Play() {
  for (auto& p : m_ParticleSystemList) {
    if (!p) continue;
    // The stop action may have switched the object off at the end of the last run, so it is
    // activated before playing.
    p->sceneObject()->SetActive(true);
    // From time 0: a paused system would resume where it was held, so it is stopped and
    // cleared first.
    p->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    p->Play(false);
  }
}
void ParticleSystemGroup::Stop() {
  for (auto& p : m_ParticleSystemList) {
    if (p) p->Stop(false);
  }
}
void ParticleSystemGroup::Clear() {
  for (auto& p : m_ParticleSystemList) {
    if (p) p->Clear(false);
  }
}
void ParticleSystemGroup::Pause() {
  for (auto& p : m_ParticleSystemList) {
    if (p) p->Pause(false);
  }
}
// Unlike Play, this neither activates the objects nor clears particles, so paused systems go on
// from where they were held.
void ParticleSystemGroup::Resume() {
  for (auto& p : m_ParticleSystemList) {
    if (p) p->Play(false);
  }
}

LUMEVA_COMPONENT_DEFINE(ImageUI, "Tarsk.ImageUI", m_image);
LUMEVA_DERIVED_COMPONENT_DEFINE(TransparentGraphic, Engine::Graphic, "Tarsk.TransparentGraphic");
LUMEVA_COMPONENT_DEFINE(ClipRawImageUI, "Tarsk.ClipRawImageUI", m_image, m_baseSize);
LUMEVA_COMPONENT_DEFINE(ParticleSystemGroup, "Tarsk.ParticleSystemGroup", m_ParticleSystemList);

}  // namespace Tarsk
