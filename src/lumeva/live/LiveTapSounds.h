#pragma once
// LiveTapSounds: the sounds of a live's touches, from the player's tap sound set. Every judgement
// sounds by its marker's kind and its result (a flick's hit its flick sound, a miss the miss
// sound, a marker of no kind the empty sound), a touch that finds nothing the empty sound, and
// one loop plays while any hold is held. A sound id of 0 is no sound.
//
//   kind \ result  NONE   PERFECT  GREAT  GOOD   BAD   MISS
//   None           empty  empty    empty  empty  empty miss
//   Tap, Skill     empty  perfect  great  good   bad   miss
//   Flick          empty  flick    flick  flick  bad   miss

#include <array>
#include <cstddef>
#include <vector>

#include "lumeva/live/LiveTypes.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"
#include "tarsk/mst/story/SoundId.h"

namespace Tarsk {
struct LiveTapSeMst;
}

namespace Lumeva::Scenes::Live {

class MarkerData;

class LiveTapSounds {
 public:
  using SoundId = Tarsk::Sound::SoundId;

  // The table of a tap sound set's row (its ids are sound effects of number 0).
  static LiveTapSounds FromSet(const Tarsk::LiveTapSeMst& set);
  // One sound for every hit (PERFECT to BAD) of every kind; no other sound.
  static LiveTapSounds Single(SoundId tap);

  SoundId For(MarkerType type, Tarsk::INPUT_RESULT_TYPE result) const;
  SoundId Empty() const { return m_Empty; }
  SoundId HoldLoop() const { return m_HoldLoop; }
  // Every distinct sound the live may play, each once (none of id 0): the table's, the hold
  // loop, then the empty sound.
  std::vector<SoundId> All() const;

 private:
  static constexpr std::size_t kKinds = 4, kResults = 6;
  std::array<std::array<SoundId, kResults>, kKinds> m_Table{};
  SoundId m_Empty{0, 0};
  SoundId m_HoldLoop{0, 0};
};

// The holds the hold loop sounds for: a hold marker judged other than MISS that has a next
// marker holds until that next marker is judged (whatever its result). The loop starts with the
// first hold and stops when the last ends; at most 10 holds are followed, a further one gets
// no sound. A marker that is no hold, and a slide marker that does not hold, takes no part.
class LiveHoldLoop {
 public:
  static constexpr std::size_t kCapacity = 10;
  enum class Change { None, Start, Stop };

  Change Judged(const MarkerData& marker, Tarsk::INPUT_RESULT_TYPE result);
  std::size_t Count() const { return m_Count; }
  void Clear() { m_Count = 0; }

 private:
  std::array<int, kCapacity> m_Targets{};
  std::size_t m_Count = 0;
};

}  // namespace Lumeva::Scenes::Live
