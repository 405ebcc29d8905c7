/*
 * Carries notices from request to finished toast. Static calls find the registered manager and put
 * a numbered entry in its queue; NoticeNext hands the front entry to its channel, and the
 * channel's completion callback clears the busy table and starts the next entry. The busy table is
 * the gate: while it holds an entry, nothing else starts. Update feeds the automatic lists into
 * the same queue when that gate is open. Channels may call back from inside Play or Skip, so the
 * tables are brought up to date before those calls.
 */
#include "tarsk/ui/notice/NoticeManager.h"

#include "engine/Log.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {
Engine::Ref<NoticeManager> ms_Instance;
int ms_ConstructCounter = 0;
std::shared_ptr<Notice::IAutoNoticeSource> ms_AutoSource;
// Puts the statics back to their starting values, so neither the manager, the id count nor the
// notice source survives a reset.
System::StaticReset s_noticeManagerReset([] {
  ms_Instance = nullptr;
  ms_ConstructCounter = 0;
  ms_AutoSource.reset();
});
}  // namespace

NoticeManager* NoticeManager::Instance() { return ms_Instance.Get(); }

// The source is static, so OnDestroy leaves it in place for a later manager. With a null source
// the ids go to the channels as a plain id vector.
void NoticeManager::SetAutoNoticeSource(std::shared_ptr<Notice::IAutoNoticeSource> source) {
  ms_AutoSource = std::move(source);
}

void NoticeManager::Awake() {
  // A second manager destroys its own object and leaves before m_Registered is set, so its
  // OnDestroy does not clear the first one's registration.
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  m_Registered = true;
  Initialize();
}

void NoticeManager::SetChannels(std::vector<Fenlow::FenlowBehaviour*> channels) {
  m_Channels.assign(channels.begin(), channels.end());
  // Taking new channels forgets the waiting and busy notices; the automatic lists and the
  // observers stay.
  Initialize();
}

void NoticeManager::Initialize() {
  m_NoticeQueue.clear();
  m_BusyChannelTable.clear();
  m_ChannelTable.clear();
  for (const auto& c : m_Channels) {
    // Casts across from the behaviour to the channel interface; an empty reference or a component
    // that is no channel gives null and is passed over.
    auto* channel = dynamic_cast<Notice::INoticeChannel*>(c.Get());
    if (channel == nullptr) continue;
    channel->Initialize();
    // emplace keeps the first channel of a name; a second one is already initialized by now but
    // gets no notices.
    if (!m_ChannelTable.emplace(channel->ChannelName(), channel).second) {
      Engine::Log::Error("NoticeManager: two channels named " + std::to_string(static_cast<int>(channel->ChannelName())));
    }
  }
}

void NoticeManager::AddObserver(NoticeChannelName name, std::shared_ptr<Notice::INoticeObserver> observer) {
  if (!observer) return;
  observer->Subscribe();
  m_ObserverTable[name] = std::move(observer);
}

void NoticeManager::OnDestroy() {
  m_ObserverTable.clear();
  m_NoticeQueue.clear();
  m_BusyChannelTable.clear();
  m_ChannelTable.clear();
  if (m_Registered && ms_Instance.Get() == this) ms_Instance = nullptr;
}

void NoticeManager::DoPush(NoticeChannelName name, std::any arg, bool front) {
  NoticeHandle handle{++ms_ConstructCounter, name, std::move(arg)};
  if (front) {
    // The entry must be in front before the skip, because a channel that completes inside Skip
    // starts the next notice at once. With a shown and b waiting, inserting u makes the queue u,
    // b, and the end of a plays u. The NoticeNext below then finds the table busy and returns.
    m_NoticeQueue.push_front(std::move(handle));
    SkipNotice();
  } else {
    m_NoticeQueue.push_back(std::move(handle));
  }
  NoticeNext();
}

void NoticeManager::NoticeNext() {
  if (!m_BusyChannelTable.empty() || m_NoticeQueue.empty()) return;
  // Moved into a local, so the argument stays valid during Play even if a callback changes the
  // queue.
  NoticeHandle handle = std::move(m_NoticeQueue.front());
  m_NoticeQueue.pop_front();
  const auto it = m_ChannelTable.find(handle.ChannelName);
  if (it == m_ChannelTable.end()) return;  // no channel: the notice is dropped
  Notice::INoticeChannel* channel = it->second;
  const int id = handle.UniqueId;
  // Marked busy before Play, which may complete at once: Completed must find the entry to erase.
  // Marked afterwards, it would stay and block the queue.
  m_BusyChannelTable[id] = channel;
  // The callbacks may run after the manager is destroyed; the reference then tests false.
  Engine::Ref<NoticeManager> self(this);
  channel->Play(handle.Arg, System::Action<>([self] {
                  if (self) self->SkipNotice();
                }),
                System::Action<>([self, id] {
                  if (self) self->Completed(id);
                }));
}

void NoticeManager::Completed(int uniqueId) {
  // A late completion whose id Initialize already dropped erases nothing, so it does not free a
  // newer notice. The erase comes first because NoticeNext returns while an entry is left.
  m_BusyChannelTable.erase(uniqueId);
  NoticeNext();
}

