/*
 * Puts two interchangeable views of the chat select screen, a room list and a collection of tiles,
 * behind one interface, so that the area owning them can drive either in the same way. The area's
 * static lookup returns chat rows in the form the views' update call takes, and the room list has
 * static steps that turn those rows into rooms and then order them. Taps travel the other way,
 * through handlers that the views store and that must be handed in separately from initialization.
 * The two dialogs take their handlers from outside as well, and report an applied filter or a
 * chosen chapter through them.
 */
#pragma once
// The select area of the chat screen: the room list of a group with its header and filtering
// menu, the sort and filter dialog, and the collection of stamps and attachments with the
// stamp dialog.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/chat/ChatTalkList.h"
#include "lumeva/chat/data/ChatDefine.h"
#include "tarsk/data/save/ChatSaveData.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Tarsk {
// A declaration is enough here because the class is named just as a pointer and inside a Ref; code
// that calls into the dialog needs its full header.
class ShortMessageDialog;
}

namespace Lumeva::Chat::Select {

using RoomPtr = Tarsk::ChatRoomMstTable::RowPtr;
using FilterSaveData = Scripts::Chat::ChatSaveData::FilterSaveData;

// SelectTalkList and CollectionList implement this as a second base beside FenlowBehaviour. The
// interface part therefore need not sit at the component's own address, so convert between the two
// with ordinary C++ conversions and not by reinterpreting the pointer.
class ISelectObject {
 public:
  virtual ~ISelectObject() = default;
  // In both implementations this is a plain flag that starts false and is raised by Initialize. It
  // says nothing about whether a view has been filled or given its handlers.
  virtual bool IsInitialized() const = 0;
  // Both implementations assign the handler to a single field, so a second call replaces the first
  // handler and does not add to it.
  virtual void OnSelectView(OnSwitchView action) = 0;
  virtual void OnSelectTalk(OnTalkStart action) = 0;
  virtual void Initialize() = 0;
  virtual bool Switch(SELECT_VIEW view) = 0;
  virtual void UpdateView(const std::vector<Tarsk::ChatMstTable::RowPtr>& list, std::int32_t index) = 0;
  virtual void UpdateScrollItem() = 0;
  virtual void SetInputLock(bool flag) = 0;
};

// One room of the talk list: rows are made for what the view shows and bound again to other
// rooms as the list scrolls.
class SelectScrollElement : public Tarsk::ScrollItemBase {
 public:
  void Enable(bool value);
  void OnClick(System::Action<> action);
  void IsSelect(bool value);
  // Since a row is bound again to other rooms, anything that depends on the room must be set on
  // each binding, including marks that are off for the new one. Otherwise the row keeps showing
  // what belonged to the previous room.
  void Initialize(const Tarsk::ChatRoomMst& room, ChapterPtr chapter);
  // The ids come in a list of any length, while the images are those in m_ParticipantIcons, so
  // neither size may be taken from the other.
  void SetParticipantIcons(const std::vector<std::uint32_t>& ids);
  void SlideSet();
  void SlideIn(float timing);
  // The participants line of `names` (the shown ones) when `total` take part.
  static std::string ParticipantLine(const std::vector<std::string>& names, std::size_t total);
  std::string MemberLine() const;
  bool IsNewShown() const;
  Tarsk::ButtonEvent* Button() const { return m_Button.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Image> m_BgImage;
  std::vector<Engine::Ref<Engine::Sprite>> m_NewIconList;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::Image> m_NewIcon;
  Engine::Ref<Engine::SceneObject> m_VoiceParent;
  Engine::Ref<Tarsk::TextMeshUI> m_VoiceTxt;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleTxt;
  std::vector<Engine::Ref<Engine::Image>> m_ParticipantIcons;
  Engine::Ref<Engine::Image> m_RemainIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_RemainCount;
  Engine::Ref<Tarsk::TextMeshUI> m_Member;
  Engine::Ref<Tarsk::TextMeshUI> m_MessageSample;
  // Next to the plain white of the unselected colour, this lowers green to 0.9 and blue to 0.95, a
  // faint pink. Alpha is 1 in both, so selection does not change transparency.
  Engine::Color m_SelectedButtonColor = Engine::Color(1, 0.9f, 0.95f, 1);
  Engine::Color m_UnSelectedButtonColor = Engine::Color(1, 1, 1, 1);
  Engine::Ref<ChatTween> m_SlideAnimator;
  // Starts negative, so a delay of 0 can still be told apart from the initial state.
  float m_SlideDelay = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(SelectScrollElement);
};

// A row of one character (face, name, new mark) over the same scroll base as the room rows; the
// chat screens list rooms, so nothing here makes it.
class CharaTalkElement : public Tarsk::ScrollItemBase {
 public:
  // Locked rows do not take taps.
  void InputLock(bool value);
  void OnClick(System::Action<> action);
  void EnableNew(bool value);
  void CharaName(const std::string& name);
  Engine::Image* FaceImage() const { return m_FaceIcon.Get(); }
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }
  bool IsNewShown() const;
  std::string Name() const;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;
  Engine::Ref<Engine::Image> m_NewIcon;
  Engine::Ref<Engine::Image> m_FaceIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_CharaName;

