#pragma once
// Story chapters (one story row each) and their parts: release, read and readable state.
// The release-condition texts and the translucent title reach only their data nodes, which no
// story screen places: a locked part in the part list shows its lock icon, and a tap on it
// shows the locked-part message only (a toast naming what is missing, never a condition list).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/enums/STORY_TYPE.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"

namespace Tarsk {

class IStoryPartData {
 public:
  virtual ~IStoryPartData() = default;
  virtual bool IsReleased() const = 0;
  virtual bool IsLiveReleaseStoryPart() const = 0;
  virtual bool IsRead() const = 0;
  // No predecessor, or the predecessor's part object exists and is read.
  virtual bool IsReadable() const = 0;
  virtual const MstPtr<Tarsk::StoryPartMst>& StoryPartMst() const = 0;
  virtual const MstPtr<Tarsk::StoryPartMst>& PreviousStoryPartMst() const = 0;
  virtual std::uint32_t StoryPartId() const = 0;
  virtual STORY_TYPE StoryType() const = 0;
  virtual std::uint32_t StoryId() const = 0;
  virtual std::uint32_t PartNumber() const = 0;
  virtual const std::string& Title() const = 0;
  virtual std::uint32_t StoryRewardId() const = 0;
  virtual std::uint32_t MusicId() const = 0;
  virtual MstPtr<IRewardMst> ViewRewardMst() const = 0;
  virtual std::uint32_t ScenarioId() const = 0;
  virtual const std::vector<std::uint32_t>& MovieIds() const = 0;
  virtual std::uint32_t GroupId() const = 0;
  virtual const MstPtr<Tarsk::StoryReleaseMst>& StoryReleaseMst() const = 0;
  virtual void SetRead() = 0;
};

class StoryPartData : public IStoryPartData {
 public:
  StoryPartData(STORY_TYPE storyType, MstPtr<Tarsk::StoryPartMst> storyPartMst,
                MstPtr<Tarsk::StoryPartMst> previousStoryPartMst, std::uint32_t groupId);

  bool IsReleased() const override;
  bool IsLiveReleaseStoryPart() const override;
  bool IsMissionReleaseStoryPart() const;
  bool IsRead() const override { return m_IsRead; }
  bool IsReadable() const override;
  const MstPtr<Tarsk::StoryPartMst>& StoryPartMst() const override { return m_StoryPartMst; }
  const MstPtr<Tarsk::StoryPartMst>& PreviousStoryPartMst() const override { return m_PreviousStoryPartMst; }
  std::uint32_t StoryPartId() const override { return m_StoryPartMst->Id(); }
  STORY_TYPE StoryType() const override { return m_StoryType; }
  std::uint32_t StoryId() const override { return m_StoryPartMst->MasterStoryId(); }
  std::uint32_t PartNumber() const override { return m_StoryPartMst->Number(); }
  const std::string& Title() const override { return m_StoryPartMst->Name(); }
  std::uint32_t StoryRewardId() const override { return m_StoryPartMst->MasterStoryRewardId(); }
  std::uint32_t MusicId() const override { return m_StoryPartMst->MasterMusicId(); }
  MstPtr<IRewardMst> ViewRewardMst() const override { return nullptr; }
  std::uint32_t ScenarioId() const override { return m_StoryPartMst->ScenarioId(); }
  const std::vector<std::uint32_t>& MovieIds() const override { return m_StoryPartMst->MovieIds(); }
  std::uint32_t GroupId() const override { return m_GroupId; }
  const MstPtr<Tarsk::StoryReleaseMst>& StoryReleaseMst() const override { return m_StoryReleaseMst; }
  void SetRead() override { m_IsRead = true; }

  std::int32_t ReleaseConditionUserRank() const { return m_StoryReleaseMst ? m_StoryReleaseMst->UserRank() : 0; }
  std::int32_t ReleaseConditionGroupLevel() const { return m_StoryReleaseMst ? m_StoryReleaseMst->GroupLevel() : 0; }
  std::uint32_t ReleaseConditionLiveId() const { return m_StoryReleaseMst ? m_StoryReleaseMst->MasterLiveId() : 0; }
  std::uint32_t ReleaseConditionLiveScore() const { return m_StoryReleaseMst ? m_StoryReleaseMst->LiveScore() : 0; }
  std::uint32_t ReleaseConditionMissionId() const { return m_StoryReleaseMst ? m_StoryReleaseMst->MasterMissionId() : 0; }

