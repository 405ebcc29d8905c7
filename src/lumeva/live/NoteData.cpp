/*
 * Reads a chart from JSON text or a file into a NoteData, and builds chart paths below an asset
 * root. Load collects the bytes and hands them to Parse, which checks each field, then the links
 * between rows, and only then fills the result through SetNoteData. Row 0 is a placeholder that
 * stays in the list but is exempt from most checks, so loops over played notes start at 1 and
 * combo counts subtract it. Bad input is reported as a NoteDataError naming the chart and, for row
 * errors, the row.
 */
#include "lumeva/live/NoteData.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <unordered_map>

#include "system/Json.h"

#include "parvelin/base/SafePath.h"

namespace Lumeva {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& name, const std::string& what) {
  throw NoteDataError("chart " + name + ": " + what);
}

[[noreturn]] void FailRow(const std::string& name, std::size_t row, const std::string& what) {
  Fail(name, "row " + std::to_string(row) + ": " + what);
}

// A missing optional key returns 0 without the range check. A present value must be a JSON integer
// within lo and hi inclusive, so 2.0 is rejected even where 2 is allowed.
std::int64_t ReadInt(const Json& obj, const char* key, std::int64_t lo, std::int64_t hi, const std::string& where,
                     bool required) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) throw NoteDataError(where + std::string("missing ") + key);
    return 0;
  }
  if (!it->is_number_integer()) throw NoteDataError(where + key + " is not an integer");
  std::int64_t v = 0;
  // The library stores non-negative literals as unsigned, so values beyond the signed 64-bit
  // maximum must be refused before the cast could turn them negative.
  if (it->is_number_unsigned()) {
    auto u = it->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      throw NoteDataError(where + key + " is out of range");
    v = static_cast<std::int64_t>(u);
  } else {
    v = it->get<std::int64_t>();
  }
  if (v < lo || v > hi) throw NoteDataError(where + key + " is out of range");
  return v;
}

constexpr std::int64_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kI32Max = std::numeric_limits<std::int32_t>::max();

bool ChildOnOtherLane(const NoteData::Note& n) { return n.m_ChildLine != n.m_Line; }

// Requires unique ids, links confirmed from both ends, forced groups that some played row belongs
// to, and chains without cycles. The id map must be complete before links are checked, since a row
// may link to a later one.
void CheckChains(const std::vector<NoteData::Note>& notes, const std::string& name) {
  std::unordered_map<std::int32_t, std::size_t> byId;
  for (std::size_t i = 1; i < notes.size(); ++i) {
    if (!byId.emplace(notes[i].m_Id, i).second) FailRow(name, i, "duplicate m_Id " + std::to_string(notes[i].m_Id));
  }
  std::unordered_map<std::int32_t, bool> nums;
  for (std::size_t i = 1; i < notes.size(); ++i) nums[notes[i].m_Num] = true;
  for (std::size_t i = 1; i < notes.size(); ++i) {
    const auto& n = notes[i];
    if (n.m_ParentId != 0) {
      auto it = byId.find(n.m_ParentId);
      if (it == byId.end() || it->second == i || notes[it->second].m_ChildId != n.m_Id)
        FailRow(name, i, "m_ParentId does not name a row linking back to it");
    }
    if (n.m_ChildId != 0) {
      auto it = byId.find(n.m_ChildId);
      if (it == byId.end() || it->second == i || notes[it->second].m_ParentId != n.m_Id)
        FailRow(name, i, "m_ChildId does not name a row linking back to it");
    }
    if (n.m_ForceSyncGroupID != 0 && !nums.count(n.m_ForceSyncGroupID))
      FailRow(name, i, "m_ForceSyncGroupID names no group");
  }
  // Every linked row must be reachable from a chain head; what is left forms a cycle.
  std::vector<bool> seen(notes.size(), false);
  // Because links are mutual, each row has at most one predecessor, so a walk from a row without a
  // parent must end. Rows 5 and 6 that are each other's parent and child pass the link checks, but
  // no walk reaches them.
  for (std::size_t i = 1; i < notes.size(); ++i) {
    if (notes[i].m_ParentId != 0) continue;
    std::size_t at = i;
    while (true) {
      seen[at] = true;
      if (notes[at].m_ChildId == 0) break;
      at = byId.at(notes[at].m_ChildId);
    }
  }
  for (std::size_t i = 1; i < notes.size(); ++i)
    if (!seen[i]) FailRow(name, i, "hold chain forms a cycle");
}

}  // namespace