 public:
  LUMEVA_COMPONENT_DECLARE(CharaTalkElement);
};

// The filter, sort and order handlers are registered here, but the one button field is
// m_BackEvent. The filtering menu is a separate component, reached through Menu().
class SelectHeader : public Fenlow::FenlowBehaviour {
 public:
  void OnClickFilter(System::Action<> action);
  void OnClickSort(System::Action<> action);
  void OnClickOrder(System::Action<> action);
  void SetFaceObjectActive(bool flag);
  Scripts::Chat::Filtering::TalkFilteringMenu* Menu() const { return m_Menu.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_BackButton;
  Engine::Ref<Tarsk::ButtonEvent> m_BackEvent;
  Engine::Ref<Engine::Image> m_FaceIcon;
  Engine::Ref<Scripts::Chat::Filtering::TalkFilteringMenu> m_Menu;

 public:
  LUMEVA_COMPONENT_DECLARE(SelectHeader);
};

// GetRooms returns by value the vector type that Filtering takes by value, so the result of one
// can be moved straight into the other and kept as m_RoomList. Both are static and can be called
// without a live list.
class SelectTalkList : public Fenlow::FenlowBehaviour, public ISelectObject {
 public:
  bool IsInitialized() const override { return m_IsInitialized; }
  void OnSelectView(OnSwitchView action) override { m_OnSelectView = std::move(action); }
  void OnSelectTalk(OnTalkStart action) override { m_OnSelectTalk = std::move(action); }
  // Raises the flag and touches nothing else, so the handlers may be set before or after it.
  void Initialize() override { m_IsInitialized = true; }
  bool Switch(SELECT_VIEW view) override;
  void UpdateView(const std::vector<Tarsk::ChatMstTable::RowPtr>& list, std::int32_t index) override;
  void UpdateScrollItem() override;
  void SetInputLock(bool flag) override;
  // The rooms of the chats (with two or more: only available rooms with chapters to read).
  static std::vector<RoomPtr> GetRooms(const std::vector<Tarsk::ChatMstTable::RowPtr>& chats);
  // The saved filter's order: by newest release when m_Newest, reversed when m_Order.
  static std::vector<RoomPtr> Filtering(std::vector<RoomPtr> rooms, const FilterSaveData& filter);
  SelectHeader* Header() const { return m_Header.Get(); }
  // Refers to the live member, not a copy: indexes and iterators taken from it lose their meaning
  // once the list is refilled or reordered.
  const std::vector<RoomPtr>& RoomList() const { return m_RoomList; }
  // The row showing room `index`, when it is in view; the rows in view, in room order.
  SelectScrollElement* Row(int index) const;
  // A position in the result is not a room index. With rooms 5 to 9 in view, room 7 is at position
  // 2 here, while Row(7) asks for it by its index.
  std::vector<SelectScrollElement*> Rows() const;
  Tarsk::SimpleScroll* Scroll() const { return m_Scroll.Get(); }

