#pragma once
// Tab buttons: a ButtonEvent with selected and unselected images and an optional grey-out of
// unselected tabs. The ready-made buttons differ in what a tab shows: nothing, a text, an
// image, several texts with frame images.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Tarsk {

class TabButtonBase : public Fenlow::RectTransformBehaviour {
 public:
  bool IsSelected() const { return m_IsSelected; }
  // Replaces the button's click handler.
  void SetOnClick(System::Action<> onClick);
  void SelectTab(bool isSelected);
  void SetGrayout();
  ButtonEvent* Button() const { return m_button.Get(); }

 protected:
  void Awake() override { DoAwake(); }
  // The creation step: the grey-out, got or added, when it is enabled.
  virtual void DoAwake();

 private:
  Engine::Ref<ButtonEvent> m_button;
  Engine::Ref<Engine::SceneObject> m_unselectedImage;
  std::vector<Engine::Ref<Engine::SceneObject>> m_unselectedImageList;
  Engine::Ref<Engine::SceneObject> m_selectedImage;
  std::vector<Engine::Ref<Engine::SceneObject>> m_selectedImageList;
  bool m_enableGrayout = false;
  Engine::Ref<GrayoutUI> m_grayoutUI;
  bool m_IsSelected = false;

 public:
  LUMEVA_COMPONENT_FIELDS(TabButtonBase, "", m_button, m_unselectedImage, m_unselectedImageList, m_selectedImage,
                          m_selectedImageList, m_enableGrayout, m_grayoutUI);
};

class SimpleTabButton : public TabButtonBase {
 public:
  LUMEVA_DERIVED_COMPONENT_FIELDS(SimpleTabButton, TabButtonBase, "Tarsk.SimpleTabButton");
};

class TextTabButton : public TabButtonBase {
 public:
  void SetText(const std::string& text) { TrySetText(m_text.Get(), text); }

 private:
  Engine::Ref<TextMeshUI> m_text;

 public:
  LUMEVA_DERIVED_COMPONENT_FIELDS(TextTabButton, TabButtonBase, "Tarsk.TextTabButton", m_text);
};

class ImageTabButton : public TabButtonBase {
 public:
  void SetSprite(Engine::Sprite* sprite);
  void SetSpriteAndNativeSize(Engine::Sprite* sprite);

 private:
  Engine::Ref<Engine::Image> m_Image;

 public:
  LUMEVA_DERIVED_COMPONENT_FIELDS(ImageTabButton, TabButtonBase, "Tarsk.ImageTabButton", m_Image);
};

class MultiTextTabButton : public TabButtonBase {
 public:
  // The same text on every label.
  void SetText(const std::string& text);
  void SetActiveImage(bool isActive);
  // Each frame image gets its right-frame sprite when both exist.
  void SetRightFrameImage();

 private:
  std::vector<Engine::Ref<TextMeshUI>> m_textList;
  std::vector<Engine::Ref<Engine::Image>> m_activeImageList;
  Engine::Ref<Engine::Image> m_SelectFrameImage, m_UnSelectFrameImage;
  Engine::Ref<Engine::Sprite> m_SelectRightFrameSprite, m_UnSelectRightFrameSprite;

 public:
  LUMEVA_DERIVED_COMPONENT_FIELDS(MultiTextTabButton, TabButtonBase, "Tarsk.MultiTextTabButton", m_textList, m_activeImageList,
                                  m_SelectFrameImage, m_UnSelectFrameImage, m_SelectRightFrameSprite, m_UnSelectRightFrameSprite);
};

}  // namespace Tarsk
