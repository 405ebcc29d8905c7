#pragma once
// The next song offered after a live: from the live's recommend list, else from all the
// player's available lives, preferring lives whose difficulty is not cleared yet, each
// candidate with the same chance. The player's lives and songs come through a port.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/data/model/LiveData.h"

namespace Lumeva {

class IPlayerLivesPort {
 public:
  virtual ~IPlayerLivesPort() = default;
  // None when the player has no such live.
  virtual const Tarsk::LiveData* GetLiveData(std::uint32_t liveId) const = 0;
  virtual std::vector<const Tarsk::LiveData*> LiveDataList() const = 0;
  // None when the player has no such song.
  virtual std::shared_ptr<const Tarsk::MusicData> GetMusicData(std::uint32_t musicId) const = 0;
};

class LumevaMusicUtil {
 public:
  // Draws an index in 0..count-1 (the default is a shared random generator).
  using Draw = std::function<std::size_t(std::size_t count)>;

  // The song (none when no live has a difficulty row for `level`, or the port is missing)
  // and `level`.
  static std::pair<std::shared_ptr<const Tarsk::MusicData>, Tarsk::LIVE_LEVEL> RecommendMusic(
      const IPlayerLivesPort& lives, std::uint32_t recommendId, Tarsk::LIVE_LEVEL level, const Draw& draw = nullptr);
};

}  // namespace Lumeva