 private:
  void Bind(SelectScrollElement* row, int index);
  Engine::Ref<SelectHeader> m_Header;
  Engine::Ref<Engine::SceneObject> m_NotOpenObject;
  Engine::Ref<Engine::SceneObject> m_Viewport;
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  std::vector<RoomPtr> m_RoomList;
  int m_OpenRoomNum = 0;
  bool m_IsInitialized = false;
  bool m_InputLock = false;
  // Default-constructed until OnSelectView hands one in. Initialize does not set it, so
  // IsInitialized() can be true while there is still no handler.
  OnSwitchView m_OnSelectView;
  OnTalkStart m_OnSelectTalk;

 public:
  LUMEVA_COMPONENT_DECLARE(SelectTalkList);
};

// One option of the sort and filter dialog, which holds three of them. Each keeps its own on state
// and has no link to the others, so any rule between options has to be kept by the dialog.
class TalkSortContent : public Fenlow::FenlowBehaviour {
 public:
  bool IsOn() const { return m_IsOn; }
  // The getter of the same name reads m_IsOn alone, so the check mark and label colour have to
  // change together with that flag or the option would show one state and report another.
  void IsOn(bool value);
  Tarsk::ButtonEvent* Button() const { return m_Toggle.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Toggle;
  Engine::Ref<Engine::SceneObject> m_Check;
  Engine::Ref<Tarsk::TextMeshUI> m_Label;
  Engine::Color m_SelectColor = Engine::Color(0.85f, 0.2f, 0.45f, 1);
  Engine::Color m_UnSelectColor = Engine::Color(0.45f, 0.42f, 0.48f, 1);
  bool m_IsOn = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkSortContent);
};

class TalkSortMemberIcon : public Fenlow::FenlowBehaviour {
 public:
  // The member's face and name; the selection frame takes `frameMaterial` when one is given.
  void Setup(const Tarsk::CharacterMst& chara, Engine::Material* frameMaterial);
  // Is 0 on an icon that has not been set up, so read it after Setup.
  std::uint32_t CharaId() const { return m_CharaId; }
  bool IsSelect() const { return m_IsSelect; }
  void IsSelect(bool value);
  Tarsk::ButtonEvent* Button() const { return m_Event.Get(); }
  Engine::Image* SelectFrame() const { return m_SelectFrame.Get(); }

 private:
  Engine::Ref<Engine::Image> m_CharaIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_CharaName;
  Engine::Ref<Engine::Image> m_NameFrame;
  Engine::Ref<Engine::Image> m_SelectFrame;
  Engine::Ref<Tarsk::ButtonEvent> m_Event;
  std::uint32_t m_CharaId = 0;
  bool m_IsSelect = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkSortMemberIcon);
};

// Initialize takes the close handler and Setup the group whose members are offered. The choices
// are gathered in a filter object of the dialog's own, and Apply is the step that is separate from
// closing.
class TalkSortDialog : public Tarsk::DialogBase {
 public:
  static constexpr int COLUMN_MAX = 9;
  // Made on the dialog stack's canvas from this template.
  static constexpr const char* kTemplatePath = "chat/TalkSortDialog";
  // A group's material: of the background behind the group's logo, or of the members'
  // selection frames.
  struct BgMaterialSetting {
    // Lookup takes the first match: with two entries for one group, the second is not reached. An
    // entry left at this default is found when NONE is looked up, and its empty value then hides a
    // later entry for NONE.
    Tarsk::BAND_CATEGORY key = Tarsk::BAND_CATEGORY::NONE;
    Engine::Ref<Engine::Material> value;
    // The macro knows just the fields named here, so a field added to the struct must be added to
    // this line too.
    LUMEVA_STRUCT_FIELDS(BgMaterialSetting, key, value);
  };
  // The material of the list's first entry for the category; none without one.
  static Engine::Material* MaterialOf(const std::vector<BgMaterialSetting>& list, Tarsk::BAND_CATEGORY category);
  void Initialize(System::Action<> onClose);
  void Setup(Tarsk::BAND_CATEGORY category);
  void Apply();
  System::Action<> OnApplyData;
  void OnRevert();
  void OnAllSelect();
  // Returns m_ContentCharaList and not m_IconList, which is a separate list of the same type. Code
  // that walks the members through this accessor does not see the other list.
  const std::vector<Engine::Ref<TalkSortMemberIcon>>& Icons() const { return m_ContentCharaList; }
  TalkSortContent* NewToggle() const { return m_New.Get(); }
  Tarsk::ButtonEvent* ApplyButton() const { return m_Apply.Get(); }
  Engine::Image* GroupBg() const { return m_GroupBg.Get(); }

