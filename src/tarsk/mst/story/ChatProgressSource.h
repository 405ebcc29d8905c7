#pragma once
// The player's chat progress as the chat tables read it: one record per released chapter.
// The chat state hands its records over through a provider, which the tables call at every
// query; they keep nothing of the records. Without a provider there are no records.

#include <cstdint>
#include <vector>

#include "system/Delegate.h"

namespace Tarsk {

// One released chapter: chat id, room number and chapter number, read flag and creation time
// (unix seconds), under the names of the server's record.
struct ChatProgressRecord {
  std::uint32_t chat_id = 0;
  std::uint32_t room_id = 0;
  std::uint32_t chapter_id = 0;
  std::uint8_t is_read = 0;
  std::uint64_t created_at = 0;
};

class ChatProgressSource {
 public:
  using Provider = System::Func<std::vector<ChatProgressRecord>>;

  // The records, in the order the chat state keeps them; an empty provider removes it.
  static void SetProvider(Provider provider);
  static std::vector<ChatProgressRecord> ProgressList();
  // The distinct chat ids of the records, ascending.
  static std::vector<std::uint32_t> ReleaseIdList();
};

}  // namespace Tarsk