// The first two arguments are ignored, and the time is stored as given.
NoteData::Note::Note(float, int, std::int32_t id, std::int32_t num, std::int32_t line, std::int32_t type, std::int32_t childNum,
                     std::int32_t childLine, std::int32_t parentId, std::int32_t childId, float time)
    : m_Id(id), m_Num(num), m_Line(line), m_Time(time), m_Type(type), m_ChildNum(childNum), m_ChildLine(childLine),
      m_ParentId(parentId), m_ChildId(childId) {}

void NoteData::Note::SetChild(std::int32_t childId, std::int32_t childLine, std::int32_t childNum) {
  m_ChildId = childId;
  m_ChildLine = childLine;
  m_ChildNum = childNum;
}

float NoteData::Note::CalcNoteTime(float bpm, int lpb, int num) {
  return 60.0f / bpm / static_cast<float>(lpb) * static_cast<float>(num);
}

std::int32_t NoteData::Note::GetMarkerType() const {
  switch (m_Type) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 0;
  }
}

// Each row counts except a chain head whose child stays on its lane. With the placeholder, a tap
// and a two-row straight hold, the count is 3 and the maximum combo 2, as the unlinked placeholder
// counts itself and is subtracted.
void NoteData::SetNoteData(std::uint32_t scoreId, std::string soundName, int maxLine, int bpm, int lpb,
                           std::vector<Note> notes) {
  m_ScoreId = scoreId;
  m_SoundName = std::move(soundName);
  m_MaxLane = maxLine;
  m_BPM = bpm;
  m_LPB = lpb;
  m_NoteList = std::move(notes);
  int count = 0;
  for (const Note& n : m_NoteList)
    if (n.m_ParentId != 0 || n.m_ChildId == 0 || ChildOnOtherLane(n)) ++count;
  m_MaxConboCount = m_NoteList.empty() ? 0 : count - 1;
}

// Unlike SetNoteData, this ignores the parent link: in a straight hold of three rows only the last
// one counts, where SetNoteData counts the last two.
void NoteData::CalcMaxCombo() {
  int count = 0;
  for (const Note& n : m_NoteList)
    if (n.m_ChildId == 0 || ChildOnOtherLane(n)) ++count;
  m_MaxConboCount = m_NoteList.empty() ? 0 : count - 1;
}

