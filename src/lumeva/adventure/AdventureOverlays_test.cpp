// The one-shot overlays of the story stage: the telops and flashes loaded by name from their
// templates, the place caption and the episode title of the screen.
#include "lumeva/adventure/AdventureOverlays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiPictures.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/UiSound.h"

namespace {

using Tarsk::Scenes::Adventure::AdventureTelop;
using Tarsk::Scenes::Adventure::AdventureTelopController;
using Tarsk::Scenes::Adventure::Done;

class AdventureOverlaysTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    // The telops' art.
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Adventure/Effects", "UI/Adventure/Effects", ".png");
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
  }
  void TearDown() override {
    Tarsk::UiSound::SetPlayer(nullptr);
    EngineTest::TearDown();
  }
  Done Count(int& n) {
    return Done([&n] { ++n; });
  }
  // The screen's captions as its template lays them out: a look of one second on each.
  Engine::SceneObject* Captions() {
    static constexpr const char* kCaptions = R"({"name": "Stage", "rect": {}, "components": [
      {"type": "Canvas"},
      {"type": "Tarsk.Scenes.Adventure.AdventureTelopController", "m_TelopRoot": "Telops"},
      {"type": "Tarsk.Scenes.Adventure.AdventureFlashController", "m_FlashRoot": "Telops"},
      {"type": "Lumeva.AdventureLocationController", "m_Overlay": "Location"},
      {"type": "Lumeva.AdventureTitleController", "m_Overlay": "Title"}],
     "children": [
      {"name": "Telops", "rect": {}},
      {"name": "Location", "rect": {}, "active": false, "components": [
        {"type": "CanvasGroup"}, {"type": "Animator"},
        {"type": "Tarsk.Scenes.Adventure.AdventureKeyframes", "m_States": [{"m_Name": "In", "m_Length": 1.0, "m_Loop": false,
          "m_Tracks": [{"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 1, "m_Value": 1}]}]}]},
        {"type": "Tarsk.AnimatorPlayerLite", "m_StateInfoList": [{"m_StateName": "In", "m_Layer": 0}]},
        {"type": "Lumeva.AdventureLocation", "m_AnimPlayer": "Location", "m_LocationName": "Location/Name"}],
       "children": [{"name": "Name", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]},
      {"name": "Title", "rect": {}, "active": false, "components": [
        {"type": "CanvasGroup"}, {"type": "Animator"},
        {"type": "Tarsk.Scenes.Adventure.AdventureKeyframes", "m_States": [{"m_Name": "In", "m_Length": 1.0, "m_Loop": false,
          "m_Tracks": [{"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 1, "m_Value": 1}]}]}]},
        {"type": "Tarsk.AnimatorPlayerLite", "m_StateInfoList": [{"m_StateName": "In", "m_Layer": 0}]},
        {"type": "Lumeva.AdventureTitle", "m_AnimPlayer": "Title", "m_TitleName": "Title/Name", "m_TitleNumber": "Title/Number"}],
       "children": [{"name": "Name", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
                    {"name": "Number", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]}]})";
    return Engine::SceneTemplate::Parse(kCaptions, "Captions.json")->Instantiate(nullptr);
  }
  static std::string Text(Tarsk::TextMeshUI* text) { return text->TextMesh()->text(); }
  std::vector<std::string> sounds;
};

// The telops of the story's list come from their templates, each once under its name; a name
// without a template, or one that is no plain file name, plays nothing and completes at once.
TEST_F(AdventureOverlaysTest, TelopsLoadByNameAndPlayTheirTextWhileTheirLookRuns) {
  auto* telops = Captions()->GetComponent<AdventureTelopController>();
  telops->Init();
  int loaded = 0;
  telops->PreLoad({"TelopTime", "TelopTitle", "NoSuchTelop", "../Telop"}, Count(loaded));
  EXPECT_EQ(loaded, 1);
  Engine::Ref<AdventureTelop> time(telops->Find("TelopTime"));
  ASSERT_TRUE(time && telops->Find("TelopTitle"));
  EXPECT_EQ(telops->Find("NoSuchTelop"), nullptr);
  EXPECT_EQ(telops->Find("../Telop"), nullptr);
  EXPECT_FALSE(time->sceneObject()->activeSelf());
  EXPECT_EQ(time->sceneObject()->name(), "TelopTime");

  int done = 0;
  telops->Play("NoSuchTelop", "x", Count(done));
  EXPECT_EQ(done, 1);
  telops->Play("TelopTime", "放課後", Count(done));
  EXPECT_TRUE(time->sceneObject()->activeSelf());
  EXPECT_EQ(Text(time->Text()), "放課後");
  Frames(60, 0.02);  // 1.2 of its 2.2 seconds
  EXPECT_EQ(done, 1);
  Frames(60, 0.02);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(time->sceneObject()->activeSelf());
  // Played again while its look runs: the earlier caller is told at once, and the new play
  // shows and ends as its own.
  int again = 0;
  telops->Play("TelopTime", "一", Count(done));
  Frames(30, 0.02);
  telops->Play("TelopTime", "二", Count(again));
  EXPECT_EQ(done, 3);
  EXPECT_TRUE(time->sceneObject()->activeSelf());
  EXPECT_EQ(Text(time->Text()), "二");
  Frames(115, 0.02);
  EXPECT_EQ(again, 1);
  EXPECT_FALSE(time->sceneObject()->activeSelf());
  done = 2;

  // A telop loaded while the story plays quick keeps its own speed until the next speed change.
  telops->SetTimeScale(2.0f);
  telops->PreLoad({"TelopTime"}, Count(loaded));
  EXPECT_EQ(loaded, 2);
  Frames(1);
  EXPECT_FALSE(time) << "a new preload drops the telops loaded before";
  time = telops->Find("TelopTime");
  ASSERT_TRUE(time);
  telops->Play("TelopTime", "", Count(done));
  Frames(60, 0.02);
  EXPECT_EQ(done, 2) << "1.2 s: not yet at twice the speed";
  Frames(60, 0.02);
  EXPECT_EQ(done, 3);
  telops->SetTimeScale(2.0f);
  telops->Play("TelopTime", "", Count(done));
  Frames(60, 0.02);
  EXPECT_EQ(done, 4);

  // An empty list loads nothing and completes at once; the end drops every telop.
  telops->PreLoad({}, Count(loaded));
  EXPECT_EQ(loaded, 3);
  Frames(1);
  EXPECT_FALSE(time);
  telops->PreLoad({"TelopTime"}, Count(loaded));
  time = telops->Find("TelopTime");
  telops->End();
  Frames(1);
  EXPECT_FALSE(time);
  EXPECT_EQ(telops->Find("TelopTime"), nullptr);
}

// A flash started again while it runs: the first caller is told at once, and the second flash
// shows and ends as its own.
TEST_F(AdventureOverlaysTest, AFlashPlayedAgainWhileItRunsShowsAndEndsOnce) {
  auto* flashes = Captions()->GetComponent<Tarsk::Scenes::Adventure::AdventureFlashController>();
  flashes->Init();
  int loaded = 0, first = 0, second = 0;
  flashes->PreLoad({"FlashWhite"}, Count(loaded));
  EXPECT_EQ(loaded, 1);
  auto* flash = flashes->Find("FlashWhite");
  ASSERT_NE(flash, nullptr);
  flashes->Play("FlashWhite", Count(first));
  Frames(10, 0.02);
  flashes->Play("FlashWhite", Count(second));
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(flash->sceneObject()->activeSelf());
  Frames(30, 0.02);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(flash->sceneObject()->activeSelf());
}

TEST_F(AdventureOverlaysTest, TheTitleShowsItsNumberAndNameWithTheTransitionSoundUntilItsLookEnds) {
  auto* stage = Captions();
  auto* titles = stage->GetComponent<Lumeva::AdventureTitleController>();
  titles->Init();
  int ready = 0;
  titles->PreLoad(Count(ready));
  EXPECT_EQ(ready, 1);
  auto* title = titles->Object();
  int done = 0;
  titles->Play("はじまりの屋上", "第1話", Count(done));
  EXPECT_TRUE(title->sceneObject()->activeSelf());
  EXPECT_EQ(Text(title->TitleName()), "はじまりの屋上");
  EXPECT_EQ(Text(title->TitleNumber()), "第1話");
  EXPECT_EQ(sounds, std::vector<std::string>{"StorySelectScene_Se_AdvTransition"});
  Frames(45, 0.02);
  EXPECT_EQ(done, 0);
  // A second title over the first tells the first at once and runs its own look.
  int second = 0;
  titles->Play("二つ目", "第2話", Count(second));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sounds.size(), 2u);
  Frames(45, 0.02);
  EXPECT_EQ(second, 0);
  Frames(10, 0.02);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(title->sceneObject()->activeSelf());

  // At quick speed the look is shorter; the end puts a running title away.
  titles->SetTimeScale(5.0f);
  titles->Play("三つ目", "第3話", Count(second));
  Frames(11, 0.02);
  EXPECT_EQ(second, 2);
  titles->Play("四つ目", "第4話", Count(second));
  titles->End();
  EXPECT_FALSE(title->sceneObject()->activeSelf());
}

TEST_F(AdventureOverlaysTest, ThePlaceCaptionShowsItsNameUntilItsLookEndsAndWithoutOneTheStoryGoesOn) {
  auto* stage = Captions();
  auto* locations = stage->GetComponent<Lumeva::AdventureLocationController>();
  locations->Init();
  auto* location = locations->Object();
  int done = 0;
  locations->Play("屋上", Count(done));
  EXPECT_TRUE(location->sceneObject()->activeSelf());
  EXPECT_EQ(Text(location->LocationName()), "屋上");
  EXPECT_TRUE(sounds.empty()) << "only the title has a sound";
  Frames(55, 0.02);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(location->sceneObject()->activeSelf());
  locations->Play("教室", Count(done));
  Engine::Object::DestroyImmediate(location->sceneObject());
  Frames(55, 0.02);
  // Without its caption object the controller completes at once.
  locations->Play("廊下", Count(done));
  EXPECT_GE(done, 2);
  const int before = done;
  locations->Play("中庭", Count(done));
  EXPECT_EQ(done, before + 1);
}

}  // namespace
