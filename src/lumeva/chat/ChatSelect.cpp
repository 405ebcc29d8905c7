/*
 * Drives the chat selection screen: a scrolling list of rooms, a grid of collected stamps and
 * attachments, and the dialogs opened from them. SelectArea hands a view and an index to its
 * lists; each shows or hides itself in Switch, and the one serving the view rebuilds in
 * UpdateView. Clicks leave through the handlers given to OnSelectTalk and OnSelectView, which
 * reach only lists SelectArea has already collected. TalkSortDialog and SelectTalkList share the
 * filter record in the chat save data. Pictures arrive through callbacks holding Engine::Ref
 * handles, tested before use because the target may be gone by then.
 */
#include "lumeva/chat/ChatSelect.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/ChatUtil.h"
#include "lumeva/chat/data/MngChatData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TimerUtil.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Chat::Select {

namespace {

using Action = System::Action<>;
constexpr float kChatSelectMessageSeconds = 1.8f;

// Two overloads, so callers can pass either a component, whose scene object is switched, or a
// scene object itself. An unset reference is skipped, which lets layouts leave optional parts out.
template <class T>
void ChatSelectShow(const Engine::Ref<T>& c, bool v) {
  if (c) c->sceneObject()->SetActive(v);
}
void ChatSelectShow(const Engine::Ref<Engine::SceneObject>& o, bool v) {
  if (o) o->SetActive(v);
}

// Returns the first match in table order, or null when the room has no chapter. The pointer is
// borrowed from the table's row, so it must not outlive that row.
ChapterPtr ChatSelectFirstChapter(std::uint32_t chatId, std::uint32_t roomId) {
  for (const auto& row : Tarsk::ChatChapterMstTable::Items())
    if (row->MasterChatId() == chatId && row->RoomId() == roomId) return row.get();
  return nullptr;
}

}  // namespace

// ---- rows ----

void SelectScrollElement::Awake() {
  if (m_VoiceTxt) m_VoiceTxt->SetText(Tarsk::TextMstTable::GetText("Chat_TalkTagVoice"));
}

void SelectScrollElement::Enable(bool value) {
  if (m_Button) m_Button->SetEnable(value);
}
void SelectScrollElement::OnClick(Action action) {
  if (m_Button) m_Button->SetOnClick(std::move(action));
}
void SelectScrollElement::IsSelect(bool value) {
  if (m_BgImage) m_BgImage->setColor(value ? m_SelectedButtonColor : m_UnSelectedButtonColor);
}

// Rows are filled again whenever the list binds them, so each part is set for both outcomes: a
// null chapter clears the sample text, and a room already read hides the new icon. The icon's
// sprite is touched only when it is about to be shown.
void SelectScrollElement::Initialize(const Tarsk::ChatRoomMst& room, ChapterPtr chapter) {
  if (m_TitleTxt) m_TitleTxt->SetText(room.HashTag());
  if (m_MessageSample) m_MessageSample->SetText(chapter ? chapter->FirstLineValue() : std::string());
  const bool unread = MngChatData::IsUnreadChapter(room.MasterChatId(), room.RoomId());
  if (m_NewIcon) {
    if (unread && !m_NewIconList.empty()) m_NewIcon->setSprite(m_NewIconList.front().Get());
    m_NewIcon->sceneObject()->SetActive(unread);
  }
  ChatSelectShow(m_VoiceParent, false);
  SetParticipantIcons(room.CharaIdList());
}

void CharaTalkElement::Awake() {
  if (m_NewIcon) m_NewIcon->sceneObject()->SetActive(false);
}

// The flag is inverted on its way to the button: locking input means disabling it.
void CharaTalkElement::InputLock(bool value) {
  if (m_ButtonEvent) m_ButtonEvent->SetEnable(!value);
}
void CharaTalkElement::OnClick(Action action) {
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(std::move(action));
}
void CharaTalkElement::EnableNew(bool value) {
  if (m_NewIcon) m_NewIcon->sceneObject()->SetActive(value);
}
void CharaTalkElement::CharaName(const std::string& name) {
  if (m_CharaName) m_CharaName->SetText(name);
}
bool CharaTalkElement::IsNewShown() const { return m_NewIcon && m_NewIcon->sceneObject()->activeSelf(); }
std::string CharaTalkElement::Name() const { return m_CharaName ? m_CharaName->GetText() : std::string(); }

// Joins the names and adds how many participants were left out. Names A and B with a total of 5
// give "A, B  +3"; with a total of 2 the suffix is dropped. The comparison comes before the
// subtraction because both sizes are unsigned and would wrap if total were the smaller.
std::string SelectScrollElement::ParticipantLine(const std::vector<std::string>& names, std::size_t total) {
  std::string line;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) line.append(", ");
    line.append(names[i]);
  }
  if (total > names.size()) {
    line.append("  +");
    line.append(std::to_string(total - names.size()));
  }
  return line;
}

