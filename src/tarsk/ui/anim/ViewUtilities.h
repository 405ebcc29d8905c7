#pragma once
// Small view pieces used across the screens: a rank drawn from digit sprites, an on/off pair
// of objects, a wrapper of a template object and a line-by-line text builder.

#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"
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
  LUMEVA_COMPONENT_FIELDS(RankNumber, "RankNumber", m_SpriteAtlas, m_DigitSpriteRendererList);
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
  LUMEVA_COMPONENT_FIELDS(OnOffSelector, "OnOffSelector", m_On, m_OFF);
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
