/*
 * Holds the macro definitions for songs and their levels, plus the step that derives a song's
 * release time.
 */
#include "tarsk/mst/music/MusicMstTable.h"

#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::MusicMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MusicLevelMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::MusicLevelMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MusicMst);

namespace Tarsk {

// Needs the text column to be filled already, and leaves it unchanged.
void MusicMst::AfterParsed() { m_ReleaseDateTime = Fenlow::GameTime::TryParseUtcToLocal(_releaseDateTime); }

}  // namespace Tarsk
