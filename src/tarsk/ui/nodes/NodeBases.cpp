/*
 * Gives the node bases one pattern: a drawing method gets its component through Demand, from the
 * stored reference or by a lookup on the node's own object, and does nothing when there is none.
 * Text goes to a TextMeshUI when there is one and only otherwise to a plain Engine::Text, in the
 * nodes as in Utils, which applies the same rule to bare scene objects. Releasing reads the stored
 * reference directly and so starts no lookup. The image and sprite-renderer bases release from
 * OnDestroy, after the hook of the subclass has run.
 */
#include "tarsk/ui/nodes/NodeBases.h"

#include "fenlow/text/Format.h"
#include "tarsk/ui/controls/ImageUtilities.h"

namespace Tarsk::DataNode {

namespace {

// The field's component while it exists, else the own object's (cached in the field).
template <class T>
T* Demand(Engine::Ref<T>& field, const Engine::Component& self) {
  // A lookup that finds nothing leaves the field empty, so it is repeated at the next call and
  // finds a component added in the meantime.
  if (T* c = field.Get()) return c;
  field = self.GetComponent<T>();
  return field.Get();
}

std::string FloatText(float number) { return Fenlow::StringExtensions::AsFormat("{0}", number); }

template <class Number>
void WriteNumber(TextMeshUI* mesh, Engine::Text* text, Number number) {
  // The mesh wins when both targets are given; with neither, the number is dropped.
  if (mesh != nullptr) {
    mesh->SetText(number);
  } else if (text != nullptr) {
    // Floats take their own path because std::to_string traditionally prints six decimals, so 0.5
    // would read 0.500000.
    if constexpr (std::is_same_v<Number, float>) text->setText(FloatText(number));
    else text->setText(std::to_string(number));
  }
}

}  // namespace

void UINodeBase::SetSelfActive(bool active) { sceneObject()->SetActive(active); }

TextMeshUI* TextNodeBase::TextMesh() { return Demand(m_TextMesh, *this); }
// Asks for the mesh first, so a plain text beside a TextMeshUI is neither looked up nor written.
Engine::Text* TextNodeBase::UIText() { return TextMesh() != nullptr ? nullptr : Demand(m_UIText, *this); }

void TextNodeBase::SetText(std::string_view text) {
  if (TextMeshUI* mesh = TextMesh()) mesh->SetText(text);
  else if (Engine::Text* plain = UIText()) plain->setText(text);
}
// The two arguments may be evaluated in either order; the result is the same because UIText asks
// for the mesh itself.
void TextNodeBase::SetText(long long number) { WriteNumber(TextMesh(), UIText(), number); }
void TextNodeBase::SetText(float number) { WriteNumber(TextMesh(), UIText(), number); }

// Overwrites both references even when they are set, unlike Demand. DoReset comes last so that a
// subclass finds them filled.
void TextNodeBase::EditorReset() {
  m_TextMesh = GetComponent<TextMeshUI>();
  m_UIText = GetComponent<Engine::Text>();
  DoReset();
}

Engine::Image* ImageNodeBase::Image() { return Demand(m_Image, *this); }
void ImageNodeBase::ReleaseResource() { ImageExtensions::TrySetSprite(m_Image, nullptr); }
void ImageNodeBase::ChangeSpriteActive(bool active) {
  // Switches the object of the image, which is not the node's own when m_Image refers to an image
  // elsewhere.
  if (Engine::Image* image = Image()) image->sceneObject()->SetActive(active);
}
void ImageNodeBase::SetSprite(Engine::Sprite* sprite) {
  if (Engine::Image* image = Image()) ImageExtensions::SetSprite(image, sprite);
}
void ImageNodeBase::SetNativeSize() {
  if (Engine::Image* image = Image()) image->SetNativeSize();
}
void ImageNodeBase::SetFillAmount(float amount) {
  if (Engine::Image* image = Image()) ImageExtensions::SetFillAmount(image, amount);
}
void ImageNodeBase::EditorReset() {
  m_Image = GetComponent<Engine::Image>();
  DoReset();
}
// Final, so a subclass cannot leave out the release; it adds its own cleanup in DoOnDestroy, which
// still finds the sprite set.
void ImageNodeBase::OnDestroy() {
  DoOnDestroy();
  ReleaseResource();
}

// Null clears the image and hides the node. The visibility is that of the node's own object,
// wherever the image sits.
void IconNodeBase::SetIconSprite(Engine::Sprite* sprite) {
  SetSprite(sprite);
  SetSelfActive(sprite != nullptr);
}

Engine::RawImage* RawImageNodeBase::Image() { return Demand(m_RawImage, *this); }
void RawImageNodeBase::ReleaseResource() {
  if (Engine::RawImage* image = m_RawImage.Get()) image->setTexture(nullptr);
}
void RawImageNodeBase::ChangeSpriteActive(bool active) {
  if (Engine::RawImage* image = Image()) image->sceneObject()->SetActive(active);
}
void RawImageNodeBase::SetNativeSize() {
  if (Engine::RawImage* image = Image()) image->SetNativeSize();
}
void RawImageNodeBase::SetSprite(Engine::Sprite* sprite) {
  // Null returns before the texture is touched; to clear the image, use ReleaseResource or
  // SetTexture with null.
  if (sprite != nullptr) SetTexture(sprite->texture());
}
void RawImageNodeBase::SetTexture(Engine::Texture* texture) {
  if (Engine::RawImage* image = Image()) image->setTexture(texture);
}
void RawImageNodeBase::SetUVRect(Engine::Rect uv) {
  if (Engine::RawImage* image = Image()) image->setUVRect(uv);
}
void RawImageNodeBase::EditorReset() {
  m_RawImage = GetComponent<Engine::RawImage>();
  DoReset();
}

Engine::SpriteRenderer* SpriteRendererNode::SpriteRenderer() { return Demand(m_Sprite, *this); }
void SpriteRendererNode::ChangeSpriteActive(bool active) {
  if (Engine::SpriteRenderer* renderer = SpriteRenderer()) renderer->sceneObject()->SetActive(active);
}
void SpriteRendererNode::SetSprite(Engine::Sprite* sprite) {
  if (Engine::SpriteRenderer* renderer = SpriteRenderer()) SpriteRendererExtensions::SetSprite(renderer, sprite);
}
void SpriteRendererNode::ReleaseResource() { SpriteRendererExtensions::TrySetSprite(m_Sprite, nullptr); }
void SpriteRendererNode::EditorReset() {
  m_Sprite = GetComponent<Engine::SpriteRenderer>();
  DoReset();
}
void SpriteRendererNode::OnDestroy() {
  DoOnDestroy();
  ReleaseResource();
}

namespace Utils {

namespace {
template <class V>
void SetObjectText(Engine::SceneObject* object, V value) {
  if (object == nullptr) return;
  TextMeshUI* mesh = object->GetComponent<TextMeshUI>();
  // The plain text is looked up only without a mesh, so at most one target reaches the writing
  // below.
  Engine::Text* text = mesh != nullptr ? nullptr : object->GetComponent<Engine::Text>();
  if constexpr (std::is_same_v<V, std::string_view>) {
    if (mesh != nullptr) mesh->SetText(value);
    else if (text != nullptr) text->setText(value);
  } else {
    // Numbers share WriteNumber with the nodes, so both print them alike.
    WriteNumber(mesh, text, value);
  }
}
Engine::Image* ImageOf(Engine::SceneObject* object) {
  return object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
}
}  // namespace

void TextSetter::SetText(Engine::SceneObject* object, std::string_view text) { SetObjectText(object, text); }
void TextSetter::SetText(Engine::SceneObject* object, long long number) { SetObjectText(object, number); }
void TextSetter::SetText(Engine::SceneObject* object, float number) { SetObjectText(object, number); }

void ImageSetter::SetSprite(Engine::SceneObject* object, Engine::Sprite* sprite) {
  if (Engine::Image* image = ImageOf(object)) image->setSprite(sprite);
}
void ImageSetter::SetNativeSize(Engine::SceneObject* object) {
  if (Engine::Image* image = ImageOf(object)) image->SetNativeSize();
}
void ImageSetter::SetFillAmount(Engine::SceneObject* object, float amount) {
  if (Engine::Image* image = ImageOf(object)) {
    // The image stays Filled afterwards; nothing here restores its earlier type.
    image->setType(Engine::Image::Type::Filled);
    image->setFillAmount(amount);
  }
}

}  // namespace Utils

LUMEVA_COMPONENT_DEFINE(UINodeBase, "");
LUMEVA_COMPONENT_DEFINE(TextNodeBase, "", m_TextMesh, m_UIText);
LUMEVA_COMPONENT_DEFINE(ImageNodeBase, "", m_Image);
// Lists no field of its own, since m_Image is already listed with ImageNodeBase.
LUMEVA_DERIVED_COMPONENT_DEFINE(IconNodeBase, ImageNodeBase, "");
LUMEVA_COMPONENT_DEFINE(RawImageNodeBase, "", m_RawImage);
LUMEVA_COMPONENT_DEFINE(SpriteRendererNode, "", m_Sprite);

}  // namespace Tarsk::DataNode
