/*
 * Pins down how a chart is read, built by hand, counted and located on disk. JSON text goes
 * through Parse or Load, while one test builds its rows directly and hands them to SetNoteData.
 * Both routes end in the same row list and max combo, where row 0 is counted and then taken off
 * again. The malformed charts form a parameterized suite that checks the error text as well as the
 * exception, since the message is what leads an author to the bad row.
 */
#include "ScratchFolder.h"
#include "lumeva/live/NoteData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Lumeva {
namespace {

// At 120 BPM and 4 lines per beat one grid position lasts 60 / 120 / 4 = 0.125 s, so m_Num 4 goes
// with 0.5 s and m_Num 16 with 2.0 s. Rows 10, 11 and 12 form one hold, linked from both sides by
// child and parent ids: it stays on lane 1 up to row 11, then moves to lane 3. That bend makes
// both combo rules agree on this chart.
const char* kChart = R"({"m_ScoreId":7,"m_MaxLane":9,"m_SoundName":"song","m_BPM":120,"m_LPB":4,"m_NoteList":[
 {"m_Id":0,"m_Num":0,"m_Line":0,"m_Time":0,"m_Type":0},
 {"m_Id":10,"m_Num":4,"m_Line":1,"m_Time":0.5,"m_Type":1,"m_ChildId":11,"m_ChildLine":1,"m_ChildNum":8},
 {"m_Id":11,"m_Num":8,"m_Line":1,"m_Time":1.0,"m_Type":1,"m_ParentId":10,"m_ChildId":12,"m_ChildLine":3,"m_ChildNum":12},
 {"m_Id":12,"m_Num":12,"m_Line":3,"m_Time":1.5,"m_Type":2,"m_ParentId":11},
 {"m_Id":13,"m_Num":16,"m_Line":4,"m_Time":2.0,"m_Type":3,"m_ForceSyncGroupID":4}
]})";

TEST(NoteData, ReadsRowsAndCountsMaxCombo) {
  NoteData d = NoteData::Parse(kChart, "c.json");
  EXPECT_EQ(d.ScoreId(), 7u);
  EXPECT_EQ(d.BPM(), 120);
  EXPECT_EQ(d.LPB(), 4);
  EXPECT_EQ(d.SoundName(), "song");
  // Stops the test on a wrong size, because the indexed reads below would otherwise run past the
  // vector.
  ASSERT_EQ(d.NoteList().size(), 5u);
  // The index is the place in the list, not the id: place 3 holds id 12, whose parent is 11, and
  // place 2 holds id 11.
  EXPECT_EQ(d.NoteList()[3].ParentId(), 11);
  EXPECT_FLOAT_EQ(d.NoteList()[2].Time(), 1.0f);
  // Rows 0, 11 (parent), 12 (no child), 13: the plain hold's head 10 is not counted.
  EXPECT_EQ(d.MaxConboCount(), 3);
  // Parse has already left a count, so a second run has to replace it, not add to it.
  d.CalcMaxCombo();
  // Rows 0, 11 (child on another lane), 12, 13.
  EXPECT_EQ(d.MaxConboCount(), 3);
}

