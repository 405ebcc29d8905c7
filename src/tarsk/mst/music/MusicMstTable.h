/*
 * Declares the song row and its table, keyed by song Id. Most values are plain columns, but the
 * release date exists twice: as the text that was loaded and as a time that AfterParsed derives
 * from it.
 */
#pragma once
// Songs: titles, group, jacket, sounds, lock and release date.

#include <cstdint>
#include <string>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/OBTAIN_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct MusicMst final : IGameMst {
  // The text accessor is called ReleaseDateTimeText to leave the name ReleaseDateTime to the
  // parsed time below. Its member is still _releaseDateTime, matching the file's release_date_time
  // column.
  LUMEVA_MST_ROW(MusicMst, "Tarsk.MusicMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, ShortName, _shortName),
                 (std::string, Kana, _kana),
                 (std::string, Artist, _artist),
                 (std::string, DetailInfo, _detailInfo),
                 (std::string, DictionaryReference, _dictionaryReference),
                 (std::string, DictionaryComment, _dictionaryComment),
                 (BAND_CATEGORY, BandCategory, _bandCategory),
                 (std::uint32_t, MasterGroupId, _masterGroupId),
                 (std::string, JacketImageName, _jacketImageName),
                 (std::uint32_t, MasterBgmId, _masterBgmId),
                 (std::uint32_t, PreviewMasterBgmId, _previewMasterBgmId),
                 (std::uint32_t, Locked, _locked),
                 (OBTAIN_TYPE, ObtainType, _obtainType),
                 (std::int32_t, IsAcLevelMusic, _isAcLevelMusic),
                 (std::string, ReleaseDateTimeText, _releaseDateTime),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // Sets ReleaseDateTime from the release text, read as UTC (unreadable text: unix time 0).
  void AfterParsed() override;

  // The release date in the display offset.
  const Fenlow::GameTime& ReleaseDateTime() const { return m_ReleaseDateTime; }
  // Replaces only the derived time; ReleaseDateTimeText keeps the loaded text, so the two can
  // differ afterwards.
  void SetReleaseDateTime(const Fenlow::GameTime& value) { m_ReleaseDateTime = value; }

 private:
  // Not a column: it holds a release date only once AfterParsed or the setter has run.
  Fenlow::GameTime m_ReleaseDateTime;
};

class MusicMstTable final : public GameMstTableBase<MusicMstTable, MusicMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MusicMstTable, "Mst/music");
  static std::uint32_t KeyOf(const MusicMst& row) { return row.Id(); }
};

}  // namespace Tarsk
