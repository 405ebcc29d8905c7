/*
 * Builds and drives the button strips of the chat screen, in its header and for its groups. A
 * strip clones its buttons from a prefab and keeps them in a map by the value they stand for. A
 * tap runs from the button's Select, which redraws the strip, to the strip's OnSelect, which drops
 * a repeat of the current value or stores the new one and acts on it. The areas pass a view and an
 * index down; a strip that does not serve the view is hidden and not updated. Initialize comes
 * first, since updates and locks act on the buttons it made.
 */
#include "lumeva/chat/ChatTabs.h"

#include <algorithm>

#include "fenlow/runtime/Waits.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/ChatUtil.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "system/Statics.h"
#include "tarsk/mst/story/ChatTables.h"

namespace Lumeva::Chat::Header {

using Action = System::Action<>;

void HeaderTabButton::Awake() {
  Engine::Ref<HeaderTabButton> self(this);
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(Action([self] {
      if (self) self->Select();
    }));
}

void HeaderTabButton::Text(const std::string& text) {
  if (m_EnableTitle) m_EnableTitle->SetText(text);
  if (m_DisableTitle) m_DisableTitle->SetText(text);
}

// The same number names a HEADER or a COLLECTION entry, so the flag decides which table the title
// comes from. The number kept here is what Select reports later.
void HeaderTabButton::Type(std::int32_t value, bool collection) {
  m_Type = value;
  Text(collection ? CollectionExt::GetName(static_cast<COLLECTION>(value)) : HeaderExt::GetName(static_cast<HEADER>(value)));
}

void HeaderTabButton::BtnEnable(bool value) {
  if (m_ButtonEvent) m_ButtonEvent->SetEnable(value);
}

void HeaderTabButton::Click(bool flag) {
  if (m_EnableParent) m_EnableParent->SetActive(flag);
  if (m_DisableParent) m_DisableParent->SetActive(!flag);
}

bool HeaderTabButton::IsSelectedLook() const { return m_EnableParent && m_EnableParent->activeSelf(); }
bool HeaderTabButton::IsNewShown() const { return m_NewIcon && m_NewIcon->activeSelf(); }

// The order matters: DiselectAction turns off the look of the whole strip, this button included,
// so Click(true) has to follow it. OnSelect runs last and finds the strip already redrawn.
void HeaderTabButton::Select() {
  DiselectAction.Call();
  Click(true);
  OnSelect.Call(m_Type);
}

void HeaderTabButton::UpdateIcon(std::int32_t categoryId) {
  if (m_NewIcon) m_NewIcon->SetActive(MngChatData::IsUnreadMember(categoryId, static_cast<CHAT_TYPE>(m_Type)));
}

bool ChatHeader::Switch(HEADER_VIEW mode) {
  const bool serves = mode == Header();
  Activate(serves);
  return serves;
}

// May run again: the old buttons go first, then whatever else still stands under this transform,
// so nothing placed there by hand survives.
void ChatHeader::Initialize() {
  for (auto& [value, button] : m_ButtonDict)
    if (button) Engine::Object::Destroy(button->sceneObject());
  m_ButtonDict.clear();
  // Counts down, so the indices still to come hold even if a destroyed child leaves the parent at
  // once.
  for (int i = transform()->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(transform()->GetChild(i)->sceneObject());
  Engine::Ref<ChatHeader> self(this);
  for (std::int32_t value : {0, 1}) {
    if (!m_ObjectPrefab) break;
    auto* object = m_ObjectPrefab->Instantiate(transform());
    auto* button = object ? object->GetComponent<HeaderTabButton>() : nullptr;
    if (!button) continue;
    object->SetActive(true);
    button->Type(value, Header() == HEADER_VIEW::COLLECTION);
    button->OnSelect = System::Action<std::int32_t>([self](std::int32_t type) {
      if (self) self->OnSelect(type);
    });
    button->DiselectAction = Action([self] {
      if (self) self->AllDiselect();
    });
    m_ButtonDict[value] = Engine::Ref<HeaderTabButton>(button);
  }
  // Lights button 0 without going through OnSelect, so building the strip does not set off
  // OnClick.
  SelectedIndex(0);
  m_IsInitialized = true;
}

// The index is stored even when no button has that value. A tap on the value set here then counts
// as a repeat: after SelectedIndex(1), OnSelect(1) returns at once.
void ChatHeader::SelectedIndex(std::int32_t v) {
  if (auto* button = Button(v)) {
    // The look only: the header reports nothing for its own choice.
    button->DiselectAction.Call();
    button->Click(true);
  }
  m_SelectedIndex = v;
}

void ChatHeader::AllDiselect() {
  for (auto& [value, button] : m_ButtonDict)
    if (button) button->Click(false);
}

HeaderTabButton* ChatHeader::Button(std::int32_t value) const {
  const auto it = m_ButtonDict.find(value);
  return it == m_ButtonDict.end() ? nullptr : it->second.Get();
}

// The index is stored before the call, so a listener that reads SelectedIndex gets the new one.
// From 0, a tap on 1 reports 1; a second tap on 1 reports nothing.
void HeaderTab::OnSelect(std::int32_t type) {
  if (type == m_SelectedIndex) return;
  m_SelectedIndex = type;
  OnClick.Call(type);
}

std::string HeaderTab::NameOf(std::int32_t value) const { return HeaderExt::GetName(static_cast<HEADER>(value)); }

void HeaderTab::UpdateView(std::int32_t categoryId) {
  for (auto& [value, button] : m_ButtonDict)
    if (button) button->UpdateIcon(categoryId);
}

void HeaderTab::SetInputLock(bool flag) {
  for (auto& [value, button] : m_ButtonDict)
    if (button) button->BtnEnable(!flag);
}

// Input stays locked while the listener works. The listener gets `done` and has to call it,
// because nothing else here gives the lock back; with no listener, `done` runs at once.
void HeaderCollection::OnSelect(std::int32_t type) {
  if (type == m_SelectedIndex) return;
  m_SelectedIndex = type;
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<HeaderCollection> self(this);
  const Action done([self, lock] {
    // A coroutine needs a live, active header. Without one the lock is released right here instead
    // of after the wait.
    if (self && self->isActiveAndEnabled()) self->StartCoroutine(self->ReleaseAfterFrames(lock));
    else Tarsk::InputManager::Unlock(lock);
  });
  if (OnClick) OnClick.Call(done);
  else done.Call();
}

Engine::Coroutine HeaderCollection::ReleaseAfterFrames(Tarsk::InputManager::LockPtr lock) {
  // The lock goes also when the routine stops early (the header hidden or destroyed).
  struct Release {
    Tarsk::InputManager::LockPtr lock;
    ~Release() { Tarsk::InputManager::Unlock(lock); }
  } release{std::move(lock)};
  // Ten yields, i = 0 to 9; the lock then goes as `release` leaves scope, not through a call at
  // the end.
  for (int i = 0; i < 10; ++i) co_yield nullptr;
}

std::string HeaderCollection::NameOf(std::int32_t value) const { return CollectionExt::GetName(static_cast<COLLECTION>(value)); }

void HeaderArea::Initialize() {
  if (m_Tab) m_Tab->Initialize();
  if (m_Collection) m_Collection->Initialize();
}

// Both headers are switched on every call, which is what hides the one not asked for. The index
// reaches HeaderTab as the category id for its unread marks.
void HeaderArea::UpdateHeader(HEADER_VIEW view, std::int32_t index) {
  for (ChatHeader* header : {static_cast<ChatHeader*>(m_Tab.Get()), static_cast<ChatHeader*>(m_Collection.Get())})
    if (header && header->Switch(view)) header->UpdateView(index);
}

void HeaderArea::SetInputLock(bool flag) {
  if (m_Tab) m_Tab->SetInputLock(flag);
  if (m_Collection) m_Collection->SetInputLock(flag);
}

// A header that is not set counts as ready, so an area with neither is initialised. GroupArea
// decides the empty case the other way.
bool HeaderArea::IsInitialized() const { return (!m_Tab || m_Tab->IsInitialized()) && (!m_Collection || m_Collection->IsInitialized()); }
void HeaderArea::OnClick_Tab(System::Action<std::int32_t> a) {
  if (m_Tab) m_Tab->OnClick = std::move(a);
}
void HeaderArea::OnClick_Collection(System::Action<System::Action<>> a) {
  if (m_Collection) m_Collection->OnClick = std::move(a);
}

LUMEVA_COMPONENT_DEFINE(HeaderTabButton, "Lumeva.Chat.Header.HeaderTabButton", m_ButtonEvent, m_EnableParent, m_EnableTitle,
                        m_DisableParent, m_DisableTitle, m_NewIcon);
LUMEVA_COMPONENT_DEFINE(ChatHeader, "", m_ObjectPrefab);
LUMEVA_DERIVED_COMPONENT_DEFINE(HeaderTab, ChatHeader, "Lumeva.Chat.Header.HeaderTab");
LUMEVA_DERIVED_COMPONENT_DEFINE(HeaderCollection, ChatHeader, "Lumeva.Chat.Header.HeaderCollection");
LUMEVA_COMPONENT_DEFINE(HeaderArea, "Lumeva.Chat.Header.HeaderArea", m_Tab, m_Collection);

}  // namespace Lumeva::Chat::Header

namespace Lumeva::Chat::Group {

using Action = System::Action<>;

namespace {
// Held once for all GroupTab objects, not per strip. While it is empty, GroupTab::OnSelect asks
// the tutorial settings.
System::Func<bool, std::int32_t> s_GroupTabEncounterRead;
System::StaticReset s_chatTabsReset([] { s_GroupTabEncounterRead = nullptr; });
}  // namespace

System::Func<bool, std::int32_t>& GroupTab::EncounterRead() { return s_GroupTabEncounterRead; }

void GroupTabButton::Awake() {
  Engine::Ref<GroupTabButton> self(this);
  if (m_ButtonEvent) m_ButtonEvent->SetOnClick(Action([self] {
      if (self) self->Select();
    }));
}

// Until this runs the button has category 0, the value of GroupArea::COLLECTION, and no callbacks.
void GroupTabButton::Initialize(std::int32_t category, Action onSelect, Action diselectAction) {
  m_Category = category;
  m_OnSelect = std::move(onSelect);
  m_DiselectAction = std::move(diselectAction);
}

// Redraws first and reports second. GroupTab::UpdateView uses the button's UpdateView alone to
// change the look without a report.
void GroupTabButton::Select() {
  UpdateView();
  m_OnSelect.Call();
}

void GroupTabButton::UpdateView() {
  m_DiselectAction.Call();
  UpdateButtonView(true);
}

// The flag is stored even while sprites are missing, because the icon callback in CreateButton
// reads it to redraw. The image changes only once both sprites are there, so a single arrival
// leaves it as it was.
void GroupTabButton::UpdateButtonView(bool flag) {
  m_SelectedLook = flag;
  if (m_SelectedMark) m_SelectedMark->SetActive(flag);
  if (m_EnableSprite && m_DisableSprite && m_ButtonImage) m_ButtonImage->setSprite(flag ? m_EnableSprite.Get() : m_DisableSprite.Get());
}

void GroupTabButton::UpdateIcon() {
  if (m_NewIcon) m_NewIcon->SetActive(MngChatData::IsUnreadMember(m_Category, CHAT_TYPE::NUM));
}

bool GroupTabButton::IsNewShown() const { return m_NewIcon && m_NewIcon->activeSelf(); }

// The index may be a category or the id of a chat. A button of category 3 matches 3, and also 12
// if the chat row with id 12 has category 3.
bool GroupTabButton::IsMatch(std::int32_t index) const {
  if (index == m_Category) return true;
  for (const auto& row : Tarsk::ChatMstTable::Items())
    if (static_cast<std::int32_t>(row->Category()) == m_Category && static_cast<std::int32_t>(row->Id()) == index) return true;
  return false;
}

void GroupTabButton::InputLock(bool flag) {
  if (m_ButtonEvent) m_ButtonEvent->SetEnable(!flag);
}

bool ChatGroup::Switch(GROUP_VIEW group) {
  const bool serves = group == Group();
  sceneObject()->SetActive(serves);
  return serves;
}

void ChatGroup::Initialize(std::int32_t) { IsInitialized(true); }

GroupTabButton* GroupTab::CreateButton(Engine::SceneTemplate* from, std::int32_t category, Engine::Transform* parent) {
  if (!from || !parent) return nullptr;
  auto* object = from->Instantiate(parent);
  auto* button = object ? object->GetComponent<GroupTabButton>() : nullptr;
  if (!button) return nullptr;
  object->SetActive(true);
  Engine::Ref<GroupTab> self(this);
  button->Initialize(category, Action([self, category] {
                       if (self) self->OnSelect(category);
                     }),
                     Action([self] {
                       if (!self) return;
                       for (auto& [c, b] : self->m_ButtonDict)
                         if (b) b->UpdateButtonView(false);
                     }));
  button->UpdateButtonView(false);
  // A group's image stays hidden until one of its two icons arrives; the collection button keeps
  // the picture of its prefab.
  if (category != Group::GroupArea::COLLECTION && button->ButtonImage()) {
    button->ButtonImage()->sceneObject()->SetActive(false);
    Engine::Ref<GroupTabButton> b(button);
    for (const bool on : {true, false})
      ChatLoader::LoadGroupIcon(this, category, on, ChatLoader::OnLoaded([b, on](Engine::Sprite* sprite) {
                                  if (!b || !sprite) return;
                                  if (on) b->EnableSprite(sprite);
                                  else b->DisableSprite(sprite);
                                  // The look the button has now: a selected button stays selected.
                                  b->UpdateButtonView(b->IsSelectedLook());
                                  b->ButtonImage()->sceneObject()->SetActive(true);
                                }));
  }
  m_ButtonDict[category] = Engine::Ref<GroupTabButton>(button);
  return button;
}

// Stores the index but lights no button, since each new one starts unselected; UpdateView or
// SelectView does that afterwards.
void GroupTab::Initialize(std::int32_t categoryId) {
  SelectedIndex = categoryId;
  for (auto& [c, b] : m_ButtonDict)
    if (b) Engine::Object::Destroy(b->sceneObject());
  m_ButtonDict.clear();
  for (Engine::Transform* area : {m_TeamArea.Get(), m_CollectionArea.Get()})
    if (area)
      for (int i = area->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(area->GetChild(i)->sceneObject());
  for (const auto category : Tarsk::ChatMstTable::GetCategoryIdList()) CreateButton(m_GroupPrefab.Get(), category, m_TeamArea.Get());
  CreateButton(m_CollectionPrefab.Get(), Group::GroupArea::COLLECTION, m_CollectionArea.Get());
  IsInitialized(true);
}

// Three ways out for a new choice: the collection is reported at once, a group whose story is read
// is reported after its face icons load, and an unread one opens the story dialog and is not
// reported.
void GroupTab::OnSelect(std::int32_t categoryId) {
  if (categoryId == SelectedIndex) return;
  SelectedIndex = categoryId;
  if (categoryId != GroupArea::COLLECTION) {
    const bool read = s_GroupTabEncounterRead ? s_GroupTabEncounterRead.Call(categoryId)
                                              : Tarsk::TutorialSettings::IsReadEncountStory(static_cast<Tarsk::BAND_CATEGORY>(categoryId));
    if (!read) return Tarsk::TutorialSettings::OpenStartEncountDialog(static_cast<Tarsk::BAND_CATEGORY>(categoryId));
    ChatLoader::ClearBaseFaceIcon();
    Engine::Ref<GroupTab> self(this);
    ChatLoader::LoadBaseFaceIcon(this, static_cast<Tarsk::BAND_CATEGORY>(categoryId), Action([self] {
                                   // Reports the index held when the load ends. If group 3 was
                                   // picked while group 2 was loading, the callback for 2 passes
                                   // 3.
                                   if (self) self->OnClick_Select.Call(self->SelectedIndex);
                                 }));
    return;
  }
  OnClick_Select.Call(SelectedIndex);
}

// Whether this reports depends on the index. For category 3, SelectView(3) stores 3, so the
// button's OnSelect(3) is a repeat and stops. With chat id 12 of that category it stores 12,
// OnSelect(3) differs, and the index becomes 3 and goes through the usual checks.
void GroupTab::SelectView(std::int32_t index) {
  for (auto& [c, b] : m_ButtonDict)
    if (b && b->IsMatch(index)) {
      SelectedIndex = index;
      b->Select();
    }
}

// Redraws without a report. The index is kept as given, so after a chat id a tap on the same
// group's button is not a repeat. Unread marks are refreshed even when no button matches.
void GroupTab::UpdateView(std::int32_t index) {
  for (auto& [c, b] : m_ButtonDict)
    if (b && b->IsMatch(index)) {
      SelectedIndex = index;
      b->UpdateView();
    }
  for (auto& [c, b] : m_ButtonDict)
    if (b) b->UpdateIcon();
}

void GroupTab::SetInputLock(bool flag) {
  for (auto& [c, b] : m_ButtonDict)
    if (b) b->InputLock(flag);
}

// Until this has run the view list is empty, and Initialize, UpdateGroup, SelectGroup and
// SetInputLock reach nothing.
void GroupArea::Awake() {
  m_GroupViewList.clear();
  if (m_Tab) m_GroupViewList.emplace_back(m_Tab.Get());
}

std::vector<IGroupObject*> GroupArea::Views() const {
  std::vector<IGroupObject*> views;
  for (const auto& view : m_GroupViewList)
    if (view) views.push_back(view.Get());
  return views;
}

void GroupArea::Initialize(std::int32_t categoryId) {
  for (auto* view : Views()) view->Initialize(categoryId);
}
void GroupArea::UpdateGroup(GROUP_VIEW view, std::int32_t index) {
  for (auto* object : Views())
    if (object->Switch(view)) object->UpdateView(index);
}
void GroupArea::SelectGroup(GROUP_VIEW view, std::int32_t index) {
  for (auto* object : Views())
    if (object->Switch(view)) object->SelectView(index);
}
void GroupArea::SetInputLock(bool flag) {
  for (auto* view : Views()) view->SetInputLock(flag);
}
bool GroupArea::IsInitialized() const {
  const auto views = Views();
  // std::all_of is true for an empty range, hence the separate test for no views.
  return !views.empty() && std::all_of(views.begin(), views.end(), [](const IGroupObject* v) { return v->IsInitialized(); });
}
void GroupArea::OnClick_TabSelect(System::Action<std::int32_t> a) {
  if (m_Tab) m_Tab->OnClick_Select = std::move(a);
}
// Looks up by category only; a chat id, which IsMatch would accept, finds no button here.
GroupTabButton* GroupArea::GetTabButton(std::int32_t band) const {
  if (!m_Tab) return nullptr;
  const auto it = m_Tab->ButtonDict().find(band);
  return it == m_Tab->ButtonDict().end() ? nullptr : it->second.Get();
}

LUMEVA_COMPONENT_DEFINE(GroupTabButton, "Lumeva.Chat.Group.GroupTabButton", m_ButtonEvent, m_ButtonImage, m_NewIcon, m_SelectedMark,
                        m_EnableSprite, m_DisableSprite);
LUMEVA_COMPONENT_DEFINE(ChatGroup, "");
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupTab, ChatGroup, "Lumeva.Chat.Group.GroupTab", m_GroupPrefab, m_CollectionPrefab, m_TeamArea,
                                m_CollectionArea);
LUMEVA_COMPONENT_DEFINE(GroupArea, "Lumeva.Chat.Group.GroupArea", m_Tab);

}  // namespace Lumeva::Chat::Group
