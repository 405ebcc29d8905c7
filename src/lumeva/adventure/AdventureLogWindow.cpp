/*
 * Builds the story backlog in stages: the window copies the log, the cache requests one icon per
 * distinct speaker, and once those requests have answered, the scroll builds its rows and the
 * dialog opens. Open chains the stages as callbacks, and each stage checks a serial number so that
 * a newer Open or the window's destruction ends the older chain. The scroll keeps raw pointers to
 * the window's copy and to the icon cache, so both must outlive its use of them. A voice tap
 * travels from row to scroll, which remembers the last replay so that it can be stopped.
 */
#include "lumeva/adventure/AdventureLogWindow.h"

#include <algorithm>
#include <memory>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk::Scenes::Adventure {

namespace {
// D5 pads the id with zeros to five digits: 42 becomes 00042.
std::string AdventureLogIconPath(std::uint32_t characterId) {
  return Fenlow::StringExtensions::AsFormat("BundleObjects/Favorite/Character/{0:D5}", characterId);
}
}  // namespace

// ---- icons ----

void AdventureLogIconCache::Setup(const AdventureLogList& list, System::Action<> onComplete) {
  // Must come first: it raises the generation and drops the previous opening's loads and icons.
  Clear();
  std::vector<std::uint32_t> ids;
  // Keeps the first appearance of each speaker: lines by 7, 9 and 7 give the ids 7 and 9, so two
  // loads.
  for (const auto& entry : list)
    if (std::find(ids.begin(), ids.end(), entry.CharacterId) == ids.end()) ids.push_back(entry.CharacterId);
  m_Requests = ids.size();
  // Read after Clear has raised it; the callbacks below compare against this value.
  const std::uint64_t generation = m_Generation;
  // One more than the loads: the last answer, or this call when nothing is asked, completes it.
  auto remaining = std::make_shared<std::size_t>(ids.size() + 1);
  auto done = std::make_shared<System::Action<>>(std::move(onComplete));
  // The copies of this lambda share one counter. With two ids it starts at 3, and two answers plus
  // the call after the loop bring it to 0, so a load that answers inside the loop cannot complete
  // the setup early.
  auto one = [remaining, done] {
    if (--*remaining == 0) done->Call();
  };
  Engine::Ref<AdventureLogIconCache> self(this);
  for (const std::uint32_t id : ids) {
    m_Loads.push_back(SpriteLoader::TryLoadSprite(this, AdventureLogIconPath(id),
                                                  System::Action<Engine::Sprite*>([self, id, generation, one](Engine::Sprite* sprite) {
                                                    // An answer from an older generation is not stored
                                                    // but still counts down. A null sprite is stored and
                                                    // reads back just like an absent id.
                                                    if (self && self->m_Generation == generation) self->m_SpriteCache[id] = sprite;
                                                    one();
                                                  })));
  }
  one();
}

void AdventureLogIconCache::Clear() {
  // Raised before the loads are disposed, so an answer that arrives during disposal already counts
  // as old.
  ++m_Generation;
  for (auto& load : m_Loads) load.Dispose();
  m_Loads.clear();
  m_SpriteCache.clear();
  m_Requests = 0;
}

// Null covers an id that was not requested, one still loading and one whose load gave no sprite;
// the row treats them alike.
Engine::Sprite* AdventureLogIconCache::GetSprite(std::uint32_t characterId) const {
  const auto it = m_SpriteCache.find(characterId);
  return it == m_SpriteCache.end() ? nullptr : it->second.Get();
}

void AdventureLogIconCache::OnDestroy() {
  Clear();
  FenlowBehaviour::OnDestroy();
}

// ---- one line ----

void AdventureLogScrollItem::Setup(const AdventureLogData* data, const AdventureLogIconCache* icons) {
  // Story text is the script's own, shown as written: no rich text.
  if (m_SpeakerName) m_SpeakerName->SetText(data ? data->Speaker : std::string());
  if (m_Message) m_Message->SetText(data ? data->Text : std::string());
  // Without data, a cache or a sprite the icon is null, and both the image and the balloon tail
  // are hidden.
  Engine::Sprite* icon = data && icons ? icons->GetSprite(data->CharacterId) : nullptr;
  if (m_CharacterIcon) {
    // Set even when null, so a row used again does not keep the previous speaker's picture.
    m_CharacterIcon->setSprite(icon);
    m_CharacterIcon->sceneObject()->SetActive(icon != nullptr);
  }
  if (m_Baloontail) m_Baloontail->sceneObject()->SetActive(icon != nullptr);
  if (!m_PlayVoice) return;
  // Removed before the early returns below, which would otherwise leave the handler of the line
  // this row showed earlier.
  m_PlayVoice->SetOnClick(nullptr);
  auto* voice = m_PlayVoice->sceneObject()->GetComponent<Lumeva::AdvVoiceButton>();
  if (!voice) return;
  // Id 0 stands for a line without a voice: the button is greyed and gets no click handler.
  const std::uint32_t voiceId = data ? data->VoiceId : 0;
  voice->SetVoiceId(voiceId);
  m_PlayVoice->SetGrayout(voiceId == 0);
  if (voiceId == 0) return;
  // Both references are tested again at the click, since either object may be gone by then.
  Engine::Ref<AdventureLogScrollItem> self(this);
  Engine::Ref<Lumeva::AdvVoiceButton> button(voice);
  m_PlayVoice->SetOnClick(System::Action<>([self, button, voiceId] {
    if (self && button) self->OnClickVoice.Call(button.Get(), voiceId);
  }));
}