// Fills as many icon slots as there are ids and counts the rest. With 3 slots and 5 ids, three
// pictures are requested, the counter reads "+2" and the member line ends in "  +2". With 2 ids
// the third slot stays hidden, and so does the counter.
void SelectScrollElement::SetParticipantIcons(const std::vector<std::uint32_t>& ids) {
  // Slots start hidden and are shown one by one as their sprites arrive, so a row being filled
  // again does not keep showing the previous room's faces. A sprite that fails to load leaves its
  // slot hidden.
  for (auto& icon : m_ParticipantIcons) ChatSelectShow(icon, false);
  if (ids.empty()) return;
  const std::size_t n = std::min(m_ParticipantIcons.size(), ids.size());
  std::vector<std::string> names;
  for (std::size_t i = 0; i < n; ++i) {
    const auto chara = Tarsk::ChatCharacterMstTable::GetChara(ids[i]);
    // An unknown character still adds an empty name. That keeps names.size() equal to the number
    // of slots used, which the leftover count in ParticipantLine depends on.
    names.push_back(chara ? chara->Name() : std::string());
    Engine::Ref<Engine::Image> slot = m_ParticipantIcons[i];
    ChatLoader::LoadIcon(this, ids[i], 0, ChatLoader::OnLoaded([slot](Engine::Sprite* sprite) {
                           if (!slot || !sprite) return;
                           slot->setSprite(sprite);
                           slot->sceneObject()->SetActive(true);
                         }));
  }
  const bool more = ids.size() > m_ParticipantIcons.size();
  ChatSelectShow(m_RemainIcon, more);
  if (more && m_RemainCount) {
    std::string count = std::to_string(ids.size() - m_ParticipantIcons.size());
    count.insert(count.begin(), '+');
    m_RemainCount->SetText(count);
  }
  if (m_Member) m_Member->SetText(ParticipantLine(names, more ? ids.size() : names.size()));
}