// A chart authored row by row: the constructor keeps the row's values (not the tempo), the
// setters each theirs. A straight hold with a middle point tells the two max-combo rules apart:
// SetNoteData counts the middle point (it has a parent), CalcMaxCombo does not (its child is on
// its lane); neither counts the head.
TEST(NoteData, AuthoredRowsAndTheTwoMaxComboRules) {
  // The trailing arguments run child num, child line, parent id, child id, time. Nearly all are
  // 32-bit integers, so a swapped pair still compiles and only value checks like these reveal it.
  // The time is given, not computed; 0.2 s matches the grid, as 60 / 150 / 8 * 4 = 0.2.
  NoteData::Note head(150.0f, 8, 10, 4, 1, 1, 0, 0, 0, 0, 0.2f);
  EXPECT_EQ(head.Id(), 10);
  EXPECT_EQ(head.Num(), 4);
  EXPECT_EQ(head.Line(), 1);
  EXPECT_EQ(head.NoteType(), 1);
  EXPECT_FLOAT_EQ(head.Time(), 0.2f);
  EXPECT_EQ(head.ForceSyncGroupID(), 0);
  // SetChild takes id, line, num, which is not the constructor's order for the same three values.
  head.SetChild(11, 1, 8);
  EXPECT_EQ(head.ChildId(), 11);
  EXPECT_EQ(head.ChildLine(), 1);
  EXPECT_EQ(head.ChildNum(), 8);
  // The new place and time still agree, 5 * 0.05 s = 0.25 s, but only because both are set here:
  // changing one does not update the other.
  head.SetNum(5);
  head.SetChildNum(9);
  head.SetTime(0.25f);
  head.SetForceSyncGroupID(3);
  EXPECT_EQ(head.Num(), 5);
  EXPECT_EQ(head.ChildNum(), 9);
  EXPECT_FLOAT_EQ(head.Time(), 0.25f);
  EXPECT_EQ(head.ForceSyncGroupID(), 3);
  // The links must survive the setters above, which touch other fields.
  EXPECT_EQ(head.ChildId(), 11);
  EXPECT_EQ(head.ParentId(), 0);
  const NoteData::Note middle(150.0f, 8, 11, 9, 1, 1, 13, 1, 10, 12, 0.45f);
  EXPECT_EQ(middle.ParentId(), 10);
  EXPECT_EQ(middle.ChildId(), 12);
  EXPECT_EQ(middle.ChildNum(), 13);
  EXPECT_EQ(middle.ChildLine(), 1);
  const NoteData::Note tail(150.0f, 8, 12, 13, 1, 1, 0, 0, 11, 0, 0.65f);
  NoteData d;
  d.SetNoteData(7, "song", 9, 150, 8, {NoteData::Note(), head, middle, tail});
  EXPECT_EQ(d.ScoreId(), 7u);
  EXPECT_EQ(d.SoundName(), "song");
  EXPECT_EQ(d.MaxLane(), 9);
  EXPECT_EQ(d.BPM(), 150);
  EXPECT_EQ(d.LPB(), 8);
  ASSERT_EQ(d.NoteList().size(), 4u);
  EXPECT_EQ(d.MaxConboCount(), 2);  // rows 0, 11 and 12, less row 0
  d.CalcMaxCombo();
  EXPECT_EQ(d.MaxConboCount(), 1);  // rows 0 and 12, less row 0
}

TEST(NoteData, NoteHelpers) {
  // 60 / 120 / 4 is 0.125 s per position, times 8 gives 1 s.
  EXPECT_FLOAT_EQ(NoteData::Note::CalcNoteTime(120, 4, 8), 1.0f);
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 4}, {0, 0}, {5, 0}, {-1, 0}};
  for (auto [type, want] : cases) {
    NoteData::Note n;
    n.m_Type = type;
    EXPECT_EQ(n.GetMarkerType(), want) << type;
  }
}

// The placeholder may be an empty object, although a note row without m_Time is refused. It counts
// as a childless row and is then taken off, which gives 0 and not -1.
TEST(NoteData, OnlyPlaceholderGivesNoNotes) {
  NoteData d = NoteData::Parse(R"({"m_NoteList":[{}]})", "empty.json");
  EXPECT_EQ(d.NoteList().size(), 1u);
  EXPECT_EQ(d.MaxConboCount(), 0);
}

// A chart that must be refused, with a piece of text its error message has to contain.
struct BadChart {
  const char* text;
  const char* fragment;
};

class NoteDataErrors : public ::testing::TestWithParam<BadChart> {};