// ---- the list ----

// Bound at each Create: the window may build its list before this object has ever been active.
void AdventureLogScroll::BindItems() {
  Engine::Ref<AdventureLogScroll> self(this);
  OnInitializeItem = System::Action<AdventureLogScrollItem*>([self](AdventureLogScrollItem* item) {
    if (!self || !item) return;
    // The same row can be set up again for another index, so it is added only once; ItemOf
    // searches this list.
    if (std::find(self->m_Items.begin(), self->m_Items.end(), Engine::Ref<AdventureLogScrollItem>(item)) == self->m_Items.end())
      self->m_Items.emplace_back(item);
    const int index = item->Index();
    // An index outside the list gives the row null data, which blanks its texts and hides its
    // icon.
    const bool inList = self->m_List && index >= 0 && index < static_cast<int>(self->m_List->size());
    item->OnClickVoice = System::Action<Lumeva::AdvVoiceButton*, std::uint32_t>([self](Lumeva::AdvVoiceButton* button, std::uint32_t voiceId) {
      if (self) self->ReplayVoice(button, voiceId);
    });
    item->Setup(inList ? &(*self->m_List)[static_cast<std::size_t>(index)] : nullptr, self->m_Icons);
  });
}

void AdventureLogScroll::Create(const AdventureLogList* list, const AdventureLogIconCache* icons, System::Action<> onCompleted) {
  m_PrevVoiceId = 0;
  m_PrevVoiceButton = nullptr;
  m_List = list;
  m_Icons = icons;
  BindItems();
  const int count = list ? static_cast<int>(list->size()) : 0;
  Engine::Ref<AdventureLogScroll> self(this);
  // The scroll moves to the newest line before onCompleted runs, which in the window's case opens
  // the dialog.
  ScrollBase::Create(count, 0, System::Action<>([self, onCompleted] {
                       if (self) self->ShowNewest();
                       onCompleted.Call();
                     }),
                     false);
}

void AdventureLogScroll::ShowNewest() {
  const int count = m_List ? static_cast<int>(m_List->size()) : 0;
  // With 12 lines this targets index 11. An empty list or an inactive scroll is left alone, which
  // is why the window asks again once the list is visible.
  if (count > 0 && IsScrollActive()) ScrollItemToTail(count - 1);
}

// Keeps the icon cache given to Create, so a speaker who first appears in the new list has no
// icon. The list is not copied and must stay alive while rows read it.
void AdventureLogScroll::Refresh(const AdventureLogList* list) {
  m_List = list;
  const int count = list ? static_cast<int>(list->size()) : 0;
  SetDataCount(count);
  InitializeScrollItem();
  ShowNewest();
}

// Stops the previous replay before starting the next, so two never overlap and a second tap on the
// same line starts it over.
void AdventureLogScroll::ReplayVoice(Lumeva::AdvVoiceButton* button, std::uint32_t voiceId) {
  ExitProcess();
  if (!button) return;
  button->PlayVoice();
  m_PrevVoiceButton = button;
  m_PrevVoiceId = voiceId;
}

void AdventureLogScroll::ExitProcess() {
  if (m_PrevVoiceButton) m_PrevVoiceButton->StopVoice();
  // Stopping by id as well works even when the button that started the voice is gone.
  if (m_PrevVoiceId != 0 && SoundManager::IsInitialize())
    SoundManager::StopVoice(Sound::SoundId::Create(m_PrevVoiceId), SoundManager::DefaultVoiceStopOption);
  // Forgotten afterwards, so a second call has nothing to stop.
  m_PrevVoiceButton = nullptr;
  m_PrevVoiceId = 0;
}

