/*
 * Turns the chart rows after row 0 into markers, then links, times and renumbers them in passes
 * whose order matters. Links are found through chart ids and kept as pointers, the timing windows
 * depend on those pointers, and after sorting the ids become 1, 2, 3 and so on and are written
 * back into the link fields. The returned storage owns the markers; the waiting list and the links
 * are plain pointers to them.
 */
#include "lumeva/live/MarkerBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace Lumeva::Scenes::Live {

MarkerType ToMarkerType(int type) {
  switch (type) {
    case 1: return MarkerType::Tap;
    case 2: return MarkerType::Flick;
    case 3: return MarkerType::Skill;
    default: return MarkerType::None;
  }
}

MarkerSet BuildMarkers(const NoteData& chart, const MarkerBuildParams& params) {
  MarkerSet set;
  const auto& rows = chart.NoteList();
  std::vector<MarkerData*> list;
  if (rows.size() > 1) {
    set.storage.reserve(rows.size() - 1);
    list.reserve(rows.size() - 1);
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    auto m = std::make_unique<MarkerData>();
    m->UniqueId = row.Id();
    m->GroupId = row.Num();
    m->LaneNumber = row.Line();
    m->ParentUniqueId = row.ParentId();
    m->ChildUniqueId = row.ChildId();
    m->MarkerType = ToMarkerType(row.NoteType());
    m->ForceGroupId = row.ForceSyncGroupID();
    m->BaseTime = row.Time();
    m->CreateTime = m->BaseTime - params.moveTime;
    // Sorting storage later moves the owning pointers, not the markers, so this pointer and the
    // links made from it stay valid.
    list.push_back(m.get());
    set.storage.push_back(std::move(m));
  }

  // Same-time pairs, two by two in row order within a group.
  std::unordered_map<std::int32_t, MarkerData*> openByGroup;
  // Erasing a finished pair lets a third marker of the group open a new one, and an odd last
  // marker stays unpaired.
  for (MarkerData* m : list) {
    auto [it, fresh] = openByGroup.try_emplace(m->GroupId, m);
    if (fresh) continue;
    MarkerData* partner = it->second;
    partner->GroupSyncMarkerData = m;
    m->GroupSyncMarkerData = partner;
    partner->GroupSyncUniqueId = m->UniqueId;
    m->GroupSyncUniqueId = partner->UniqueId;
    openByGroup.erase(it);
  }

  // Forced groups: link the nearest-lane pair, first found wins ties.
  std::unordered_map<std::int32_t, std::vector<MarkerData*>> byGroup;
  std::vector<std::int32_t> forceOrder;
  std::unordered_map<std::int32_t, bool> forceSeen;
  for (MarkerData* m : list) {
    byGroup[m->GroupId].push_back(m);
    if (m->ForceGroupId != 0 && forceSeen.emplace(m->ForceGroupId, true).second) forceOrder.push_back(m->ForceGroupId);
  }
  for (std::int32_t g : forceOrder) {
    auto inner = byGroup.find(g);
    if (inner == byGroup.end()) continue;
    int best = 99;
    MarkerData* bestOuter = nullptr;
    MarkerData* bestInner = nullptr;
    // If a lane 7 marker forces group 4, whose lanes are 0, 6 and 3, the distances 7, 1 and 4 pick
    // lane 6.
    for (MarkerData* o : list) {
      if (o->ForceGroupId != g) continue;
      for (MarkerData* in : inner->second) {
        int d = std::abs(o->LaneNumber - in->LaneNumber);
        if (d < best) {
          best = d;
          bestOuter = o;
          bestInner = in;
        }
      }
    }
    if (bestOuter) bestOuter->ForceGroupMarkerData = bestInner;
  }

  // Hold chains.
  std::unordered_set<MarkerData*, MarkerIdentity, MarkerIdentity> byId(list.begin(), list.end());
  // The set hashes by chart UniqueId, so these lookups must finish before the renumbering below.
  for (MarkerData* m : list) {
    if (m->ParentUniqueId != 0)
      if (auto it = byId.find(m->ParentUniqueId); it != byId.end()) m->ParentMarkerData = *it;
    if (m->ChildUniqueId != 0)
      if (auto it = byId.find(m->ChildUniqueId); it != byId.end()) m->ChildMarkerData = *it;
  }

  // IsSliderMarker compares lanes through the parent and child pointers, so the chains must be
  // linked first.
  for (MarkerData* m : list) {
    float w = m->IsSliderMarker() ? params.missWindowSlider : params.missWindowNormal;
    m->InputTime = m->BaseTime - w;
    m->MissTime = m->BaseTime + w;
  }

  std::stable_sort(set.storage.begin(), set.storage.end(), [](const auto& a, const auto& b) {
    if (a->BaseTime != b->BaseTime) return a->BaseTime < b->BaseTime;
    return a->LaneNumber < b->LaneNumber;
  });
  std::int32_t next = 1;
  for (auto& m : set.storage) m->UniqueId = next++;
  // This needs its own loop because a link may point to a marker later in storage, whose new id
  // must already be set.
  for (auto& m : set.storage) {
    m->GroupSyncUniqueId = m->GroupSyncMarkerData ? m->GroupSyncMarkerData->UniqueId : 0;
    m->ParentUniqueId = m->ParentMarkerData ? m->ParentMarkerData->UniqueId : 0;
    m->ChildUniqueId = m->ChildMarkerData ? m->ChildMarkerData->UniqueId : 0;
  }

  set.waiting.reserve(set.storage.size());
  for (auto& m : set.storage) set.waiting.push_back(m.get());
  // Ascending GroupId, ties by UniqueId, then reversed: the next group to create lies at the end.
  std::sort(set.waiting.begin(), set.waiting.end(), [](const MarkerData* a, const MarkerData* b) {
    // Both keys descend: groups 4, 4, 8, 16 with ids 1 to 4 are stored as ids 4, 3, 2, 1.
    return a->GroupId != b->GroupId ? a->GroupId > b->GroupId : *b < *a;
  });
  return set;
}

}  // namespace Lumeva::Scenes::Live
