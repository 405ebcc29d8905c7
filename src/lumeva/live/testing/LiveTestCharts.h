#pragma once
// Small charts for the live tests, written row by row.

#include <cstddef>
#include <vector>

#include "lumeva/live/NoteData.h"

namespace Lumeva::Testing {

struct Row {
  int id;
  int num;
  int line;
  float time;
  int type = 1;
  int parent = 0;
  int child = 0;
  int force = 0;
};

inline NoteData MakeChart(const std::vector<Row>& rows) {
  std::vector<NoteData::Note> notes(1);
  for (const Row& r : rows) {
    NoteData::Note n;
    n.m_Id = r.id;
    n.m_Num = r.num;
    n.m_Line = r.line;
    n.m_Time = r.time;
    n.m_Type = r.type;
    n.m_ParentId = r.parent;
    n.m_ChildId = r.child;
    n.m_ForceSyncGroupID = r.force;
    notes.push_back(n);
  }
  for (NoteData::Note& n : notes)
    for (const NoteData::Note& c : notes)
      if (n.m_ChildId != 0 && c.m_Id == n.m_ChildId) {
        n.m_ChildLine = c.m_Line;
        n.m_ChildNum = c.m_Num;
      }
  NoteData d;
  d.SetNoteData(1, "test", 9, 120, 4, std::move(notes));
  return d;
}

// A long chart for the benchmarks: eighth notes at 150 BPM (0.2 s) across the lanes, a pair
// every fourth step and a two-beat hold every tenth.
inline NoteData DenseChart(int notes) {
  std::vector<Row> rows;
  int id = 1;
  int num = 16;
  std::vector<int> busyUntil(9, 0);
  while (id <= notes) {
    const float t = 60.0f / 150.0f / 4.0f * static_cast<float>(num);
    int lane = (num / 2) % 9;
    while (busyUntil[static_cast<std::size_t>(lane)] >= num) lane = (lane + 1) % 9;
    if (id % 10 == 0 && id + 1 <= notes) {
      rows.push_back({id, num, lane, t, 1, 0, id + 1});
      rows.push_back({id + 1, num + 8, lane, 60.0f / 150.0f / 4.0f * static_cast<float>(num + 8), 1, id, 0});
      busyUntil[static_cast<std::size_t>(lane)] = num + 8;
      id += 2;
    } else {
      rows.push_back({id++, num, lane, t});
      int other = (lane + 4) % 9;
      if (id % 4 == 0 && id <= notes && busyUntil[static_cast<std::size_t>(other)] < num)
        rows.push_back({id++, num, other, t});
    }
    num += 2;
  }
  return MakeChart(rows);
}

}  // namespace Lumeva::Testing
