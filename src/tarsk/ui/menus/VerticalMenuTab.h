#pragma once
// A side tab bar: a vertical virtualised list of entries, each with an optional icon loaded
// by path and an optional text; one entry is marked selected and a tap reports its index.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "system/Delegate.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"

namespace Lumeva {

struct MenuData {
  std::string MenuSpritePath;  // empty: no icon
  std::string MenuText;        // empty: no text
  MenuData(std::string spritePath, std::string text) : MenuSpritePath(std::move(spritePath)), MenuText(std::move(text)) {}
};

class VerticalMenuItem : public Tarsk::ScrollItemBase {
 public:
  System::Action<> OnClick;

  void Setup(const MenuData& data);
  void SetSelect(bool selected);
  Engine::Image* Icon() const { return m_image.Get(); }
  Tarsk::TextMeshUI* Text() const { return m_text.Get(); }
  Engine::SceneObject* SelectObject() const { return m_selectObject.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_button.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_image;
  Engine::Ref<Tarsk::TextMeshUI> m_text;
  Engine::Ref<Engine::SceneObject> m_selectObject;
  Engine::Ref<Tarsk::ButtonEvent> m_button;
  Tarsk::SpriteLoadHandle m_iconLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(VerticalMenuItem);
};

class VerticalMenuTab : public Engine::Behaviour {
 public:
  void Setup(const std::vector<std::string>& list, int selectIndex, System::Action<int> onItemClick);
  void Setup(std::vector<MenuData> list, int selectIndex, System::Action<int> onItemClick);
  // Marks the existing items; an item bound later shows the selection given to Setup.
  void SetSelect(int index);
  Tarsk::SimpleScroll* Scroll() const { return m_scroll.Get(); }

 private:
  Engine::Ref<Tarsk::SimpleScroll> m_scroll;

 public:
  LUMEVA_COMPONENT_DECLARE(VerticalMenuTab);
};

}  // namespace Lumeva
