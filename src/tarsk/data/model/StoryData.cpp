/*
 * Turns the story master rows into chapters with linked parts, and answers whether a part is
 * released, read or readable. The StoryData constructor finds the event first, then walks the part
 * rows in table order and gives each part its predecessor, reaching back into the previous chapter
 * for the first one. Release state combines a date rule with what StoryDataPort reports, while
 * read flags live in the part objects. The StoryUtils functions keep no state and build their
 * texts from rows and the ports.
 */
#include "tarsk/data/model/StoryData.h"

#include <algorithm>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/data/model/StoryDataPort.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/MissionMstTable.h"

namespace Tarsk {

namespace {

// The separator goes before every line but the first: "a" and "b" give "a<br>b", and no lines give
// an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "<br>" : "") + lines[i];
  return text;
}

// Id 0 means no mission condition. An id without a mission row adds no line either.
void AddMissionLine(const StoryReleaseMst& row, std::vector<std::string>& lines) {
  if (row.MasterMissionId() == 0) return;
  if (const auto mission = MissionMstTable::Get(row.MasterMissionId()))
    lines.push_back(TextMstTable::GetText("StoryPart_MissionReleaseDetailFormat", mission->Title()));
}

// The rank and group-level lines of sub and event parts.
void AddRankLine(const StoryReleaseMst& row, std::vector<std::string>& lines) {
  if (row.UserRank() > 0)
    lines.push_back(TextMstTable::GetText("StoryPart_RankReleaseDetailFormat", row.UserRank(), UserRankPort::Rank()));
}
void AddGroupLine(const StoryReleaseMst& row, std::vector<std::string>& lines) {
  if (row.GroupLevel() > 0) lines.push_back(TextMstTable::GetText("Common_GroupRank") + std::to_string(row.GroupLevel()));
}

// The event of the story's first event-story row; 0 without one.
std::uint32_t EventOfStory(std::uint32_t storyId) {
  // If several rows name the same story, the first in table order wins.
  for (const auto& row : EventStoryMstTable::Items())
    if (row->MasterStoryId() == storyId) return row->MasterEventId();
  return 0;
}

// The event of the part's story; 0 without one.
std::uint32_t EventOfPart(const StoryReleaseMst& row) {
  // Goes from release row to part to story to event. A miss on the way gives 0, which the event
  // texts pass to IsEnded like any other id.
  const auto part = StoryPartMstTable::Get(row.MasterStoryPartId());
  return part ? EventOfStory(part->MasterStoryId()) : 0;
}

}  // namespace

// The release row is looked up through the member because the parameter has been moved from by
// then; this relies on m_StoryPartMst being declared before m_StoryReleaseMst. The part row must
// not be null, but the release row may be, so its readers check it.
StoryPartData::StoryPartData(STORY_TYPE storyType, MstPtr<Tarsk::StoryPartMst> storyPartMst,
                             MstPtr<Tarsk::StoryPartMst> previousStoryPartMst, std::uint32_t groupId)
    : m_StoryPartMst(std::move(storyPartMst)),
      m_PreviousStoryPartMst(std::move(previousStoryPartMst)),
      m_StoryType(storyType),
      m_GroupId(groupId),
      m_StoryReleaseMst(StoryReleaseMstTable::Get(m_StoryPartMst->Id())) {}

// Without a release row the date rule is false and StoryDataPort alone decides.
bool StoryPartData::IsReleased() const {
  return StoryUtils::IsAfterFullReleaseDate(m_StoryReleaseMst.get()) || StoryDataPort::IsReleased(StoryPartId());
}

// True while the live condition is still unmet, not merely present. With a required score of
// 50000, a best of 49999 gives true and 50000 gives false.
bool StoryPartData::IsLiveReleaseStoryPart() const {
  if (!m_StoryReleaseMst || m_StoryReleaseMst->MasterLiveId() == 0 || m_StoryReleaseMst->LiveScore() == 0) return false;
  // A live the player has no data of counts as never scored.
  const LiveData* live = LiveDataPort::GetLiveData(m_StoryReleaseMst->MasterLiveId());
  return (live ? live->HighestScore() : 0) < static_cast<std::int64_t>(m_StoryReleaseMst->LiveScore());
}

// True while the mission is still open; a mission the player has no data of counts as not
// achieved.
bool StoryPartData::IsMissionReleaseStoryPart() const {
  if (!m_StoryReleaseMst || m_StoryReleaseMst->MasterMissionId() == 0) return false;
  const auto mission = MissionDataPort::GetMissionData(m_StoryReleaseMst->MasterMissionId());
  return !(mission && mission->IsAchieved());
}