// Reads the line back from the Engine::Text on the label's own object; without a label or that
// component the result is an empty string.
std::string SelectScrollElement::MemberLine() const {
  const auto* text = m_Member ? m_Member->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

bool SelectScrollElement::IsNewShown() const { return m_NewIcon && m_NewIcon->sceneObject()->activeSelf(); }

// First half of the entrance: makes the row transparent and stops any countdown. The row stays
// invisible until SlideIn is called and Update has run the delay down. Without a CanvasGroup it
// stays visible, but the animation still plays.
void SelectScrollElement::SlideSet() {
  m_SlideDelay = -1;
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->setAlpha(0);
}

// Starts the countdown in seconds. The clamp matters because a negative m_SlideDelay means idle,
// so an unclamped negative timing would leave the row transparent for good.
void SelectScrollElement::SlideIn(float timing) { m_SlideDelay = std::max(0.0f, timing); }

// Counts down once per frame and fires once. A delay of 0.1 with frames of 0.04 goes 0.06, 0.02,
// -0.02 and starts the slide on the third frame; a delay of 0 starts it on the next Update.
void SelectScrollElement::Update() {
  if (m_SlideDelay < 0) return;
  m_SlideDelay -= Engine::Time::deltaTime();
  if (m_SlideDelay > 0) return;
  // Back to idle before the animation starts. A countdown ending at exactly 0 would otherwise pass
  // the check at the top and restart the slide on the next frame.
  m_SlideDelay = -1;
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->setAlpha(1);
  ChatPlayState(m_SlideAnimator.Get(), "SlideIn", Action([] {}));
}

void SelectHeader::OnClickFilter(Action action) {
  if (m_Menu) m_Menu->Filter(std::move(action));
}
void SelectHeader::OnClickSort(Action action) {
  if (m_Menu) m_Menu->Sort(std::move(action));
}
void SelectHeader::OnClickOrder(Action action) {
  if (m_Menu) m_Menu->Order(std::move(action));
}
void SelectHeader::SetFaceObjectActive(bool flag) {
  ChatSelectShow(m_BackButton, flag);
  ChatSelectShow(m_FaceIcon, flag);
}

// ---- room list ----

bool SelectTalkList::Switch(SELECT_VIEW view) {
  const bool serves = view == SELECT_VIEW::CHARACTER || view == SELECT_VIEW::TEAM;
  sceneObject()->SetActive(serves);
  return serves;
}

// The number of chats decides how strict the list is. With two or more, only rooms that are
// available and have an updated chapter are gathered, in chat order. A single chat contributes its
// whole open list without those two checks, and no chats give no rooms.
std::vector<RoomPtr> SelectTalkList::GetRooms(const std::vector<Tarsk::ChatMstTable::RowPtr>& chats) {
  std::vector<RoomPtr> rooms;
  if (chats.size() >= 2) {
    for (const auto& chat : chats)
      if (const auto open = Tarsk::ChatRoomMstTable::GetOpenList(chat->Id()))
        for (const auto& room : *open)
          if (Tarsk::IGameMstExtensions::IsAvailable(*room) && MngChatData::IsUpdateChapter(chat->Id(), room->RoomId()))
            rooms.push_back(room);
  } else if (!chats.empty()) {
    if (const auto open = Tarsk::ChatRoomMstTable::GetOpenList(chats.front()->Id())) rooms = *open;
  }
  return rooms;
}

// Orders the rooms and drops none of them. m_Newest sorts by progress time with the oldest first,
// and m_Order then reverses whatever order stands. Times of 30, none and 10 become none, 10, 30,
// and with both flags set 30, 10, none. With m_Order alone the incoming order is simply flipped.
std::vector<RoomPtr> SelectTalkList::Filtering(std::vector<RoomPtr> rooms, const FilterSaveData& filter) {
  if (filter.m_Newest) {
    for (const auto& room : rooms) {
      const auto* newest = MngChatData::GetNewestRoomProgress(room->MasterChatId(), room->RoomId());
      // The time is written into the room row itself, so other holders of the same row see it too.
      // Rooms without progress get 0 and sort as the oldest.
      room->SetCreatedAt(newest ? newest->created_at : 0);
    }
    std::stable_sort(rooms.begin(), rooms.end(), [](const RoomPtr& a, const RoomPtr& b) { return a->CreatedAt() < b->CreatedAt(); });
  }
  if (filter.m_Order) std::reverse(rooms.begin(), rooms.end());
  return rooms;
}

// Rebuilds the list from the chats and the saved filter. The room list and its count are stored
// before Create because Bind checks each row's index against them. With no rooms, m_NotOpenObject
// takes the place of the viewport and the scroller is created with zero items.
void SelectTalkList::UpdateView(const std::vector<Tarsk::ChatMstTable::RowPtr>& list, std::int32_t) {
  m_RoomList = Filtering(GetRooms(list), Tarsk::MngSaveData::ChatSaveData().Filter());
  m_OpenRoomNum = static_cast<int>(m_RoomList.size());
  ChatSelectShow(m_Viewport, m_OpenRoomNum > 0);
  ChatSelectShow(m_NotOpenObject, m_OpenRoomNum == 0);
  if (!m_Scroll) return;
  Engine::Ref<SelectTalkList> self(this);
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    if (auto* row = dynamic_cast<SelectScrollElement*>(item); self && row) self->Bind(row, row->Index());
  });
  m_Scroll->Create(m_OpenRoomNum, 0, nullptr, false);
}

// Fills one scroller row for the room at index. An index outside the list hides the row, so the
// row must be activated again here when it is reused for a valid one.
void SelectTalkList::Bind(SelectScrollElement* row, int index) {
  if (index < 0 || index >= m_OpenRoomNum) return row->sceneObject()->SetActive(false);
  const RoomPtr room = m_RoomList[static_cast<std::size_t>(index)];
  row->sceneObject()->SetActive(true);
  row->Initialize(*room, ChatSelectFirstChapter(room->MasterChatId(), room->RoomId()));
  // Rows bound while input is locked must start disabled, since SetInputLock reaches only the rows
  // that exist when it is called.
  row->Enable(!m_InputLock);
  Engine::Ref<SelectTalkList> self(this);
  Engine::Ref<SelectScrollElement> r(row);
  // The lambda keeps the room rather than the index, so a later UpdateView that replaces
  // m_RoomList cannot change what this click opens.
  row->OnClick(Action([self, r, room] {
    if (!self) return;
    // The chapter is looked up at click time, so progress made since the row was bound counts. It
    // can differ from the first chapter, whose opening line the row displays. If no chapter is
    // found, the click does nothing and the row is not highlighted.
    const auto chapterId = MngChatData::GetCurrentChapter(room->MasterChatId(), room->RoomId());
    const auto chapter = Tarsk::ChatChapterMstTable::Get(room->MasterChatId(), room->RoomId(), chapterId);
    if (!chapter) return;
    if (r) r->IsSelect(true);
    // The row is highlighted before the handler runs, and the last action passed along removes the
    // highlight when the receiver calls it. It tests the row again because the row may have been
    // destroyed in the meantime.
    self->m_OnSelectTalk.Call(chapter.get(), Action([] {}), Action([r] {
                                if (r) r->IsSelect(false);
                              }));
  }));
}

