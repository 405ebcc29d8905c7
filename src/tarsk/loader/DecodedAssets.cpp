/*
 * Turns JSON descriptions of sprite atlases and materials into plain source structs, and builds
 * engine objects from them for templates. Parsing touches no engine objects: it validates the
 * text, resolves picture names to asset paths and throws with a reason at the first thing wrong.
 * The template loaders read the bytes, parse them, then fetch the pictures through TemplateAssets
 * and fill the new object. They catch the parser's exception and turn it into a warning and a null
 * result. A static initializer at the end registers both loaders by asset type.
 */
#include "tarsk/loader/DecodedAssets.h"

#include <algorithm>
#include <cmath>
#include "system/Json.h"
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateData.h"
#include "system/PrintableText.h"

namespace Tarsk::DecodedAssets {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

Json Read(const std::vector<std::uint8_t>& bytes) {
  // With exceptions turned off, malformed text yields a discarded value. That is not an object
  // either, so bad syntax and a wrong top-level type end in the same failure.
  Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!json.is_object()) Fail("not a JSON object");
  return json;
}

float Number(const Json& v, const std::string& what) {
  if (!v.is_number()) Fail(what + " is not a number");
  const float f = v.get<float>();
  // A JSON number may be valid and still too large for a float, such as 1e39, so the check is made
  // after the conversion.
  if (!std::isfinite(f)) Fail(what + " is not finite");
  return f;
}

// The count must match exactly; a longer list is refused like a shorter one.
std::vector<float> Numbers(const Json& v, std::size_t count, const std::string& what) {
  if (!v.is_array() || v.size() != count) Fail(what + " needs " + std::to_string(count) + " numbers");
  std::vector<float> out;
  for (const Json& n : v) out.push_back(Number(n, what));
  return out;
}

Engine::Color ColorOf(const Json& v, const std::string& what) {
  if (v.is_string()) {
    if (auto c = Engine::TemplateJson::ParseHexColor(v.get<std::string>())) return *c;
    Fail(what + " is not a colour");
  }
  // The array form gives the four components as they stand, with no division by 255 and no
  // clamping, whereas the string form is left to the hex parser.
  const auto n = Numbers(v, 4, what);
  return {n[0], n[1], n[2], n[3]};
}

std::string PictureOf(const std::string& assetPath, const Json& v, const std::string& what) {
  if (!v.is_string()) Fail(what + " names no picture");
  std::string path = PicturePath(assetPath, v.get<std::string>());
  if (path.empty()) Fail(what + " names a picture outside its folder");
  return path;
}

// An absent key means an empty group, but a key of the wrong type is an error. The contains check
// has to come first because looking up a missing key in a const object is not allowed.
template <class F>
void EachMember(const Json& json, const char* key, F f) {
  if (!json.contains(key)) return;
  const Json& v = json[key];
  if (!v.is_object()) Fail(std::string(key) + " is not an object");
  for (const auto& [name, value] : v.items()) f(name, value);
}

void Add(std::vector<std::string>& out, const std::string& picture) {
  // A linear search keeps the order in which pictures were first added, which a set would lose.
  if (std::find(out.begin(), out.end(), picture) == out.end()) out.push_back(picture);
}

}  // namespace

std::string PicturePath(const std::string& assetPath, const std::string& picture) {
  // Backslashes and colons are refused anywhere, which rules out Windows separators and drive
  // prefixes whatever the platform.
  if (picture.empty() || picture.front() == '/' || picture.back() == '/' || picture.find('\\') != std::string::npos ||
      picture.find(':') != std::string::npos)
    return {};
  // Walks the parts between slashes. For "set/a.png" they are "set" (0 to 3) and "a.png" (4 to 9);
  // start then becomes 10, past the size of 9, and the loop ends.
  for (std::size_t start = 0; start <= picture.size();) {
    // For the last part find returns npos, which min turns into the end of the string.
    const std::size_t end = std::min(picture.find('/', start), picture.size());
    const std::string part = picture.substr(start, end - start);
    // A ".." is refused even where the result would stay inside, as in "set/../a.png", so no path
    // needs to be normalized. An empty part comes from a doubled slash.
    if (part.empty() || part == "." || part == "..") return {};
    start = end + 1;
  }
  const std::size_t slash = assetPath.find_last_of('/');
  // The slash is kept: "Skin/Live/skin.spriteatlas" with "a.png" gives "Skin/Live/a.png". A
  // description without a folder gives the picture name unchanged.
  return slash == std::string::npos ? picture : assetPath.substr(0, slash + 1) + picture;
}

