#pragma once
// Small charts for the live tests, written row by row.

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

}  // namespace Lumeva::Testing
