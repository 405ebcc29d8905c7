#include "lumeva/live/bg/PostStarEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/StarFilters.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {

namespace {

int DisplayLoadOption() { return Tarsk::MngSaveData::OptionSaveData().OptionData().IsLiveModeLight(); }

}  // namespace

Engine::Graphic* PostStarEffect::Target() const { return sceneObject()->GetComponent<Engine::Graphic>(); }

void PostStarEffect::Awake() {
  if (!_material) {
    _material = Engine::Material::CreateWithShader(_shader.empty() ? kShader : _shader);
    m_OwnsMaterial = true;
  }
  TakeTextures();
  isInit = false;
  if (Engine::Graphic* g = Target()) g->setMaterial(_material.Get());
  // Nothing to add until the streaks are made (a graphic without a picture would add white).
  if (auto* image = dynamic_cast<Engine::RawImage*>(Target())) image->setTexture(m_Streaks.Get());
}

void PostStarEffect::TakeTextures() {
  const int w = std::max(Engine::Screen::width(), 4), h = std::max(Engine::Screen::height(), 4);
  auto take = [](Engine::Ref<Engine::RenderTexture>& slot, int tw, int th) {
    if (slot && slot->width() == tw && slot->height() == th) return;
    if (slot) Engine::RenderTexture::ReleaseTemporary(slot.Get());
    slot = Engine::RenderTexture::GetTemporary(tw, th);
  };
  if (!noice) {
    noice = Engine::RenderTexture::Create(kNoiseSize, kNoiseSize);
    noice->setName("PostStarEffect noise");
  }
  take(luminance, w / 4, h / 4);
  take(tempRT1, w / 2, h / 2);
  take(tempRT2, w / 2, h / 2);
  if (!m_Streaks || m_Streaks->width() != w / 2 || m_Streaks->height() != h / 2) {
    if (m_Streaks) Engine::Object::DestroyImmediate(m_Streaks.Get());
    m_Streaks = Engine::RenderTexture::Create(w / 2, h / 2);
    m_Streaks->setName("PostStarEffect streaks");
    m_Streaks->EnsureCreated();
    m_StreaksValid = false;
  }
}

void PostStarEffect::OnEnable() {
  const int option = DisplayLoadOption();
  m_Steps = StreakSteps(option);
  // The heaviest display load leaves the streaks out.
  if (option == 2) {
    setEnabled(false);
    return;
  }
  if (Engine::Graphic* g = Target()) g->setEnabled(true);
}

void PostStarEffect::OnDisable() {
  if (Engine::Graphic* g = Target()) g->setEnabled(false);
}

void PostStarEffect::ResetFlag() {
  isInit = false;
  m_ResetFrame = Engine::Time::frameCount();
}

bool PostStarEffect::InitPasses() {
  // The last drawing must be one made after the reset.
  if (Engine::Time::frameCount() < m_ResetFrame + 2) return false;
  TakeTextures();
  if (m_Frame) Engine::Object::DestroyImmediate(m_Frame.Get());
  m_Frame = Engine::UIFrame::RenderBehind(Target());
  if (!m_Frame) return false;
  // Pass 0: the bright parts at a quarter of the size.
  Engine::StarFilters::Plane bright;
  bright.Resize(luminance->width(), luminance->height());
  Engine::StarFilters::BrightParts(*m_Frame, _threshold, bright);
  Engine::StarFilters::Store(bright, *luminance);
  // Pass 3: the noise.
  _material->SetFloat("_NoisePow", _noisePow);
  _material->SetFloat("_NoiseScale", static_cast<float>(_noiseScale));
  _material->SetFloat("_NoiseOffset", static_cast<float>(_noiseOffset) * 0.1f);
  Engine::StarFilters::Noise(*noice, _noisePow, _noiseScale, static_cast<float>(_noiseOffset) * 0.1f);
  _material->SetTexture("_NoiseTex", noice.Get());
  // The captured frame is needed no longer.
  Engine::Object::DestroyImmediate(m_Frame.Get());
  m_Frame = nullptr;
  m_StreaksValid = false;
  return true;
}

