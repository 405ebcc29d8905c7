#pragma once
// The assets the loader builds from a written description and the pictures it names: sprite
// atlases (".spriteatlas") and materials (".mat"), both JSON.
//
//   atlas:    {"sprites": [{"name": "marker_base_1", "picture": "skin/marker.png",
//                           "rect": [x, y, width, height]}]}      (rect: optional, pixels)
//   material: {"shader": "UI/Default", "color": "#RRGGBBAA", "floats": {"_Fill": 1},
//              "colors": {"_Glow": "#FFFFFF"}, "vectors": {"_V": [0, 0, 0, 0]},
//              "textures": {"_MainTex": {"picture": "line.png", "scale": [1, 1], "offset": [0, 0]}}}
//
// A picture is named relative to the folder of the description and must stay inside it: a
// plain relative path without "." or ".." parts. Parse throws std::runtime_error with the
// reason for text that is no such description.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace Tarsk::DecodedAssets {

struct AtlasEntry {
  std::string Name;
  std::string Picture;  // the picture's asset path
  std::optional<Engine::Rect> Rect;
};

struct AtlasSource {
  std::vector<AtlasEntry> Sprites;
};

struct MaterialTexture {
  std::string Picture;  // the picture's asset path
  Engine::Vector2 Scale{1.0f, 1.0f};
  Engine::Vector2 Offset{0.0f, 0.0f};
};

struct MaterialSource {
  std::string Shader;
  std::optional<Engine::Color> Color;
  std::map<std::string, float> Floats;
  std::map<std::string, Engine::Color> Colors;
  std::map<std::string, Engine::Vector4> Vectors;
  std::map<std::string, MaterialTexture> Textures;
};

// `assetPath` is the description's own path; the pictures come out as asset paths beside it.
AtlasSource ParseAtlas(const std::string& assetPath, const std::vector<std::uint8_t>& bytes);
MaterialSource ParseMaterial(const std::string& assetPath, const std::vector<std::uint8_t>& bytes);
// The asset path of `picture` named in the description at `assetPath`; empty when it is not a
// plain relative path.
std::string PicturePath(const std::string& assetPath, const std::string& picture);

// The distinct pictures a description names, in first-named order.
std::vector<std::string> Pictures(const AtlasSource& source);
std::vector<std::string> Pictures(const MaterialSource& source);

}  // namespace Tarsk::DecodedAssets