// Rows stay in m_Items while inactive and may still carry an old index, so only a row active in
// the hierarchy counts. Null means no such row shows that index.
AdventureLogScrollItem* AdventureLogScroll::ItemOf(int index) const {
  for (const auto& item : m_Items)
    if (item && item->Index() == index && item->sceneObject()->activeInHierarchy()) return item.Get();
  return nullptr;
}

// ---- the window ----

void AdventureLogWindow::Init(System::Action<> onClosed) {
  // Wraps the handler already set instead of replacing it: the earlier one runs first, then
  // onClosed. Each further Init adds another layer.
  OnClosed = DialogBase::ResultAction([before = OnClosed, onClosed](DialogResultCode code) {
    before.Call(code);
    onClosed.Call();
  });
}

void AdventureLogWindow::Open(AdventureLogProvider getList) {
  m_GetList = std::move(getList);
  const AdventureLogList* list = m_GetList ? m_GetList.Call() : nullptr;
  // A copy, so the rows' pointers do not depend on the provider's own list changing later. A null
  // list becomes an empty one.
  m_Shown = list ? *list : AdventureLogList();
  // An earlier Open may still hold its lock; it is given back so that the window holds one at
  // most.
  if (m_OpenLock) InputManager::Unlock(m_OpenLock);
  m_OpenLock = InputManager::Lock(this);
  // Callbacks of an earlier Open carry a smaller number and do nothing from here on.
  const std::uint64_t serial = ++m_OpenSerial;
  Engine::Ref<AdventureLogWindow> self(this);
  // The stages are defined in reverse, as each captures the next: build runs first, then open,
  // showList and release. Only the newest opening may unlock, and the exchange empties the member
  // so the lock is not released twice.
  auto release = [self, serial] {
    if (!self || self->m_OpenSerial != serial) return;
    if (self->m_OpenLock) InputManager::Unlock(std::exchange(self->m_OpenLock, nullptr));
  };
  auto showList = [self, serial, release] {
    if (!self || self->m_OpenSerial != serial) return release();
    if (self->m_LogScroll) {
      self->m_LogScroll->sceneObject()->SetActive(true);
      // Laid out now that the window stands: the newest line goes to the bottom again.
      self->m_LogScroll->ShowNewest();
    }
    release();
  };
  auto open = [self, serial, showList] {
    if (!self || self->m_OpenSerial != serial) return showList();
    // Hidden before the dialog opens, so the rows are not seen until showList has placed them.
    if (self->m_LogScroll) self->m_LogScroll->sceneObject()->SetActive(false);
    self->DialogBase::Open();
    // The list shows once it has been laid out: after the end of this frame and one more.
    Fenlow::CoroutineManager::CallWaitForEndOfFrame(
        System::Action<>([showList] { Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>(showList)); }));
  };
  auto build = [self, serial, open] {
    // Without a scroll the dialog still opens, and the chain still reaches release, which frees
    // the input.
    if (!self || self->m_OpenSerial != serial || !self->m_LogScroll) return open();
    self->m_LogScroll->Create(&self->m_Shown, self->m_IconCache.Get(), System::Action<>(open));
  };
  // The build waits for the icons because rows read the cache only when they are set up; an icon
  // arriving later would not appear by itself.
  if (m_IconCache) m_IconCache->Setup(m_Shown, System::Action<>(build));
  else build();
}

// Clearing the cache also outdates icons still loading, so none is stored after the close.
void AdventureLogWindow::DoOnClosed() {
  if (m_IconCache) m_IconCache->Clear();
  if (m_LogScroll) m_LogScroll->ExitProcess();
}

void AdventureLogWindow::DoOnDestroy() {
  // Stops the pending stages. They can then no longer unlock the input, so the lock is released
  // here.
  ++m_OpenSerial;
  if (m_OpenLock) InputManager::Unlock(std::exchange(m_OpenLock, nullptr));
  m_GetList = nullptr;
}

LUMEVA_COMPONENT_DEFINE(AdventureLogIconCache, "Tarsk.Scenes.Adventure.AdventureLogIconCache");
LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureLogScrollItem, ScrollItemBase, "Tarsk.Scenes.Adventure.AdventureLogScrollItem", m_Message,
                                m_SpeakerName, m_CharacterIcon, m_PlayVoice, m_Baloontail);
LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureLogScroll, ScrollBaseSettings, "Tarsk.Scenes.Adventure.AdventureLogScroll");
LUMEVA_DERIVED_COMPONENT_DEFINE(AdventureLogWindow, DialogBase, "Tarsk.Scenes.Adventure.AdventureLogWindow", m_LogScroll, m_IconCache);

}  // namespace Tarsk::Scenes::Adventure