void SelectTalkList::UpdateScrollItem() {
  if (m_Scroll) m_Scroll->InitializeScrollItem();
}

// The flag is stored as well as applied: current rows change at once, and Bind reads it for rows
// filled later.
void SelectTalkList::SetInputLock(bool flag) {
  m_InputLock = flag;
  for (auto* row : Rows()) row->Enable(!flag);
}

SelectScrollElement* SelectTalkList::Row(int index) const {
  return m_Scroll ? dynamic_cast<SelectScrollElement*>(m_Scroll->FetchItem(index)) : nullptr;
}

// Collects the rows that currently stand for a room, leaving out scroll items whose index lies
// outside the list. They are sorted by index, so callers get list order whatever order the
// scroller visits its items in.
std::vector<SelectScrollElement*> SelectTalkList::Rows() const {
  std::vector<SelectScrollElement*> rows;
  if (!m_Scroll) return rows;
  m_Scroll->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
    auto* row = dynamic_cast<SelectScrollElement*>(item);
    if (row && row->Index() >= 0 && row->Index() < m_OpenRoomNum) rows.push_back(row);
  });
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
  return rows;
}

// ---- sort and filter dialog ----

void TalkSortContent::Awake() {
  IsOn(m_IsOn);
  Engine::Ref<TalkSortContent> self(this);
  if (m_Toggle) m_Toggle->SetOnClick(Action([self] {
      if (self) self->IsOn(!self->m_IsOn);
    }));
}

void TalkSortContent::IsOn(bool value) {
  m_IsOn = value;
  ChatSelectShow(m_Check, value);
  if (m_Label)
    if (auto* text = m_Label->GetComponent<Engine::Text>()) text->setColor(value ? m_SelectColor : m_UnSelectColor);
}

// Binds the icon to one character. The selection is left as it was, so the dialog sets it
// afterwards from the saved list. A null frameMaterial keeps the frame's current material, and a
// category without a group keeps the name frame's colour.
void TalkSortMemberIcon::Setup(const Tarsk::CharacterMst& chara, Engine::Material* frameMaterial) {
  m_CharaId = chara.Id();
  if (m_CharaName) m_CharaName->SetText(chara.Name());
  Engine::Ref<Engine::Image> icon = m_CharaIcon;
  ChatLoader::LoadIcon(this, chara.Id(), 0, ChatLoader::OnLoaded([icon](Engine::Sprite* sprite) {
                         if (icon && sprite) icon->setSprite(sprite);
                       }));
  if (const auto group = Tarsk::GroupUtils::GetGroupMst(chara.Category()); group && m_NameFrame) m_NameFrame->setColor(group->Color());
  if (frameMaterial && m_SelectFrame) m_SelectFrame->setMaterial(frameMaterial);
  Engine::Ref<TalkSortMemberIcon> self(this);
  if (m_Event) m_Event->SetOnClick(Action([self] {
      if (self) self->IsSelect(!self->m_IsSelect);
    }));
}

void TalkSortMemberIcon::IsSelect(bool value) {
  m_IsSelect = value;
  ChatSelectShow(m_SelectFrame, value);
}

void TalkSortDialog::Initialize(Action onClose) {
  Engine::Ref<TalkSortDialog> self(this);
  if (m_Back) m_Back->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
  if (m_Revert) m_Revert->SetOnClick(Action([self] {
      if (self) self->OnRevert();
    }));
  if (m_AllSelect) m_AllSelect->SetOnClick(Action([self] {
      if (self) self->OnAllSelect();
    }));
  // The button only raises OnApplyData. Storing the choices is the work of Apply(), which is not
  // called from this click handler, and neither is Close().
  if (m_Apply) m_Apply->SetOnClick(Action([self] {
      if (self) self->OnApplyData.Call();
    }));
  // onClose runs whichever result code the dialog closes with.
  OnClosed = ResultAction([onClose](Tarsk::DialogResultCode) { onClose.Call(); });
}

