/*
 * Declares four row types, each with a table that derives from GameMstTableBase. The base receives
 * the table's own type, the row type and the key type, and KeyOf tells it which key a row has.
 * Attachments and stamps are keyed by their id, voice keys by their text, and rewards by id and
 * number together.
 */
#pragma once
// What the character chat hands out and shows: attachments (illustrations), stamps, the
// reward sets of chat talks, and the chat voice keys.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/mst/story/SoundKeyTables.h"

namespace Tarsk {

struct ChatAttachmentMst final : IGameMst {
  LUMEVA_MST_ROW(ChatAttachmentMst, "Tarsk.ChatAttachmentMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Filename, _filename),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ChatAttachmentMstTable final
    : public GameMstTableBase<ChatAttachmentMstTable, ChatAttachmentMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ChatAttachmentMstTable, "Mst/chat_attachment");
  static std::uint32_t KeyOf(const ChatAttachmentMst& row) { return row.Id(); }
};

// Chat chapters list their stamps by file name, so Filename, not Id, is what the stamp queries
// over the chapters compare.
struct ChatStampMst final : IGameMst {
  LUMEVA_MST_ROW(ChatStampMst, "Tarsk.ChatStampMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (BAND_CATEGORY, Group, _group),
                 (std::uint32_t, IsUsableChat, _isUsableChat),
                 (std::uint32_t, IsUsableMulti, _isUsableMulti),
                 (std::string, Filename, _filename),
                 (std::uint32_t, Order, _order),
                 (std::uint32_t, InitialStamp, _initialStamp),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ChatStampMstTable final : public GameMstTableBase<ChatStampMstTable, ChatStampMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ChatStampMstTable, "Mst/chat_stamp");
  static std::uint32_t KeyOf(const ChatStampMst& row) { return row.Id(); }
};

struct ChatRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(ChatRewardMst, "Tarsk.ChatRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class ChatRewardMstTable final
    : public GameMstTableBase<ChatRewardMstTable, ChatRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(ChatRewardMstTable, "Mst/chat_reward");
  // A reward set is several rows under one id, told apart by the number: (5, 1) and (5, 2) are two
  // rows, which the id alone would give the same key.
  static auto KeyOf(const ChatRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

struct ChatVoiceKeyMst final : IGameMst {
  LUMEVA_MST_ROW(ChatVoiceKeyMst, "Tarsk.ChatVoiceKeyMst", TARSK_VOICE_LINE_KEY_MST_MEMBERS);
};

class ChatVoiceKeyMstTable final : public GameMstTableBase<ChatVoiceKeyMstTable, ChatVoiceKeyMst, std::string> {
  LUMEVA_MST_TABLE(ChatVoiceKeyMstTable, "Mst/chat_voice_key");
  // Returns a view although the key type is std::string, so no text is copied per call; the view
  // is valid only as long as the text that Key() refers to.
  static std::string_view KeyOf(const ChatVoiceKeyMst& row) { return row.Key(); }
};

}  // namespace Tarsk
