// The logo sequence: phase timing without presses, presses in each phase, an empty list,
// and the logo voice's character stored in the title screen's save section.
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/TitleScreenSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/logo/LogoProductionUI.h"

namespace {

using Lumeva::Scenes::Logo::LogoProductionUI;
using Tarsk::Data::SaveData::TitleScreenSaveData;

// Fade 0.5 s, watch 1 s: a logo takes 2 s.
std::string LogoJson(bool voice) {
  // The flag changes logo B alone; A and C stay silent. Skip sits beside Layer and not under it,
  // so the fade of the layer's alpha leaves the button as it is.
  return std::string(R"({"name":"Logo","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},"components":[)"
                     R"({"type":"Lumeva.Scenes.Logo.LogoProductionUI","m_SkipButton":"Skip","m_LogoLayer":"Layer",)"
                     R"("m_FadeDuration":0.5,"m_WatchTime":1.0,"m_LogoSettingList":[)"
                     R"({"m_LogoImage":"Layer/A","m_IsVoicePlay":false},{"m_LogoImage":"Layer/B","m_IsVoicePlay":)") +
         (voice ? "true" : "false") +
         R"(},{"m_LogoImage":"Layer/C","m_IsVoicePlay":false}]}],"children":[)"
         R"({"name":"Layer","rect":{},"components":[{"type":"CanvasGroup"}],"children":[)"
         R"({"name":"A","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]},)"
         R"({"name":"B","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]},)"
         R"({"name":"C","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]}]},)"
         R"({"name":"Skip","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"},{"type":"Tarsk.ButtonEvent"}]}]})";
}

class LogoTest : public Testing::ControlsTest {
 protected:
  LogoProductionUI* Make(bool voice = false) {
    root = Engine::SceneTemplate::Parse(LogoJson(voice), "logo")->Instantiate(canvas->transform());
    // Lets Start run, so Setup has hidden everything before a test calls Play.
    Frames();
    return root->GetComponent<LogoProductionUI>();
  }
  bool Active(const char* path) const { return root->transform()->Find(path)->sceneObject()->activeSelf(); }
  // Gives the first active logo, or an empty string for none; two active at once would show as the
  // earlier name.
  std::string Shown() const {
    for (const char* name : {"A", "B", "C"})
      if (Active((std::string("Layer/") + name).c_str())) return name;
    return "";
  }
  float Alpha() const { return root->transform()->Find("Layer")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(); }
  // Calls the handler directly, without touch input, so it reaches the component even while the
  // button is inactive.
  void Press() { root->transform()->Find("Skip")->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->OnPressDown().Call(); }
  // Counts 60 frames to the second and rounds to the nearest: 0.25 s is 15 frames, 0.55 s is 33.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  Engine::SceneObject* root = nullptr;
};