// Loads the saved choices into the widgets for one band. Members fill the icon slots in table
// order, up to the number of slots: 7 members and 10 slots show 7 icons and hide 3. The second
// icon row appears only when the count exceeds COLUMN_MAX.
void TalkSortDialog::Setup(Tarsk::BAND_CATEGORY category) {
  if (const auto group = Tarsk::GroupUtils::GetGroupMst(category)) {
    Engine::Ref<Engine::Image> icon = m_GroupIcon;
    Tarsk::GroupLoader::LoadBandLogo(this, category, Tarsk::SpriteCallback([icon](Engine::Sprite* sprite) {
                                       if (icon && sprite) icon->setSprite(sprite);
                                     }));
  }
  if (auto* material = MaterialOf(m_BgMaterialList, category); material && m_GroupBg) m_GroupBg->setMaterial(material);
  const auto& saved = Tarsk::MngSaveData::ChatSaveData().Filter();
  if (m_New) m_New->IsOn(saved.m_New);
  if (m_Update) m_Update->IsOn(saved.m_Update);
  if (m_Already) m_Already->IsOn(saved.m_Already);
  std::vector<Tarsk::CharacterMstTable::RowPtr> members;
  for (const auto& row : Tarsk::CharacterMstTable::Items())
    if (row->Category() == category) members.push_back(row);
  const std::size_t count = std::min(members.size(), m_IconList.size());
  ChatSelectShow(m_IconListParent1, count > 0);
  ChatSelectShow(m_IconListParent2, count > static_cast<std::size_t>(COLUMN_MAX));
  auto* frame = MaterialOf(m_IconFrameMaterialList, category);
  // The shown slots are what revert, select all and apply act on.
  m_ContentCharaList.clear();
  for (std::size_t i = 0; i < m_IconList.size(); ++i) {
    auto& icon = m_IconList[i];
    if (!icon) continue;
    icon->sceneObject()->SetActive(i < count);
    if (i >= count) continue;
    icon->Setup(*members[i], frame);
    const auto& list = saved.m_CharacterList;
    // Must follow the icon's Setup, so that the selection shown belongs to the character the slot
    // now holds.
    icon->IsSelect(std::find(list.begin(), list.end(), members[i]->Id()) != list.end());
    m_ContentCharaList.push_back(icon);
  }
}

// Returns the first entry for the category, or null when none matches; callers then leave the
// current material in place.
Engine::Material* TalkSortDialog::MaterialOf(const std::vector<BgMaterialSetting>& list, Tarsk::BAND_CATEGORY category) {
  for (const auto& entry : list)
    if (entry.key == category) return entry.value.Get();
  return nullptr;
}

// Copies the widgets into the saved filter and writes the save section. The character list is
// rebuilt from the shown icons, not merged with the old one, so selecting nobody saves an empty
// list. A failed write is only logged, and the caller gets no result.
void TalkSortDialog::Apply() {
  auto& save = Tarsk::MngSaveData::ChatSaveData();
  // The sort flags and the voice flags the dialog does not show stay as saved.
  m_Filter = save.Filter();
  m_Filter.m_New = m_New && m_New->IsOn();
  m_Filter.m_Update = m_Update && m_Update->IsOn();
  m_Filter.m_Already = m_Already && m_Already->IsOn();
  m_Filter.m_CharacterList.clear();
  for (const auto& icon : m_ContentCharaList)
    if (icon && icon->IsSelect()) m_Filter.m_CharacterList.push_back(icon->CharaId());
  save.Filter(m_Filter);
  if (!save.Save()) Engine::Log::Warning("chat: the chat save section was not written");
}

// Deselects every shown member. It neither reads the saved filter nor touches the three toggles,
// and the save data stays unchanged until Apply.
void TalkSortDialog::OnRevert() {
  for (auto& icon : m_ContentCharaList)
    if (icon) icon->IsSelect(false);
}

void TalkSortDialog::OnAllSelect() {
  for (auto& icon : m_ContentCharaList)
    if (icon) icon->IsSelect(true);
}

LUMEVA_COMPONENT_DEFINE(CharaTalkElement, "Lumeva.Chat.Select.CharaTalkElement", m_ButtonEvent, m_NewIcon, m_FaceIcon, m_CharaName);
LUMEVA_COMPONENT_DEFINE(SelectScrollElement, "Lumeva.Chat.Select.SelectScrollElement", m_BgImage, m_NewIconList, m_Button, m_NewIcon,
                        m_VoiceParent, m_VoiceTxt, m_TitleTxt, m_ParticipantIcons, m_RemainIcon, m_RemainCount, m_Member, m_MessageSample,
                        m_SelectedButtonColor, m_UnSelectedButtonColor, m_SlideAnimator);
LUMEVA_COMPONENT_DEFINE(SelectHeader, "Lumeva.Chat.Select.SelectHeader", m_BackButton, m_BackEvent, m_FaceIcon, m_Menu);
LUMEVA_COMPONENT_DEFINE(SelectTalkList, "Lumeva.Chat.Select.SelectTalkList", m_Header, m_NotOpenObject, m_Viewport, m_Scroll);
LUMEVA_COMPONENT_DEFINE(TalkSortContent, "Lumeva.Chat.Select.TalkSortContent", m_Toggle, m_Check, m_Label, m_SelectColor, m_UnSelectColor);
LUMEVA_COMPONENT_DEFINE(TalkSortMemberIcon, "Lumeva.Chat.Select.TalkSortMemberIcon", m_CharaIcon, m_CharaName, m_NameFrame, m_SelectFrame,
                        m_Event);
