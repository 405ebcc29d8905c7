// The UI manager driven directly, over a recording stage: the order its queues fire in at a new
// line, the loads a line waits for, the log, the menu around titles and movies, quick play and
// the log window, and the sound-effect slots.
#include "lumeva/adventure/AdventureUIManager.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/adventure/testing/RecordingStage.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;
using Tarsk::Scenes::Adventure::Testing::RecordingStage;

class AdventureUIManagerTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    // The manager with its menu controller over a menu view without buttons.
    static constexpr const char* kScreen = R"({"name": "Adventure", "rect": {}, "components": [
      {"type": "Canvas"},
      {"type": "Tarsk.Scenes.Adventure.AdventureMenuController", "m_Menu": "Menu"},
      {"type": "Tarsk.Scenes.Adventure.AdventureUIManager", "m_MenuController": "."}],
     "children": [{"name": "Menu", "rect": {}, "components": [{"type": "Tarsk.Scenes.Adventure.AdventureMenu"}]}]})";
    auto* root = Engine::SceneTemplate::Parse(kScreen, "Adventure.json")->Instantiate(nullptr);
    ui = root->GetComponent<AdventureUIManager>();
    stage = std::make_shared<RecordingStage>();
    ui->SetStage(stage);
    auto settings = std::make_shared<Tarsk::AdventureSettings>();
    settings->quickSpeed = 3.0f;
    ui->SetSettings(settings);
    ui->Init();
    stage->calls.clear();
  }
  // Starts a new line: files the log and fires the queues; the count of sequences completed
  // during the call. A line that waits for loads completes later, when they finish: its
  // completion is counted in `linesCompleted`, which outlives the call.
  int NextLine() {
    const int before = linesCompleted;
    ui->UpdateSequence(true, Count(linesCompleted));
    return linesCompleted - before;
  }
  static TalkArgs Talk(std::string name, std::string text, TEXT_VIEW_TYPE view = TEXT_VIEW_TYPE::TALK) {
    TalkArgs a;
    a.DispName = std::move(name);
    a.Text = std::move(text);
    a.CharaId = 101;
    a.ViewType = view;
    return a;
  }
  static AdventureUIManager::Done Count(int& n) {
    return AdventureUIManager::Done([&n] { ++n; });
  }
  AdventureUIManager* ui = nullptr;
  std::shared_ptr<RecordingStage> stage;
  int linesCompleted = 0;
};

// Nothing acts when it is asked: at the next line the queues fire in the order productions,
// background, text, whatever order the commands came in; a frame without a new line fires none.
TEST_F(AdventureUIManagerTest, TheQueuesFireInTheirFixedOrderOnlyWhenANewLineStarts) {
  int done = 0;
  ui->Talk(Talk("A", "hello"), Count(done));
  ShowBackgroundArgs bg;
  bg.BgId = "rooftop";
  ui->ShowBackground(bg, Count(done));
  ui->PlayTelop({"TelopTime", "16:30"}, Count(done));
  ui->ShowCharacter(ShowCharacterArgs(), Count(done));
  ASSERT_EQ(stage->calls.size(), 1u) << "only the character acts at once";
  EXPECT_TRUE(stage->calls[0].starts_with("ShowCharacter"));
  int completed = 0;
  ui->UpdateSequence(false, Count(completed));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(stage->calls.size(), 1u);
  EXPECT_EQ(NextLine(), 1) << "with no loads to wait for the sequence completes at once";
  EXPECT_EQ(std::vector<std::string>(stage->calls.begin() + 1, stage->calls.end()),
            (std::vector<std::string>{"PlayTelop TelopTime", "ShowBackground rooftop", "Talk A: hello"}));
  EXPECT_EQ(NextLine(), 1);
  EXPECT_EQ(stage->calls.size(), 4u) << "each queue fires once";
}

// The images the coming line loads are loaded one after the other before its queues fire.
TEST_F(AdventureUIManagerTest, ALineWaitsForItsImageLoadsInTheOrderTheyWereAskedFor) {
  ShowBackgroundArgs bg;
  bg.BgId = "a";
  ui->PreLoadBgImage(bg);
  ShowStillArgs still;
  still.StillId = "s";
  ui->PreLoadStillImage(still);
  int done = 0;
  ui->ShowBackground(bg, Count(done));
  EXPECT_EQ(NextLine(), 0);
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"LoadBg a"}));
  ASSERT_TRUE(stage->Finish("LoadBg"));
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"LoadBg a", "LoadStill s"}));
  EXPECT_EQ(linesCompleted, 0) << "the line completes only once its last load has finished";
  ASSERT_TRUE(stage->Finish("LoadStill"));
  EXPECT_EQ(stage->calls.back(), "ShowBackground a");
  EXPECT_EQ(linesCompleted, 1);
  // The next line loads nothing again.
  EXPECT_EQ(NextLine(), 1);
}

// A layer reset queues its two resets on the background queue, so they come at its next firing.
TEST_F(AdventureUIManagerTest, ALayerResetComesAtTheBackgroundQueuesNextFiring) {
  ui->ResetBgLayer();
  NextLine();
  EXPECT_FALSE(stage->Called("ResetBackground"));
  NextLine();
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"ResetBackground", "ResetStill"}));
}

