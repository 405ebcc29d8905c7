/*
 * Computes rectangles and effect strengths and sets them as shader properties, on a material or,
 * for the screen mask, globally. The two Inject components first swap in a material of their own
 * in Awake; the image one then writes at every Update, the renderer one once.
 * MemoriaSpriteRectUtil writes once in Start, to the material its component already has, and
 * GlitchShaderController at every Update to the one it was given. A component that lacks a part it
 * needs returns without writing.
 */
#include "tarsk/ui/decor/ShaderParameterWriters.h"

#include "engine/SceneObject.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"

namespace Lumeva {

namespace {

// A copy of the shared material, or a new one named after the writer.
Engine::Material* OwnCopy(Engine::Material* shared, const char* name) {
  return shared != nullptr ? Engine::Material::Copy(shared) : Engine::Material::Create(name);
}

}  // namespace

void InjectSpriteAtlasUV::Awake() {
  rectTransform = dynamic_cast<Engine::RectTransform*>(sceneObject()->transform());
  SetMaterial();
}

void InjectSpriteAtlasUV::SetMaterial() {
  image = sceneObject()->GetComponent<Engine::Image>();
  if (!image) return;
  image->setMaterial(OwnCopy(image->material(), "InjectSpriteAtlasUV"));
}

void InjectSpriteRendererSpriteAtlasUV::Awake() {
  rendere = sceneObject()->GetComponent<Engine::SpriteRenderer>();
  if (!rendere) return;
  rendere->setMaterial(OwnCopy(rendere->material(), "InjectSpriteRendererSpriteAtlasUV"));
  // Has to follow the swap above, so that the value lands in the copy and not in the shared
  // material.
  UpdateMaterial();
}

void InjectSpriteRendererSpriteAtlasUV::UpdateMaterial() {
  if (!rendere || !rendere->sprite() || !rendere->material()) return;
  rendere->material()->SetVector("_UVRect", rendere->sprite()->uv());
}

void InjectSpriteAtlasUV::UpdateMaterial() {
  // Tries again when Awake found no image, so one added later is picked up. Once found the
  // reference stays set, and the material is not copied again at each update.
  if (!image) SetMaterial();
  if (!image || !image->sprite()) return;
  Engine::Material* material = image->material();
  if (!material) return;
  material->SetVector("_UVRect", image->sprite()->uv());
  // Only the second vector needs the rectangle; the first is already written by now.
  if (!rectTransform) return;
  Engine::Vector3 corners[4];
  rectTransform->GetLocalCorners(corners);
  // Corners 0 and 2 lie opposite each other, so their difference is the size. Corners (-50, -20)
  // and (50, 20) give (-50, -20, 100, 40).
  material->SetVector("_ImageRect",
                      {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
}

}  // namespace Lumeva

namespace Tarsk {

Engine::Vector4 SpriteRectVector(const Engine::Sprite& sprite) {
  const Engine::Texture2D* texture = sprite.texture();
  const Engine::Rect r = sprite.rect();
  // Keeps the divisions below away from an empty texture. A 64 by 32 sprite at (128, 0) in a 256
  // by 128 texture gives (0.5, 0, 0.25, 0.25).
  if (!texture || texture->width() <= 0 || texture->height() <= 0 || r.width == 0) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->width());
  const float h = static_cast<float>(texture->height());
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void MemoriaSpriteRectUtil::Start() {
  Engine::Sprite* sprite = nullptr;
  Engine::Material* material = nullptr;
  if (auto* image = sceneObject()->GetComponent<Engine::Image>(); image && image->sprite()) {
    sprite = image->sprite();
    material = image->material();
  } else if (auto* renderer = sceneObject()->GetComponent<Engine::SpriteRenderer>(); renderer && renderer->sprite()) {
    sprite = renderer->sprite();
    material = renderer->material();
  }
  if (!sprite || !material) return;
  material->SetVector("_SpriteRect", SpriteRectVector(*sprite));
}

Engine::Vector4 GlobalRectMask::MaskVector(float width, float height) {
  // Written as a negated comparison so that NaN is caught too, which a test for <= 0 would let
  // through.
  if (!(width > 0) || !(height > 0)) return {0, 0, 1, 1};
  // A 4:3 screen gives k = 1 and the vector (0, 0, 1, 1). At 1920 by 1080 k is 0.75 and the vector
  // (0, -0.125, 1, 0.75).
  const float k = (4.0f / 3.0f) / (width / height);
  return {0, (k - 1) / 2, 1, k};
}

void GlobalRectMask::SetGlobalRectMask() {
  auto* canvas = sceneObject()->GetComponent<Engine::Canvas>();
  auto* rect = dynamic_cast<Engine::RectTransform*>(sceneObject()->transform());
  if (!canvas || !rect) return;
  const Engine::Rect r = rect->rect();
  Engine::Shader::SetGlobalVector(kPropertyName, MaskVector(r.width, r.height));
}

void GlitchShaderController::Apply() {
  if (!_material) return;
  _material->SetFloat(_strengthFactor, strengthValue);
  _material->SetFloat(_offsetFactor, offsetValue);
  _material->SetFloat(_scaleFactor, scaleValue);
  _material->SetFloat(_viggnetFactor, viggnetValue);
  // The switch goes to the shader as a float, 1 for on and 0 for off.
  _material->SetFloat(_glitchFactor, glitchValue ? 1.0f : 0.0f);
}

}  // namespace Tarsk

namespace Lumeva {

LUMEVA_COMPONENT_DEFINE(InjectSpriteAtlasUV, "Lumeva.InjectSpriteAtlasUV");
LUMEVA_COMPONENT_DEFINE(InjectSpriteRendererSpriteAtlasUV, "Lumeva.InjectSpriteRendererSpriteAtlasUV");

}  // namespace Lumeva

namespace Tarsk {

LUMEVA_COMPONENT_DEFINE(MemoriaSpriteRectUtil, "MemoriaSpriteRectUtil");
LUMEVA_COMPONENT_DEFINE(GlobalRectMask, "GlobalRectMask", isDebug);
LUMEVA_COMPONENT_DEFINE(GlitchShaderController, "GlitchShaderController", strengthValue, scaleValue, viggnetValue,
                        glitchValue, offsetValue, _material, _strengthFactor, _offsetFactor, _scaleFactor,
                        _viggnetFactor, _glitchFactor);

}  // namespace Tarsk