LUMEVA_DERIVED_COMPONENT_DEFINE(TalkSortDialog, Tarsk::DialogBase, "Lumeva.Chat.Select.TalkSortDialog", m_GroupIcon, m_GroupBg, m_New,
                                m_Update, m_Already, m_IconList, m_IconListParent1, m_IconListParent2, m_Back, m_Revert, m_AllSelect, m_Apply,
                                m_BgMaterialList, m_IconFrameMaterialList);

}  // namespace Lumeva::Chat::Select

namespace Lumeva::Chat::Select::Collection {

void CollectionElement::Sprite(Engine::Sprite* sprite) {
  if (m_Image) m_Image->setSprite(sprite);
}
void CollectionElement::OnClick(Action action) {
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(std::move(action));
}

// Rebuilds the rows for the chapters tied to a stamp. The old rows are destroyed before the prefab
// check, so a list without a prefab or content parent ends up empty instead of showing the last
// stamp's chapters.
void CollectionStampDialogList::Open(const std::string& stampId) {
  m_ChapterList.clear();
  for (const auto& row : Tarsk::ChatChapterMstTable::GetAvailableChapterListToStamp(stampId)) m_ChapterList.push_back(row.get());
  for (auto& row : m_Rows)
    if (row) Engine::Object::Destroy(row->sceneObject());
  m_Rows.clear();
  if (!m_RowPrefab || !m_Content) return;
  Engine::Ref<CollectionStampDialogList> self(this);
  for (ChapterPtr chapter : m_ChapterList) {
    auto* object = m_RowPrefab->Instantiate(m_Content.Get());
    auto* row = object ? object->GetComponent<SelectScrollElement>() : nullptr;
    if (!row) continue;
    m_Rows.emplace_back(row);
    const auto room = Tarsk::ChatRoomMstTable::Get(chapter->MasterChatId(), chapter->RoomId());
    // A chapter whose room is not found keeps its entry in m_Rows but is hidden, so the rows after
    // it do not move up.
    if (!room) {
      object->SetActive(false);
      continue;
    }
    object->SetActive(true);
    row->Initialize(*room, chapter);
    row->OnClick(Action([self, chapter] {
      if (self) self->OnSelect.Call(chapter);
    }));
  }
}

SelectScrollElement* CollectionStampDialogList::Row(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < m_Rows.size() ? m_Rows[static_cast<std::size_t>(i)].Get() : nullptr;
}

void CollectionStampDialog::Initialize(System::Action<ChapterPtr> onSelectContent) {
  Engine::Ref<CollectionStampDialog> self(this);
  if (m_CancelArea) m_CancelArea->SetOnClick(Action([self] {
      if (self) self->Close();
    }));
  if (m_List) m_List->OnSelect = std::move(onSelectContent);
}

// Hides the picture before asking for the new one. The dialog is reused between stamps, and the
// previous stamp would otherwise stay visible until the load finished.
void CollectionStampDialog::UpdateStamp(const std::string& stampId) {
  if (!m_TargetStamp) return;
  m_TargetStamp->sceneObject()->SetActive(false);
  Engine::Ref<Engine::Image> target = m_TargetStamp;
  ChatLoader::LoadStamp(this, stampId, ChatLoader::OnLoaded([target](Engine::Sprite* sprite) {
                          if (!target) return;
                          target->setSprite(sprite);
                          target->sceneObject()->SetActive(true);
                        }));
}

void CollectionStampDialog::Open(const std::string& stampId) {
  sceneObject()->SetActive(true);
  DialogBase::Open();
  if (m_List) m_List->Open(stampId);
}

bool CollectionList::Switch(SELECT_VIEW view) {
  const bool serves = view == SELECT_VIEW::COLLECTION;
  sceneObject()->SetActive(serves);
  return serves;
}

// Here index is a COLLECTION value rather than a character or category, and the chat list is
// ignored because SelectArea has none to give for this view. Old tiles are destroyed first; an
// index that is neither STAMP nor ATTACHMENT leaves the grid empty.
void CollectionList::UpdateView(const std::vector<Tarsk::ChatMstTable::RowPtr>&, std::int32_t index) {
  for (auto& tile : m_CollectionObjList)
    if (tile) Engine::Object::Destroy(tile->sceneObject());
  m_CollectionObjList.clear();
  if (index == static_cast<std::int32_t>(COLLECTION::STAMP))
    for (const auto& name : MngChatData::StampIdList()) CreateTile(name, true);
  else if (index == static_cast<std::int32_t>(COLLECTION::ATTACHMENT))
    for (const auto& name : MngChatData::AttachmentIdList()) CreateTile(name, false);
}

// Makes one tile and starts loading its picture. The click lambda copies name and isStamp because
// it outlives this call, and it decides between the stamp dialog and the full picture viewer.
void CollectionList::CreateTile(const std::string& name, bool isStamp) {
  if (!m_ObjectPrefab || !m_Content) return;
  auto* object = m_ObjectPrefab->Instantiate(m_Content.Get());
  auto* tile = object ? object->GetComponent<CollectionElement>() : nullptr;
  if (!tile) return;
  object->SetActive(true);
  tile->Name = name;
  Engine::Ref<CollectionList> self(this);
  tile->OnClick(Action([self, name, isStamp] {
    if (!self) return;
    if (isStamp) return self->OpenDialog(name);
    // Tied to the viewer: a viewer gone before its picture arrived takes the lock with it.
    auto lock = Tarsk::InputManager::Lock(ChatImageView::Object());
    Tarsk::MainHeader::SetBackButtonActive(false);
    ChatImageView::SetAttachment(name, Action([lock] { Tarsk::InputManager::Unlock(lock); }));
  }));
  // The tile can be destroyed by the next UpdateView while its picture is still loading, so the
  // callback holds a reference it can test.
  Engine::Ref<CollectionElement> t(tile);
  const auto onLoaded = ChatLoader::OnLoaded([t](Engine::Sprite* sprite) {
    if (t) t->Sprite(sprite);
  });
  if (isStamp) ChatLoader::LoadStamp(this, name, onLoaded);
  else ChatLoader::LoadAttachmentThumbnail(this, name, onLoaded);
  m_CollectionObjList.emplace_back(tile);
}

// The message dialog is opened through UIController on first use, then kept and given new text
// each time.
void CollectionList::OpenMessageDialog(const std::string& message) {
  if (!m_ShortMessageDialog)
    m_ShortMessageDialog = Engine::Ref<Tarsk::ShortMessageDialog>(Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", true));
  if (!m_ShortMessageDialog) return;
  m_ShortMessageDialog->Initialize(message, kChatSelectMessageSeconds);
  m_ShortMessageDialog->Open();
}

// Opens the chapter picker for a stamp. A stamp without available chapters gets a short message
// instead, so the picker is not brought up with nothing to choose.
void CollectionList::OpenDialog(const std::string& stampId) {
  if (Tarsk::ChatChapterMstTable::GetAvailableChapterListToStamp(stampId).empty())
    return OpenMessageDialog(Tarsk::TextMstTable::GetText("Chat_NotYetAvailable"));
  Engine::Ref<CollectionList> self(this);
  if (!m_Dialog) {
    // Made once on the dialog stack and kept for the screen.
    m_Dialog = Engine::Ref<CollectionStampDialog>(
        Tarsk::UIController::OpenTemplate<CollectionStampDialog>(CollectionStampDialog::kTemplatePath, true));
    if (!m_Dialog) return;
    m_Dialog->Initialize(System::Action<ChapterPtr>([self](ChapterPtr chapter) {
      if (!self || !chapter) return;
      if (self->m_Dialog) self->m_Dialog->Close();
      // A character id of 0 marks a team chapter. A chapter with character id 0, category 3 and
      // room 12 switches to the TEAM view with index 3 and sub-index 12. The view is switched
      // before the talk is started, and the picker is closed before both.
      const auto view = chapter->CharacterId() == 0 ? SELECT_VIEW::TEAM : SELECT_VIEW::CHARACTER;
      self->m_OnSelectView.Call(view, static_cast<std::int32_t>(chapter->Category()), static_cast<std::int32_t>(chapter->RoomId()));
      self->m_OnSelectTalk.Call(chapter, Action([] {}), Action([] {}));
    }));
    // Counterpart of the two calls at the end of OpenDialog: closing brings back the back and menu
    // buttons hidden there. The menu button does not depend on this list, so it is restored even
    // when the list is gone.
    m_Dialog->OnClosed = Tarsk::DialogBase::ResultAction([self](Tarsk::DialogResultCode) {
      if (self) self->OnBackButtonActive.Call(true);
      Tarsk::MainHeader::SetMenuButtonActive(true);
    });
  }
  m_Dialog->UpdateStamp(stampId);
  // The stamp's picture is asked for first; the dialog and its chapters follow a frame later.
  Engine::Ref<CollectionStampDialog> dialog = m_Dialog;
  Tarsk::TimerUtil::ExecWaitFrame(Action([dialog, stampId] {
                                    if (dialog) dialog->Open(stampId);
                                  }),
                                  1);
  // The buttons are hidden right away, not when the dialog opens, so they are already gone during
  // the frame of waiting.
  OnBackButtonActive.Call(false);
  Tarsk::MainHeader::SetMenuButtonActive(false);
}

LUMEVA_COMPONENT_DEFINE(CollectionElement, "Lumeva.Chat.Select.Collection.CollectionElement", m_Image, m_ButtonEvent);
LUMEVA_COMPONENT_DEFINE(CollectionStampDialogList, "Lumeva.Chat.Select.Collection.CollectionStampDialogList", m_Content, m_RowPrefab);
LUMEVA_DERIVED_COMPONENT_DEFINE(CollectionStampDialog, Tarsk::DialogBase, "Lumeva.Chat.Select.Collection.CollectionStampDialog",
                                m_TargetStamp, m_List, m_CancelArea);
LUMEVA_COMPONENT_DEFINE(CollectionList, "Lumeva.Chat.Select.Collection.CollectionList", m_Content, m_ObjectPrefab);

}  // namespace Lumeva::Chat::Select::Collection

namespace Lumeva::Chat::Select {

// Collects the lists that are set in the layout. Clearing first makes a second run harmless, which
// matters because Initialize may call this before the engine does.
void SelectArea::Awake() {
  m_SelectAreaList.clear();
  if (m_Select) m_SelectAreaList.push_back(m_Select.Get());
  if (m_Collection) m_SelectAreaList.push_back(m_Collection.Get());
}

void SelectArea::Initialize() {
  if (m_SelectAreaList.empty()) Awake();
  for (auto* list : m_SelectAreaList) list->Initialize();
}

// The meaning of index depends on the view: a character for CHARACTER, a category for TEAM. Other
// views get no chats, and CollectionList reads the index itself.
std::vector<Tarsk::ChatMstTable::RowPtr> SelectArea::GetMasterData(SELECT_VIEW view, std::int32_t index) {
  switch (view) {
    case SELECT_VIEW::CHARACTER: return Tarsk::ChatMstTable::GetOpenCharaList(index);
    case SELECT_VIEW::TEAM: return Tarsk::ChatMstTable::GetCategory(index);
    default: return {};
  }
}

// Calls Switch on every list, since that call is also what hides the ones not serving the view.
// For COLLECTION the room list hides itself and only the collection list is updated. The current
// indices change only when some list accepts the view, and they are set before that list rebuilds.
void SelectArea::UpdateSelectArea(SELECT_VIEW view, std::int32_t index, std::int32_t subIndex) {
  for (auto* list : m_SelectAreaList) {
    if (!list->Switch(view)) continue;
    CurrentIndex = index;
    CurrentSubIndex = subIndex;
    list->UpdateView(GetMasterData(view, index), index);
  }
}

void SelectArea::UpdateScrollItem() {
  for (auto* list : m_SelectAreaList) list->UpdateScrollItem();
}
void SelectArea::SetInputLock(bool flag) {
  for (auto* list : m_SelectAreaList) list->SetInputLock(flag);
}
SelectScrollElement* SelectArea::GetTopSelectElement() const { return m_Select ? m_Select->Row(0) : nullptr; }
SelectHeader* SelectArea::Header() const { return m_Select ? m_Select->Header() : nullptr; }
// The handler is copied to each list rather than moved, because more than one needs it. Lists must
// have been collected by Awake or Initialize first, or the handler reaches nobody.
void SelectArea::OnSelectView(OnSwitchView action) {
  for (auto* list : m_SelectAreaList) list->OnSelectView(action);
}
void SelectArea::OnSelectTalk(OnTalkStart action) {
  for (auto* list : m_SelectAreaList) list->OnSelectTalk(action);
}
// True when every collected list is ready. An empty collection also counts as ready, so the answer
// says something only after Awake or Initialize has run.
bool SelectArea::IsInitialized() const {
  return std::all_of(m_SelectAreaList.begin(), m_SelectAreaList.end(), [](ISelectObject* l) { return l->IsInitialized(); });
}
// Gives the room rows only while the room list is switched on, so in the collection view the
// result is empty even if old rows still exist.
std::vector<SelectScrollElement*> SelectArea::Elements() const {
  return m_Select && m_Select->sceneObject()->activeSelf() ? m_Select->Rows() : std::vector<SelectScrollElement*>{};
}

LUMEVA_COMPONENT_DEFINE(SelectArea, "Lumeva.Chat.Select.SelectArea", m_Select, m_Collection);

}  // namespace Lumeva::Chat::Select
