#pragma once
// Star-shaped light streaks from the bright parts of the live's picture. On its first drawn
// frame (and again after ResetFlag) it takes what is drawn behind its graphic, extracts the
// bright parts at a quarter of the screen's size (pass 0) and makes the twinkle noise (pass 3);
// then, for each diagonal, it smears the bright parts outward at half the screen's size, each
// step reaching four times as far as the one before (pass 1, ping-pong between tempRT1 and
// tempRT2), and adds the result onto its picture (pass 2), which its graphic (a RawImage)
// draws additively over the stage. The streaks are worked out again only when their inputs
// change; the twinkle follows the time at "_NoiseSpeed".
//
// The display-load option decides: at 2 (the heaviest) the effect switches itself off, at 1 each
// diagonal takes one step, otherwise four.

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Graphic.h"

namespace Lumeva::Scenes::Live {

class PostStarEffect final : public Engine::Behaviour {
 public:
  static constexpr const char* kShader = "UI/Additive";
  static constexpr int kNoiseSize = 1000;

  // The luminance and the noise are made again from the next frame drawn.
  void ResetFlag();
  bool IsInit() const { return isInit; }
  // Steps per diagonal under the current display-load option.
  static int StreakSteps(int displayLoadOption) { return displayLoadOption == 1 ? 1 : 4; }
  int Steps() const { return m_Steps; }
  Engine::RenderTexture* Luminance() const { return luminance.Get(); }
  Engine::RenderTexture* Streaks() const { return m_Streaks.Get(); }
  Engine::Material* material() const { return _material.Get(); }

  float threshold() const { return _threshold; }
  void setThreshold(float v) { _threshold = v; }
  float attenuation() const { return _attenuation; }
  void setAttenuation(float v) { _attenuation = v; }
  float intensity() const { return _intensity; }
  void setIntensity(float v) { _intensity = v; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The frame's hook.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Graphic* Target() const;
  // Takes the four work textures at the screen's size (again when it changed).
  void TakeTextures();
  bool InitPasses();
  void RenderStreaks();

  std::string _shader = kShader;
  float _threshold = 0.5f;
  float _attenuation = 0.9f;
  float _intensity = 1.0f;
  float _noisePow = 6.0f;
  float _noiseSpeed = 6.0f;
  int _noiseScale = 1;
  int _noiseOffset = 0;
  Engine::Ref<Engine::Material> _material;
  Engine::Ref<Engine::RenderTexture> noice;
  Engine::Ref<Engine::RenderTexture> luminance;
  Engine::Ref<Engine::RenderTexture> tempRT1;
  Engine::Ref<Engine::RenderTexture> tempRT2;
  bool isInit = false;

  Engine::Ref<Engine::RenderTexture> m_Frame;
  Engine::Ref<Engine::RenderTexture> m_Streaks;
  bool m_OwnsMaterial = false;
  int m_Steps = 4;
  // The inputs the streaks were last worked out from.
  bool m_StreaksValid = false;
  float m_StreakAttenuation = 0, m_StreakIntensity = 0;
  int m_StreakSteps = 0;
  // The frame of the last ResetFlag: the picture behind is taken from a later frame's drawing.
  std::int64_t m_ResetFrame = -10;

 public:
  LUMEVA_COMPONENT_DECLARE(PostStarEffect);
};

}  // namespace Lumeva::Scenes::Live
