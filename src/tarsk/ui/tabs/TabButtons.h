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
  LUMEVA_COMPONENT_DECLARE(TabButtonBase);
};

class SimpleTabButton : public TabButtonBase {
 public:
  LUMEVA_COMPONENT_DECLARE(SimpleTabButton);
};

class TextTabButton : public TabButtonBase {
 public:
  void SetText(const std::string& text) { TrySetText(m_text.Get(), text); }

 private:
  Engine::Ref<TextMeshUI> m_text;

 public:
  LUMEVA_COMPONENT_DECLARE(TextTabButton);
};

class ImageTabButton : public TabButtonBase {
 public:
  void SetSprite(Engine::Sprite* sprite);
  void SetSpriteAndNativeSize(Engine::Sprite* sprite);

 private:
  Engine::Ref<Engine::Image> m_Image;

 public:
  LUMEVA_COMPONENT_DECLARE(ImageTabButton);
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
  LUMEVA_COMPONENT_DECLARE(MultiTextTabButton);
};

}  // namespace Tarsk
