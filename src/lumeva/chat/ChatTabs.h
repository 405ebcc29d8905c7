#pragma once
// The header tabs of the chat screen (character and group chats; stamps and attachments) and
// the group tabs (one per idol group with chats, and the collection).
// A group button's icons may arrive after a group was selected: each arrival shows the look the
// button has now, so the selected group keeps its selected icon (showing the unselected icon
// on every arrival would leave the strip without a selected group until the next tap).

#include <cstdint>
#include <map>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/chat/data/ChatDefine.h"
#include "system/Delegate.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva::Chat::Header {

class HeaderTabButton : public Fenlow::FenlowBehaviour {
 public:
  void Text(const std::string& text);
  void Type(std::int32_t value, bool collection);
  std::int32_t TypeValue() const { return m_Type; }
  void BtnEnable(bool value);
  void Click(bool flag);
  void Select();
  void UpdateIcon(std::int32_t categoryId);
  bool IsSelectedLook() const;
  bool IsNewShown() const;
  System::Action<> DiselectAction;
  System::Action<std::int32_t> OnSelect;
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;
  Engine::Ref<Engine::SceneObject> m_EnableParent;
  Engine::Ref<Tarsk::TextMeshUI> m_EnableTitle;
  Engine::Ref<Engine::SceneObject> m_DisableParent;
  Engine::Ref<Tarsk::TextMeshUI> m_DisableTitle;
  Engine::Ref<Engine::SceneObject> m_NewIcon;
  std::int32_t m_Type = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(HeaderTabButton);
};

class ChatHeader : public Fenlow::FenlowBehaviour {
 public:
  virtual HEADER_VIEW Header() const = 0;
  bool IsInitialized() const { return m_IsInitialized; }
  bool Switch(HEADER_VIEW mode);
  virtual void Initialize();
  virtual void UpdateView(std::int32_t) {}
  void Activate(bool flag) { sceneObject()->SetActive(flag); }
  virtual void SetInputLock(bool) {}
  std::int32_t SelectedIndex() const { return m_SelectedIndex; }
  void SelectedIndex(std::int32_t v);
  void AllDiselect();
  HeaderTabButton* Button(std::int32_t value) const;

 protected:
  virtual void OnSelect(std::int32_t type) = 0;
  virtual std::string NameOf(std::int32_t value) const = 0;
  Engine::Ref<Engine::SceneTemplate> m_ObjectPrefab;
  std::map<std::int32_t, Engine::Ref<HeaderTabButton>> m_ButtonDict;
  std::int32_t m_SelectedIndex = 0;
  bool m_IsInitialized = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatHeader);
};

class HeaderTab : public ChatHeader {
 public:
  HEADER_VIEW Header() const override { return HEADER_VIEW::TAB; }
  void UpdateView(std::int32_t categoryId) override;
  void SetInputLock(bool flag) override;
  System::Action<std::int32_t> OnClick;

 protected:
  void OnSelect(std::int32_t type) override;
  std::string NameOf(std::int32_t value) const override;

 public:
  LUMEVA_COMPONENT_DECLARE(HeaderTab);
};

class HeaderCollection : public ChatHeader {
 public:
  HEADER_VIEW Header() const override { return HEADER_VIEW::COLLECTION; }
  System::Action<System::Action<>> OnClick;

 protected:
  void OnSelect(std::int32_t type) override;
  std::string NameOf(std::int32_t value) const override;

 private:
  Engine::Coroutine ReleaseAfterFrames(Tarsk::InputManager::LockPtr lock);

 public:
  LUMEVA_COMPONENT_DECLARE(HeaderCollection);
};

class HeaderArea : public Fenlow::FenlowBehaviour {
 public:
  void Initialize();
  void UpdateHeader(HEADER_VIEW view, std::int32_t index);
  void SetInputLock(bool flag);
  bool IsInitialized() const;
  std::int32_t SelectedIndex() const { return m_Tab ? m_Tab->SelectedIndex() : 0; }
  std::int32_t SelectedCollectionIndex() const { return m_Collection ? m_Collection->SelectedIndex() : 0; }
  void OnClick_Tab(System::Action<std::int32_t> a);
  void OnClick_Collection(System::Action<System::Action<>> a);
  HeaderTab* Tab() const { return m_Tab.Get(); }
  HeaderCollection* CollectionHeader() const { return m_Collection.Get(); }

 private:
  Engine::Ref<HeaderTab> m_Tab;
  Engine::Ref<HeaderCollection> m_Collection;

 public:
  LUMEVA_COMPONENT_DECLARE(HeaderArea);
};

}  // namespace Lumeva::Chat::Header