NoteData NoteData::Parse(std::string_view text, const std::string& name) {
  if (text.size() > kMaxFileBytes) Fail(name, "file too large");
  // With exceptions turned off, malformed text yields a discarded value instead of a throw.
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) Fail(name, "not valid JSON");
  if (!doc.is_object()) Fail(name, "top level is not an object");
  const std::string top = "chart " + name + ": ";
  NoteData data;
  std::vector<Note> notes;
  std::uint32_t scoreId = 0;
  int maxLane = 0, bpm = 0, lpb = 0;
  std::string sound;
  try {
    scoreId = static_cast<std::uint32_t>(ReadInt(doc, "m_ScoreId", 0, 0xFFFFFFFFll, top, false));
    maxLane = static_cast<int>(ReadInt(doc, "m_MaxLane", 0, kI32Max, top, false));
    bpm = static_cast<int>(ReadInt(doc, "m_BPM", 0, 1000, top, false));
    lpb = static_cast<int>(ReadInt(doc, "m_LPB", 0, 1000, top, false));
    if (auto it = doc.find("m_SoundName"); it != doc.end()) {
      if (!it->is_string()) throw NoteDataError(top + "m_SoundName is not a string");
      sound = it->get<std::string>();
    }
    auto list = doc.find("m_NoteList");
    if (list == doc.end() || !list->is_array()) throw NoteDataError(top + "m_NoteList is missing or not an array");
    if (list->empty()) throw NoteDataError(top + "m_NoteList has no placeholder row 0");
    if (list->size() > kMaxRows) throw NoteDataError(top + "too many rows");
    notes.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Json& r = (*list)[i];
      const std::string where = top + "row " + std::to_string(i) + ": ";
      if (!r.is_object()) throw NoteDataError(where + "not an object");
      Note n;
      // Played rows must have an id, group, lane, type and time; row 0 may omit them and hold
      // values outside the played ranges.
      const bool played = i > 0;
      n.m_Id = static_cast<std::int32_t>(ReadInt(r, "m_Id", played ? 1 : kI32Min, kI32Max, where, played));
      n.m_Num = static_cast<std::int32_t>(ReadInt(r, "m_Num", played ? 0 : kI32Min, kI32Max, where, played));
      n.m_Line = static_cast<std::int32_t>(ReadInt(r, "m_Line", played ? 0 : kI32Min, played ? kLaneCount - 1 : kI32Max, where, played));
      n.m_Type = static_cast<std::int32_t>(ReadInt(r, "m_Type", kI32Min, kI32Max, where, played));
      n.m_ChildNum = static_cast<std::int32_t>(ReadInt(r, "m_ChildNum", kI32Min, kI32Max, where, false));
      n.m_ChildLine = static_cast<std::int32_t>(ReadInt(r, "m_ChildLine", kI32Min, kI32Max, where, false));
      n.m_ParentId = static_cast<std::int32_t>(ReadInt(r, "m_ParentId", played ? 0 : kI32Min, kI32Max, where, false));
      n.m_ChildId = static_cast<std::int32_t>(ReadInt(r, "m_ChildId", played ? 0 : kI32Min, kI32Max, where, false));
      n.m_ForceSyncGroupID = static_cast<std::int32_t>(ReadInt(r, "m_ForceSyncGroupID", played ? 0 : kI32Min, kI32Max, where, false));
      if (auto t = r.find("m_Time"); t != r.end()) {
        if (!t->is_number()) throw NoteDataError(where + "m_Time is not a number");
        double v = t->get<double>();
        if (played && (!std::isfinite(v) || v < 0.0 || v > kMaxTime)) throw NoteDataError(where + "m_Time is out of range");
        n.m_Time = static_cast<float>(std::isfinite(v) ? v : 0.0);
      } else if (played) {
        throw NoteDataError(where + "missing m_Time");
      }
      if (!played) {
        // The placeholder is never played; its links must not reach the notes.
        n.m_ParentId = n.m_ChildId = n.m_ForceSyncGroupID = 0;
      }
      notes.push_back(n);
    }
  } catch (const Json::exception& e) {
    Fail(name, e.what());
  }
  // This has to run before SetNoteData, which takes the rows over by move.
  CheckChains(notes, name);
  bool hasStored = doc.contains("m_MaxConboCount");
  std::int64_t stored = 0;
  if (hasStored) stored = ReadInt(doc, "m_MaxConboCount", kI32Min, kI32Max, top, false);
  data.SetNoteData(scoreId, std::move(sound), maxLane, bpm, lpb, std::move(notes));
  // A count stored in the chart wins over the computed one, so it is assigned after SetNoteData
  // has written its own.
  if (hasStored) data.m_MaxConboCount = static_cast<std::int32_t>(stored);
  return data;
}

NoteData NoteData::Load(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(name, "cannot be opened");
  std::string text;
  char buf[65536];
  // The last short read sets the fail state but still delivers bytes, which gcount reveals.
  // Checking the size after each chunk stops an oversized file early instead of loading it whole.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) Fail(name, "file too large");
  }
  // Reaching the end of the file also sets the fail state, so only bad() is treated as an error
  // here.
  if (in.bad()) Fail(name, "read error");
  return Parse(text, name);
}

// The name is checked before it enters the template, and the combined path is checked again
// against the root. Only the first {0} is replaced, so "live/{0}.json" with "abc" gives
// "live/abc.json" below the root.
std::filesystem::path NoteData::ResolvePath(const std::filesystem::path& root, std::string_view pathTemplate,
                                            std::string_view fileName) {
  if (!Parvelin::SafePath::IsSafeName(fileName))
    throw NoteDataError("chart name \"" + std::string(fileName) + "\" is not a plain file name");
  std::string rel(pathTemplate);
  auto at = rel.find("{0}");
  if (at == std::string::npos) throw NoteDataError("chart path template has no {0}");
  rel.replace(at, 3, fileName);
  auto full = Parvelin::SafePath::Under(root, rel);
  if (!full) throw NoteDataError("chart path \"" + rel + "\" leaves the asset root");
  return *full;
}

}  // namespace Lumeva
