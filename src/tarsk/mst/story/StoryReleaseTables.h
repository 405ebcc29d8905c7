#pragma once
// Release conditions of story parts (one row per part) and the reward sets that reading a
// part gives.

#include <cstdint>
#include <string>
#include <tuple>

#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct StoryReleaseMst final : IGameMst {
  LUMEVA_MST_ROW(StoryReleaseMst, "Tarsk.StoryReleaseMst",
                 (std::uint32_t, MasterStoryPartId, _masterStoryPartId),
                 (std::int32_t, UserRank, _userRank),
                 (std::int32_t, GroupLevel, _groupLevel),
                 (std::uint32_t, MasterLiveId, _masterLiveId),
                 (std::uint32_t, LiveScore, _liveScore),
                 (std::uint32_t, MasterMissionId, _masterMissionId),
                 (std::int32_t, EventPoint, _eventPoint),
                 (std::string, OpenedAtAfterEventText, _openedAtAfterEvent),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // Reads the full-release date, written as UTC; unix second 0 (no date) when unreadable.
  void AfterParsed() override { m_OpenedAtAfterEvent = Fenlow::GameTime::TryParseUtcToLocal(_openedAtAfterEvent); }
  // The date after which the part is open to everyone, in the default display offset.
  const Fenlow::GameTime& OpenedAtAfterEvent() const { return m_OpenedAtAfterEvent; }

 private:
  Fenlow::GameTime m_OpenedAtAfterEvent = Fenlow::GameTime::CreateLocal(0);
};

class StoryReleaseMstTable final : public GameMstTableBase<StoryReleaseMstTable, StoryReleaseMst, std::uint32_t> {
  LUMEVA_MST_TABLE(StoryReleaseMstTable, "Mst/story_release");
  static std::uint32_t KeyOf(const StoryReleaseMst& row) { return row.MasterStoryPartId(); }
};

struct StoryRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(StoryRewardMst, "Tarsk.StoryRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class StoryRewardMstTable final
    : public GroupedMstTableBase<StoryRewardMstTable, StoryRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(StoryRewardMstTable, "Mst/story_reward");
  static auto KeyOf(const StoryRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
  // The indexed rows are grouped by set id, each set in file order (not sorted by number).
  static std::uint32_t GroupIdOf(const StoryRewardMst& row) { return row.Id(); }

  // The rows of a reward set in file order (shared until the next load); one shared empty
  // list for a set without rows.
  static MstList GetMstListForId(std::uint32_t id) { return GetGroup(id); }
};

}  // namespace Tarsk