 private:
  Engine::Ref<Engine::Image> m_GroupIcon;
  Engine::Ref<Engine::Image> m_GroupBg;
  Engine::Ref<TalkSortContent> m_New, m_Update, m_Already;
  std::vector<Engine::Ref<TalkSortMemberIcon>> m_IconList;
  Engine::Ref<Engine::SceneObject> m_IconListParent1, m_IconListParent2;
  Engine::Ref<Tarsk::ButtonEvent> m_Back, m_Revert, m_AllSelect, m_Apply;
  // This list and the next have the same type and are keyed by the same category, which is why
  // MaterialOf takes the list as an argument. Passing the wrong one still compiles and yields the
  // material meant for the other image.
  std::vector<BgMaterialSetting> m_BgMaterialList;
  std::vector<BgMaterialSetting> m_IconFrameMaterialList;
  std::vector<Engine::Ref<TalkSortMemberIcon>> m_ContentCharaList;
  // Held by value and not as a pointer into the save data, so changes made here have to be copied
  // out before anything else can see them.
  FilterSaveData m_Filter;

 public:
  LUMEVA_COMPONENT_DECLARE(TalkSortDialog);
};

}  // namespace Lumeva::Chat::Select

namespace Lumeva::Chat::Select::Collection {

class CollectionElement : public Fenlow::FenlowBehaviour {
 public:
  void Sprite(Engine::Sprite* sprite);
  void OnClick(System::Action<> action);
  Tarsk::ButtonEvent* Button() const { return m_ButtonEvent.Get(); }
  // A plain field: assigning it does not change the picture, which is set separately through
  // Sprite(). Whoever makes a tile has to keep the two in step.
  std::string Name;

 private:
  Engine::Ref<Engine::Image> m_Image;
  Engine::Ref<Tarsk::ButtonEvent> m_ButtonEvent;

 public:
  LUMEVA_COMPONENT_DECLARE(CollectionElement);
};

// Shows chapters with the same row class as the room list, but has a content transform and a row
// template where that list has a SimpleScroll.
class CollectionStampDialogList : public Fenlow::FenlowBehaviour {
 public:
  void Open(const std::string& stampId);
  // Receives the chapter itself and not a row number, so the handler need not look it up in
  // ChapterList().
  System::Action<ChapterPtr> OnSelect;
  const std::vector<ChapterPtr>& ChapterList() const { return m_ChapterList; }
  SelectScrollElement* Row(int i) const;

 private:
  Engine::Ref<Engine::RectTransform> m_Content;
  Engine::Ref<Engine::SceneTemplate> m_RowPrefab;
  std::vector<Engine::Ref<SelectScrollElement>> m_Rows;
  std::vector<ChapterPtr> m_ChapterList;

 public:
  LUMEVA_COMPONENT_DECLARE(CollectionStampDialogList);
};

class CollectionStampDialog : public Tarsk::DialogBase {
 public:
  // Made on the dialog stack's canvas from this template.
  static constexpr const char* kTemplatePath = "chat/CollectionStampDialog";
  // The handler has the same type as the list's OnSelect and gets the chosen chapter. Set it
  // before opening the dialog, since Open takes a stamp id and no handler.
  void Initialize(System::Action<ChapterPtr> onSelectContent);
  void UpdateStamp(const std::string& stampId);
  void Open(const std::string& stampId);
  CollectionStampDialogList* List() const { return m_List.Get(); }

 private:
  Engine::Ref<Engine::Image> m_TargetStamp;
  Engine::Ref<CollectionStampDialogList> m_List;
  Engine::Ref<Tarsk::ButtonEvent> m_CancelArea;