// The predecessor can belong to another chapter, so it is looked up through the port and not in a
// chapter's own list.
bool StoryPartData::IsReadable() const {
  if (!m_PreviousStoryPartMst) return true;
  const IStoryPartData* previous = StoryDataPort::GetStoryPartData(*m_PreviousStoryPartMst);
  return previous != nullptr && previous->IsRead();
}

// The full-release date counts here only once the event has ended; while it runs, StoryDataPort
// alone decides. The base class applies the date at any time.
bool EventStoryPartData::IsReleased() const {
  if (m_StoryReleaseMst && EventDataPort::IsEnded(m_EventId) &&
      StoryUtils::IsAfterFullReleaseDate(m_StoryReleaseMst.get()))
    return true;
  return StoryDataPort::IsReleased(StoryPartId());
}

StoryData::StoryData(MstPtr<Tarsk::StoryMst> storyMst, MstPtr<Tarsk::StoryMst> previousStoryMst)
    : m_StoryMst(std::move(storyMst)), m_PreviousStoryMst(std::move(previousStoryMst)) {
  // Has to come before the loop, which uses the id to choose the part class. Other story types
  // keep 0.
  if (m_StoryMst->Type() == STORY_TYPE::EVENT) m_EventId = EventOfStory(m_StoryMst->Id());
  MstPtr<Tarsk::StoryPartMst> previous;
  if (m_PreviousStoryMst) {
    // Links the first part to the last one of the previous chapter. If that chapter has no parts,
    // previous stays null and the first part is readable at once.
    const auto previousParts = StoryPartMstTable::GetStoryPartMstList(m_PreviousStoryMst->Id());
    if (previousParts && !previousParts->empty()) previous = previousParts->back();
  }
  const auto parts = StoryPartMstTable::GetStoryPartMstList(m_StoryMst->Id());
  if (!parts) return;
  // An event story without an event row gets plain parts, which follow the base release rule.
  const bool isEvent = m_StoryMst->Type() == STORY_TYPE::EVENT && m_EventId != 0;
  for (const auto& part : *parts) {
    if (isEvent)
      m_Parts.push_back(std::make_shared<EventStoryPartData>(STORY_TYPE::EVENT, part, previous, GroupId(), m_EventId));
    else
      m_Parts.push_back(std::make_shared<StoryPartData>(StoryType(), part, previous, GroupId()));
    // Moves the chain on. If the previous chapter ends with part 12 and this one holds 13 and 14,
    // 13 follows 12 and 14 follows 13.
    previous = part;
  }
}

std::shared_ptr<IStoryPartData> StoryData::GetStoryPartData(std::uint32_t storyPartId) const {
  for (const auto& part : m_Parts)
    if (part->StoryPartId() == storyPartId) return part;
  return nullptr;
}

void StoryData::UpdateStoryPartRead(const std::vector<std::uint32_t>& readStoryPartIdList) {
  for (std::uint32_t id : readStoryPartIdList) {
    const auto part = GetStoryPartData(id);
    // Ids handled before the stop stay read. In a chapter with parts 1 to 3, the list 1, 9, 2
    // marks part 1 and leaves 2 unread.
    if (!part) return;
    part->SetRead();
  }
}

bool StoryData::ExistsNewStoryPart() const {
  for (const auto& part : m_Parts) {
    // Checked before the read flag, so an unread part that is still locked ends the search instead
    // of counting as new.
    if (!part->IsReleased()) return false;
    if (!part->IsRead()) return true;
  }
  return false;
}

