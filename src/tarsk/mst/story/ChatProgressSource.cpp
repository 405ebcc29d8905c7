/*
 * Keeps one provider for the whole process and calls it afresh at each query, so a change in the
 * records shows in the next answer.
 */
#include "tarsk/mst/story/ChatProgressSource.h"

#include <algorithm>

#include "system/Statics.h"

namespace Tarsk {
namespace {

ChatProgressSource::Provider s_provider;
// Clears the provider on a static reset, so a callback set earlier is not called afterwards.
System::StaticReset s_chatProgressSourceReset([] { s_provider = nullptr; });

}  // namespace

void ChatProgressSource::SetProvider(Provider provider) { s_provider = std::move(provider); }

std::vector<ChatProgressRecord> ChatProgressSource::ProgressList() {
  return s_provider.Call();
}

std::vector<std::uint32_t> ChatProgressSource::ReleaseIdList() {
  std::vector<std::uint32_t> ids;
  for (const ChatProgressRecord& record : ProgressList()) ids.push_back(record.chat_id);
  std::sort(ids.begin(), ids.end());
  // unique drops only neighbouring duplicates, so the sort has to come first: 16, 10, 12, 10
  // becomes 10, 12, 16.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

}  // namespace Tarsk
