#pragma once
// The built-in shader effects, in one table: the shader name a material names, how its
// pixels are computed and how they blend. A shader name not in the table draws as Normal.

#include <span>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

class Material;

enum class ShaderEffect : unsigned char { Normal = 0, Additive, GreyOut, Blur, Tint, DirectionalBlur, Levels };
enum class BlendMode : unsigned char { Alpha = 0, Additive };

struct ShaderEffectInfo {
  ShaderEffect effect;
  std::string_view shader;
  BlendMode blend;
};

// Effect parameters taken from a material when a command is recorded.
struct EffectParams {
  Color tint = Color::white();  // "_Color" (Tint) or white
  float amount = 0.0f;          // grey-out strength 0..1 ("_Amount", default 1); blur radius in pixels
  // The one-direction blur's direction ("_Direction" x and y, made unit length; along x when
  // unset or zero). Its radius ("_Blur", 2 when unset) is in texels of the texture, and a
  // graphic without a texture blurs what is already drawn behind it, in target pixels.
  Vector2 direction{1.0f, 0.0f};
  // Per-channel levels (r, g, b): input black, gamma, input white ("_RedIn", "_GreenIn",
  // "_BlueIn") and output black, output white in x and z ("_RedOut", "_GreenOut", "_BlueOut").
  // A channel value v becomes outBlack + (outWhite - outBlack) * clamp((v - inBlack) /
  // (inWhite - inBlack), 0, 1) ^ (1 / gamma). A graphic without a texture grades what is
  // already drawn behind it.
  Vector4 levelsIn[3] = {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}};
  Vector4 levelsOut[3] = {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}};

  bool SameLevels(const EffectParams& o) const {
    for (int i = 0; i < 3; ++i)
      if (levelsIn[i] != o.levelsIn[i] || levelsOut[i] != o.levelsOut[i]) return false;
    return true;
  }
};

class ShaderEffects {
 public:
  static std::span<const ShaderEffectInfo> Table();
  static const ShaderEffectInfo& Info(ShaderEffect effect);
  // The effect of a shader name; Normal for an unknown or empty name.
  static ShaderEffect Find(std::string_view shader);
  // The effect and parameters of a material (Normal with defaults for none).
  static ShaderEffect Of(const Material* material, EffectParams& params);
};

}  // namespace Engine
