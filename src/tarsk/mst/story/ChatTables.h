#pragma once
// Character chat: chats (a partner or a group), their rooms, the chapters of each room and
// the chat characters. A room is named by (chat id, room number), a chapter by (chat id, room
// number, chapter number); the row ids are only the table keys. The queries combine the rows
// with the player's progress records (ChatProgressSource) and file every group value under
// its matching group: a main group (1 to 4) stays itself, every other value counts as OTHER.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/story/IChatData.h"

namespace Tarsk {

struct ChatMst final : IGameMst {
  LUMEVA_MST_ROW(ChatMst, "Tarsk.ChatMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Title, _title),
                 (std::uint32_t, Type, _type),
                 (BAND_CATEGORY, Category, _category),
                 (std::uint32_t, ChatCharaId, _chatCharaId),
                 (std::string, BgColorCode, _bgColorCode),
                 (std::string, HeaderColorCode, _headerColorCode),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The colours of the RRGGBB codes (no prefix); opaque black when a code does not parse.
  Engine::Color BgColor() const;
  Engine::Color HeaderColor() const;
};

class ChatMstTable final : public GameMstTableBase<ChatMstTable, ChatMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ChatMstTable, "Mst/chat");
  static std::uint32_t KeyOf(const ChatMst& row) { return row.Id(); }

  // The chats that have progress records, by ascending chat id.
  static std::vector<RowPtr> GetProgressList();
  // The matching groups of all chats, ascending, each once.
  static std::vector<std::int32_t> GetCategoryIdList();
  // The chats with progress and a partner whose group matches that of `categoryId`, by
  // ascending chat id.
  static std::vector<RowPtr> GetOpenCharaList(std::int32_t categoryId);
  // The group chats (type 1) whose group matches that of `categoryId`, in table order,
  // with or without progress.
  static std::vector<RowPtr> GetCategory(std::int32_t categoryId);
};

struct ChatRoomMst final : IChatData, IGameMst {
  LUMEVA_MST_ROW(ChatRoomMst, "Tarsk.ChatRoomMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterChatId, _masterChatId),
                 (std::uint32_t, RoomId, _roomId),
                 (std::string, HashTag, _hashTag),
                 (std::string, FirstLineValue, _firstLineValue),
                 (std::string, IconPath, _iconPath),
                 (std::string, AppearCharaIdList, _appearCharaIdList),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The chat character ids of the comma-separated list, each once in order of first
  // appearance; pieces that are not unsigned numbers are skipped. Parsed on the first call.
  const std::vector<std::uint32_t>& CharaIdList() const;

  // Creation time of the room's newest progress record, set by the room list before it
  // sorts the rooms (0 after loading).
  std::uint64_t CreatedAt() const { return m_CreatedAt; }
  void SetCreatedAt(std::uint64_t createdAt) const { m_CreatedAt = createdAt; }

  // Of the room's chat (NONE, 0 and the empty text without a chat row or partner row).
  BAND_CATEGORY Category() const override;
  std::uint32_t CharacterId() const;
  std::string CharacterName() const override;
  const std::string& NoticeValue() const override { return FirstLineValue(); }

  // Whether the room passes the character condition of a saved talk filter (a type with
  // IsEnableSearch() and the chat character ids m_CharacterList).
  template <class Filter>
  bool IsEnableFilter(const Filter& filter) const {
    return IsEnableFilter(filter.IsEnableSearch(), filter.m_CharacterList);
  }
  // True when the filter narrows nothing or names no character, else when one of its
  // characters takes part in the room.
  bool IsEnableFilter(bool isEnableSearch, const std::vector<std::uint32_t>& characterList) const;

 private:
  mutable std::optional<std::vector<std::uint32_t>> m_CharaIdList;
  mutable std::uint64_t m_CreatedAt = 0;
};

class ChatRoomMstTable final : public GameMstTableBase<ChatRoomMstTable, ChatRoomMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ChatRoomMstTable, "Mst/chat_room");
  static std::uint32_t KeyOf(const ChatRoomMst& row) { return row.Id(); }

  using GameMstTableBase::Get;
  // The first room of the chat with that room number; nullptr when none.
  static RowPtr Get(std::uint32_t chatId, std::uint32_t roomId);
  // The rooms of the chat's progress records, each once, in the order of its first record;
  // std::nullopt when the chat has no progress record.
  static std::optional<std::vector<RowPtr>> GetOpenList(std::uint32_t chatId);
  // For every chapter whose stamp list holds the stamp file name, the first room with the
  // chapter's room number, whatever its chat; each room once.
  static std::vector<RowPtr> GetAvailableRoomListToStamp(std::string_view stampId);
};

struct ChatChapterMst final : IChatData, IGameMst {
  LUMEVA_MST_ROW(ChatChapterMst, "Tarsk.ChatChapterMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterChatId, _masterChatId),
                 (std::uint32_t, RoomId, _roomId),
                 (std::uint32_t, ChapterId, _chapterId),
                 (std::string, ScriptKey, _scriptKey),
                 (std::string, Title, _title),
                 (std::string, FirstLineValue, _firstLineValue),
                 (std::string, NoticeValue, _noticeValue),
                 (std::string, AppearStampIdList, _appearStampIdList),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The stamp file names of the list cut at every comma, empty pieces kept (an empty list
  // text gives one empty name). Split on the first call.
  const std::vector<std::string>& StampIdList() const;

  // Of the chapter's chat, as for a room.
  BAND_CATEGORY Category() const override;
  std::uint32_t CharacterId() const;
  std::string CharacterName() const override;

 private:
  mutable std::optional<std::vector<std::string>> m_StampIdList;
};

class ChatChapterMstTable final : public GameMstTableBase<ChatChapterMstTable, ChatChapterMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ChatChapterMstTable, "Mst/chat_chapter");
  static std::uint32_t KeyOf(const ChatChapterMst& row) { return row.Id(); }

  using GameMstTableBase::Get;
  // The first chapter with that chat id, room number and chapter number; nullptr when none.
  static RowPtr Get(std::uint32_t chatId, std::uint32_t roomId, std::uint32_t chapterId);
  // The chapter of a progress record (any record with chat_id, room_id and chapter_id).
  template <class Progress>
    requires requires(const Progress& p) {
      p.chat_id;
      p.room_id;
      p.chapter_id;
    }
  static RowPtr Get(const Progress& progress) {
    return Get(progress.chat_id, progress.room_id, progress.chapter_id);
  }
  // The released chapters (read or not) whose stamp list holds the stamp file name, in table
  // order.
  static std::vector<RowPtr> GetAvailableChapterListToStamp(std::string_view stampId);
};

struct ChatCharacterMst final : IGameMst {
  LUMEVA_MST_ROW(ChatCharacterMst, "Tarsk.ChatCharacterMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, CharacterId, _characterId),
                 (std::uint32_t, Group, _group),
                 (std::string, Name, _name),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ChatCharacterMstTable final : public GameMstTableBase<ChatCharacterMstTable, ChatCharacterMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ChatCharacterMstTable, "Mst/chat_character");
  static std::uint32_t KeyOf(const ChatCharacterMst& row) { return row.Id(); }

  // The first chat character with that id, by a walk of the rows; nullptr when none.
  static RowPtr GetChara(std::uint32_t charaId);
};

}  // namespace Tarsk
