#pragma once
// The client copy of the character chat's server state: the progress of every released chapter,
// the released rooms, the stamps and attachments got, the talk keys chosen and the chat rewards
// received; the five chat calls; and the questions the screens ask of it (current and newest
// chapter of a room, unread marks, released chapters).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lumeva/chat/data/ChatDefine.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/records/recv/RecvChatTalkStartR.h"

namespace Tarsk {
struct ChatChapterMst;
}

namespace Lumeva::Chat {

class MngChatData {
 public:
  using ChatProgress = Tarsk::ProtocolData::ChatProgress;
  using OnError = System::Action<Tarsk::RESULT_CODE>;

  static const std::vector<ChatProgress>& ProgressList();
  static const std::vector<std::uint32_t>& RoomList();
  // File names, in the order they were added.
  static const std::vector<std::string>& StampIdList();
  static const std::vector<std::string>& AttachmentIdList();
  static const std::set<std::string>& SelectedTalkKeyList();
  static const std::set<std::uint32_t>& GotItemIdList();
  // The distinct chat ids of the progress list, ascending.
  static std::vector<std::uint32_t> ReleaseIdList();

  // Server calls. Each ends once: with its completion, or after the transport's dialog with
  // `onError` (when given).
  static void SendHome(System::Action<> onComplete, OnError onError = nullptr);
  static void SendTalkStart(const Tarsk::ChatChapterMst& chapter, System::Action<const Tarsk::RecvChatTalkStartR&> onComplete,
                            OnError onError = nullptr);
  static void SendTalkEnd(const Tarsk::ChatChapterMst& chapter, const std::vector<std::string>& selectedTalkKeys,
                          System::Action<> onComplete, OnError onError = nullptr);
  // With the chapter's saved choices; on success the chapter is read, its room advances and
  // its saved state is reset (in memory).
  static void SendTalkEnd(const Tarsk::ChatChapterMst& chapter, System::Action<> onComplete, OnError onError = nullptr);
  static void GetItem(const Tarsk::ChatChapterMst& chapter, std::uint32_t rewardId, System::Action<> onSuccess,
                      OnError onError = nullptr);
  static void GetStamp(System::Action<> onComplete, OnError onError = nullptr);

  static bool IsOpenChapter(std::uint32_t chatId, std::uint32_t roomId, std::uint32_t chapterId);
  static bool IsOpenChapter(const Tarsk::ChatChapterMst& chapter);
  static bool IsReleased(std::uint32_t chapterId);
  static bool IsUnreadChapter(std::uint32_t chatId, std::uint32_t roomId);
  static bool IsUnreadMember(std::int32_t categoryId, CHAT_TYPE type);
  static const ChatProgress* GetNewestRoomProgress(std::uint32_t chatId, std::uint32_t roomId);
  static std::uint32_t GetMaxChapter(std::uint32_t chatId, std::uint32_t roomId);
  static std::uint32_t GetCurrentChapter(std::uint32_t chatId, std::uint32_t roomId);
  static bool IsUpdateChapter(std::uint32_t chatId, std::uint32_t roomId);
  static bool IsAcquiredStamp(const std::string& stampName);

  static void ReadChapter(std::uint32_t chatId, std::uint32_t roomId, std::uint32_t chapterId);
  static void ReadChapter(const Tarsk::ChatChapterMst& chapter);
  static void AddChapterProgress(std::uint32_t chatId, std::uint32_t roomId);
  static void UpdateProgress(const std::vector<ChatProgress>& progressList);
  static void UpdateProgressHash(const std::vector<ChatProgress>& list);
  static void UpdateRoomIdList(const std::vector<std::uint32_t>& list);
  static void UpdateStampHash(const std::vector<std::uint32_t>& ids);
  static void UpdateIllustHash(const std::vector<std::uint32_t>& ids);
  static void PushIllustHash(const std::vector<std::uint32_t>& ids);
  static void UpdateSelectedTalkKeyHash(const std::vector<std::string>& keys);
  static void UpdateGotItemIdHash(const std::vector<std::uint32_t>& ids);
  // Empties the progress, stamps, attachments, chosen keys and received rewards (the login
  // flow's reset); the rooms and the current chapters stay.
  static void Init();
  // The current chapter stored for a room (none when absent), for tests.
  static const std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>>& ChatProgressTable();
};

}  // namespace Lumeva::Chat
