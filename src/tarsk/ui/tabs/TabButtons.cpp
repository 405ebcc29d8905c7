/*
 * Shows a tab button as selected or unselected by switching two sets of scene objects, and greys
 * it while unselected if grey-out is enabled. SelectTab stores the state, switches the objects and
 * then calls SetGrayout, which reads the stored state and does nothing until a GrayoutUI is there;
 * DoAwake supplies one. Scene objects, images and a button left unset are skipped.
 */
#include "tarsk/ui/tabs/TabButtons.h"

#include "engine/SceneObject.h"

namespace Tarsk {

void TabButtonBase::DoAwake() {
  // A GrayoutUI that is already set is kept; otherwise the one on this object is taken, and a new
  // one is added only when there is none.
  if (m_enableGrayout && !m_grayoutUI) {
    m_grayoutUI = GetComponent<GrayoutUI>();
    if (!m_grayoutUI) m_grayoutUI = sceneObject()->AddComponent<GrayoutUI>();
  }
}

void TabButtonBase::SetOnClick(System::Action<> onClick) {
  if (m_button) m_button->SetOnClick(std::move(onClick));
}

void TabButtonBase::SelectTab(bool isSelected) {
  m_IsSelected = isSelected;
  const auto show = [](const Engine::Ref<Engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
  };
  show(m_unselectedImage, !isSelected);
  for (const auto& o : m_unselectedImageList) show(o, !isSelected);
  show(m_selectedImage, isSelected);
  for (const auto& o : m_selectedImageList) show(o, isSelected);
  SetGrayout();
}

void TabButtonBase::SetGrayout() {
  if (m_enableGrayout && m_grayoutUI) m_grayoutUI->SetGrayout(!m_IsSelected);
}

void ImageTabButton::SetSprite(Engine::Sprite* sprite) {
  if (m_Image) m_Image->setSprite(sprite);
}

void ImageTabButton::SetSpriteAndNativeSize(Engine::Sprite* sprite) {
  if (!m_Image) return;
  // Sprite first, so that the native size is taken with the new sprite in place.
  m_Image->setSprite(sprite);
  m_Image->SetNativeSize();
}

void MultiTextTabButton::SetText(const std::string& text) {
  for (const auto& label : m_textList) TrySetText(label.Get(), text);
}

void MultiTextTabButton::SetActiveImage(bool isActive) {
  // Switches the image component, whereas SelectTab switches whole scene objects.
  for (const auto& image : m_activeImageList)
    if (image) image->setEnabled(isActive);
}

void MultiTextTabButton::SetRightFrameImage() {
  if (m_SelectFrameImage && m_SelectRightFrameSprite) m_SelectFrameImage->setSprite(m_SelectRightFrameSprite.Get());
  if (m_UnSelectFrameImage && m_UnSelectRightFrameSprite) m_UnSelectFrameImage->setSprite(m_UnSelectRightFrameSprite.Get());
}

// m_IsSelected is not among the listed fields: it starts false and only SelectTab changes it.
LUMEVA_COMPONENT_DEFINE(TabButtonBase, "", m_button, m_unselectedImage, m_unselectedImageList, m_selectedImage,
                        m_selectedImageList, m_enableGrayout, m_grayoutUI);
LUMEVA_DERIVED_COMPONENT_DEFINE(SimpleTabButton, TabButtonBase, "Tarsk.SimpleTabButton");
LUMEVA_DERIVED_COMPONENT_DEFINE(TextTabButton, TabButtonBase, "Tarsk.TextTabButton", m_text);
LUMEVA_DERIVED_COMPONENT_DEFINE(ImageTabButton, TabButtonBase, "Tarsk.ImageTabButton", m_Image);
LUMEVA_DERIVED_COMPONENT_DEFINE(MultiTextTabButton, TabButtonBase, "Tarsk.MultiTextTabButton", m_textList,
                                m_activeImageList, m_SelectFrameImage, m_UnSelectFrameImage, m_SelectRightFrameSprite,
                                m_UnSelectRightFrameSprite);

}  // namespace Tarsk
