/*
 * Chooses the sound for a judged marker from a table of marker kind by result, and decides when
 * the looping hold sound starts and stops. The table is filled once, from a sound set or a single
 * sound, and then only read. The loop logic is separate: it remembers which hold markers are still
 * awaited.
 */
#include "lumeva/live/LiveTapSounds.h"

#include <algorithm>

#include "lumeva/live/MarkerData.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;

LiveTapSounds LiveTapSounds::FromSet(const Tarsk::LiveTapSeMst& set) {
  auto se = [](std::uint32_t id) { return SoundId{id, 0}; };
  const SoundId empty = se(set.TapEmptySoundId()), miss = se(set.TapMissSoundId()), flick = se(set.FlickSoundId());
  // The order must match the values of INPUT_RESULT_TYPE, because For uses the result as the
  // column index.
  const std::array<SoundId, kResults> tap = {empty, se(set.TapPerfectSoundId()), se(set.TapGrateSoundId()),
                                             se(set.TapGoodSoundId()), se(set.TapBadSoundId()), miss};
  LiveTapSounds s;
  s.m_Table[static_cast<std::size_t>(MarkerType::None)] = {empty, empty, empty, empty, empty, miss};
  s.m_Table[static_cast<std::size_t>(MarkerType::Tap)] = tap;
  // Flicks share one sound for the three better results, but a BAD one sounds like a bad tap.
  s.m_Table[static_cast<std::size_t>(MarkerType::Flick)] = {empty, flick, flick, flick, tap[4], miss};
  s.m_Table[static_cast<std::size_t>(MarkerType::Skill)] = tap;
  s.m_Empty = empty;
  s.m_HoldLoop = se(set.TapLongSoundId());
  return s;
}

LiveTapSounds LiveTapSounds::Single(SoundId tap) {
  LiveTapSounds s;
  for (auto& row : s.m_Table) row = {SoundId{0, 0}, tap, tap, tap, tap, SoundId{0, 0}};
  return s;
}

LiveTapSounds::SoundId LiveTapSounds::For(MarkerType type, INPUT_RESULT_TYPE result) const {
  const auto kind = static_cast<std::size_t>(type), r = static_cast<std::size_t>(result);
  // Values outside the table give id 0, which All treats as no sound.
  if (kind >= kKinds || r >= kResults) return {0, 0};
  return m_Table[kind][r];
}

std::vector<LiveTapSounds::SoundId> LiveTapSounds::All() const {
  std::vector<SoundId> all;
  auto add = [&all](SoundId id) {
    if (id.Id != 0 && std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
  };
  for (const auto& row : m_Table)
    for (const SoundId id : row) add(id);
  // Added separately because the loop sound is not put in any row; add drops repeats.
  add(m_HoldLoop);
  add(m_Empty);
  return all;
}

// The first m_Count targets are the ids of markers that holds in progress still wait for. Head 2
// with child 3 stores 3 and returns Start; judging 3, which has no child, removes it and returns
// Stop.
LiveHoldLoop::Change LiveHoldLoop::Judged(const MarkerData& m, INPUT_RESULT_TYPE result) {
  if (!m.IsLongMarker() || (m.IsSliderMarker() && !m.IsSliderLongMarker())) return Change::None;
  Change change = Change::None;
  const auto end = m_Targets.begin() + static_cast<std::ptrdiff_t>(m_Count);
  if (const auto it = std::find(m_Targets.begin(), end, m.UniqueId); it != end) {
    // Closes the gap so the awaited ids stay packed at the front.
    std::copy(it + 1, end, it);
    if (--m_Count == 0) change = Change::Stop;
  }
  if (result == INPUT_RESULT_TYPE::MISS || !m.ChildMarkerData || m_Count == kCapacity) return change;
  const int next = m.ChildMarkerData->UniqueId;
  const auto now = m_Targets.begin() + static_cast<std::ptrdiff_t>(m_Count);
  // A marker judged twice must not store its child twice, or one removal would leave the loop
  // running.
  if (std::find(m_Targets.begin(), now, next) != now) return change;
  m_Targets[m_Count++] = next;
  // A hold taken up as the one before it ends keeps the loop going.
  if (m_Count == 1) return change == Change::Stop ? Change::None : Change::Start;
  return change;
}

}  // namespace Lumeva::Scenes::Live
