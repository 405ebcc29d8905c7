/*
 * Fills a music selection record from a live and looks up the live's music by id; the new flag is
 * worked out when the live is set and does not follow later changes to the save data.
 */
#include "lumeva/musicselect/MusicSelectData.h"

#include <algorithm>

#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::MusicSelect {

MusicSelectData::MusicSelectData(std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel)
    : MusicSelectData(Tarsk::MngLiveData::GetLiveData(liveId), liveLevel) {}

void MusicSelectData::SetLiveData(std::shared_ptr<Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel) {
  LiveData = std::move(liveData);
  LiveLevel = liveLevel;
  // Cleared before the early return, so a record reused for another live does not keep the old
  // flag.
  IsNew = false;
  if (!LiveData || LiveData->IsEventLive() || !LiveData->IsUnlocked()) return;
  const auto& known = Tarsk::MngSaveData::LiveSaveData().NewMusicIdList();
  IsNew = std::find(known.begin(), known.end(), LiveData->MusicId()) == known.end();
}

std::shared_ptr<Tarsk::MusicData> MusicSelectData::GetMusicData() const {
  return Tarsk::MngMusicData::GetMusicData(MusicId());
}

}  // namespace Lumeva::MusicSelect