namespace Lumeva::Chat::Group {

class GroupTabButton : public Fenlow::FenlowBehaviour {
 public:
  void Initialize(std::int32_t category, System::Action<> onSelect, System::Action<> diselectAction);
  void Select();
  void UpdateView();
  void UpdateButtonView(bool flag);
  void UpdateIcon();
  bool IsMatch(std::int32_t index) const;
  void InputLock(bool flag);
  void EnableSprite(Engine::Sprite* s) { m_EnableSprite = Engine::Ref<Engine::Sprite>(s); }
  void DisableSprite(Engine::Sprite* s) { m_DisableSprite = Engine::Ref<Engine::Sprite>(s); }
  Engine::Image* ButtonImage() const { return m_ButtonImage.Get(); }
  std::int32_t Category() const { return m_Category; }
  bool IsNewShown() const;
  bool IsSelectedLook() const { return m_SelectedLook; }
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;
  Engine::Ref<Engine::Image> m_ButtonImage;
  Engine::Ref<Engine::SceneObject> m_NewIcon;
  Engine::Ref<Engine::SceneObject> m_SelectedMark;
  Engine::Ref<Engine::Sprite> m_EnableSprite;
  Engine::Ref<Engine::Sprite> m_DisableSprite;
  std::int32_t m_Category = 0;
  bool m_SelectedLook = false;
  System::Action<> m_OnSelect;
  System::Action<> m_DiselectAction;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupTabButton);
};

// One way of showing the groups; the group area hands every call to each of its views and the
// view that serves the current group view answers it.
class IGroupObject {
 public:
  virtual ~IGroupObject() = default;
  virtual GROUP_VIEW Group() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool Switch(GROUP_VIEW group) = 0;
  virtual void Initialize(std::int32_t categoryId) = 0;
  virtual void SelectView(std::int32_t index) = 0;
  virtual void UpdateView(std::int32_t index) = 0;
  virtual void SetInputLock(bool flag) = 0;
};

// The base of the group views: shown exactly while it serves the group view asked for;
// initialising marks it initialised; the rest does nothing unless a view does more.
class ChatGroup : public Fenlow::FenlowBehaviour, public IGroupObject {
 public:
  GROUP_VIEW Group() const override = 0;
  virtual void IsInitialized(bool value) { m_IsInitialized = value; }
  bool IsInitialized() const override { return m_IsInitialized; }
  bool Switch(GROUP_VIEW group) override;
  void Initialize(std::int32_t categoryId) override;
  void UpdateView(std::int32_t) override {}
  void SelectView(std::int32_t) override {}
  void SetInputLock(bool) override {}

 private:
  bool m_IsInitialized = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ChatGroup);
};

class GroupTab : public ChatGroup {
 public:
  GROUP_VIEW Group() const override { return GROUP_VIEW::TAB; }
  void Initialize(std::int32_t categoryId) override;
  void SelectView(std::int32_t index) override;
  void UpdateView(std::int32_t index) override;
  void SetInputLock(bool flag) override;
  void OnSelect(std::int32_t categoryId);
  System::Action<std::int32_t> OnClick_Select;
  std::int32_t SelectedIndex = 0;
  const std::map<std::int32_t, Engine::Ref<GroupTabButton>>& ButtonDict() const { return m_ButtonDict; }
  // Whether the encounter story of a group has been read; the tutorial's settings by default.
  static System::Func<bool, std::int32_t>& EncounterRead();

 private:
  GroupTabButton* CreateButton(Engine::SceneTemplate* from, std::int32_t category, Engine::Transform* parent);
  Engine::Ref<Engine::SceneTemplate> m_GroupPrefab;
  Engine::Ref<Engine::SceneTemplate> m_CollectionPrefab;
  Engine::Ref<Engine::Transform> m_TeamArea;
  Engine::Ref<Engine::Transform> m_CollectionArea;
  std::map<std::int32_t, Engine::Ref<GroupTabButton>> m_ButtonDict;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupTab);
};

class GroupArea : public Fenlow::FenlowBehaviour {
 public:
  static constexpr std::int32_t COLLECTION = 0;
  void Initialize(std::int32_t categoryId);
  void UpdateGroup(GROUP_VIEW view, std::int32_t index);
  void SelectGroup(GROUP_VIEW view, std::int32_t index);
  void SetInputLock(bool flag);
  // Every group view initialised (false before the views are registered).
  bool IsInitialized() const;
  std::int32_t SelectedIndex() const { return m_Tab ? m_Tab->SelectedIndex : 0; }
  void OnClick_TabSelect(System::Action<std::int32_t> a);
  GroupTabButton* GetTabButton(std::int32_t band) const;
  GroupTab* Tab() const { return m_Tab.Get(); }

 protected:
  void Awake() override;

 private:
  // The views that live on, as group objects.
  std::vector<IGroupObject*> Views() const;
  Engine::Ref<GroupTab> m_Tab;
  // The group views, registered when the area wakes (the tab strip only).
  std::vector<Engine::Ref<ChatGroup>> m_GroupViewList;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupArea);
};

}  // namespace Lumeva::Chat::Group
