/*
 * Turns ids of cleared missions into the master rows that notices are built from. The mission
 * lists share one helper and differ only in the visibility rule passed to it. The chat list goes
 * further, from chat missions through their reward rows to unreleased chapters.
 */
#include "lumeva/notice/NoticeUtils.h"

#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Tarsk::Notice {

namespace {

// Ids without a row are dropped, while order and repeats are kept: {6, 999, 6} gives row 6 twice
// if the rule accepts it.
template <class Rule>
MissionList NoticeUtilsSelect(const std::vector<std::uint32_t>& ids, Rule rule) {
  MissionList list;
  for (std::uint32_t id : ids) {
    auto row = MissionMstTable::Get(id);
    if (row && rule(row.get())) list.push_back(std::move(row));
  }
  return list;
}

}  // namespace

MissionList NoticeUtils::CreateMissionMasterListNotice(const std::vector<std::uint32_t>& ids) {
  return NoticeUtilsSelect(ids, [](const MissionMst* m) { return Lumeva::MissionSceneUtil::IsVisibleMissionNormal(m); });
}

MissionList NoticeUtils::CreateMissionMasterListChat(const std::vector<std::uint32_t>& ids) {
  return NoticeUtilsSelect(ids, [](const MissionMst* m) { return Lumeva::MissionSceneUtil::IsVisibleMissionChat(m); });
}

MissionList NoticeUtils::CreateMissionMasterListSpecial(const std::vector<std::uint32_t>& ids) {
  return NoticeUtilsSelect(ids, [](const MissionMst* m) { return Lumeva::MissionSceneUtil::IsVisibleMissionSpecial(m); });
}

std::vector<MstPtr<MissionRewardMst>> NoticeUtils::RewardRows(const MissionMst& mission) {
  std::vector<MstPtr<MissionRewardMst>> rows;
  for (const auto& row : MissionRewardMstTable::Items())
    if (row && row->Id() == mission.MasterMissionRewardId()) rows.push_back(row);
  return rows;
}

std::optional<ChapterList> NoticeUtils::CreateChatMasterList(const std::vector<std::uint32_t>& ids) {
  const MissionList chats = CreateMissionMasterListChat(ids);
  // Chat missions whose chapters are all released give an empty list instead of nullopt.
  if (chats.empty()) return std::nullopt;
  ChapterList chapters;
  for (const auto& mission : chats) {
    for (const auto& reward : RewardRows(*mission)) {
      if (reward->Type() != REWARD_TYPE::CHAT_CHAPTER) continue;
      auto chapter = ChatChapterMstTable::Get(reward->Value());
      // A reward value without a chapter row is checked as chapter 0 and, unless that counts as
      // released, is added as a null entry.
      if (Lumeva::Chat::MngChatData::IsReleased(chapter ? chapter->ChapterId() : 0)) continue;
      chapters.push_back(std::move(chapter));
    }
  }
  return chapters;
}

}  // namespace Tarsk::Notice
