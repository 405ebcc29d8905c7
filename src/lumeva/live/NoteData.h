#pragma once
// The chart of one song at one level: row 0 is a placeholder, rows 1..n-1 are the notes.
// Charts are JSON files read by NoteData::Parse/Load, which bound and validate every row.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumeva {

// A chart that cannot be read; the message names the file and, where it applies, the row.
class NoteDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NoteData {
 public:
  struct Note {
    std::int32_t m_Id = 0;
    std::int32_t m_Num = 0;
    std::int32_t m_Line = 0;
    float m_Time = 0.0f;
    std::int32_t m_Type = 0;
    std::int32_t m_ChildNum = 0;
    std::int32_t m_ChildLine = 0;
    std::int32_t m_ParentId = 0;
    std::int32_t m_ChildId = 0;
    std::int32_t m_ForceSyncGroupID = 0;

    Note() = default;
    // An authored row; the tempo and the lines per beat are not kept, and the row is in no
    // forced sync group.
    Note(float bpm, int lpb, std::int32_t id, std::int32_t num, std::int32_t line, std::int32_t type, std::int32_t childNum,
         std::int32_t childLine, std::int32_t parentId, std::int32_t childId, float time);

    // Authoring: each stores its values and nothing else.
    void SetChild(std::int32_t childId, std::int32_t childLine, std::int32_t childNum);
    void SetNum(std::int32_t number) { m_Num = number; }
    void SetChildNum(std::int32_t number) { m_ChildNum = number; }
    void SetTime(float time) { m_Time = time; }
    void SetForceSyncGroupID(std::int32_t groupId) { m_ForceSyncGroupID = groupId; }

    std::int32_t Id() const { return m_Id; }
    std::int32_t Num() const { return m_Num; }
    std::int32_t Line() const { return m_Line; }
    float Time() const { return m_Time; }
    std::int32_t NoteType() const { return m_Type; }
    std::int32_t ChildNum() const { return m_ChildNum; }
    std::int32_t ChildLine() const { return m_ChildLine; }
    std::int32_t ParentId() const { return m_ParentId; }
    std::int32_t ChildId() const { return m_ChildId; }
    std::int32_t ForceSyncGroupID() const { return m_ForceSyncGroupID; }

    // Seconds of grid position `num`: 60 / bpm / lpb * num.
    static float CalcNoteTime(float bpm, int lpb, int num);
    // Tarsk.MARKER_TYPE value: 1 TAP, 2 FLICK, 3 SKILL (4), otherwise NONE (0).
    std::int32_t GetMarkerType() const;
  };

  static constexpr std::size_t kMaxFileBytes = 8u << 20;
  static constexpr std::size_t kMaxRows = 100000;
  static constexpr float kMaxTime = 3600.0f;
  static constexpr int kLaneCount = 9;

  std::uint32_t ScoreId() const { return m_ScoreId; }
  std::int32_t MaxLane() const { return m_MaxLane; }
  const std::string& SoundName() const { return m_SoundName; }
  std::int32_t BPM() const { return m_BPM; }
  std::int32_t LPB() const { return m_LPB; }
  const std::vector<Note>& NoteList() const { return m_NoteList; }
  std::int32_t MaxConboCount() const { return m_MaxConboCount; }

  void SetNoteData(std::uint32_t scoreId, std::string soundName, int maxLine, int bpm, int lpb, std::vector<Note> notes);
  void CalcMaxCombo();

  // Reads a chart from JSON text; `name` names it in errors. Throws NoteDataError.
  static NoteData Parse(std::string_view text, const std::string& name);
  // Reads a chart file, at most kMaxFileBytes. Throws NoteDataError.
  static NoteData Load(const std::filesystem::path& path);
  // Chart file of `fileName` under `root` by the path template ("{0}" replaced by the name).
  // The name must be one plain file name; anything else throws NoteDataError.
  static std::filesystem::path ResolvePath(const std::filesystem::path& root, std::string_view pathTemplate,
                                           std::string_view fileName);

 private:
  std::uint32_t m_ScoreId = 0;
  std::int32_t m_MaxLane = 0;
  std::string m_SoundName;
  std::int32_t m_BPM = 0;
  std::int32_t m_LPB = 0;
  std::vector<Note> m_NoteList;
  std::int32_t m_MaxConboCount = 0;
};

}  // namespace Lumeva
