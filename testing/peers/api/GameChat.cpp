// Character chat: the chat home, talk start and end, chat rewards and stamps. Every room's
// first chapter and the starting stamps come with the player's first chat call; reading a
// chapter releases the next one of its room.
#include <algorithm>

#include "peers/api/GameHandlers.h"

namespace Testing::Game {
namespace {

std::string ChatKeyOf(std::uint32_t chat, std::uint32_t room, std::uint32_t chapter) {
  return std::to_string(chat) + "/" + std::to_string(room) + "/" + std::to_string(chapter);
}

PD::ChatProgress* ChatFind(UserState& me, std::uint32_t chat, std::uint32_t room, std::uint32_t chapter) {
  for (auto& p : me.chats)
    if (p.chat_id == chat && p.room_id == room && p.chapter_id == chapter) return &p;
  return nullptr;
}

void ChatRelease(Context& c, std::uint32_t chat, std::uint32_t room, std::uint32_t chapter) {
  const auto& chapters = c.master().chatChapters;
  const bool known = std::find(chapters.begin(), chapters.end(), std::array<std::uint32_t, 3>{chat, room, chapter}) != chapters.end();
  if (!known || ChatFind(c.me, chat, room, chapter)) return;
  c.me.chats.push_back({chat, room, chapter, 0, static_cast<std::uint64_t>(c.now)});
  if (std::find(c.me.chatRoomIds.begin(), c.me.chatRoomIds.end(), room) == c.me.chatRoomIds.end()) c.me.chatRoomIds.push_back(room);
}

// The first chat call of a player: every room's first chapter and the starting stamps.
void ChatStart(Context& c) {
  if (!c.me.chats.empty()) return;
  if (c.me.chatStampIds.empty()) c.me.chatStampIds = c.master().initialChatStampIds;
  for (const auto& [chat, room, chapter] : c.master().chatChapters)
    if (chapter == 1) ChatRelease(c, chat, room, chapter);
}

PD::ChatProgress& ChatReleased(Context& c, std::uint32_t chat, std::uint32_t room, std::uint32_t chapter) {
  ChatStart(c);
  auto* p = ChatFind(c.me, chat, room, chapter);
  if (!p) throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "chat chapter " + ChatKeyOf(chat, room, chapter) + " is not released");
  return *p;
}

}  // namespace

void AddChatCalls(Handlers& h) {
  ON(ChatHome) {
    ChatStart(c);
    return Tarsk::RecvChatHomeRData{};
  });
  ON(ChatTalkStart) {
    const auto& progress = ChatReleased(c, in.chat_id, in.room_id, in.chapter_id);
    Tarsk::RecvChatTalkStartRData out;
    out.is_read = progress.is_read;
    const auto key = ChatKeyOf(in.chat_id, in.room_id, in.chapter_id);
    out.select_talk_id_list = c.me.chatChoices.contains(key) ? c.me.chatChoices.at(key) : std::vector<std::string>{};
    out.get_item_list = std::vector<std::uint32_t>(c.me.chatRewardIds.begin(), c.me.chatRewardIds.end());
    return out;
  });
  ON(ChatTalkEnd) {
    ChatReleased(c, in.chat_id, in.room_id, in.chapter_id).is_read = 1;
    c.me.chatChoices[ChatKeyOf(in.chat_id, in.room_id, in.chapter_id)] = in.select_talk_id_list;
    ChatRelease(c, in.chat_id, in.room_id, in.chapter_id + 1);
    Tarsk::RecvChatTalkEndRData out;
    out.master_chat_attachment_ids = c.me.chatAttachmentIds;
    return out;
  });
  ON(ChatGetItem) {
    ChatReleased(c, in.chat_id, in.room_id, in.chapter_id);
    if (c.me.chatRewardIds.contains(in.reward_id))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "chat reward " + std::to_string(in.reward_id) + " was already received");
    GrantAll(c, c.master().chatRewards, in.reward_id, "Chat");
    c.me.chatRewardIds.insert(in.reward_id);
    return Tarsk::RecvChatGetItemRData{};
  });
  ON(GetStamp) { return Tarsk::RecvGetStampRData{}; });
}

}  // namespace Testing::Game
