#pragma once
// Small image helpers: safe sprite and fill setters, an image wrapper, a graphic that only
// takes touches, a raw image cut to a fixed frame, and particle systems driven as one.
// The touch graphic backs tap areas of shipped screens; the image and sprite-renderer nodes, the
// live's score gauge, rehearsal picture and texture cache, the small character figure and the
// music jacket set their sprites and fills through the setters; the live stage's level-up
// effects are particle groups; the live's stage picture is an image wrapper; the gacha pickup
// card's background shows the card's photograph through the framed raw image.

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

// The Try forms do nothing once the image is destroyed.
namespace ImageExtensions {
void SetSprite(Engine::Image* image, Engine::Sprite* sprite);
void TrySetSprite(const Engine::Ref<Engine::Image>& image, Engine::Sprite* sprite);
void SetFillAmount(Engine::Image* image, float rate);
void TrySetFillAmount(const Engine::Ref<Engine::Image>& image, float rate);
// current / max; 0 when max is 0.
void SetFillAmount(Engine::Image* image, long long current, long long max);
void TrySetFillAmount(const Engine::Ref<Engine::Image>& image, long long current, long long max);
}  // namespace ImageExtensions

// The Try form does nothing once the renderer is destroyed.
namespace SpriteRendererExtensions {
void SetSprite(Engine::SpriteRenderer* renderer, Engine::Sprite* sprite);
void TrySetSprite(const Engine::Ref<Engine::SpriteRenderer>& renderer, Engine::Sprite* sprite);
}  // namespace SpriteRendererExtensions

class ImageUI : public Fenlow::RectTransformBehaviour {
 public:
  void SetSprite(Engine::Sprite* sprite);
  void SetNativeSize();
  void SetSpriteAndNativeSize(Engine::Sprite* sprite);
  void SetColor(Engine::Color color);
  Engine::Image* Image() const { return m_image.Get(); }

 private:
  Engine::Ref<Engine::Image> m_image;

 public:
  LUMEVA_COMPONENT_DECLARE(ImageUI);
};

// Draws nothing; still a raycast target in its rectangle.
class TransparentGraphic : public Engine::Graphic {
 protected:
  void OnPopulateMesh(Engine::VertexHelper& mesh) override;

 public:
  LUMEVA_COMPONENT_DECLARE(TransparentGraphic);
};

class ClipRawImageUI : public Engine::Behaviour {
 public:
  // The texture rectangle (0..1) that shows `size` texture pixels of a w x h texture.
  static Engine::Rect CalcUV(Engine::Vector2 size, float originWidth, float originHeight);
  void SetTexture(Engine::Texture* texture, bool isSetUV);
  void Apply();
  Engine::RawImage* Image() const { return m_image.Get(); }
  void SetImageForTesting(Engine::RawImage* image) { m_image = image; }

 protected:
  void Awake() override {
    if (!m_image) m_image = GetComponent<Engine::RawImage>();
  }

 private:
  Engine::Ref<Engine::RawImage> m_image;
  Engine::Vector2 m_baseSize{1600, 900};

 public:
  LUMEVA_COMPONENT_DECLARE(ClipRawImageUI);
};

class ParticleSystemGroup : public Fenlow::FenlowBehaviour {
 public:
  void SetSystems(std::vector<Engine::ParticleSystem*> systems);
  void Play();
  void Stop();
  void Clear();
  void Pause();
  void Resume();

 protected:
  void Awake() override;

 private:
  // Each system switches its own object off when it has stopped.
  void DisableWhenStopped();

  std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystemList;

 public:
  LUMEVA_COMPONENT_DECLARE(ParticleSystemGroup);
};

}  // namespace Tarsk
