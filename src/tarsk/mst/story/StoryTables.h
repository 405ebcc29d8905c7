#pragma once
// Story chapters and their parts. Each load groups the chapters by kind of story and group
// (in season and chapter order) and the parts by chapter (in part number order).

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tarsk/enums/STORY_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"

namespace Tarsk {

struct StoryMst final : IGameMst {
  LUMEVA_MST_ROW(StoryMst, "Tarsk.StoryMst",
                 (std::uint32_t, Id, _id),
                 (STORY_TYPE, Type, _type),
                 (std::uint32_t, MasterGroupId, _masterGroupId),
                 (std::uint32_t, SeasonNumber, _seasonNumber),
                 (std::uint32_t, ChapterNumber, _chapterNumber),
                 (std::string, Name, _name),
                 (std::string, Summary, _summary),
                 (std::string, ImageName, _imageName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class StoryMstTable final : public GroupedMstTableBase<StoryMstTable, StoryMst, std::uint32_t,
                                                       std::tuple<STORY_TYPE, std::uint32_t>> {
  using Grouped = GroupedMstTableBase<StoryMstTable, StoryMst, std::uint32_t, std::tuple<STORY_TYPE, std::uint32_t>>;

  LUMEVA_MST_TABLE(StoryMstTable, "Mst/story");
  static std::uint32_t KeyOf(const StoryMst& row) { return row.Id(); }
  // Groups the chapters and gives the card acquisition texts of story cards the chapters'
  // names.
  static void LoadPostProcess();
  // The indexed chapters are grouped by (kind, group), each group sorted by season, then chapter.
  static auto GroupIdOf(const StoryMst& row) { return std::make_tuple(row.Type(), row.MasterGroupId()); }
  static bool GroupLess(const StoryMst& a, const StoryMst& b) {
    return std::make_tuple(a.SeasonNumber(), a.ChapterNumber()) < std::make_tuple(b.SeasonNumber(), b.ChapterNumber());
  }

  // The chapters of a kind of story and group in season and chapter order: the same list
  // until the next load; an empty list when none has the pair. Release labels are not tested.
  static MstList GetStoryMstList(STORY_TYPE storyType, std::uint32_t groupId) {
    return GetGroup(std::make_tuple(storyType, groupId));
  }
};

struct StoryPartMst final : IGameMst {
  LUMEVA_MST_ROW(StoryPartMst, "Tarsk.StoryPartMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterStoryId, _masterStoryId),
                 (std::uint32_t, Number, _number),
                 (std::string, Name, _name),
                 (std::uint32_t, MasterStoryRewardId, _masterStoryRewardId),
                 (std::uint32_t, MasterMusicId, _masterMusicId),
                 (std::uint32_t, ScenarioId, _scenarioId),
                 (std::vector<std::uint32_t>, MovieIds, _movieIds),
                 (std::string, ImageName, _imageName),
                 (std::uint32_t, StampCharacterId, _stampCharacterId),
                 (std::uint32_t, StoreReviewSetting, _storeReviewSetting),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class StoryPartMstTable final : public GroupedMstTableBase<StoryPartMstTable, StoryPartMst, std::uint32_t> {
  LUMEVA_MST_TABLE(StoryPartMstTable, "Mst/story_part");
  static std::uint32_t KeyOf(const StoryPartMst& row) { return row.Id(); }
  // The indexed parts are grouped by chapter id, each chapter sorted by part number.
  static std::uint32_t GroupIdOf(const StoryPartMst& row) { return row.MasterStoryId(); }
  static bool GroupLess(const StoryPartMst& a, const StoryPartMst& b) { return a.Number() < b.Number(); }

  // The parts of a chapter in part number order (shared until the next load); an empty list
  // when the chapter has none. Parts whose chapter has no row are grouped all the same.
  static MstList GetStoryPartMstList(std::uint32_t storyId) { return GetGroup(storyId); }
};

}  // namespace Tarsk
