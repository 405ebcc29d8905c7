#pragma once
// One live as music selection hands it around: the live's data, the level chosen for it and
// whether the live counts as new. A song is new while its music is not yet in the save data's
// list of songs already known (that list starts with every song the player owns at the save's
// creation); an event live, a locked live and a record without live data are never new.

#include <cstdint>
#include <memory>

#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/OBTAIN_TYPE.h"

namespace Lumeva::MusicSelect {

class MusicSelectData {
 public:
  MusicSelectData() = default;
  MusicSelectData(std::shared_ptr<Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel) { SetLiveData(std::move(liveData), liveLevel); }
  // The live of the live manager with this id (none when it has no such live).
  MusicSelectData(std::uint32_t liveId, Tarsk::LIVE_LEVEL liveLevel);

  void SetLiveData(std::shared_ptr<Tarsk::LiveData> liveData, Tarsk::LIVE_LEVEL liveLevel);
  void SetLiveLevel(Tarsk::LIVE_LEVEL liveLevel) { LiveLevel = liveLevel; }

  std::uint32_t PreviewBgmId() const { return LiveData ? LiveData->PreviewBgmId() : 0; }
  std::uint32_t MusicId() const { return LiveData ? LiveData->MusicId() : 0; }
  std::uint32_t LiveId() const { return LiveData ? LiveData->LiveId() : 0; }
  bool IsLock() const { return LiveData && !LiveData->IsUnlocked(); }
  Tarsk::OBTAIN_TYPE LockType() const { return LiveData ? LiveData->ObtainType() : static_cast<Tarsk::OBTAIN_TYPE>(0); }
  bool IsEventLive() const { return LiveData && LiveData->IsEventLive(); }
  // The live's level number at `level` (0 without live data or chart).
  std::int32_t GetMusicLevelNumber(Tarsk::LIVE_LEVEL level) const { return LiveData ? LiveData->GetMusicLevel(level) : 0; }
  // The music manager's record of the live's music.
  std::shared_ptr<Tarsk::MusicData> GetMusicData() const;

  std::shared_ptr<Tarsk::LiveData> LiveData;
  bool IsNew = false;
  Tarsk::LIVE_LEVEL LiveLevel = Tarsk::LIVE_LEVEL::NORMAL;
};

}  // namespace Lumeva::MusicSelect
