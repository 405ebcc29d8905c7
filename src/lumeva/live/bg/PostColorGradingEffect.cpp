/*
 * Turns three colours, one each for shadows, midtones and highlights, into input and output levels
 * per channel and hands them to a material. Each colour is split into hue, saturation and a
 * brightness read from its alpha; ComputeLevels does the arithmetic without touching the
 * component. Awake finds or makes the material and puts it on the neighbouring graphic. From then
 * on Apply runs in each LateUpdate and after each SetColor, and the graphic is switched on and off
 * with the component.
 */
#include "lumeva/live/bg/PostColorGradingEffect.h"

#include <algorithm>
#include <cmath>

namespace Lumeva::Scenes::Live {

namespace {

// Hue and saturation 0..1 of a colour's RGB (its value is not needed).
void HueSaturation(Engine::Color c, float& hue, float& saturation) {
  const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
  const float delta = max - min;
  saturation = max > 0.0f ? delta / max : 0.0f;
  // Greys, black and white have no hue, and dividing by a zero delta would give NaN. Their
  // saturation is already 0 here.
  if (!(delta > 0.0f)) {
    hue = 0.0f;
    return;
  }
  float h;
  if (max == c.r) h = (c.g - c.b) / delta;
  else if (max == c.g) h = 2.0f + (c.b - c.r) / delta;
  else h = 4.0f + (c.r - c.g) / delta;
  h /= 6.0f;
  // Only the red sector can go negative, when blue exceeds green: (1, 0, 0.5) gives -0.5 / 6 =
  // -0.083, which wraps to 0.917.
  hue = h < 0.0f ? h + 1.0f : h;
}

Engine::Vector3 HsvToRgb(float h, float s, float v) {
  if (!(s > 0.0f)) return {v, v, v};
  const float scaled = (h - std::floor(h)) * 6.0f;
  // The remainder keeps the sector in 0..5 even if rounding brings scaled up to 6, as can happen
  // for a hue just below 0.
  const int sector = static_cast<int>(std::floor(scaled)) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

struct Triple {
  float hue;         // 0 .. 360
  float saturation;  // percent
  float brightness;  // -100 .. 100
};

// Alpha 0.5 maps to brightness 0, alpha 0 to -100 and alpha 1 to 100.
Triple TripleOf(Engine::Color c) {
  float h = 0, s = 0;
  HueSaturation(c, h, s);
  return {h * 360.0f, s * 100.0f, (c.a - 0.5f) * 200.0f};
}

// The tint of a range: the hue at full saturation, as bright as the saturation asks.
std::array<float, 3> Tint(const Triple& t) {
  // Saturation 100 gives a value of 0.4, so pure red becomes (0.4, 0, 0). Saturation 0 gives
  // black, which leaves the levels alone.
  const Engine::Vector3 rgb = HsvToRgb(t.hue / 360.0f, 1.0f, t.saturation / 100.0f * 0.4f);
  return {rgb.x, rgb.y, rgb.z};
}

}  // namespace

// Starts from levels that change nothing (black 0, gamma 1, white 1) and lets each range shift its
// own part: midtones the gamma, shadows the two blacks, highlights the two whites.
PostColorGradingEffect::Levels PostColorGradingEffect::ComputeLevels(Engine::Color shadows, Engine::Color midtones,
                                                                     Engine::Color hilights) {
  std::array<float, 3> inBlack{0, 0, 0}, inWhite{1, 1, 1}, outBlack{0, 0, 0}, outWhite{1, 1, 1}, gamma{1, 1, 1};
  const Triple sh = TripleOf(shadows), mid = TripleOf(midtones), hi = TripleOf(hilights);

  const std::array<float, 3> tm = Tint(mid);
  const float m = mid.brightness / 255.0f * (mid.brightness > 0.0f ? 0.4f : 0.3f) / 100.0f;
  const std::array<float, 3> t{tm[0] * 255.0f / 100.0f, tm[1] * 255.0f / 100.0f, tm[2] * 255.0f / 100.0f};
  // A channel's gamma rises with its own tint and falls with the other two. For pure green t is
  // 0.4 * 2.55 = 1.02, so green gains 0.408 and red and blue lose 0.306.
  for (int c = 0; c < 3; ++c) gamma[c] = 1.0f + m + 0.4f * t[c] - 0.3f * (t[(c + 1) % 3] + t[(c + 2) % 3]);

  const std::array<float, 3> ts = Tint(sh);
  for (int c = 0; c < 3; ++c) {
    const float k = ts[c] * 0.3f;
    const int o1 = (c + 1) % 3, o2 = (c + 2) % 3;
    if (k > 0.0f) {
      inBlack[o1] += k;
      inBlack[o2] += k;
      outBlack[c] += k;
    } else {
      inBlack[c] += -k;
      outBlack[o1] += -k;
      outBlack[o2] += -k;
    }
  }
  const float bs = sh.brightness / 255.0f;
  // Bright shadows lift the output black, dark ones raise the input black. Alpha 0 adds 100 / 255
  // = 0.392 to the input black of all three channels.
  for (int c = 0; c < 3; ++c) (bs > 0.0f ? outBlack[c] : inBlack[c]) += bs > 0.0f ? bs : -bs;

  const std::array<float, 3> th = Tint(hi);
  // Mirrors the shadows on the white end. Pure blue gives k = 0.12: blue's input white drops to
  // 0.88, and so does the output white of red and green.
  for (int c = 0; c < 3; ++c) {
    const float k = th[c] * 0.3f;
    const int o1 = (c + 1) % 3, o2 = (c + 2) % 3;
    if (k > 0.0f) {
      inWhite[c] -= k;
      outWhite[o1] -= k;
      outWhite[o2] -= k;
    } else {
      inWhite[o1] -= -k;
      inWhite[o2] -= -k;
      outWhite[c] -= -k;
    }
  }
  const float bh = hi.brightness / 255.0f;
  for (int c = 0; c < 3; ++c) (bh > 0.0f ? inWhite[c] : outWhite[c]) -= bh > 0.0f ? bh : -bh;

  Levels levels;
  for (int c = 0; c < 3; ++c) {
    levels.in[c] = {inBlack[c], gamma[c], inWhite[c], 0.0f};
    levels.out[c] = {outBlack[c], 1.0f, outWhite[c], 0.0f};
  }
  return levels;
}

Engine::Graphic* PostColorGradingEffect::Target() const { return sceneObject()->GetComponent<Engine::Graphic>(); }

void PostColorGradingEffect::Awake() {
  // A material already set on the component is used as it is and stays with its owner; only one
  // created here is marked for OnDestroy to destroy.
  if (!_material) {
    _material = Engine::Material::CreateWithShader(_shader.empty() ? kShader : _shader);
    m_OwnsMaterial = true;
  }
  if (Engine::Graphic* g = Target()) g->setMaterial(_material.Get());
  Apply();
}

void PostColorGradingEffect::OnEnable() {
  if (Engine::Graphic* g = Target()) g->setEnabled(true);
}

void PostColorGradingEffect::OnDisable() {
  if (Engine::Graphic* g = Target()) g->setEnabled(false);
}

void PostColorGradingEffect::SetColor(Engine::Color shadows, Engine::Color midtones, Engine::Color hilights) {
  _Shadows = shadows;
  _Midtones = midtones;
  _Hilights = hilights;
  Apply();
}

// Runs every frame so that colours changed in the fields without SetColor also reach the material.
void PostColorGradingEffect::LateUpdate() { Apply(); }

void PostColorGradingEffect::Apply() {
  Engine::Material* m = _material.Get();
  // SetColor may come while there is no material; the colours are then only stored, and Awake
  // applies them.
  if (m == nullptr) return;
  static const char* const kIn[3] = {"_RedIn", "_GreenIn", "_BlueIn"};
  static const char* const kOut[3] = {"_RedOut", "_GreenOut", "_BlueOut"};
  const Levels levels = ComputeLevels(_Shadows, _Midtones, _Hilights);
  for (int c = 0; c < 3; ++c) {
    m->SetVector(kIn[c], levels.in[c]);
    m->SetVector(kOut[c], levels.out[c]);
  }
}

void PostColorGradingEffect::OnDestroy() {
  if (m_OwnsMaterial && _material) Engine::Object::Destroy(_material.Get());
  _material = nullptr;
}

LUMEVA_COMPONENT_DEFINE(PostColorGradingEffect, "PostColorGradingEffect", _shader, _Shadows, _Midtones, _Hilights, _material);

}  // namespace Lumeva::Scenes::Live