// One bad sprite refuses the whole atlas. A rect needs four finite numbers, but is not compared
// with the picture's size, which is unknown at this stage.
AtlasSource ParseAtlas(const std::string& assetPath, const std::vector<std::uint8_t>& bytes) {
  const Json json = Read(bytes);
  if (!json.contains("sprites") || !json["sprites"].is_array()) Fail("no sprite list");
  AtlasSource source;
  for (const Json& s : json["sprites"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty())
      Fail("a sprite without a name");
    AtlasEntry entry;
    entry.Name = s["name"].get<std::string>();
    // A missing picture arrives as JSON null, which PictureOf rejects as not being a string. The
    // name is read first so that the message can say which sprite failed.
    entry.Picture = PictureOf(assetPath, s.value("picture", Json()), "sprite " + entry.Name);
    if (s.contains("rect")) {
      const auto r = Numbers(s["rect"], 4, "the rect of " + entry.Name);
      entry.Rect = Engine::Rect(r[0], r[1], r[2], r[3]);
    }
    source.Sprites.push_back(std::move(entry));
  }
  return source;
}

// Each part is optional, so "{}" is a valid material. An absent colour stays unset rather than
// becoming white, which lets the builder leave the material's own colour alone.
MaterialSource ParseMaterial(const std::string& assetPath, const std::vector<std::uint8_t>& bytes) {
  const Json json = Read(bytes);
  MaterialSource source;
  if (json.contains("shader")) {
    if (!json["shader"].is_string()) Fail("the shader is not a name");
    source.Shader = json["shader"].get<std::string>();
  }
  if (json.contains("color")) source.Color = ColorOf(json["color"], "the colour");
  EachMember(json, "floats", [&](const std::string& name, const Json& v) { source.Floats[name] = Number(v, name); });
  EachMember(json, "colors", [&](const std::string& name, const Json& v) { source.Colors[name] = ColorOf(v, name); });
  EachMember(json, "vectors", [&](const std::string& name, const Json& v) {
    const auto n = Numbers(v, 4, name);
    source.Vectors[name] = {n[0], n[1], n[2], n[3]};
  });
  EachMember(json, "textures", [&](const std::string& name, const Json& v) {
    if (!v.is_object()) Fail("texture " + name + " is not an object");
    MaterialTexture texture;
    texture.Picture = PictureOf(assetPath, v.value("picture", Json()), "texture " + name);
    if (v.contains("scale")) {
      const auto s = Numbers(v["scale"], 2, "the scale of " + name);
      texture.Scale = {s[0], s[1]};
    }
    if (v.contains("offset")) {
      const auto o = Numbers(v["offset"], 2, "the offset of " + name);
      texture.Offset = {o[0], o[1]};
    }
    source.Textures[name] = std::move(texture);
  });
  return source;
}

std::vector<std::string> Pictures(const AtlasSource& source) {
  std::vector<std::string> out;
  for (const AtlasEntry& e : source.Sprites) Add(out, e.Picture);
  return out;
}

std::vector<std::string> Pictures(const MaterialSource& source) {
  std::vector<std::string> out;
  for (const auto& [name, t] : source.Textures) Add(out, t.Picture);
  return out;
}