 public:
  LUMEVA_COMPONENT_DECLARE(CollectionStampDialog);
};

class CollectionList : public Fenlow::FenlowBehaviour, public ISelectObject {
 public:
  bool IsInitialized() const override { return m_IsInitialized; }
  void OnSelectView(OnSwitchView action) override { m_OnSelectView = std::move(action); }
  void OnSelectTalk(OnTalkStart action) override { m_OnSelectTalk = std::move(action); }
  void Initialize() override { m_IsInitialized = true; }
  bool Switch(SELECT_VIEW view) override;
  void UpdateView(const std::vector<Tarsk::ChatMstTable::RowPtr>& list, std::int32_t index) override;
  // The interface requires a body, but this view has no scroll rows to bind again; its tiles are
  // held directly in m_CollectionObjList.
  void UpdateScrollItem() override {}
  void SetInputLock(bool) override {}
  void ActivateButton(std::uint32_t, std::uint32_t) {}
  void OpenDialog(const std::string& stampId);
  // Shown while the stamp dialog is open: the screen's back button goes and comes back.
  System::Action<bool> OnBackButtonActive;
  const std::vector<Engine::Ref<CollectionElement>>& Tiles() const { return m_CollectionObjList; }
  CollectionStampDialog* Dialog() const { return m_Dialog.Get(); }
  Tarsk::ShortMessageDialog* ShortMessage() const { return m_ShortMessageDialog.Get(); }

 private:
  // Stamps and attachments share one tile class and one list. The kind is known here through
  // isStamp, and CollectionElement has no field for it, so whatever depends on it must be settled
  // while the tile is made.
  void CreateTile(const std::string& name, bool isStamp);
  void OpenMessageDialog(const std::string& message);
  Engine::Ref<Engine::RectTransform> m_Content;
  Engine::Ref<Engine::SceneTemplate> m_ObjectPrefab;
  std::vector<Engine::Ref<CollectionElement>> m_CollectionObjList;
  Engine::Ref<CollectionStampDialog> m_Dialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  bool m_IsInitialized = false;
  OnSwitchView m_OnSelectView;
  OnTalkStart m_OnSelectTalk;

 public:
  LUMEVA_COMPONENT_DECLARE(CollectionList);
};

}  // namespace Lumeva::Chat::Select::Collection

namespace Lumeva::Chat::Select {

// Holds each view by its concrete type, for callers that need its own methods, and has a list of
// interface pointers for calls that are the same for both.
class SelectArea : public Fenlow::FenlowBehaviour {
 public:
  void Initialize();
  void UpdateSelectArea(SELECT_VIEW view, std::int32_t index, std::int32_t subIndex);
  void UpdateScrollItem();
  void SetInputLock(bool flag);
  // Static, and given no sub-index, so the chats it returns cannot depend on CurrentIndex,
  // CurrentSubIndex or any other state of an instance.
  static std::vector<Tarsk::ChatMstTable::RowPtr> GetMasterData(SELECT_VIEW view, std::int32_t index);
  SelectScrollElement* GetTopSelectElement() const;
  SelectHeader* Header() const;
  void OnSelectView(OnSwitchView action);
  void OnSelectTalk(OnTalkStart action);
  bool IsInitialized() const;
  std::int32_t CurrentIndex = 0, CurrentSubIndex = 0;
  SelectTalkList* TalkList() const { return m_Select.Get(); }
  Collection::CollectionList* CollectionView() const { return m_Collection.Get(); }
  // Every row of the shown list, for the slide-in.
  std::vector<SelectScrollElement*> Elements() const;

 protected:
  void Awake() override;

 private:
  Engine::Ref<SelectTalkList> m_Select;
  Engine::Ref<Collection::CollectionList> m_Collection;
  // Bare pointers that own nothing and do not follow the Refs above. If a view is replaced or
  // destroyed, its entry here must be renewed or removed as well, or calls through the list reach
  // a dead object.
  std::vector<ISelectObject*> m_SelectAreaList;

 public:
  LUMEVA_COMPONENT_DECLARE(SelectArea);
};

}  // namespace Lumeva::Chat::Select
