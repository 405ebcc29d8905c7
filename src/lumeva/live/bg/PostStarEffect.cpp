#include "lumeva/live/bg/PostStarEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {

namespace {

int DisplayLoadOption() { return Tarsk::MngSaveData::OptionSaveData().OptionData().IsLiveModeLight(); }

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// A picture of floats, rows bottom first as the engine keeps them.
struct Plane {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  void Resize(int width, int height) {
    w = width;
    h = height;
    px.assign(static_cast<std::size_t>(w) * h, Rgb{});
  }
  const Rgb& At(int x, int y) const {
    return px[static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
  }
  Rgb Bilinear(float u, float v) const {
    const float fx = u * w - 0.5f, fy = v * h - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - x0, ay = fy - y0;
    const Rgb &a = At(x0, y0), &b = At(x0 + 1, y0), &c = At(x0, y0 + 1), &d = At(x0 + 1, y0 + 1);
    auto mix = [&](float p, float q, float r, float s) { return (p * (1 - ax) + q * ax) * (1 - ay) + (r * (1 - ax) + s * ax) * ay; };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b)};
  }
};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Store(const Plane& p, Engine::RenderTexture& t) {
  t.EnsureCreated();
  auto& out = t.mutablePixels();
  for (std::size_t i = 0; i < p.px.size() && i < out.size(); ++i) out[i] = {Byte(p.px[i].r), Byte(p.px[i].g), Byte(p.px[i].b), 255};
  t.MarkChanged();
}

// Pass 0: the parts brighter than the threshold, at the target's size.
void BrightParts(const Engine::RenderTexture& frame, float threshold, Plane& out) {
  const int fw = frame.width(), fh = frame.height();
  const auto& px = frame.pixels();
  const float knee = std::max(1e-4f, 1.0f - threshold);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      // The mean of the frame's texels under the target's pixel.
      const int x0 = x * fw / out.w, x1 = std::max(x0 + 1, (x + 1) * fw / out.w);
      const int y0 = y * fh / out.h, y1 = std::max(y0 + 1, (y + 1) * fh / out.h);
      Rgb sum;
      int n = 0;
      for (int j = y0; j < y1 && j < fh; ++j)
        for (int i = x0; i < x1 && i < fw; ++i, ++n) {
          const Engine::Color32 c = px[static_cast<std::size_t>(j) * fw + i];
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
        }
      const float k = n > 0 ? 1.0f / (255.0f * n) : 0.0f;
      const Rgb c{sum.r * k, sum.g * k, sum.b * k};
      const float lum = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
      const float bright = std::max(0.0f, lum - threshold) / knee;
      out.px[static_cast<std::size_t>(y) * out.w + x] = {c.r * bright, c.g * bright, c.b * bright};
    }
  }
}

float Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Pass 3: the twinkle noise, sparse at a high power.
void Noise(Engine::RenderTexture& t, float power, int scale, float offset) {
  t.EnsureCreated();
  auto& out = t.mutablePixels();
  const int w = t.width(), h = t.height(), s = std::max(scale, 1);
  const int shift = static_cast<int>(std::floor(offset * 100.0f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t v = Byte(std::pow(Hash(x / s + shift, y / s), std::max(power, 0.0f)));
      out[static_cast<std::size_t>(y) * w + x] = {v, v, v, 255};
    }
  t.MarkChanged();
}

// Pass 1: each pixel takes four taps along the diagonal, `reach` target pixels apart, weighed
// by the attenuation per pixel of distance. The first step reads the smaller bright parts.
void Streak(const Plane& src, Plane& dst, int dx, int dy, int reach, float attenuation) {
  std::array<float, 4> w{};
  float norm = 0;
  for (int i = 0; i < 4; ++i) norm += (w[i] = std::pow(std::clamp(attenuation, 0.0f, 1.0f), static_cast<float>(reach * i)));
  for (float& x : w) x /= norm;
  const bool same = src.w == dst.w && src.h == dst.h;
  for (int y = 0; y < dst.h; ++y)
    for (int x = 0; x < dst.w; ++x) {
      Rgb sum;
      for (int i = 0; i < 4; ++i) {
        const int ox = x + dx * reach * i, oy = y + dy * reach * i;
        if (ox < 0 || oy < 0 || ox >= dst.w || oy >= dst.h) continue;
        const Rgb s = same ? src.px[static_cast<std::size_t>(oy) * src.w + ox]
                           : src.Bilinear((ox + 0.5f) / static_cast<float>(dst.w), (oy + 0.5f) / static_cast<float>(dst.h));
        sum.r += s.r * w[i], sum.g += s.g * w[i], sum.b += s.b * w[i];
      }
      dst.px[static_cast<std::size_t>(y) * dst.w + x] = sum;
    }
}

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

bool PostStarEffect::InitPasses() {
  TakeTextures();
  if (m_Frame) Engine::Object::DestroyImmediate(m_Frame.Get());
  m_Frame = Engine::UIFrame::RenderBehind(Target());
  if (!m_Frame) return false;
  Plane bright;
  bright.Resize(luminance->width(), luminance->height());
  BrightParts(*m_Frame, _threshold, bright);
  Store(bright, *luminance);
  _material->SetFloat("_NoisePow", _noisePow);
  _material->SetFloat("_NoiseScale", static_cast<float>(_noiseScale));
  _material->SetFloat("_NoiseOffset", static_cast<float>(_noiseOffset) * 0.1f);
  Noise(*noice, _noisePow, _noiseScale, static_cast<float>(_noiseOffset) * 0.1f);
  _material->SetTexture("_NoiseTex", noice.Get());
  // The captured frame is needed no longer.
  Engine::Object::DestroyImmediate(m_Frame.Get());
  m_Frame = nullptr;
  m_StreaksValid = false;
  return true;
}

void PostStarEffect::RenderStreaks() {
  Plane bright, a, b, sum;
  bright.Resize(luminance->width(), luminance->height());
  const auto& lp = luminance->pixels();
  bool any = false;
  for (std::size_t i = 0; i < bright.px.size() && i < lp.size(); ++i) {
    bright.px[i] = {lp[i].r / 255.0f, lp[i].g / 255.0f, lp[i].b / 255.0f};
    any = any || lp[i].r != 0 || lp[i].g != 0 || lp[i].b != 0;
  }
  const int w = tempRT1->width(), h = tempRT1->height();
  sum.Resize(w, h);
  if (any) {
    a.Resize(w, h);
    b.Resize(w, h);
    const auto& noise = noice->pixels();
    constexpr int kDirections[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& d : kDirections) {
      _material->SetVector("_Params", {static_cast<float>(d[0]), static_cast<float>(d[1]), 0, 0});
      Streak(bright, a, d[0], d[1], 1, _attenuation);
      Plane* last = &a;
      Plane* other = &b;
      int reach = 1;
      for (int step = 1; step < m_Steps; ++step) {
        reach *= 4;
        _material->SetVector("_Params", {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(step), 0});
        Streak(*last, *other, d[0], d[1], reach, _attenuation);
        std::swap(last, other);
      }
      Store(*last, last == &a ? *tempRT1 : *tempRT2);
      // Pass 2: onto the picture, brighter where the noise twinkles.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * w + x;
          const int nx = x * kNoiseSize / w, ny = y * kNoiseSize / h;
          const float n = noise[static_cast<std::size_t>(ny) * kNoiseSize + nx].r / 255.0f;
          const float k = _intensity * (0.6f + 0.4f * n);
          sum.px[i].r += last->px[i].r * k, sum.px[i].g += last->px[i].g * k, sum.px[i].b += last->px[i].b * k;
        }
    }
  }
  Store(sum, *m_Streaks);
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