namespace {
// Templates name a sprite atlas by its description's path in the resources folder (a skeleton's
// regions, for one); its pictures come through the templates' texture loader. A description
// that cannot be read gives none; a sprite whose picture or rectangle fails is left out.
Engine::SpriteAtlas* LoadTemplateAtlas(const std::string& path) {
  const auto bytes = Engine::Resources::LoadBytes(path);
  if (!bytes) return nullptr;
  AtlasSource source;
  try {
    source = ParseAtlas(path, *bytes);
  } catch (const std::exception& e) {
    Engine::Log::Warning("Not a usable atlas: " + System::PrintableText(path, 256) + " (" + e.what() + ")");
    return nullptr;
  }
  // Created after parsing has succeeded, so a refused description leaves no half-built atlas
  // behind.
  auto* atlas = Engine::SpriteAtlas::Create(path);
  for (const AtlasEntry& entry : source.Sprites) {
    auto* texture = static_cast<Engine::Texture2D*>(Engine::TemplateAssets::Load(typeid(Engine::Texture2D), entry.Picture));
    // The try block covers a single sprite, so one failure costs that sprite and the loop goes on
    // with the next.
    try {
      // Thrown so that a missing picture shares the warning below with a sprite that cannot be
      // created.
      if (texture == nullptr) throw std::runtime_error("no picture " + entry.Picture);
      // Without a rect the sprite covers the whole texture: a 64 by 32 picture gives (0, 0, 64,
      // 32).
      Engine::Sprite* sprite = Engine::Sprite::Create(
          texture, entry.Rect.value_or(Engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
      sprite->setName(entry.Name);
      atlas->Add(sprite);
    } catch (const std::exception& e) {
      Engine::Log::Warning("Atlas " + System::PrintableText(path, 256) + ": sprite " + System::PrintableText(entry.Name, 64) +
                           " left out (" + e.what() + ")");
    }
  }
  return atlas;
}
// Templates name a material by its description's path in the resources folder (a background's
// tint per level, for one); its textures come through the templates' texture loader. A
// description that cannot be read gives none; a texture whose picture is missing is left unset.
Engine::Material* LoadTemplateMaterial(const std::string& path) {
  const auto bytes = Engine::Resources::LoadBytes(path);
  if (!bytes) return nullptr;
  MaterialSource source;
  try {
    source = ParseMaterial(path, *bytes);
  } catch (const std::exception& e) {
    Engine::Log::Warning("Not a usable material: " + System::PrintableText(path, 256) + " (" + e.what() + ")");
    return nullptr;
  }
  auto* material = Engine::Material::Create(path);
  // An empty name means the description gave no shader; the one the material was created with then
  // stays.
  if (!source.Shader.empty()) material->setShader(source.Shader);
  if (source.Color) material->setColor(*source.Color);
  for (const auto& [key, v] : source.Floats) material->SetFloat(key, v);
  for (const auto& [key, v] : source.Colors) material->SetColor(key, v);
  for (const auto& [key, v] : source.Vectors) material->SetVector(key, v);
  for (const auto& [key, t] : source.Textures) {
    if (auto* texture = static_cast<Engine::Texture2D*>(Engine::TemplateAssets::Load(typeid(Engine::Texture2D), t.Picture)))
      material->SetTexture(key, texture);
    // Tiling is set even when the picture is missing, so a texture assigned under this key later
    // does not depend on the load having worked.
    material->SetTextureScale(key, t.Scale);
    material->SetTextureOffset(key, t.Offset);
  }
  return material;
}
// The constant exists for its initializer, which registers both loaders during static
// initialization.
const bool s_TemplateAtlas = [] {
  Engine::TemplateAssets::Register<Engine::SpriteAtlas>(&LoadTemplateAtlas);
  Engine::TemplateAssets::Register<Engine::Material>(&LoadTemplateMaterial);
  return true;
}();
}  // namespace

}  // namespace Tarsk::DecodedAssets