namespace StoryUtils {

bool IsAfterFullReleaseDate(const StoryReleaseMst* row) {
  if (row == nullptr) return false;
  // A time of 0 or less means no full release is set. The exact second of opening already counts
  // as open.
  const std::int64_t opened = row->OpenedAtAfterEvent().UnixTime();
  return opened > 0 && opened <= Fenlow::GameTime::NowUnixTime();
}

std::string CreateStoryPartNumberText(const StoryPartMst& part) {
  return TextMstTable::GetText("StoryPart_NumberFormat", part.Number());
}
std::string CreateStoryPartTitleWithNumberText(const StoryPartMst& part) {
  return TextMstTable::GetText("StoryPart_TitleWithNumberFormat", part.Number(), part.Name());
}
std::string CreateStoryPartTitleWithNumberTranslucentText(const StoryPartMst& part) {
  return TextMstTable::GetText("StoryPart_TitleWithNumberTranslucentFormat", part.Number(), part.Name());
}

// For two or more parts the text uses the first and last numbers, so 3, 4, 5 gives 3 and 5, and
// isTitleWith has no effect. The list must already be in number order, as CreateStoryPartDataQuery
// returns it.
std::string CreateStoryPartTitleListWithNumberText(const std::vector<std::shared_ptr<IStoryPartData>>& parts,
                                                   bool isTitleWith) {
  if (parts.empty()) return {};
  if (parts.size() == 1)
    return isTitleWith ? CreateStoryPartTitleWithNumberText(*parts.front()->StoryPartMst())
                       : CreateStoryPartNumberText(*parts.front()->StoryPartMst());
  return TextMstTable::GetText("StoryPart_TitleListWithNumberFormat", parts.front()->PartNumber(),
                               parts.back()->PartNumber());
}

// Sorts a new list of shared pointers, so the chapter's own order stays as it was. Parts with
// equal numbers keep their table order.
std::vector<std::shared_ptr<IStoryPartData>> CreateStoryPartDataQuery(const StoryData& story) {
  std::vector<std::shared_ptr<IStoryPartData>> parts;
  for (const auto& part : story.StoryPartList())
    if (IGameMstExtensions::IsAvailable(*part->StoryPartMst())) parts.push_back(part);
  std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a->PartNumber() < b->PartNumber(); });
  return parts;
}

ChapterType StoryTypeToChapterType(STORY_TYPE type) {
  switch (type) {
    case STORY_TYPE::MAIN: return ChapterType::Everyday;
    case STORY_TYPE::SUB:
    case STORY_TYPE::EVENT: return ChapterType::Story;
    default: return ChapterType::None;
  }
}

std::string CreateMainStoryPartReleaseDetailText(const StoryReleaseMst& row) {
  std::vector<std::string> lines;
  // Without the player's live data the line is left out, since the music name comes from there.
  if (row.MasterLiveId() != 0 || row.LiveScore() != 0)
    if (const LiveData* live = LiveDataPort::GetLiveData(row.MasterLiveId()))
      lines.push_back(TextMstTable::GetText("StoryPart_LiveReleaseDetailFormat", live->MusicName(), row.LiveScore()));
  if (row.UserRank() > 0) lines.push_back(TextMstTable::GetText("StoryPart_RankReleaseDetailFormat", row.UserRank()));
  if (row.GroupLevel() > 0)
    lines.push_back(TextMstTable::GetText("StoryPart_GroupRankReleaseDetailFormat", row.GroupLevel()));
  AddMissionLine(row, lines);
  return JoinLines(lines);
}

std::string CreateSubStoryPartReleaseDetailText(const StoryReleaseMst& row) {
  std::vector<std::string> lines;
  AddRankLine(row, lines);
  AddGroupLine(row, lines);
  AddMissionLine(row, lines);
  return JoinLines(lines);
}

// The order of the tests matters: the full-release date is looked at only after the event has
// ended. A running event with no points set gives an empty text, as does an open part without rank
// or group level.
std::string CreateEventStoryPartReleaseDetailText(const StoryReleaseMst& row) {
  std::vector<std::string> lines;
  if (!EventDataPort::IsEnded(EventOfPart(row))) {
    if (row.EventPoint() >= 1)
      lines.push_back(TextMstTable::GetText("EventStory_NextEventPoint") + std::to_string(row.EventPoint()));
  } else if (IsAfterFullReleaseDate(&row)) {
    AddRankLine(row, lines);
    AddGroupLine(row, lines);
  } else {
    lines.push_back(TextMstTable::GetText("EventStory_EndReleaseStory",
                                          row.OpenedAtAfterEvent().ToPattern(Fenlow::DateTimePattern::YMDj_HMS)));
  }
  return JoinLines(lines);
}

std::string CreateEventStoryPartReleaseDetailMessageText(const StoryReleaseMst& row) {
  if (!EventDataPort::IsEnded(EventOfPart(row)))
    return row.EventPoint() >= 1 ? TextMstTable::GetText("EventStory_ReleaseInfoEventPoint") : std::string();
  // Ended but not yet fully released gives no message, where the detail text shows the release
  // time.
  if (IsAfterFullReleaseDate(&row) && (row.UserRank() >= 1 || row.GroupLevel() >= 1))
    return TextMstTable::GetText("StoryPart_ReleaseInfo");
  return {};
}

}  // namespace StoryUtils

}  // namespace Tarsk
