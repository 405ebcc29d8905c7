// Runs the built lumeva-live on the sample content, with scripts and with wrong arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "system/Json.h"
#include <sstream>
#include <string>
#include "ToolTest.h"

namespace {

namespace fs = std::filesystem;

using Result = Testing::ToolResult;

class LumevaLiveTest : public Testing::ToolTest {
 protected:
  LumevaLiveTest() : ToolTest(LUMEVA_LIVE_EXE, "lumeva-live-test") {}
  std::string Content() const { return std::string("--content '") + LUMEVA_CONTENT_DIR + "'"; }
};

TEST_F(LumevaLiveTest, AutoPlayPrintsTheRecordAndTheSameAtEveryFrameRate) {
  std::string first;
  for (const char* fps : {"30", "60", "120"}) {
    const Result r = Run(Content() + " --live 21 --level EXPERT --auto --fps " + fps);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["live_score"]["miss"], 0);
    EXPECT_EQ(j["live_score"]["max_combo"], j["live_score"]["perfect"]);
    EXPECT_TRUE(j["summary"]["full_combo"].get<bool>());
    if (first.empty()) first = r.out;
    EXPECT_TRUE(r.out == first) << fps;
  }
}

TEST_F(LumevaLiveTest, ScriptedTouchesAndOutputFile) {
  // The first note of live 11 (NORMAL) lies on lane 3 at 1.714 s; nothing else is touched.
  std::ofstream(dir / "script.json") << R"({"touches": [{"time": 1.71, "finger": 1, "phase": "down", "lane": 3},
                                                       {"time": 1.8, "finger": 1, "phase": "up", "lane": 3}]})";
  const Result r = Run(Content() + " --live 11 --level NORMAL --script '" + (dir / "script.json").string() + "' --out '" +
                       (dir / "result.json").string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  const auto j = nlohmann::json::parse(Read(dir / "result.json"));
  EXPECT_EQ(j["judgements"][0]["result"], "PERFECT");
  EXPECT_EQ(j["live_score"]["perfect"], 1);
  EXPECT_GT(j["live_score"]["miss"].get<int>(), 100);
}

// A tap 0.055 s late under the player's tap timing: 9 / 60 * 0.4 = 0.06 s takes it back to on time
// (PERFECT), -9 pushes it later (GOOD). The note speed changes when markers appear, not how they are judged.
TEST_F(LumevaLiveTest, TapTimingAndNoteSpeedOptions) {
  std::ofstream(dir / "script.json") << R"({"touches": [{"time": 1.765, "finger": 1, "phase": "down", "lane": 3},
                                                       {"time": 1.85, "finger": 1, "phase": "up", "lane": 3}]})";
  struct Case {
    const char* options;
    const char* result;
  };
  for (const Case& c : {Case{"", "GREAT"}, Case{" --tap-timing 0", "GREAT"}, Case{" --tap-timing 9", "PERFECT"},
                        Case{" --tap-timing -9", "GOOD"}, Case{" --note-speed 1", "GREAT"},
                        Case{" --note-speed 13", "GREAT"}}) {
    const Result r = Run(Content() + " --live 11 --level NORMAL --script '" + (dir / "script.json").string() + "'" +
                         c.options);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["judgements"][0]["result"], c.result) << c.options;
  }
}

// A content folder of one live with a 40-note chart whose rows are not in time order (the
// latest note, at 17 s, is stored sixth) and no song of its own: the tool plays a silent song
// to two seconds after that note, and the live ends after the live's end wait of 1.5 s.
TEST_F(LumevaLiveTest, UnorderedChartWithoutASongEndsAtTheSilentSongPlusTheEndWait) {
  const fs::path c = dir / "content";
  fs::create_directories(c / "mst");
  fs::create_directories(c / "charts");
  for (const char* table : {"live_input_result.csv", "live_combo.csv"})
    fs::copy_file(fs::path(LUMEVA_CONTENT_DIR) / "mst" / table, c / "mst" / table);
  std::ofstream(c / "mst" / "live.csv")
      << "id,master_music_id,type,score_c,score_b,score_a,score_s,multi_score_c,multi_score_b,multi_score_a,"
         "multi_score_s,live_effect_value_id,bpm,start_wait,end_wait,master_live_reward_setting_id,"
         "live_bg_movie_master_id,rehearsal_image_path,priority,campaign_flag,master_release_label_id\n"
         "5,1,SMILE,1,2,3,4,1,2,3,4,1,140,2.0,1.5,1,1,bg,1,0,1\n";
  std::ofstream(c / "mst" / "music_level.csv")
      << "master_music_id,level,level_number,note_data_file_name,full_combo,before_climax_notes_count,score_coeff,"
         "climax_score_coeff,voltage_increase_coeff,voltage_decrease_coeff,master_release_label_id\n"
         "1,NORMAL,5,unordered,40,30,1.0,1.5,1.0,1.0,1\n";
  nlohmann::json notes = nlohmann::json::array({{{"m_Id", 0}, {"m_Num", 0}, {"m_Line", 0}, {"m_Time", 0}, {"m_Type", 0}}});
  for (int i = 0; i < 40; ++i) {
    const double time = i == 5 ? 17.0 : 1.0 + 0.25 * (i < 5 ? i : i - 1);
    notes.push_back({{"m_Id", i + 1}, {"m_Num", 4 * i}, {"m_Line", i % 9}, {"m_Time", time}, {"m_Type", 1}});
  }
  std::ofstream(c / "charts" / "unordered.json")
      << nlohmann::json{{"m_ScoreId", 1}, {"m_MaxLane", 9}, {"m_BPM", 140}, {"m_LPB", 4}, {"m_NoteList", notes}}.dump();
  const Result r = Run("--content '" + c.string() + "' --live 5 --level NORMAL --auto");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_FLOAT_EQ(j["live_score"]["play_time"].get<float>(), 17.0f + 2.0f + 1.5f);
  EXPECT_EQ(j["live_score"]["perfect"], 40);
  EXPECT_TRUE(j["summary"]["ended"].get<bool>());
}

TEST_F(LumevaLiveTest, BadArgumentsAndLivesFailWithOneLine) {
  struct Case {
    std::string args;
    int status;
  };
  std::ofstream(dir / "bad.json") << "{\"touches\": [{\"time\": 1}]}";
  const Case cases[] = {
      {"", 2},
      {Content() + " --live 11 --level NORMAL", 2},                        // neither --auto nor --script
      {Content() + " --live 11 --level EASY --auto", 2},                   // no such level
      {Content() + " --live 11 --level NORMAL --auto --fps 0", 2},         // frame rate out of range
      {Content() + " --live 11 --level NORMAL --auto --bogus", 2},
      {Content() + " --live 11 --level NORMAL --auto --note-speed fast", 2},
      {Content() + " --live 11 --level NORMAL --auto --tap-timing 1e9", 2},
      {Content() + " --live 11 --level NORMAL --auto --tap-timing", 2},
      {Content() + " --live 99 --level NORMAL --auto", 1},                 // no such live
      {"--content /nonexistent --live 11 --level NORMAL --auto", 1},       // no content
      {Content() + " --live 11 --level NORMAL --script '" + (dir / "bad.json").string() + "'", 1},
      {Content() + " --live 11 --level NORMAL --script '" + (dir / "missing.json").string() + "'", 1},
  };
  for (const Case& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_EQ(r.err.rfind("lumeva-live: ", 0), 0u) << c.args;
  }
}

}  // namespace
