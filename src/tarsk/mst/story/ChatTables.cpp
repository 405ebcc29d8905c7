/*
 * Answers the chat queries by walking the table rows and, where release matters, joining them with
 * progress records fetched anew for that query. Rooms and chapters store no group or partner of
 * their own; the helpers at the top find these through the chat row. Group values are compared
 * only after MatchingGroup has folded both sides. The comma-separated columns are split on first
 * use and kept in the row. A missing row leads to a null handle, NONE, 0 or empty text.
 */
#include "tarsk/mst/story/ChatTables.h"

#include <algorithm>

#include "fenlow/layout/ColorUtils.h"
#include "fenlow/text/StringExtensions.h"
#include "tarsk/enums/BandCategoryExtensions.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/story/ChatProgressSource.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatRoomMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatChapterMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::ChatCharacterMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatRoomMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatChapterMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::ChatCharacterMst);

namespace Tarsk {
namespace {

// The Type value of a group chat; GetCategory leaves out chats of other types.
constexpr std::uint32_t CHAT_TYPE_GROUP = 1;

// The group tab a group value is filed under: a main group itself, anything else OTHER.
std::int32_t MatchingGroup(std::int32_t group) {
  // Chats and callers' ids both pass through here, so 5, 7 and NONE all become OTHER and match
  // each other, while 1 to 4 match only themselves.
  return BandCategoryExtensions::IsMainGroup(static_cast<BAND_CATEGORY>(group))
             ? group
             : static_cast<std::int32_t>(BAND_CATEGORY::OTHER);
}
std::int32_t MatchingGroup(BAND_CATEGORY category) { return MatchingGroup(static_cast<std::int32_t>(category)); }

// `text` cut at every comma, empty pieces kept.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  // The pieces are views into `text`, which must outlive them; both callers pass a string member
  // of the row.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    // The last piece is stored before this return, so the result is never empty: "" gives one
    // empty piece, and "a,,b" gives "a", "" and "b".
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

// The first match in table order wins, which settles which of several matching rows a query
// returns. The cost is a walk over the rows, unlike a lookup by key.
template <class Rows, class Pred>
typename Rows::value_type FirstOrNull(const Rows& rows, Pred pred) {
  for (const auto& row : rows)
    if (pred(*row)) return row;
  return nullptr;
}

MstPtr<ChatMst> ChatOf(std::uint32_t masterChatId) { return ChatMstTable::Get(masterChatId); }

BAND_CATEGORY CategoryOf(std::uint32_t masterChatId) {
  auto chat = ChatOf(masterChatId);
  return chat ? chat->Category() : BAND_CATEGORY::NONE;
}

std::uint32_t CharacterIdOf(std::uint32_t masterChatId) {
  auto chat = ChatOf(masterChatId);
  return chat ? chat->ChatCharaId() : 0;
}

// Without a chat row the character id is 0, which is looked up like any other id; the name is then
// empty as long as no character row has id 0.
std::string CharacterNameOf(std::uint32_t masterChatId) {
  auto character = ChatCharacterMstTable::Get(CharacterIdOf(masterChatId));
  return character ? character->Name() : std::string();
}

// Compares whole names exactly: "S1" does not match "s1". An empty stamp id matches a chapter
// whose list text is empty, because splitting that text gives one empty name.
bool HoldsStamp(const ChatChapterMst& chapter, std::string_view stampId) {
  const auto& stamps = chapter.StampIdList();
  return !stamps.empty() && std::find(stamps.begin(), stamps.end(), stampId) != stamps.end();
}

}  // namespace

// ---- chats ----

Engine::Color ChatMst::BgColor() const { return Fenlow::ColorUtils::RGBToColor(Fenlow::NullableText(_bgColorCode)); }
Engine::Color ChatMst::HeaderColor() const {
  return Fenlow::ColorUtils::RGBToColor(Fenlow::NullableText(_headerColorCode));
}

std::vector<ChatMstTable::RowPtr> ChatMstTable::GetProgressList() {
  std::vector<RowPtr> chats;
  // A released id without a chat row is skipped: ids 10, 12, 16 and 99 with no row 99 give three
  // chats.
  for (std::uint32_t id : ChatProgressSource::ReleaseIdList())
    if (auto chat = Get(id)) chats.push_back(std::move(chat));
  return chats;
}

std::vector<std::int32_t> ChatMstTable::GetCategoryIdList() {
  std::vector<std::int32_t> groups;
  for (const RowPtr& chat : Items()) groups.push_back(MatchingGroup(chat->Category()));
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  return groups;
}

std::vector<ChatMstTable::RowPtr> ChatMstTable::GetOpenCharaList(std::int32_t categoryId) {
  const std::int32_t group = MatchingGroup(categoryId);
  std::vector<RowPtr> chats;
  // The returned list is a temporary that lives until the loop ends, so its handles can be moved
  // out. GetCategory walks the table's own handles and has to copy them.
  for (RowPtr& chat : GetProgressList())
    if (chat->ChatCharaId() != 0 && MatchingGroup(chat->Category()) == group) chats.push_back(std::move(chat));
  return chats;
}

std::vector<ChatMstTable::RowPtr> ChatMstTable::GetCategory(std::int32_t categoryId) {
  const std::int32_t group = MatchingGroup(categoryId);
  std::vector<RowPtr> chats;
  for (const RowPtr& chat : Items())
    if (chat->Type() == CHAT_TYPE_GROUP && MatchingGroup(chat->Category()) == group) chats.push_back(chat);
  return chats;
}

// ---- rooms ----

const std::vector<std::uint32_t>& ChatRoomMst::CharaIdList() const {
  // The optional tells "not parsed yet" from "parsed and empty", so a room without characters is
  // parsed only once. The returned reference points into the row.
  if (!m_CharaIdList) {
    std::vector<std::uint32_t> ids;
    for (std::string_view piece : SplitAtCommas(_appearCharaIdList)) {
      auto id = Fenlow::StringExtensions::ToUIntOrNull(piece);
      // The text "101, 102,x,,101" gives 101 and 102: the space is accepted, "x" and the empty
      // piece give no number, and the second 101 is already listed.
      if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
    }
    m_CharaIdList = std::move(ids);
  }
  return *m_CharaIdList;
}

BAND_CATEGORY ChatRoomMst::Category() const { return CategoryOf(_masterChatId); }
std::uint32_t ChatRoomMst::CharacterId() const { return CharacterIdOf(_masterChatId); }
std::string ChatRoomMst::CharacterName() const { return CharacterNameOf(_masterChatId); }

bool ChatRoomMst::IsEnableFilter(bool isEnableSearch, const std::vector<std::uint32_t>& characterList) const {
  // any_of over an empty list is false, so without this early return a filter that names no
  // character would hide every room.
  if (!isEnableSearch || characterList.empty()) return true;
  const auto& members = CharaIdList();
  return std::any_of(characterList.begin(), characterList.end(), [&members](std::uint32_t id) {
    return std::find(members.begin(), members.end(), id) != members.end();
  });
}

ChatRoomMstTable::RowPtr ChatRoomMstTable::Get(std::uint32_t chatId, std::uint32_t roomId) {
  // Room numbers repeat from chat to chat, so the chat id must match as well.
  return FirstOrNull(Items(), [&](const ChatRoomMst& room) { return room.MasterChatId() == chatId && room.RoomId() == roomId; });
}

std::optional<std::vector<ChatRoomMstTable::RowPtr>> ChatRoomMstTable::GetOpenList(std::uint32_t chatId) {
  std::vector<ChatProgressRecord> records = ChatProgressSource::ProgressList();
  std::erase_if(records, [chatId](const ChatProgressRecord& record) { return record.chat_id != chatId; });
  // Decided before the room rows are looked up, so records whose rooms have no row give an empty
  // list, not nullopt.
  if (records.empty()) return std::nullopt;
  std::vector<RowPtr> rooms;
  for (const ChatProgressRecord& record : records) {
    RowPtr room = Get(chatId, record.room_id);
    if (!room) continue;
    // A room has one record per released chapter, so it can come up several times. Comparing room
    // numbers is enough, as the rooms here belong to one chat. Records for rooms 3, 1, 3 and 5,
    // with no row for 5, give rooms 3 and 1.
    const bool taken = std::any_of(rooms.begin(), rooms.end(), [&room](const RowPtr& r) { return r->RoomId() == room->RoomId(); });
    if (!taken) rooms.push_back(std::move(room));
  }
  return rooms;
}

// Progress is not consulted, so chapters that are not released add their rooms too, unlike in
// GetAvailableChapterListToStamp.
std::vector<ChatRoomMstTable::RowPtr> ChatRoomMstTable::GetAvailableRoomListToStamp(std::string_view stampId) {
  std::vector<RowPtr> rooms;
  for (const auto& chapter : ChatChapterMstTable::Items()) {
    if (!HoldsStamp(*chapter, stampId)) continue;
    RowPtr room = FirstOrNull(Items(), [&chapter](const ChatRoomMst& r) { return r.RoomId() == chapter->RoomId(); });
    // Several chapters can lead to the same room row; without the search it would be listed once
    // for each of them.
    if (room && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(std::move(room));
  }
  return rooms;
}

// ---- chapters ----

const std::vector<std::string>& ChatChapterMst::StampIdList() const {
  if (!m_StampIdList) {
    std::vector<std::string> names;
    // Each piece is copied into its own string, untrimmed and with duplicates kept, unlike the
    // character ids of a room.
    for (std::string_view piece : SplitAtCommas(_appearStampIdList)) names.emplace_back(piece);
    m_StampIdList = std::move(names);
  }
  return *m_StampIdList;
}

BAND_CATEGORY ChatChapterMst::Category() const { return CategoryOf(_masterChatId); }
std::uint32_t ChatChapterMst::CharacterId() const { return CharacterIdOf(_masterChatId); }
std::string ChatChapterMst::CharacterName() const { return CharacterNameOf(_masterChatId); }

ChatChapterMstTable::RowPtr ChatChapterMstTable::Get(std::uint32_t chatId, std::uint32_t roomId, std::uint32_t chapterId) {
  return FirstOrNull(Items(), [&](const ChatChapterMst& chapter) {
    return chapter.MasterChatId() == chatId && chapter.RoomId() == roomId && chapter.ChapterId() == chapterId;
  });
}

std::vector<ChatChapterMstTable::RowPtr> ChatChapterMstTable::GetAvailableChapterListToStamp(std::string_view stampId) {
  // Fetched once before the loop, so the provider is not called again for each chapter and the
  // whole walk sees the same records.
  const std::vector<ChatProgressRecord> records = ChatProgressSource::ProgressList();
  std::vector<RowPtr> chapters;
  for (const RowPtr& chapter : Items()) {
    // All three numbers must agree, because room and chapter numbers start over in other chats and
    // rooms. The read flag is not looked at.
    const bool released = std::any_of(records.begin(), records.end(), [&chapter](const ChatProgressRecord& record) {
      return record.chat_id == chapter->MasterChatId() && record.room_id == chapter->RoomId() &&
             record.chapter_id == chapter->ChapterId();
    });
    if (released && HoldsStamp(*chapter, stampId)) chapters.push_back(chapter);
  }
  return chapters;
}

// ---- chat characters ----

ChatCharacterMstTable::RowPtr ChatCharacterMstTable::GetChara(std::uint32_t charaId) {
  // Compares the row's Id, the value a chat stores as ChatCharaId, and not the separate
  // CharacterId column.
  return FirstOrNull(Items(), [charaId](const ChatCharacterMst& character) { return character.Id() == charaId; });
}

}  // namespace Tarsk
