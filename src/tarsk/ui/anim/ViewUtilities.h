#pragma once
// Small view pieces used across the screens: a rank drawn from digit sprites, an on/off pair
// of objects, a music jacket, an atlas holder, a wrapper of a template object, a line-by-line
// text builder and a fixed fan-shaped mesh.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/text/Format.h"

namespace Tarsk {

class RankNumber final : public Engine::Behaviour {
 public:
  static constexpr const char* SpriteFormat = "home_img_text_{0}";
  // Digits units first; leading zeros are hidden and a rank of 0 or less hides all.
  void SetRankNum(int rank);
  void SetSpriteAtlas(Engine::SpriteAtlas* atlas) { m_SpriteAtlas = atlas; }
  std::vector<Engine::Ref<Engine::Image>>& DigitImages() { return m_DigitSpriteRendererList; }

 private:
  Engine::Ref<Engine::SpriteAtlas> m_SpriteAtlas;
  std::vector<Engine::Ref<Engine::Image>> m_DigitSpriteRendererList;

 public:
  LUMEVA_COMPONENT_DECLARE(RankNumber);
};

class OnOffSelector final : public Fenlow::FenlowBehaviour {
 public:
  void Select(bool on);
  // Whether the "on" object is itself active (false once it is gone).
  bool IsSelect() const { return m_On && m_On->activeSelf(); }

 private:
  Engine::Ref<Engine::SceneObject> m_On;
  Engine::Ref<Engine::SceneObject> m_OFF;

 public:
  LUMEVA_COMPONENT_DECLARE(OnOffSelector);
};

// A music jacket: the sprite "BundleObjects/Music/Jacket/<music id>" shown on an image once it
// arrives. Of overlapping loads only the newest one is shown.
// It draws on a UI image, not a world sprite renderer: every screen that could hold a jacket is
// UI. It loads through the loader set here (by default the template asset loader of sprites),
// not through Tarsk::SpriteLoader::TryLoadSprite, which lives on the node floor that builds on
// this one; no screen places this component, so nothing installs that loader here yet.
class JacketImage final : public Engine::Behaviour {
 public:
  static constexpr const char* kPathFormat = "BundleObjects/Music/Jacket/{0}";
  // Loads a sprite for `owner` and hands it (or null) to the callback once, now or later.
  using SpriteLoader = std::function<void(const std::string& path, const Engine::Component* owner, System::Action<Engine::Sprite*>)>;
  // The default loads through the template asset loader of sprites; null puts it back.
  static void SetSpriteLoader(SpriteLoader loader);

  void Initialize(std::uint32_t musicId);
  Engine::Image* Renderer() const { return renderer.Get(); }
  void SetRenderer(Engine::Image* image) { renderer = image; }

 private:
  Engine::Ref<Engine::Image> renderer;
  std::uint64_t m_Request = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(JacketImage);
};

// Keeps atlases referenced together with the images and renderers that draw from them.
class LumevaAtlasCache final : public Engine::Behaviour {
 public:
  struct SpriteSet {
    Engine::Ref<Engine::SpriteAtlas> atlas;
    std::vector<Engine::Ref<Engine::Image>> images;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderers;
    LUMEVA_STRUCT_FIELDS(SpriteSet, atlas, images, spriteRenderers);
  };
  const std::vector<SpriteSet>& SpriteSets() const { return spriteSets; }

 private:
  std::vector<SpriteSet> spriteSets;

 public:
  LUMEVA_COMPONENT_DECLARE(LumevaAtlasCache);
};

// A flat band on the ground plane from depth 13 to 19 that widens and shifts to the right
// with depth, made at start.
// The engine has no mesh renderer or mesh filter, so the band is mesh data with its material
// for a drawing component to take; nothing draws it on its own, and no screen places it.
class FanLineRenderer final : public Fenlow::FenlowBehaviour {
 public:
  struct Mesh {
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector2> uv;
    std::vector<int> triangles;
  };
  // Null before the component has started.
  const Mesh* GetMesh() const { return m_HasMesh ? &m_Mesh : nullptr; }
  Engine::Material* MeshMaterial() const { return m_MeshMaterial.Get(); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Material> m_MeshMaterial;
  Mesh m_Mesh;
  bool m_HasMesh = false;

 public:
  LUMEVA_COMPONENT_DECLARE(FanLineRenderer);
};

// A template object and copies of it.
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(Engine::SceneObject* gameObject) : _gameObject(gameObject) {}
  Engine::SceneObject* gameObject() const { return _gameObject.Get(); }
  operator Engine::SceneObject*() const { return gameObject(); }  // NOLINT(google-explicit-constructor)
  Engine::SceneObject* Instantiate() const { return Engine::SceneObject::Instantiate(gameObject()); }
  template <class T>
  T* Instantiate() const {
    auto* copy = Instantiate();
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  Engine::SceneObject* InstantiateToParent(Engine::Transform* parent, bool isWorldPositionStays) const;
  template <class T>
  T* InstantiateToParent(Engine::Transform* parent, bool isWorldPositionStays) const {
    auto* copy = InstantiateToParent(parent, isWorldPositionStays);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

 private:
  Engine::Ref<Engine::SceneObject> _gameObject;
};

// Lines of text; ToString drops trailing white space.
class StringAppender {
 public:
  void Add(std::string_view value) {
    mBuilder.append(value);
    mBuilder.push_back('\n');
  }
  template <class A, class... Rest>
  void Add(std::string_view format, const A& arg, const Rest&... rest) {
    Add(Fenlow::StringExtensions::AsFormat(format, arg, rest...));
  }
  void Clear() { mBuilder.clear(); }
  std::string ToString() const;

 private:
  std::string mBuilder;
};

}  // namespace Tarsk
