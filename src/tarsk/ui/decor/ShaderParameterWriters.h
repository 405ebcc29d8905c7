#pragma once
// Components that write values custom shaders need into materials: the sprite's place in its
// atlas and the image rectangle, a sprite's rectangle in its texture, the screen aspect as a
// global mask vector, and the glitch effect's strengths. Writers that change a material work
// on their own copy so other users of the shared material keep theirs.
// Nothing the client ships uses them yet: the engine's shaders read none of these values
// ("_UVRect", "_ImageRect", "_SpriteRect", "_GlobalRectMask", the glitch strengths), so no
// template carries a writer; they are kept for effects drawn with such shaders.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Renderers.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"

namespace Lumeva {

class InjectSpriteAtlasUV final : public Engine::Behaviour {
 public:
  // Gives the own image a copy of its material.
  void SetMaterial();
  // "_UVRect" := the sprite's texture coordinates; "_ImageRect" := (x, y, width, height) of
  // the rectangle's local corners. Nothing without a sprite.
  void UpdateMaterial();

 protected:
  void Awake() override;
  void Update() override { UpdateMaterial(); }

 private:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::RectTransform> rectTransform;
  LUMEVA_COMPONENT_DECLARE(InjectSpriteAtlasUV);
};

// The sprite renderer's form: gives the own renderer a copy of its material and writes
// "_UVRect" of its sprite once, when created.
class InjectSpriteRendererSpriteAtlasUV final : public Engine::Behaviour {
 public:
  void UpdateMaterial();

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SpriteRenderer> rendere;
  LUMEVA_COMPONENT_DECLARE(InjectSpriteRendererSpriteAtlasUV);
};

}  // namespace Lumeva

namespace Tarsk {

// (x / w, y / h, width / w, height / h) of a sprite's rectangle in its texture of size (w, h);
// (0, 0, 1, 1) for a rectangle without width.
Engine::Vector4 SpriteRectVector(const Engine::Sprite& sprite);

// Writes "_SpriteRect" of the own image's sprite into the image's material when it starts;
// without an image sprite, of the own sprite renderer's sprite into its material.
class MemoriaSpriteRectUtil final : public Engine::Behaviour {
 protected:
  void Start() override;
  LUMEVA_COMPONENT_DECLARE(MemoriaSpriteRectUtil);
};

class GlobalRectMask final : public Engine::Behaviour {
 public:
  static constexpr const char* kPropertyName = "_GlobalRectMask";
  // With k = (4 / 3) / aspect: (0, (k - 1) / 2, 1, k); (0, 0, 1, 1) without a usable size.
  static Engine::Vector4 MaskVector(float width, float height);
  // Writes the global vector from the rectangle of the canvas on the same object.
  void SetGlobalRectMask();

 protected:
  void Start() override {
    if (isDebug) SetGlobalRectMask();
  }

 private:
  bool isDebug = false;
  LUMEVA_COMPONENT_DECLARE(GlobalRectMask);
};

class GlitchShaderController final : public Engine::Behaviour {
 public:
  // Writes the five values into the material (nothing without one).
  void Apply();
  void setMaterial(Engine::Material* material) { _material = material; }
  void setGlitch(bool on) { glitchValue = on; }
  void setStrength(float v) { strengthValue = v; }

 protected:
  void Update() override { Apply(); }

 private:
  float strengthValue = 0.75f;
  float scaleValue = 1.0f;
  float viggnetValue = 1.25f;
  bool glitchValue = false;
  float offsetValue = 0.0f;
  Engine::Ref<Engine::Material> _material;
  std::string _strengthFactor = "_Strength";
  std::string _offsetFactor = "_Offset";
  std::string _scaleFactor = "_Scale";
  std::string _viggnetFactor = "_Viggnet";
  std::string _glitchFactor = "_Glitch";
  LUMEVA_COMPONENT_DECLARE(GlitchShaderController);
};

}  // namespace Tarsk