// The log holds the talk of each line once, the last talk of a line, with the telop mark after
// a telop's speaker and without the continuation markers.
TEST_F(AdventureUIManagerTest, TheLogKeepsOneEntryPerLineWithTheTelopMarkAndWithoutMarkers) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nAdv_Log_NameSuffix_Telop,（テロップ）,(telop),1\n"));
  int done = 0;
  ui->Talk(Talk("A", "first"), Count(done));
  ui->Talk(Talk("B", "go(+)on"), Count(done));
  EXPECT_TRUE(ui->LogList().empty());
  NextLine();
  ASSERT_EQ(ui->LogList().size(), 1u);
  EXPECT_EQ(ui->LogList()[0].Speaker, "B");
  EXPECT_EQ(ui->LogList()[0].Text, "goon");
  NextLine();  // a line without talk
  EXPECT_EQ(ui->LogList().size(), 1u);
  ui->Talk(Talk("C", "caption", TEXT_VIEW_TYPE::TELOP), Count(done));
  NextLine();
  ASSERT_EQ(ui->LogList().size(), 2u);
  EXPECT_EQ(ui->LogList()[1].Speaker, "C（テロップ）");
  ui->End();
  EXPECT_TRUE(ui->LogList().empty());
}

// A title takes the menu away while it plays and brings it back; a movie puts the menu back as
// it was before the movie.
TEST_F(AdventureUIManagerTest, TheMenuGoesAwayForATitleOrAMovieAndAMovieLeavesItAsItWas) {
  EXPECT_FALSE(ui->IsMenuActive()) << "hidden while the episode loads";
  ui->StartManager();
  EXPECT_TRUE(ui->IsMenuActive());
  int done = 0;
  ui->ShowTitle({2, "Dawn", "01"}, Count(done));
  NextLine();
  EXPECT_TRUE(stage->Called("PlayTitle Dawn 01"));
  EXPECT_FALSE(ui->IsMenuActive());
  ASSERT_TRUE(stage->Finish("PlayTitle"));
  EXPECT_TRUE(ui->IsMenuActive());
  EXPECT_EQ(done, 1);

  ui->ShowMovie({7}, Count(done));
  NextLine();
  EXPECT_FALSE(ui->IsMenuActive());
  // The back key during a movie asks the movie's own question.
  ui->OpenSkipDialog();
  EXPECT_TRUE(stage->Called("OpenMovieSkipDialog"));
  ASSERT_TRUE(stage->Finish("PlayMovie"));
  EXPECT_TRUE(ui->IsMenuActive());
  ui->ChangeMenuActive(false);
  ui->ShowMovie({8}, Count(done));
  NextLine();
  ASSERT_TRUE(stage->Finish("PlayMovie"));
  EXPECT_FALSE(ui->IsMenuActive()) << "a menu hidden before the movie stays hidden";
  EXPECT_EQ(done, 3);
}

// Quick play runs at the settings' quick speed (5 without settings) and stops the voice; the
// log window halts the script and stops the voice when it opens.
TEST_F(AdventureUIManagerTest, QuickPlayAndTheLogWindowSetTheSpeedHaltAndStopTheVoice) {
  ui->OnQuick(true);
  EXPECT_TRUE(ui->IsQuick());
  EXPECT_FLOAT_EQ(ui->TimeScale(), 3.0f);
  EXPECT_EQ(stage->calls, (std::vector<std::string>{"StopVoice", "SetQuick on", "SetTimeScale 3.000000"}));
  stage->calls.clear();
  ui->OnQuick(false);
  EXPECT_FLOAT_EQ(ui->TimeScale(), 1.0f);
  EXPECT_FALSE(stage->Called("StopVoice"));
  ui->SetSettings(nullptr);
  ui->OnQuick(true);
  EXPECT_FLOAT_EQ(ui->TimeScale(), AdventureUIManager::QUIQ_SPEED);
  ui->OnQuick(false);

  stage->calls.clear();
  ui->OnLog(true);
  EXPECT_TRUE(ui->IsOpenLogWindow());
  EXPECT_TRUE(stage->Called("StopVoice"));
  stage->calls.clear();
  ui->OnLog(false);
  EXPECT_FALSE(ui->IsOpenLogWindow());
  EXPECT_FALSE(stage->Called("StopVoice"));
}

// The slots are numbered 1 to 4 (0 is slot 1); a number above 4, a stop of an empty slot and an
// effect that cannot sound complete at once.
TEST_F(AdventureUIManagerTest, SoundEffectSlotsOutOfRangeOrSilentCompleteAtOnce) {
  int done = 0;
  PlaySeArgs se;
  se.SeId = 31;
  se.SeNum = 5;
  ui->PlaySe(se, Count(done));
  EXPECT_EQ(done, 1);
  se.SeNum = 0;
  se.IsStop = true;
  ui->PlaySe(se, Count(done));
  EXPECT_EQ(done, 2);
  EXPECT_EQ(ui->SeSlot(0).m_id, 0u);
  se.IsStop = false;
  se.SeId = 0;
  ui->PlaySe(se, Count(done));
  EXPECT_EQ(done, 3);
  EXPECT_EQ(NextLine(), 1);
  EXPECT_EQ(done, 3);
}

}  // namespace