// Requiring the fragment as well as the chart name makes a case fail when its chart is refused for
// some other reason. Accepting the chart reaches FAIL, and an exception of another type escapes
// the handler and fails the test too.
TEST_P(NoteDataErrors, NameFileAndRow) {
  try {
    NoteData::Parse(GetParam().text, "bad.json");
    FAIL() << "accepted";
  } catch (const NoteDataError& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("bad.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find(GetParam().fragment), std::string::npos) << msg;
  }
}

// Adjacent string literals are joined by the compiler, so this puts a valid placeholder in front
// of the row under test and the expected row numbers start at 1.
#define ROW0 R"({"m_Id":0})"
// Apart from the first four, which break the document or its list, each chart spoils one thing in
// otherwise plain rows. Lane 9 is one past the last of 9 lanes, 1e30 is beyond kMaxTime, and
// 5000000000 does not fit in 32 bits. Of two equal ids the later row is blamed. A row linked to
// itself is reported at m_ParentId, while two rows linked in a ring are reported as a cycle.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoteDataErrors,
    ::testing::Values(
        BadChart{"{", "not valid JSON"}, BadChart{"[]", "not an object"},
        BadChart{R"({"m_NoteList":[]})", "placeholder"}, BadChart{R"({"m_NoteList":3})", "m_NoteList"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":9,"m_Time":1,"m_Type":1}]})", "row 1: m_Line"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":-1,"m_Time":1,"m_Type":1}]})", "row 1: m_Line"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":-1,"m_Type":1}]})", "row 1: m_Time"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1e30,"m_Type":1}]})", "row 1: m_Time"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Type":1}]})", "row 1: missing m_Time"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1.5}]})", "row 1: m_Type"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1,"m_ChildId":5000000000}]})", "row 1: m_ChildId"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1},{"m_Id":1,"m_Num":1,"m_Line":0,"m_Time":2,"m_Type":1}]})", "row 2: duplicate"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1,"m_ChildId":9}]})", "row 1: m_ChildId"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1,"m_ParentId":1,"m_ChildId":1}]})", "row 1: m_ParentId"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1,"m_ParentId":2,"m_ChildId":2},{"m_Id":2,"m_Num":1,"m_Line":0,"m_Time":2,"m_Type":1,"m_ParentId":1,"m_ChildId":1}]})", "cycle"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,{"m_Id":1,"m_Num":0,"m_Line":0,"m_Time":1,"m_Type":1,"m_ForceSyncGroupID":3}]})", "row 1: m_ForceSyncGroupID"},
        BadChart{R"({"m_NoteList":[)" ROW0 R"(,"x"]})", "row 1: not an object"}));
#undef ROW0

TEST(NoteData, LoadReadsFileAndNamesMissingOne) {
  auto dir = ::Testing::ScratchFolder("lumeva-notedata");
  std::filesystem::create_directories(dir);
  {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(dir / "a.json") << kChart;
  }
  EXPECT_EQ(NoteData::Load(dir / "a.json").NoteList().size(), 5u);
  try {
    NoteData::Load(dir / "missing.json");
    FAIL();
  } catch (const NoteDataError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.json"), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

// Joining an absolute path with the / operator of std::filesystem discards the left side, so
// "/etc/passwd" would drop the root entirely. The backslash is refused on every platform, also
// where it is no separator.
TEST(NoteData, ResolvePathStaysUnderRoot) {
  const std::filesystem::path root = "/assets";
  EXPECT_EQ(NoteData::ResolvePath(root, "BundleObjects/NoteData/{0}.asset", "chart_1_1"),
            std::filesystem::path("/assets/BundleObjects/NoteData/chart_1_1.asset"));
  for (const char* bad : {"../x", "..", "a/b", "/etc/passwd", "a\\b", "", "."})
    EXPECT_THROW(NoteData::ResolvePath(root, "BundleObjects/NoteData/{0}.asset", bad), NoteDataError) << bad;
  // The template is checked as well: a good name does not excuse one that climbs out of the root
  // or lacks the "{0}" slot.
  EXPECT_THROW(NoteData::ResolvePath(root, "../{0}", "x"), NoteDataError);
  EXPECT_THROW(NoteData::ResolvePath(root, "NoteData/x.asset", "x"), NoteDataError);
}

}  // namespace
}  // namespace Lumeva
