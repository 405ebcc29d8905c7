/*
 * Plays short scripts from their text down to the calls made on the stage. The fixture puts a real
 * UI manager, menu controller and command manager on one scene object, with a recording stage
 * beneath them. Operations such as Talk or ShowBackground stay open until a test finishes them by
 * name, unless they are listed in `instant`, so a test can hold a line at a chosen point. The
 * tests then run frames and compare the recorded calls, the current line and the number of end
 * callbacks.
 */
#include "lumeva/adventure/CommandManager.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/adventure/ScriptParseSystem.h"
#include "lumeva/adventure/testing/RecordingStage.h"

namespace {

using namespace Tarsk::Scenes::Adventure;
using Tarsk::Scenes::Adventure::Testing::RecordingStage;

class CommandManagerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both managers must exist before manager->Init(), which registers the command manager for
    // updates.
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    auto* object = Engine::SceneObject::Create("Adventure");
    ui = object->AddComponent<AdventureUIManager>();
    menu = object->AddComponent<AdventureMenuController>();
    ui->SetMenuController(menu);
    manager = object->AddComponent<CommandManager>();
    stage = std::make_shared<RecordingStage>();
    // Pre-loading completes at once, so Play can call DirectCommand, ChangeAdventureMode and Play
    // in a row without running frames in between.
    stage->instant = {"PreLoad"};
    ui->SetStage(stage);
    ui->SetSettings(std::make_shared<Tarsk::AdventureSettings>());
    manager->SetUiManager(ui);
    manager->Init();
  }
  // Loads the script text and starts it; `ended` counts the end callbacks.
  void Play(std::string_view script, AdventureDefine::AdventureMode mode = AdventureDefine::AdventureMode::Normal) {
    manager->DirectCommand(ScriptParseSystem().Read(script), [] {});
    manager->ChangeAdventureMode(mode, [] {});
    manager->Play([this] { ++ended; });
  }
  // The calls made since the last look.
  std::vector<std::string> Calls() {
    std::vector<std::string> out(stage->calls.begin() + static_cast<std::ptrdiff_t>(seen), stage->calls.end());
    seen = stage->calls.size();
    return out;
  }

  AdventureUIManager* ui = nullptr;
  AdventureMenuController* menu = nullptr;
  CommandManager* manager = nullptr;
  std::shared_ptr<RecordingStage> stage;
  int ended = 0;
  std::size_t seen = 0;
};