void NoticeManager::SkipNotice() {
  if (m_BusyChannelTable.empty()) return;
  m_BusyChannelTable.begin()->second->Skip();
}

void NoticeManager::Update() {
  if (!m_AutoNoticeStartFlag || !m_BusyChannelTable.empty() || IsAutoNoticeEmpty()) return;
  if (!m_AutoNoticeChatList.empty()) {
    const std::vector<std::uint32_t> ids = std::move(m_AutoNoticeChatList);
    // The ids go out together as one notice; the clear gives the moved-from list a definite empty
    // state.
    m_AutoNoticeChatList.clear();
    DoPush(NoticeChannelName::ChatNotice, ms_AutoSource ? ms_AutoSource->CreateChatInput(ids) : std::any(ids), false);
  } else {
    const std::uint32_t id = m_AutoNoticeMissionQueue.front();
    m_AutoNoticeMissionQueue.pop_front();
    const std::vector<std::uint32_t> ids{id};
    DoPush(NoticeChannelName::MissionClear, ms_AutoSource ? ms_AutoSource->CreateMissionInput(ids) : std::any(ids),
           false);
  }
  // Ends the run once both lists are empty. With missions 1 and 2, the flag stays set after 1 is
  // pushed and drops after 2.
  m_AutoNoticeStartFlag = !IsAutoNoticeEmpty();
}

bool NoticeManager::IsNoticing() {
  auto* m = Instance();
  return m != nullptr && !m->m_BusyChannelTable.empty();
}

bool NoticeManager::HasChannel(NoticeChannelName name) {
  auto* m = Instance();
  return m != nullptr && m->m_ChannelTable.contains(name);
}

void NoticeManager::Push(NoticeChannelName name, std::any arg) {
  if (auto* m = Instance()) m->DoPush(name, std::move(arg), false);
}

void NoticeManager::Insert(NoticeChannelName name, std::any arg) {
  if (auto* m = Instance()) m->DoPush(name, std::move(arg), true);
}

void NoticeManager::Clear() {
  auto* m = Instance();
  if (m == nullptr) return;
  // Emptied before the skips, or the end of the skipped notice would start the next one.
  m->m_NoticeQueue.clear();
  const auto channels = m->m_ChannelTable;  // a skip may call back into the manager
  for (const auto& [name, channel] : channels) channel->Skip();
}

// Skips only what the chat channel is showing; chat notices still waiting in the queue stay there.
void NoticeManager::ClearChatNotice() {
  auto* m = Instance();
  if (m == nullptr) return;
  const auto it = m->m_ChannelTable.find(NoticeChannelName::ChatNotice);
  if (it != m->m_ChannelTable.end()) it->second->Skip();
}

void NoticeManager::SetVertical(bool isVertical) {
  auto* m = Instance();
  if (m == nullptr) return;
  for (const auto& [name, channel] : m->m_ChannelTable) channel->SetVertical(isVertical);
}

Engine::RectTransform* NoticeManager::GetNoticeRect(NoticeChannelName name, int band) {
  auto* m = Instance();
  if (m == nullptr) return nullptr;
  const auto it = m->m_ChannelTable.find(name);
  return it == m->m_ChannelTable.end() ? nullptr : it->second->GetNoticeRect(band);
}

void NoticeManager::SetObserverActive(NoticeChannelName name, bool isActive) {
  auto* m = Instance();
  if (m == nullptr) return;
  const auto it = m->m_ObserverTable.find(name);
  if (it != m->m_ObserverTable.end()) it->second->SetActive(isActive);
}

void NoticeManager::RegistAutoNoticeQueue(const std::vector<std::uint32_t>& ids) {
  auto* m = Instance();
  if (m == nullptr) return;
  // Without a source every id counts as a mission notice and none as a chat notice.
  const auto missions = ms_AutoSource ? ms_AutoSource->MissionNotices(ids) : ids;
  for (std::uint32_t id : missions) m->m_AutoNoticeMissionQueue.push_back(id);
  if (ms_AutoSource) {
    for (std::uint32_t id : ms_AutoSource->ChatNotices(ids)) m->m_AutoNoticeChatList.push_back(id);
  }
}

// Leaves the start flag alone: if it is set, ids registered later show without another
// StartAutoNotice.
void NoticeManager::ClearAutoNoticeQueue() {
  auto* m = Instance();
  if (m == nullptr) return;
  m->m_AutoNoticeMissionQueue.clear();
  m->m_AutoNoticeChatList.clear();
}

void NoticeManager::StartAutoNotice() {
  if (auto* m = Instance()) m->m_AutoNoticeStartFlag = true;
}

void NoticeManager::StopAutoNotice() {
  if (auto* m = Instance()) m->m_AutoNoticeStartFlag = false;
}

LUMEVA_COMPONENT_DEFINE(NoticeManager, "Tarsk.NoticeManager", m_Channels);

}  // namespace Tarsk
