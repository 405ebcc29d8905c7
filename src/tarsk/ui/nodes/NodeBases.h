#pragma once
// The bases of data nodes: components that show one aspect of a record delivered by a data
// source above them (Fenlow::DataNodeBase) and call back once per delivery. Text nodes write
// a label, image and icon nodes a sprite, raw-image nodes a texture, sprite-renderer nodes a
// world sprite. Each looks its component up on its own object when none is set.
//
// No shipped node derives from the raw-image or sprite-renderer bases, and no screen calls
// Utils::TextSetter or Utils::ImageSetter: every shipped node draws on a canvas image or label,
// and the screens that fill labels and images by hand set them directly.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Renderers.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "fenlow/attributes/Attributes.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk::DataNode {

class UINodeBase : public Fenlow::RectTransformBehaviour {
 public:
  static constexpr Fenlow::ComponentOrderAttribute kComponentOrder{1};
  // Drops what the node shows so that its asset can be unloaded.
  virtual void ReleaseResource() {}

 protected:
  // Shows or hides the node's own object.
  void SetSelfActive(bool active);

 public:
  LUMEVA_COMPONENT_DECLARE(UINodeBase);
};

// The ticket of a node's latest request. Every delivery takes a new one; a picture whose load
// was started under an older ticket arrives for a record the node no longer shows (a list
// cell bound to another card) and is dropped, while its delivery still calls back.
class LoadTicket {
 public:
  std::uint64_t Next() { return ++m_Latest; }
  std::uint64_t Latest() const { return m_Latest; }
  bool IsLatest(std::uint64_t ticket) const { return ticket == m_Latest; }

 private:
  std::uint64_t m_Latest = 0;
};

class TextNodeBase : public UINodeBase {
 public:
  TextMeshUI* TextMesh();
  // None whenever TextMesh exists.
  Engine::Text* UIText();

  void SetText(std::string_view text);
  void SetText(const std::string& text) { SetText(std::string_view(text)); }
  void SetText(const char* text) { SetText(std::string_view(text)); }
  // The decimal number without separators.
  void SetText(long long number);
  void SetText(int number) { SetText(static_cast<long long>(number)); }
  void SetText(float number);
  void SetEmptyText() { SetText(std::string_view()); }

 public:
  // Looks the components up on the own object as a freshly added node does, then DoReset.
  void EditorReset();

 protected:
  virtual void DoReset() {}

  Engine::Ref<TextMeshUI> m_TextMesh;
  Engine::Ref<Engine::Text> m_UIText;
  static constexpr Fenlow::FixInInspectorAttribute kTextMeshAttribute{};
  static constexpr Fenlow::FixInInspectorAttribute kUITextAttribute{};

 public:
  LUMEVA_COMPONENT_DECLARE(TextNodeBase);
};

class ImageNodeBase : public UINodeBase {
 public:
  Engine::Image* Image();
  void ReleaseResource() override;
  void ChangeSpriteActive(bool active);
  void SetSprite(Engine::Sprite* sprite);
  void SetNativeSize();
  void SetFillAmount(float amount);

 public:
  // Looks the components up on the own object as a freshly added node does, then DoReset.
  void EditorReset();

 protected:
  void OnDestroy() final;
  virtual void DoReset() {}
  virtual void DoOnDestroy() {}

  Engine::Ref<Engine::Image> m_Image;
  static constexpr Fenlow::FixInInspectorAttribute kImageAttribute{};

 public:
  LUMEVA_COMPONENT_DECLARE(ImageNodeBase);
};

class IconNodeBase : public ImageNodeBase {
 public:
  // SetSprite, then shows the node exactly when there is a sprite.
  void SetIconSprite(Engine::Sprite* sprite);

  LUMEVA_COMPONENT_DECLARE(IconNodeBase);
};

class RawImageNodeBase : public UINodeBase {
 public:
  Engine::RawImage* Image();
  void ReleaseResource() override;
  void ChangeSpriteActive(bool active);
  void SetNativeSize();
  // Shows the sprite's whole texture; none changes nothing.
  void SetSprite(Engine::Sprite* sprite);
  void SetTexture(Engine::Texture* texture);
  void SetUVRect(Engine::Rect uv);

 public:
  // Looks the components up on the own object as a freshly added node does, then DoReset.
  void EditorReset();

 protected:
  virtual void DoReset() {}

  Engine::Ref<Engine::RawImage> m_RawImage;
  static constexpr Fenlow::FixInInspectorAttribute kRawImageAttribute{};

 public:
  LUMEVA_COMPONENT_DECLARE(RawImageNodeBase);
};

// A node of a sprite drawn in the world: it sets the sprite of the renderer on its object.
class SpriteRendererNode : public Fenlow::FenlowBehaviour {
 public:
  Engine::SpriteRenderer* SpriteRenderer();
  void ChangeSpriteActive(bool active);
  void SetSprite(Engine::Sprite* sprite);
  void ReleaseResource();

 public:
  // Looks the components up on the own object as a freshly added node does, then DoReset.
  void EditorReset();

 protected:
  void OnDestroy() final;
  virtual void DoReset() {}
  virtual void DoOnDestroy() {}

  Engine::Ref<Engine::SpriteRenderer> m_Sprite;
  static constexpr Fenlow::FixInInspectorAttribute kSpriteAttribute{};

 public:
  LUMEVA_COMPONENT_DECLARE(SpriteRendererNode);
};

namespace Utils {

// For screens that hold a scene object rather than a node: the label of the object
// (a TextMeshUI before a plain text); nothing without either.
struct TextSetter {
  static void SetText(Engine::SceneObject* object, std::string_view text);
  static void SetText(Engine::SceneObject* object, long long number);
  static void SetText(Engine::SceneObject* object, float number);
};

// The image of the object; nothing without an object or image.
struct ImageSetter {
  static void SetSprite(Engine::SceneObject* object, Engine::Sprite* sprite);
  static void SetNativeSize(Engine::SceneObject* object);
  static void SetFillAmount(Engine::SceneObject* object, float amount);
};

}  // namespace Utils
}  // namespace Tarsk::DataNode