TEST_F(CommandManagerTest, ALineStartsTogetherAndTheNextWaitsForItsEndAndItsSequence) {
  Play("1|ShowBackground|bg1|\n1|Talk|Mio|101|Hi(+)|\n2|ShowStill|st1|\n3|Talk|Mio|101|Bye|\n");
  EXPECT_EQ(manager->RunningCount(), 2u);
  EXPECT_EQ(manager->WaitingCount(), 1u);  // line 2 made ahead
  Calls();
  Frames(1);
  // The sequence waits for line 2's still before it fires line 1's background and talk.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"LoadStill st1"}));
  ASSERT_TRUE(stage->Finish("LoadStill"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowBackground bg1", "Talk Mio: Hi(+)"}));
  // Neither the background nor the talk has been finished, so frames alone must not move the
  // script on.
  Frames(2);
  EXPECT_EQ(manager->CurrentLineNum(), 1);
  ASSERT_TRUE(stage->Finish("ShowBackground"));
  Frames(2);
  EXPECT_EQ(manager->CurrentLineNum(), 1);  // the talk still holds the line
  // The line's talk went into the log, without its marker, as its sequence began.
  ASSERT_EQ(ui->LogList().size(), 1u);
  EXPECT_EQ(ui->LogList()[0].Text, "Hi");
  EXPECT_EQ(ui->LogList()[0].CharacterId, 101u);
  ASSERT_TRUE(stage->Finish("Talk"));
  Frames(1);
  EXPECT_EQ(manager->CurrentLineNum(), 2);
  auto calls = Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowStill st1"), calls.end());
  ASSERT_TRUE(stage->Finish("ShowStill"));
  Frames(2);
  EXPECT_EQ(manager->CurrentLineNum(), 3);
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(stage->Finish("Talk"));
  Frames(2);
  EXPECT_EQ(ended, 1);
  // Further frames find no running commands and must not call the end callback again.
  Frames(3);
  EXPECT_EQ(ended, 1);
  // The end callback alone leaves the manager playing; End is what stops it and reaches the stage.
  manager->End();
  EXPECT_FALSE(manager->IsPlay());
  EXPECT_TRUE(stage->Called("End"));
}

TEST_F(CommandManagerTest, InstantLinesEndInTheFrameTheyStartAndTheLogWindowFreezesTheScript) {
  Play("1|PlayBgm|12|\n2|PlayBgm|STOP|\n3|Wait|100|\n4|PlayBgm|13|\n");
  // Line 1 ended at once: the first update starts line 2 and one sequence plays both.
  Frames(1);
  EXPECT_EQ(manager->CurrentLineNum(), 2);
  Frames(1);
  EXPECT_EQ(manager->CurrentLineNum(), 3);
  ui->OnLog(true);
  EXPECT_TRUE(stage->Called("StopVoice"));
  // Thirty frames of 0.1 s make 3 s, far more than the 100 ms wait, yet OnUpdate returns early
  // while the log window is open.
  Frames(30, 0.1);
  EXPECT_EQ(manager->CurrentLineNum(), 3);  // frozen: no sequence, no wait
  ui->OnLog(false);
  Frames(2);
  // Ten frames of 0.05 s make 0.5 s, which outlasts the 0.1 s wait.
  Frames(10, 0.05);
  EXPECT_EQ(manager->CurrentLineNum(), 4);
  Frames(2);
  EXPECT_EQ(ended, 1);
}

TEST_F(CommandManagerTest, EmptyScriptsSkipsAndLineZeroEndOnce) {
  int empty = 0;
  // An empty script calls its end callback inside Play and never counts as playing, so no frame is
  // needed.
  manager->DirectCommand({}, [] {});
  manager->Play([&] { ++empty; });
  EXPECT_EQ(empty, 1);
  EXPECT_FALSE(manager->IsPlay());

  // A first line numbered 0 still gets its sequence, so its talk shows and can end.
  Play("0|Talk|Mio|0|Hello|\n0|Wait|\n");
  // The current and previous line numbers are both 0 here, so m_FirstLine alone marks the line
  // change that starts the sequence.
  Frames(1);
  EXPECT_TRUE(stage->Called("Talk Mio: Hello"));
  // The menu's skip ends the script through the same callback, once.
  ASSERT_TRUE(menu->OnSkipEnd);
  menu->OnSkipEnd.Call();
  menu->OnSkipEnd.Call();
  EXPECT_EQ(ended, 1);
  // The manager is still playing, but its end callback is already spent, so this call must not
  // count again.
  manager->EndCommnad();
  EXPECT_EQ(ended, 1);
}

// The dark is finished in two steps: "DarkIn" is full darkness, which releases the background held
// back until then, and "Dark" is the end of the fade-out, which ends the command. The 300 in the
// script reaches the stage as 0.3 seconds.
TEST_F(CommandManagerTest, TheDarkTransitionChangesTheBackgroundAtFullDarkness) {
  Play("1|PlayDark||300|||\n1|ShowBackground|bg2|\n1|PlayBgm|5|\n");
  Calls();
  Frames(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Dark 0.300000"}));
  ASSERT_TRUE(stage->Finish("DarkIn"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowBackground bg2"}));
  ASSERT_TRUE(stage->Finish("ShowBackground"));
  Frames(2);
  EXPECT_EQ(ended, 0);  // the dark's fade-out still runs
  ASSERT_TRUE(stage->Finish("Dark"));
  Frames(2);
  EXPECT_EQ(ended, 1);
}

TEST_F(CommandManagerTest, CommandsThatShowNothingEndAtOnceWithoutReachingTheStage) {
  stage->instant = {"PreLoad", "ShowFilter", "HideFilter", "HideAllFilters", "ShakeScreen"};
  Play("1|ShakeScreen||8|300|\n1|ShakeCharacter|0||8|300|\n1|ShakeTalkWindow||8|300|\n1|ShowLocation|RESET|\n"
       "1|ResetBgLayer|no|\n1|PlaySe|31|||5|\n1|PlaySe|31|||0|\n1|ShowBackground|RESET|\n"
       "2|ShowFilter|||\n2|ShowFilter|rain|FRONT||\n2|ShowFilter|rain|FRONT|RESET|\n2|ShowFilter|fog|NONE||\n"
       "3|ShakeScreen|HORIZONTAL|8|300|\n3|PlayColorFade|SIDEWAYS|\n");
  Frames(6);
  EXPECT_EQ(ended, 1);
  for (const char* never : {"ShakeCharacter 0", "ShakeTalkWindow", "PlayLocation RESET", "ShowFilter 0 fog"})
    EXPECT_FALSE(stage->Called(never)) << never;
  EXPECT_TRUE(stage->Called("ResetBackground"));
  // A filter record with empty columns hides all the filters, while RESET on the rain record hides
  // only that one.
  EXPECT_TRUE(stage->Called("HideAllFilters 0"));
  EXPECT_TRUE(stage->Called("ShowFilter 2 rain"));
  EXPECT_TRUE(stage->Called("HideFilter 2 rain"));
  EXPECT_TRUE(stage->Called("ShakeScreen 8.000000 0.300000"));
  EXPECT_FALSE(stage->Called("Fade 0 2 1.000000"));  // an unknown production shows no fade
}

TEST_F(CommandManagerTest, QuickPlayShortensWaitsAndTwoTalksInALineLogTheSecond) {
  ui->OnQuick(true);
  EXPECT_FLOAT_EQ(ui->TimeScale(), 1.5f);
  EXPECT_TRUE(stage->Called("StopVoice"));
  Play("1|Wait|1500|\n2|Talk|A|0|one|\n2|Talk|B|0|two|\n3|Wait|\n");
  // This frame lets the sequence start the wait before time is counted.
  Frames(1);
  // 1500 ms at a time scale of 1.5 last 1 s. Nine frames stay just short of that, and the three
  // after them go past it.
  Frames(9, 0.1);  // 0.9 s of the 1 s wait
  EXPECT_EQ(manager->CurrentLineNum(), 1);
  Frames(3, 0.1);
  EXPECT_EQ(manager->CurrentLineNum(), 2);
  Frames(1);
  ASSERT_TRUE(stage->Finish("Talk"));
  ASSERT_TRUE(stage->Finish("Talk"));
  Frames(2);
  ASSERT_EQ(ui->LogList().size(), 1u);
  EXPECT_EQ(ui->LogList()[0].Speaker, "B");
}

TEST_F(CommandManagerTest, ModeTalkIgnoresBackgroundsAndFadesItsPanel) {
  stage->instant = {"PreLoad", "FadeTalkPanel", "ResetCharacterAll"};
  Play("1|ShowBackground|bg|\n1|ShowStill|st|\n1|PlayBgm|4|\n", AdventureDefine::AdventureMode::Talk);
  EXPECT_TRUE(stage->Called("FadeTalkPanel in"));
  // The background and the still are not listed as instant, so the script can end only if this
  // mode never hands them to the stage.
  Frames(3);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(stage->Called("ShowBackground bg"));
  EXPECT_FALSE(stage->Called("ShowStill st"));
  bool out = false;
  // The panel fade is instant here, so the callback has run by the time the call returns.
  manager->EndAdventureMode([&] { out = true; });
  EXPECT_TRUE(out);
  EXPECT_TRUE(stage->Called("FadeTalkPanel out"));
}

TEST_F(CommandManagerTest, ARecordOfNoKnownTypeIsReportedAndTheScriptGoesOn) {
  Play("1|99|\n2|PlayBgm|3|\n");
  Frames(3);
  EXPECT_EQ(ended, 1);
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);
}

}  // namespace