TEST_F(LogoTest, SetupHidesEverything) {
  Make();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Active("Skip"));
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(LogoTest, ThreeLogosWithoutPressesTakeTheirPhases) {
  auto* logo = Make();
  int done = 0;
  logo->Play([&done] { ++done; });
  EXPECT_TRUE(Active("Skip"));
  struct Step {
    double seconds;
    // The checks fall at 0.25, 1.25, 1.75, 2.25, 4.25 and 5.75 s. A lasts until 2 s, B until 4 s
    // and C until 6 s, so each check keeps a quarter of a second from a change.
    const char* shown;
  } steps[] = {{0.25, "A"}, {1.0, "A"}, {0.5, "A"}, {0.5, "B"}, {2.0, "C"}, {1.5, "C"}};
  for (const auto& s : steps) {
    Seconds(s.seconds);
    EXPECT_EQ(Shown(), s.shown);
  }
  EXPECT_EQ(done, 0);
  // Reaches 6.35 s, just past the end of the third logo.
  Seconds(0.6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Active("Skip"));
  EXPECT_FALSE(logo->HasSkipAction());
  Press();  // after the end a press does nothing
  Seconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(LogoTest, PressDuringFadeInEndsTheFadeAndStartsTheWatch) {
  auto* logo = Make();
  int done = 0;
  logo->Play([&done] { ++done; });
  Seconds(0.1);
  EXPECT_LT(Alpha(), 1.0f);
  // At 0.1 s the fade has 0.4 s left, which the press cuts off.
  Press();
  Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // The watch (1 s) runs from here: logo A is gone 1.5 s later rather than 1.9 s.
  Seconds(1.0);
  EXPECT_EQ(Shown(), "A");
  // About 1.7 s after the start, past the watch and the 0.5 s fade-out that follow the press;
  // without the press A would last until 2 s.
  Seconds(0.6);
  EXPECT_EQ(Shown(), "B");
}

TEST_F(LogoTest, PressDuringTheWatchStartsTheFadeOutAndTheWaitNeverFires) {
  auto* logo = Make();
  int done = 0;
  logo->Play([&done] { ++done; });
  // The fade-in ends at 0.5 s, so this is a quarter of a second into the watch, whose wait would
  // have fired at 1.5 s.
  Seconds(0.75);
  ASSERT_TRUE(logo->HasSkipAction());
  Press();
  Frames(1);
  EXPECT_LT(Alpha(), 1.0f);  // fading out
  // Just longer than the fade-out of 0.5 s, so B has only now begun.
  Seconds(0.55);
  EXPECT_EQ(Shown(), "B");
  // Had the old wait fired, B's phases would be cut short: B stays for its full 2 s.
  Seconds(1.8);
  EXPECT_EQ(Shown(), "B");
  // Well beyond the end of B and the 2 s of C, so the one completion has had time to come.
  Seconds(4.5);
  EXPECT_EQ(done, 1);
}

TEST_F(LogoTest, PressesBetweenPhasesDoNothing) {
  auto* logo = Make();
  int done = 0;
  logo->Play([&done] { ++done; });
  // All the presses fall in the same frame. The first takes the fade-in's action out of the
  // component, and the others find none until the watch begins.
  for (int i = 0; i < 20; ++i) Press();  // one phase per press at most: only the fade-in ends
  Frames(2);
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(done, 0);
}

TEST_F(LogoTest, AnEmptyListShowsAndHidesTheSkipButtonAndCompletes) {
  // This template names neither a logo layer nor a list, so there is also no tween to drive.
  root = Engine::SceneTemplate::Parse(
             R"({"name":"Logo","rect":{},"components":[{"type":"Lumeva.Scenes.Logo.LogoProductionUI","m_SkipButton":"Skip"}],)"
             R"("children":[{"name":"Skip","rect":{},"components":[{"type":"Tarsk.ButtonEvent"}]}]})",
             "empty")
             ->Instantiate(canvas->transform());
  auto* logo = root->GetComponent<LogoProductionUI>();
  int done = 0;
  bool skipShownDuring = false;
  logo->Play([&] {
    ++done;
    // The completion runs after the step that hides the button, so it already sees the button
    // inactive.
    skipShownDuring = Active("Skip");
  });
  // No frame has run since Play: with no logo to wait for, the whole sequence finishes inside the
  // call.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(skipShownDuring);
  EXPECT_FALSE(Active("Skip"));
}

TEST_F(LogoTest, AVoiceLogoStoresTheCharacterEachTimeItPlays) {
  // The voice lines below all refer to release label 1, which this row provides.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  // Only row (3, 2) qualifies: a logo line with a voice.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterSysVoiceMstTable>(
      "id,num,master_voice_id,master_character_id,system_voice_type,value,text_ja,text_en,master_release_label_id\n"
      "2,1,0,12,LOGO,0,b,b,1\n"
      "3,2,300,14,LOGO,0,c,c,1\n"
      "4,1,400,15,HOME,0,d,d,1\n"));
  // The silent round comes first and must leave the id at 0; the second must store 14, the
  // character of the one fitting row. With a single candidate the random pick has a known result.
  for (bool voice : {false, true}) {
    // Reset and saved in each round, so an id left by an earlier run cannot pass for this one's.
    Tarsk::MngSaveData::TitleScreenSaveData().VoicePlayCharaID(0);
    ASSERT_TRUE(Tarsk::MngSaveData::TitleScreenSaveData().Save());
    auto* logo = Make(voice);
    int done = 0;
    logo->Play([&done] { ++done; });
    // Three logos of 2 s each take 6 s; the rest is margin.
    Seconds(6.2);
    EXPECT_EQ(done, 1);
    // In the title screen's section of the registry, which the title reads, and in its file.
    EXPECT_EQ(Tarsk::MngSaveData::TitleScreenSaveData().VoicePlayCharaID(), voice ? 14u : 0u);
    // Load reads the section back, which shows that the id was written out and not only changed in
    // memory.
    EXPECT_EQ(TitleScreenSaveData::Load().VoicePlayCharaID(), voice ? 14u : 0u);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TitleSceneSaveData.m_VoicePlayCharaID"));
  }
}

// The only logo line has voice id 0, so the filter leaves no candidate. StartVoice returns before
// it touches the save section, and the sequence still runs to its end.
TEST_F(LogoTest, WithoutAFittingLineNoCharacterIsStored) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterSysVoiceMstTable>(
      "id,num,master_voice_id,master_character_id,system_voice_type,value,text_ja,text_en,master_release_label_id\n"
      "2,1,0,12,LOGO,0,b,b,1\n"));
  Tarsk::MngSaveData::TitleScreenSaveData().VoicePlayCharaID(0);
  auto* logo = Make(true);
  int done = 0;
  logo->Play([&done] { ++done; });
  Seconds(6.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tarsk::MngSaveData::TitleScreenSaveData().VoicePlayCharaID(), 0u);
}

TEST_F(LogoTest, DestroyedMidwayNeverCompletes) {
  auto* logo = Make();
  int done = 0;
  logo->Play([&done] { ++done; });
  // Stops in the first logo's watch, with a wait pending that must do nothing once the object is
  // gone.
  Seconds(0.8);
  Engine::Object::Destroy(root);
  // The undisturbed sequence would need only 5.2 s more, so a completion that still came through
  // would be counted here.
  Seconds(7);
  EXPECT_EQ(done, 0);
}

}  // namespace
