/*
 * Matches a material's shader name to an effect through one constant table and collects the
 * numbers that effect needs for drawing. Of clears the parameters, looks the effect up with Find
 * and reads that effect's properties, so fields it does not use keep their defaults. The
 * rasterizer later takes the effect's blend mode from Info. Unknown names and dead materials both
 * end as Normal.
 */
#include "engine/render/ShaderEffects.h"

#include <array>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {
// Normal must stay in the first row, because Info falls back to kTable[0].
constexpr std::array<ShaderEffectInfo, 7> kTable{{
    {ShaderEffect::Normal, "UI/Default", BlendMode::Alpha},
    {ShaderEffect::Additive, "UI/Additive", BlendMode::Additive},
    {ShaderEffect::GreyOut, "UI/Grayout", BlendMode::Alpha},
    {ShaderEffect::Blur, "Hidden/StaticBlur", BlendMode::Alpha},
    {ShaderEffect::Tint, "UI/Tint", BlendMode::Alpha},
    {ShaderEffect::DirectionalBlur, "Hidden/DirectionalBlur", BlendMode::Alpha},
    {ShaderEffect::Levels, "Hidden/PostColorGrading", BlendMode::Alpha},
}};
}  // namespace

std::span<const ShaderEffectInfo> ShaderEffects::Table() { return kTable; }

const ShaderEffectInfo& ShaderEffects::Info(ShaderEffect effect) {
  for (const auto& e : kTable)
    if (e.effect == effect) return e;
  return kTable[0];
}

ShaderEffect ShaderEffects::Find(std::string_view shader) {
  for (const auto& e : kTable)
    if (e.shader == shader) return e.effect;
  return ShaderEffect::Normal;
}

ShaderEffect ShaderEffects::Of(const Material* material, EffectParams& params) {
  // Cleared before the early return, so a caller reusing params gets no values from an earlier
  // material.
  params = EffectParams{};
  if (!IsAlive(material)) return ShaderEffect::Normal;
  const ShaderEffect effect = Find(material->shader());
  switch (effect) {
    case ShaderEffect::Tint:
      params.tint = material->color();
      break;
    case ShaderEffect::GreyOut:
      params.amount = material->HasProperty("_Amount") ? material->GetFloat("_Amount") : 1.0f;
      break;
    case ShaderEffect::Blur: {
      // The strength comes from the global "_EffectFactor" (z), as the blur capture sets it;
      // a material's own "_Blur" wins.
      const float blur = material->HasProperty("_Blur") ? material->GetFloat("_Blur") : Shader::GetGlobalVector("_EffectFactor").z;
      params.amount = blur < 0 ? 0 : blur;
      break;
    }
    case ShaderEffect::DirectionalBlur: {
      const float blur = material->HasProperty("_Blur") ? material->GetFloat("_Blur") : 2.0f;
      // Written as a greater-than test so that NaN also gives 0.
      params.amount = blur > 0 ? blur : 0;
      const Vector4 d = material->GetVector("_Direction");
      const float length = std::sqrt(d.x * d.x + d.y * d.y);
      // A _Direction of (3, 4) has length 5 and gives (0.6, 0.8); a zero, tiny or overflowing
      // length keeps the default along x.
      if (std::isfinite(length) && length > 1e-6f) params.direction = {d.x / length, d.y / length};
      break;
    }
    case ShaderEffect::Levels: {
      // Unset channels stay neutral; a gamma that is not positive (or not a number) reads as 1.
      static const char* const kIn[3] = {"_RedIn", "_GreenIn", "_BlueIn"};
      static const char* const kOut[3] = {"_RedOut", "_GreenOut", "_BlueOut"};
      for (int i = 0; i < 3; ++i) {
        // A set vector replaces all four components, its gamma in y included, which is why the
        // check below follows the copy.
        if (material->HasProperty(kIn[i])) params.levelsIn[i] = material->GetVector(kIn[i]);
        if (material->HasProperty(kOut[i])) params.levelsOut[i] = material->GetVector(kOut[i]);
        if (!(params.levelsIn[i].y > 0.0f) || !std::isfinite(params.levelsIn[i].y)) params.levelsIn[i].y = 1.0f;
      }
      break;
    }
    default:
      break;
  }
  return effect;
}

}  // namespace Engine
