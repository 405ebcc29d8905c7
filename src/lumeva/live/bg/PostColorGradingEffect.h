#pragma once
// The live stage's colour grading: shadows, midtones and highlights, each a colour whose hue
// and saturation tint that range and whose alpha is its brightness (0.5 neutral, 0 darkest,
// 1 brightest), turned into per-channel levels every frame and set on the material of the
// graphic it sits on (the "Hidden/PostColorGrading" shader effect, which grades what is drawn
// behind that graphic). The graphic draws only while the effect is enabled.

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Graphic.h"

namespace Lumeva::Scenes::Live {

class PostColorGradingEffect final : public Engine::Behaviour {
 public:
  static constexpr const char* kShader = "Hidden/PostColorGrading";

  // Per channel (r, g, b): (input black, gamma, input white, 0) and (output black, 1, output
  // white, 0), as the material's "_RedIn" ... "_BlueOut" take them.
  struct Levels {
    std::array<Engine::Vector4, 3> in;
    std::array<Engine::Vector4, 3> out;
  };
  static Levels ComputeLevels(Engine::Color shadows, Engine::Color midtones, Engine::Color hilights);

  void SetColor(Engine::Color shadows, Engine::Color midtones, Engine::Color hilights);
  Engine::Color Shadows() const { return _Shadows; }
  Engine::Color Midtones() const { return _Midtones; }
  Engine::Color Hilights() const { return _Hilights; }
  Engine::Material* material() const { return _material.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The frame's hook: the levels of the current colours onto the material.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Apply();
  Engine::Graphic* Target() const;

  std::string _shader = kShader;
  Engine::Color _Shadows{0, 0, 0, 0};
  Engine::Color _Midtones{0, 0, 0, 0};
  Engine::Color _Hilights{0, 0, 0, 0};
  Engine::Ref<Engine::Material> _material;
  bool m_OwnsMaterial = false;

 public:
  LUMEVA_COMPONENT_DECLARE(PostColorGradingEffect);
};

}  // namespace Lumeva::Scenes::Live