 protected:
  MstPtr<Tarsk::StoryPartMst> m_StoryPartMst;
  MstPtr<Tarsk::StoryPartMst> m_PreviousStoryPartMst;
  STORY_TYPE m_StoryType;
  std::uint32_t m_GroupId;
  MstPtr<Tarsk::StoryReleaseMst> m_StoryReleaseMst;
  bool m_IsRead = false;
};

class EventStoryPartData final : public StoryPartData {
 public:
  EventStoryPartData(STORY_TYPE storyType, MstPtr<Tarsk::StoryPartMst> storyPartMst,
                     MstPtr<Tarsk::StoryPartMst> previousStoryPartMst, std::uint32_t groupId, std::uint32_t eventId)
      : StoryPartData(storyType, std::move(storyPartMst), std::move(previousStoryPartMst), groupId), m_EventId(eventId) {}

  std::uint32_t EventId() const { return m_EventId; }
  bool IsReleased() const override;
  bool IsLiveReleaseStoryPart() const override { return false; }
  std::int32_t ReleaseEventPoint() const { return m_StoryReleaseMst ? m_StoryReleaseMst->EventPoint() : 0; }

 private:
  std::uint32_t m_EventId;
};

class StoryData {
 public:
  StoryData(MstPtr<Tarsk::StoryMst> storyMst, MstPtr<Tarsk::StoryMst> previousStoryMst);

  const MstPtr<Tarsk::StoryMst>& StoryMst() const { return m_StoryMst; }
  const MstPtr<Tarsk::StoryMst>& PreviousStoryMst() const { return m_PreviousStoryMst; }
  std::uint32_t EventId() const { return m_EventId; }
  std::uint32_t StoryId() const { return m_StoryMst->Id(); }
  std::uint32_t GroupId() const { return m_StoryMst->MasterGroupId(); }
  STORY_TYPE StoryType() const { return m_StoryMst->Type(); }
  std::uint32_t ChapterNumber() const { return m_StoryMst->ChapterNumber(); }
  const std::string& Name() const { return m_StoryMst->Name(); }
  std::uint32_t SeasonNumber() const { return m_StoryMst->SeasonNumber(); }
  const std::vector<std::shared_ptr<IStoryPartData>>& StoryPartList() const { return m_Parts; }

  std::shared_ptr<IStoryPartData> GetStoryPartData(std::uint32_t storyPartId) const;
  // Marks the listed parts read, stopping at the first id that is not a part of this chapter.
  void UpdateStoryPartRead(const std::vector<std::uint32_t>& readStoryPartIdList);
  // A released unread part before the first unreleased one.
  bool ExistsNewStoryPart() const;

 private:
  MstPtr<Tarsk::StoryMst> m_StoryMst;
  MstPtr<Tarsk::StoryMst> m_PreviousStoryMst;
  std::uint32_t m_EventId = 0;
  std::vector<std::shared_ptr<IStoryPartData>> m_Parts;  // in the order of the part table
};

enum class ChapterType : std::int32_t { None = -1, Story = 0, Everyday = 1 };

namespace StoryUtils {
// The row's full-release time has come (after unix 0, not later than now).
bool IsAfterFullReleaseDate(const StoryReleaseMst* row);
std::string CreateStoryPartNumberText(const StoryPartMst& part);
std::string CreateStoryPartTitleWithNumberText(const StoryPartMst& part);
std::string CreateStoryPartTitleWithNumberTranslucentText(const StoryPartMst& part);
inline std::string CreateStoryPartTitleWithChapterNumberText(const StoryPartMst& part) {
  return CreateStoryPartTitleWithNumberText(part);
}
// Empty for an empty list.
std::string CreateStoryPartTitleListWithNumberText(const std::vector<std::shared_ptr<IStoryPartData>>& parts,
                                                   bool isTitleWith);
// The parts on an open label, by part number (stable).
std::vector<std::shared_ptr<IStoryPartData>> CreateStoryPartDataQuery(const StoryData& story);
ChapterType StoryTypeToChapterType(STORY_TYPE type);

// The release conditions of a locked part as lines joined by "<br>"; empty without conditions.
// Main parts: the live (when the player has its live data), rank, group level and mission.
std::string CreateMainStoryPartReleaseDetailText(const StoryReleaseMst& row);
// Sub parts: the rank beside the player's own, the group level and the mission.
std::string CreateSubStoryPartReleaseDetailText(const StoryReleaseMst& row);
// Event parts: the event points while the event runs; after it the rank and group level once
// the full release has come, else the full-release time.
std::string CreateEventStoryPartReleaseDetailText(const StoryReleaseMst& row);
std::string CreateEventStoryPartReleaseDetailMessageText(const StoryReleaseMst& row);
}  // namespace StoryUtils

}  // namespace Tarsk
