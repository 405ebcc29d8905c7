/*
 * Keeps one in-memory chat state that protocol notifications fill and the screens query. Progress,
 * rooms, stamps and attachments are replaced by their notification, while chosen keys and received
 * rewards are merged in. The current chapter of a room is held apart from the progress list:
 * UpdateProgress derives it when the home call completes, and a finished talk can move it on by
 * one. The public methods go through the construction object's Ensure, directly or by way of
 * another method, before they touch the state or send a call.
 */
#include "lumeva/chat/data/MngChatData.h"

#include <algorithm>

#include "lumeva/chat/data/ChatUtil.h"
#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/mst/story/ChatProgressSource.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvChatTalkEndR.h"

namespace Lumeva::Chat {

namespace {

using Tarsk::Protocol;

// `current` maps chat id to room id to chapter id. It is derived from `progress` but does not
// follow it by itself: a new progress list leaves it as it was until UpdateProgress runs.
struct MngChatState {
  std::vector<MngChatData::ChatProgress> progress;
  std::vector<std::uint32_t> rooms;
  std::vector<std::string> stamps;
  std::vector<std::string> attachments;
  std::set<std::string> selectedKeys;
  std::set<std::uint32_t> gotItems;
  std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>> current;
};

// The state is a function-local static, so it is built on first use and does not depend on the
// initialization order of other files' statics.
MngChatState& MngChatS() {
  static MngChatState state;
  return state;
}

void MngChatConstruct() {
  Protocol::OnUpdateChatProgressListNotify() += &MngChatData::UpdateProgressHash;
  Protocol::OnUpdateChatRoomListNotify() += &MngChatData::UpdateRoomIdList;
  Protocol::OnUpdateChatStampListNotify() += &MngChatData::UpdateStampHash;
  Protocol::OnUpdateChatIllustListNotify() += &MngChatData::UpdateIllustHash;
  Protocol::OnUpdateChatSelectedKeyListNotify() += &MngChatData::UpdateSelectedTalkKeyHash;
  Protocol::OnUpdateChatGotItemListNotify() += &MngChatData::UpdateGotItemIdHash;
  // The login's reset of the managers empties the chat state too.
  Tarsk::MngLoginData::OnInitialized() += System::Action<>(&MngChatData::Init);
  // The chat tables read the player's progress from here.
  Tarsk::ChatProgressSource::SetProvider([] {
    // The records are copied out of the state on each request, so the reader holds no reference
    // into a list that a later notification replaces.
    std::vector<Tarsk::ChatProgressRecord> records;
    for (const auto& p : MngChatS().progress) records.push_back({p.chat_id, p.room_id, p.chapter_id, p.is_read, p.created_at});
    return records;
  });
}
Tarsk::ManagerConstruction s_mngChatConstruction(&MngChatConstruct);
// Goes further than Init: assigning a fresh state also drops the rooms and the current chapters,
// and the progress provider is taken away.
const System::StaticReset s_mngChatDataReset([] {
  MngChatS() = MngChatState{};
  Tarsk::ChatProgressSource::SetProvider(nullptr);
});

// The way in for code that may run before anything else has used the chat. The callbacks of sent
// calls use MngChatS directly, since their sender has already called Ensure.
MngChatState& MngChatEnsured() {
  s_mngChatConstruction.Ensure();
  return MngChatS();
}

// The wrapper keeps its own copy of the handler, so the caller's may be gone when the answer
// arrives.
template <class F>
System::Action<Tarsk::RESULT_CODE> MngChatErrorOf(F onError) {
  return System::Action<Tarsk::RESULT_CODE>([onError](Tarsk::RESULT_CODE code) { onError.Call(code); });
}

}  // namespace

const std::vector<MngChatData::ChatProgress>& MngChatData::ProgressList() { return MngChatEnsured().progress; }
const std::vector<std::uint32_t>& MngChatData::RoomList() { return MngChatEnsured().rooms; }
const std::vector<std::string>& MngChatData::StampIdList() { return MngChatEnsured().stamps; }
const std::vector<std::string>& MngChatData::AttachmentIdList() { return MngChatEnsured().attachments; }
const std::set<std::string>& MngChatData::SelectedTalkKeyList() { return MngChatEnsured().selectedKeys; }
const std::set<std::uint32_t>& MngChatData::GotItemIdList() { return MngChatEnsured().gotItems; }
const std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>>& MngChatData::ChatProgressTable() {
  return MngChatEnsured().current;
}

// One chat has an entry per chapter, so its id repeats in the list. Sorting comes first because
// std::unique drops only neighbouring repeats: 3, 1, 3 becomes 1, 3, 3 and then 1, 3.
std::vector<std::uint32_t> MngChatData::ReleaseIdList() {
  std::vector<std::uint32_t> ids;
  for (const auto& p : MngChatEnsured().progress) ids.push_back(p.chat_id);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

void MngChatData::SendHome(System::Action<> onComplete, OnError onError) {
  s_mngChatConstruction.Ensure();
  Protocol::send_chat_home(
      System::Action<>([onComplete] {
        // Works on the progress held at the time of the answer, not at the time of sending, and
        // runs before the completion so that the caller already finds the new current chapters.
        UpdateProgress(std::vector<ChatProgress>(MngChatS().progress));
        onComplete.Call();
      }),
      MngChatErrorOf(onError));
}

void MngChatData::SendTalkStart(const Tarsk::ChatChapterMst& chapter, System::Action<const Tarsk::RecvChatTalkStartR&> onComplete,
                                OnError onError) {
  s_mngChatConstruction.Ensure();
  Protocol::send_chat_talk_start(chapter.MasterChatId(), chapter.RoomId(), chapter.ChapterId(), std::move(onComplete),
                                 MngChatErrorOf(onError));
}

void MngChatData::SendTalkEnd(const Tarsk::ChatChapterMst& chapter, const std::vector<std::string>& selectedTalkKeys,
                              System::Action<> onComplete, OnError onError) {
  s_mngChatConstruction.Ensure();
  Protocol::send_chat_talk_end(chapter.MasterChatId(), chapter.RoomId(), chapter.ChapterId(), selectedTalkKeys,
                               System::Action<const Tarsk::RecvChatTalkEndR&>([onComplete](const Tarsk::RecvChatTalkEndR& answer) {
                                 // Both the data and its attachment list are optional. New
                                 // attachments are added before the completion runs, so a screen
                                 // that asks for them there sees them.
                                 if (answer.data && answer.data->master_chat_attachment_ids)
                                   PushIllustHash(*answer.data->master_chat_attachment_ids);
                                 onComplete.Call();
                               }),
                               MngChatErrorOf(onError));
}

// Finishes a chapter with the choices saved for it, or with an empty list when none are saved. The
// row is kept by address until the answer arrives, so it must outlive the call. The local changes
// are made only in the success callback; on an error the saved choices and the progress stay, and
// the call can be sent again.
void MngChatData::SendTalkEnd(const Tarsk::ChatChapterMst& chapter, System::Action<> onComplete, OnError onError) {
  const auto options = Tarsk::MngSaveData::ChatSaveData().LoadTalkOptions(chapter);
  const Tarsk::ChatChapterMst* row = &chapter;
  SendTalkEnd(chapter, options.value_or(std::vector<std::string>{}), System::Action<>([row, onComplete] {
                ReadChapter(*row);
                AddChapterProgress(row->MasterChatId(), row->RoomId());
                Tarsk::MngSaveData::ChatSaveData().ClearData(*row);
                onComplete.Call();
              }),
              std::move(onError));
}

void MngChatData::GetItem(const Tarsk::ChatChapterMst& chapter, std::uint32_t rewardId, System::Action<> onSuccess, OnError onError) {
  s_mngChatConstruction.Ensure();
  Protocol::send_chat_get_item(chapter.MasterChatId(), chapter.RoomId(), chapter.ChapterId(), rewardId,
                               System::Action<>([rewardId, onSuccess] {
                                 // The reward is received: its message shows the received state from now on.
                                 MngChatS().gotItems.insert(rewardId);
                                 onSuccess.Call();
                               }),
                               MngChatErrorOf(onError));
}

void MngChatData::GetStamp(System::Action<> onComplete, OnError onError) {
  s_mngChatConstruction.Ensure();
  Protocol::send_get_stamp(std::move(onComplete), MngChatErrorOf(onError));
}

// True only for a chapter that is in the progress list and already read; a chapter that is not
// listed gives false, just like an unread one.
bool MngChatData::IsOpenChapter(std::uint32_t chatId, std::uint32_t roomId, std::uint32_t chapterId) {
  for (const auto& p : MngChatEnsured().progress)
    if (p.chat_id == chatId && p.room_id == roomId && p.chapter_id == chapterId) return p.is_read != 0;
  return false;
}

bool MngChatData::IsOpenChapter(const Tarsk::ChatChapterMst& c) { return IsOpenChapter(c.MasterChatId(), c.RoomId(), c.ChapterId()); }

// Matches the chapter id alone, whatever the chat and room, and does not look at whether it was
// read.
bool MngChatData::IsReleased(std::uint32_t chapterId) {
  const auto& list = MngChatEnsured().progress;
  return std::any_of(list.begin(), list.end(), [&](const ChatProgress& p) { return p.chapter_id == chapterId; });
}

bool MngChatData::IsUnreadChapter(std::uint32_t chatId, std::uint32_t roomId) {
  const auto& list = MngChatEnsured().progress;
  return std::any_of(list.begin(), list.end(),
                     [&](const ChatProgress& p) { return p.chat_id == chatId && p.room_id == roomId && p.is_read == 0; });
}

// Both sides are folded through GetMatchingGroup before comparing, so asking for one category
// outside the main groups covers the chats of them all. CHAT_TYPE::NUM switches the type filter
// off.
bool MngChatData::IsUnreadMember(std::int32_t categoryId, CHAT_TYPE type) {
  using Scripts::Chat::ChatUtil;
  const auto group = ChatUtil::GetMatchingGroup(categoryId);
  std::set<std::uint32_t> chats;
  for (const auto& row : Tarsk::ChatMstTable::Items()) {
    if (ChatUtil::GetMatchingGroup(row->Category()) != group) continue;
    if (type != CHAT_TYPE::NUM && row->Type() != static_cast<std::uint32_t>(type)) continue;
    chats.insert(row->Id());
  }
  const auto& list = MngChatEnsured().progress;
  return std::any_of(list.begin(), list.end(), [&](const ChatProgress& p) { return p.is_read == 0 && chats.contains(p.chat_id); });
}

// With equal creation times the later entry of the list wins, because of the `>=`. The pointer
// leads into the progress list, so use it before the next progress update or Init; it is null when
// the room has no entry.
const MngChatData::ChatProgress* MngChatData::GetNewestRoomProgress(std::uint32_t chatId, std::uint32_t roomId) {
  const ChatProgress* newest = nullptr;
  for (const auto& p : MngChatEnsured().progress)
    if (p.chat_id == chatId && p.room_id == roomId && (newest == nullptr || p.created_at >= newest->created_at)) newest = &p;
  return newest;
}

// The chapter of the newest entry, not the highest number: with chapter 5 created at 100 and
// chapter 4 at 200, the answer is 4. A room without entries gives 0.
std::uint32_t MngChatData::GetMaxChapter(std::uint32_t chatId, std::uint32_t roomId) {
  const auto* newest = GetNewestRoomProgress(chatId, roomId);
  return newest ? newest->chapter_id : 0;
}

std::uint32_t MngChatData::GetCurrentChapter(std::uint32_t chatId, std::uint32_t roomId) {
  std::uint32_t value = 0;
  const auto& table = MngChatEnsured().current;
  if (const auto chat = table.find(chatId); chat != table.end())
    if (const auto room = chat->second.find(roomId); room != chat->second.end()) value = room->second;
  // The stored value may be one past the last released chapter. After chapter 3, the newest, is
  // read the table holds 4, and the cap brings the answer back to 3.
  return std::min(value, GetMaxChapter(chatId, roomId));
}

bool MngChatData::IsUpdateChapter(std::uint32_t chatId, std::uint32_t roomId) {
  return GetMaxChapter(chatId, roomId) >= GetCurrentChapter(chatId, roomId);
}

bool MngChatData::IsAcquiredStamp(const std::string& stampName) {
  const auto& stamps = MngChatEnsured().stamps;
  return std::find(stamps.begin(), stamps.end(), stampName) != stamps.end();
}

// Marks the local copy only and sends nothing. A chapter that is not in the list is ignored.
void MngChatData::ReadChapter(std::uint32_t chatId, std::uint32_t roomId, std::uint32_t chapterId) {
  for (auto& p : MngChatEnsured().progress)
    if (p.chat_id == chatId && p.room_id == roomId && p.chapter_id == chapterId) {
      p.is_read = 1;
      return;
    }
}

void MngChatData::ReadChapter(const Tarsk::ChatChapterMst& c) { ReadChapter(c.MasterChatId(), c.RoomId(), c.ChapterId()); }

// Moves the room's stored chapter on by one, provided that chapter is in the progress list. With 3
// stored and listed it becomes 4; while 4 is not listed, further calls leave it there. A room
// without a stored chapter gets none here.
void MngChatData::AddChapterProgress(std::uint32_t chatId, std::uint32_t roomId) {
  auto& state = MngChatEnsured();
  const auto chat = state.current.find(chatId);
  if (chat == state.current.end()) return;
  const auto room = chat->second.find(roomId);
  if (room == chat->second.end()) return;
  const std::uint32_t c = room->second;
  const bool known = std::any_of(state.progress.begin(), state.progress.end(), [&](const ChatProgress& p) {
    return p.chat_id == chatId && p.room_id == roomId && p.chapter_id == c;
  });
  if (known) room->second = c + 1;
}

// Rebuilds the table from nothing, so rooms absent from the list disappear. A room starts at its
// first listed chapter, and a read entry sets it to that chapter plus one. With chapter 1 read and
// chapters 2 and 3 unread the value goes 2, 2, 2. The last read entry decides, so the result
// depends on the list's order.
void MngChatData::UpdateProgress(const std::vector<ChatProgress>& progressList) {
  auto& table = MngChatEnsured().current;
  table.clear();
  std::uint32_t v = 0, prevChat = 0, prevRoom = 0;
  for (const auto& p : progressList) {
    if (p.chat_id != prevChat || p.room_id != prevRoom) v = p.chapter_id;
    auto& inner = table[p.chat_id];
    // Entries of one room need not be adjacent: when the list comes back to a room, its stored
    // value replaces the start value set above.
    if (const auto it = inner.find(p.room_id); it != inner.end()) v = it->second;
    if (p.is_read != 0) v = p.chapter_id + 1;
    inner[p.room_id] = v;
    prevChat = p.chat_id;
    prevRoom = p.room_id;
  }
}

void MngChatData::UpdateProgressHash(const std::vector<ChatProgress>& list) { MngChatEnsured().progress = list; }
void MngChatData::UpdateRoomIdList(const std::vector<std::uint32_t>& list) { MngChatEnsured().rooms = list; }

// Walks the master table instead of the ids, so an id without a row drops out. The names follow
// the rows' order value, ties keep the table's order, and a file name shared by two rows appears
// once.
void MngChatData::UpdateStampHash(const std::vector<std::uint32_t>& ids) {
  auto& stamps = MngChatEnsured().stamps;
  stamps.clear();
  std::vector<Tarsk::ChatStampMstTable::RowPtr> rows;
  for (const auto& row : Tarsk::ChatStampMstTable::Items())
    if (std::find(ids.begin(), ids.end(), row->Id()) != ids.end()) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  for (const auto& row : rows)
    if (std::find(stamps.begin(), stamps.end(), row->Filename()) == stamps.end()) stamps.push_back(row->Filename());
}

void MngChatData::UpdateIllustHash(const std::vector<std::uint32_t>& ids) {
  MngChatEnsured().attachments.clear();
  PushIllustHash(ids);
}

// Adds to the names already held, skipping those present. New names of one call come in master
// table order, not in the order of the ids.
void MngChatData::PushIllustHash(const std::vector<std::uint32_t>& ids) {
  auto& names = MngChatEnsured().attachments;
  for (const auto& row : Tarsk::ChatAttachmentMstTable::Items())
    if (std::find(ids.begin(), ids.end(), row->Id()) != ids.end() &&
        std::find(names.begin(), names.end(), row->Filename()) == names.end())
      names.push_back(row->Filename());
}

// Merges rather than replaces: keys received earlier stay until Init or the static reset, and a
// repeated key changes nothing.
void MngChatData::UpdateSelectedTalkKeyHash(const std::vector<std::string>& keys) {
  MngChatEnsured().selectedKeys.insert(keys.begin(), keys.end());
}

void MngChatData::UpdateGotItemIdHash(const std::vector<std::uint32_t>& ids) { MngChatEnsured().gotItems.insert(ids.begin(), ids.end()); }

// Although the current chapters are kept, GetCurrentChapter answers 0 after this, because its cap
// comes from the emptied progress list.
void MngChatData::Init() {
  auto& state = MngChatEnsured();
  state.progress.clear();
  state.stamps.clear();
  state.attachments.clear();
  state.selectedKeys.clear();
  state.gotItems.clear();
}

}  // namespace Lumeva::Chat