// The steps of a diagonal (four taps 1, 4, 16, 64 pixels apart in turn, ping-pong between
// tempRT1 and tempRT2) compose to every distance below 4 ^ steps exactly once: together they
// are the attenuated sum along that length, worked out in one sweep.
void PostStarEffect::RenderStreaks() {
  namespace SF = Engine::StarFilters;
  const int w = tempRT1->width(), h = tempRT1->height();
  SF::Plane sum;
  sum.Resize(w, h);
  if (SF::AnyLight(*luminance)) {
    SF::Plane quarter, bright, streak;
    SF::Load(*luminance, quarter);
    bright.Resize(w, h);
    SF::Resample(quarter, bright);
    streak.Resize(w, h);
    constexpr int kDirections[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    int length = 1;
    for (int step = 0; step < m_Steps; ++step) length *= 4;
    for (const auto& d : kDirections) {
      _material->SetVector("_Params", {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(m_Steps - 1), 0});
      SF::DiagonalStreak(bright, streak, d[0], d[1], length, _attenuation);
      SF::Store(streak, m_Steps % 2 == 1 ? *tempRT1 : *tempRT2);
      // Pass 2: onto the picture, brighter where the noise twinkles.
      SF::AddUnderNoise(sum, streak, *noice, _intensity);
    }
  }
  SF::Store(sum, *m_Streaks);
  m_StreaksValid = true;
  m_StreakAttenuation = _attenuation;
  m_StreakIntensity = _intensity;
  m_StreakSteps = m_Steps;
}

void PostStarEffect::LateUpdate() {
  Engine::Material* m = _material.Get();
  if (m == nullptr) return;
  m->SetFloat("_Threshold", _threshold);
  m->SetFloat("_Attenuation", _attenuation);
  m->SetFloat("_Intensity", _intensity);
  m->SetFloat("_NoiseSpeed", _noiseSpeed);
  auto* image = dynamic_cast<Engine::RawImage*>(Target());
  if (!isInit) {
    // Until the graphic has been drawn once there is no picture behind it to take.
    if (!InitPasses()) return;
    isInit = true;
  }
  if (!m_StreaksValid || m_StreakAttenuation != _attenuation || m_StreakIntensity != _intensity || m_StreakSteps != m_Steps)
    RenderStreaks();
  if (image != nullptr) {
    if (image->texture() != m_Streaks.Get()) image->setTexture(m_Streaks.Get());
    // The streaks twinkle with the time.
    const float twinkle = 0.85f + 0.15f * std::sin(Engine::Time::time() * _noiseSpeed);
    Engine::Color c = image->color();
    if (c.a != twinkle) {
      c.a = twinkle;
      image->setColor(c);
    }
  }
}

void PostStarEffect::OnDestroy() {
  for (auto* slot : {&luminance, &tempRT1, &tempRT2})
    if (*slot) Engine::RenderTexture::ReleaseTemporary(slot->Get());
  luminance = tempRT1 = tempRT2 = nullptr;
  if (noice) Engine::Object::Destroy(noice.Get());
  if (m_Streaks) Engine::Object::Destroy(m_Streaks.Get());
  if (m_Frame) Engine::Object::Destroy(m_Frame.Get());
  noice = m_Streaks = m_Frame = nullptr;
  if (m_OwnsMaterial && _material) Engine::Object::Destroy(_material.Get());
  _material = nullptr;
}

LUMEVA_COMPONENT_DEFINE(PostStarEffect, "PostStarEffect", _shader, _threshold, _attenuation, _intensity, _noisePow, _noiseSpeed,
                        _noiseScale, _noiseOffset, _material);

}  // namespace Lumeva::Scenes::Live
