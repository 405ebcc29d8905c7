#pragma once
// Difficulties of the songs: chart file, full-combo count and score coefficient, keyed by
// song and level and grouped per song.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"

namespace Tarsk {

struct MusicLevelMst final : IGameMst {
  LUMEVA_MST_ROW(MusicLevelMst, "Tarsk.MusicLevelMst",
                 (std::uint32_t, MasterMusicId, _masterMusicId),
                 (LIVE_LEVEL, Level, _level),
                 (std::int32_t, LevelNumber, _levelNumber),
                 (std::string, NoteDataFileName, _noteDataFileName),
                 (std::int32_t, FullCombo, _fullCombo),
                 (std::int32_t, BeforeClimaxNotesCount, _beforeClimaxNotesCount),
                 (float, ScoreCoeff, _scoreCoeff),
                 (float, ClimaxScoreCoeff, _climaxScoreCoeff),
                 (float, VoltageIncreaseCoeff, _voltageIncreaseCoeff),
                 (float, VoltageDecreaseCoeff, _voltageDecreaseCoeff),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MusicLevelMstTable final
    : public GroupedMstTableBase<MusicLevelMstTable, MusicLevelMst, std::tuple<std::uint32_t, LIVE_LEVEL>> {
  LUMEVA_MST_TABLE(MusicLevelMstTable, "Mst/music_level");
  static auto KeyOf(const MusicLevelMst& row) { return std::make_tuple(row.MasterMusicId(), row.Level()); }
  static std::uint32_t GroupIdOf(const MusicLevelMst& row) { return row.MasterMusicId(); }

  // The song's level rows in file order; one shared empty list for every song without rows.
  static MstList GetMstListForMusic(std::uint32_t musicId) { return GetGroup(musicId); }
};

}  // namespace Tarsk
