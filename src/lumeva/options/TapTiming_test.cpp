#include "lumeva/options/TapTiming.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "lumeva/options/OptionScene.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogButtonMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/testing/OneBgmSoundManager.h"
#include "tarsk/sound/testing/TestBank.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "engine/Time.h"

namespace {

using namespace Lumeva;
namespace fs = std::filesystem;

void UseTapTimingContent() {
  for (const char* art : {"UI/Options", "UI/Live", "UI/Menus"}) Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  Tarsk::InputManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
}

class TapTimingTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTapTimingContent();
    Tarsk::MngSaveData::OptionSaveData().OptionData(OptionRecord{});
    // The practice live judges by the live's judgement rows and pauses with the shipped dialog.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveInputResultMstTable>(ContentTable("live_input_result")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(ContentTable("dialog")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(ContentTable("dialog_button")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(ContentTable("text")));
  }
  static std::string ContentTable(const char* name) {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / (std::string(name) + ".csv"));
    std::stringstream csv;
    csv << in.rdbuf();
    return csv.str();
  }
  template <class F>
  bool RunUntil(F done, int frames = 240) {
    for (int i = 0; i < frames && !done(); ++i) Frames();
    return done();
  }
  static bool Settled(Tarsk::DialogBase* d) { return d && d->IsOpened() && !d->IsBusy(); }
  // Open, and its buttons started.
  template <class F>
  bool Shown(F dialog, int frames = 240) {
    const bool shown = RunUntil([&] { return Settled(dialog()); }, frames);
    Frames(2);
    return shown;
  }
  TapToAdjustTapTimingScene* Open() {
    TapToAdjustTapTimingScene::Open(System::Action<int>([this](int v) { adopted.push_back(v); }),
                                    System::Action<>([this] { ++cancels; }));
    EXPECT_TRUE(Shown([]() -> Tarsk::DialogBase* {
      return TapToAdjustTapTimingScene::Instance() ? TapToAdjustTapTimingScene::Instance()->ConfirmDialog() : nullptr;
    }));
    return TapToAdjustTapTimingScene::Instance();
  }
  // Presses the start of the confirmation; the measuring dialog once it shows, else none.
  Tarsk::AdjustingTapTimingDialog* StartMeasuring(TapToAdjustTapTimingScene* scene) {
    if (!scene) return nullptr;
    scene->ConfirmDialog()->AppendButton(0)->SimulateClick();
    auto* adjusting = scene->AdjustingDialog();
    return Shown([&] { return adjusting; }) ? adjusting : nullptr;
  }
  // Starts the measurement and taps 1/8 beat late on the first checked beat (2.0 s at 120 BPM)
  // and 1/4 beat early on the second (3.0 s).
  void Measure(TapToAdjustTapTimingScene* scene) {
    auto* adjusting = StartMeasuring(scene);
    ASSERT_NE(adjusting, nullptr);
    ASSERT_TRUE(Play([&] { return adjusting->Position() > 2.0f; }, 480));
    adjusting->Tap(2.0625f);
    ASSERT_TRUE(Play([&] { return adjusting->Position() > 2.6f; }, 600));
    adjusting->Tap(2.875f);
  }
  // Frames until `done`, the sound output rendering a frame's worth of sound with each where a
  // sound device runs (the metronome's position is the measurement's clock).
  template <class F>
  bool Play(F done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      if (Engine::Audio::AudioEngine::Instance()) Tarsk::SoundTesting::RenderStep(17);
      else Engine::Player::Frames(1, 1.0 / 60.0);
    }
    return done();
  }
  std::vector<int> adopted;
  int cancels = 0;
};

// The start confirmation demonstrates the measured beats: with 120 BPM, checks from beat 4
// every 2 beats, the tap mark lights a checked interval (1 s) apart, once per check, and
// everything goes out when the dialog closes.
TEST_F(TapTimingTest, TheStartConfirmationDemonstratesTheCheckedBeats) {
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* confirm = scene->ConfirmDialog();
  EXPECT_TRUE(confirm->DemoText()->activeSelf());
  EXPECT_FALSE(confirm->TapEffect()->activeSelf());
  EXPECT_EQ(confirm->DemoTaps(), 0);
  ASSERT_TRUE(RunUntil([&] { return confirm->DemoTaps() == 1; }, 240));
  EXPECT_TRUE(confirm->TapEffect()->activeSelf());
  const float first = Engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return !confirm->TapEffect()->activeSelf(); }, 60));
  ASSERT_TRUE(RunUntil([&] { return confirm->DemoTaps() == 2; }, 120));
  EXPECT_NEAR(Engine::Time::time() - first, 1.0f, 0.05f);
  ASSERT_TRUE(RunUntil([&] { return confirm->PlayCountRemine() == 0; }, 8 * 70));
  EXPECT_EQ(confirm->DemoTaps(), 8);
  Frames(90);
  EXPECT_EQ(confirm->DemoTaps(), 8) << "no more taps than checks";
  confirm->Close();
  ASSERT_TRUE(RunUntil([&] { return !confirm->IsOpened(); }));
  EXPECT_FALSE(confirm->DemoText()->activeSelf());
  EXPECT_FALSE(confirm->TapEffect()->activeSelf());
}

TEST_F(TapTimingTest, MeasuringAdoptsTheEditedMeanOnce) {
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Measure(scene);
  auto* result = scene->ResultDialog();
  ASSERT_TRUE(Shown([&] { return result; }, 600));
  // (+3 and -7) / 2, truncated towards zero; beats without a tap are left out.
  EXPECT_EQ(scene->AdjustingDialog()->Values()[0], 3);
  EXPECT_EQ(scene->AdjustingDialog()->Values()[1], -7);
  EXPECT_FALSE(scene->AdjustingDialog()->Values()[2].has_value());
  // The labels show each value as it is, "-" for a beat without a tap.
  EXPECT_EQ(scene->AdjustingDialog()->SlotText(0), "3");
  EXPECT_EQ(scene->AdjustingDialog()->SlotText(1), "-7");
  EXPECT_EQ(scene->AdjustingDialog()->SlotText(2), "-");
  EXPECT_EQ(result->Value(), -2);
  // The edited value is the one adopted; the scene's copy follows the edits.
  result->Row()->SetValue(4);
  EXPECT_FLOAT_EQ(scene->EditedRecord().TapTimingLeft(), 4.0f);
  EXPECT_FLOAT_EQ(scene->EditedRecord().TapTimingCenter(), 4.0f);
  result->AppendButton(1)->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return TapToAdjustTapTimingScene::Instance() == nullptr; }));
  EXPECT_EQ(adopted, std::vector<int>{4});
  EXPECT_EQ(cancels, 0);
  // The stored options are the caller's to change.
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().TapTimingCenter(), 0.0f);
}

// The result's third button runs the practice live with the edited value; after it the result
// shows that value again and the stored options are unchanged.
TEST_F(TapTimingTest, ThePracticeLiveFromTheResultComesBackToItWithTheTriedValue) {
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art");
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Measure(scene);
  auto* result = scene->ResultDialog();
  ASSERT_TRUE(Shown([&] { return result; }, 600));
  result->Row()->SetValue(6);
  result->AppendButton(2)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scene->PracticeLive() && scene->PracticeLive()->IsOpened(); }));
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().TapTimingCenter(), 6.0f);
  scene->PracticeLive()->Pause();
  ASSERT_TRUE(Shown([&] { return scene->PracticeLive()->PauseDialog(); }));
  scene->PracticeLive()->PauseDialog()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(Shown([&] { return result; }, 600));
  EXPECT_EQ(result->Value(), 6);
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().TapTimingCenter(), 0.0f);
  EXPECT_TRUE(adopted.empty());
}

// A sound manager over one BGM (1, "home", 2 s, looped) that the player hears when the
// adjustment opens.
class TapTimingSoundTest : public TapTimingTest {
 protected:
  void SetUp() override {
    TapTimingTest::SetUp();
    sound.Install(root / "banks", Tarsk::Sound::SoundId(1, 0));
  }
  void TearDown() override {
    sound.Uninstall();
    TapTimingTest::TearDown();
  }
  bool HomePlays() const { return sound.Plays(); }
  // The measurement's metronome: an 11 s track of its own bank (SE 90), which the adjustment's
  // sound key names.
  void UseMetronomeTrack() {
    Tarsk::SoundTesting::WriteBank(root / "banks", "SE_METRONOME", {{"metronome", 11000}});
    Tarsk::SoundManager::AddDataList(Tarsk::SOUND_TYPE::SE, {Tarsk::Sound::SoundMstData(Tarsk::Sound::SoundId(90, 0), Tarsk::SOUND_TYPE::SE,
                                                                                         "SE_METRONOME", "metronome", true)});
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SoundKeyMstTable>(
        "key,sound_type,master_sound_id,master_sound_num,master_release_label_id\n"
        "TapToAdjustTapTiming_Bgm_Adjusting,SE,90,0,1\n"));
  }
  Tarsk::SoundTesting::OneBgmSoundManager sound;
};

// The practice plays its own song: the player's music is silent during it, back after it, and
// the taps held while it loads are given back once it shows.
TEST_F(TapTimingSoundTest, ThePracticeLiveSilencesThePlayersMusicUntilItEnds) {
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art");
  Tarsk::SoundManager::PlayBgm(Tarsk::Sound::SoundId(1, 0), Tarsk::SoundManager::CreateBGMOption(true, false, 0, 0));
  ASSERT_TRUE(HomePlays());
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Measure(scene);
  auto* result = scene->ResultDialog();
  ASSERT_TRUE(Shown([&] { return result; }, 600));
  ASSERT_TRUE(HomePlays());
  const int locksOnResult = Tarsk::InputManager::LockCount();
  result->AppendButton(2)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scene->PracticeLive() && Settled(scene->PracticeLive()); }));
  EXPECT_TRUE(RunUntil([this] { return !HomePlays(); }));
  EXPECT_LE(Tarsk::InputManager::LockCount(), locksOnResult);
  scene->PracticeLive()->Pause();
  ASSERT_TRUE(Shown([&] { return scene->PracticeLive()->PauseDialog(); }));
  scene->PracticeLive()->PauseDialog()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(Shown([&] { return result; }, 600));
  EXPECT_TRUE(HomePlays());
  EXPECT_LE(Tarsk::InputManager::LockCount(), locksOnResult);
}

// A stopped measurement silences everything that plays, the player's music as well.
TEST_F(TapTimingSoundTest, StoppingTheMeasurementStopsAllSound) {
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->ConfirmDialog()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(Shown([&] { return scene->AdjustingDialog(); }));
  Tarsk::SoundManager::PlayBgm(Tarsk::Sound::SoundId(1, 0), Tarsk::SoundManager::CreateBGMOption(true, false, 0, 0));
  ASSERT_TRUE(HomePlays());
  scene->AdjustingDialog()->Stop();
  EXPECT_TRUE(RunUntil([this] { return !HomePlays(); }, 120));
}

// The measurement lasts as long as its metronome track (here 11 s, past the last check's
// window at 9.5 s) and gives its result when the track ends.
TEST_F(TapTimingSoundTest, TheMeasurementEndsWithItsTrack) {
  ASSERT_NO_FATAL_FAILURE(UseMetronomeTrack());
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Measure(scene);
  auto* adjusting = scene->AdjustingDialog();
  // The track plays on as the frames pass, a frame's worth of sound each.
  auto playUntil = [&](auto done) {
    for (int i = 0; i < 900 && !done(); ++i) Tarsk::SoundTesting::RenderStep(17);
    return done();
  };
  ASSERT_TRUE(playUntil([&] { return adjusting->Position() > 10.0f || !adjusting->IsOpened(); }));
  EXPECT_TRUE(adjusting->IsOpened());
  EXPECT_FALSE(scene->ResultDialog()->IsOpened());
  ASSERT_TRUE(playUntil([&] { return Settled(scene->ResultDialog()); }));
  EXPECT_GE(adjusting->Position(), 11.0f);
  EXPECT_EQ(scene->ResultDialog()->Value(), -2);
}

// The measurement's clock is the metronome's playback: sound rendered twice as fast as the
// frames pass moves it twice as far as the frames' time.
TEST_F(TapTimingSoundTest, TheMeasurementRunsOnTheMetronomesPlayback) {
  ASSERT_NO_FATAL_FAILURE(UseMetronomeTrack());
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* adjusting = StartMeasuring(scene);
  ASSERT_NE(adjusting, nullptr);
  ASSERT_TRUE(Play([&] { return adjusting->Position() > 0.0f; }, 480));  // the count-in, then the track
  const float start = adjusting->Position();
  for (int i = 0; i < 60; ++i) Tarsk::SoundTesting::RenderStep(34);
  EXPECT_NEAR(adjusting->Position() - start, 2.04f, 0.1f);
}

// The live tab's test live: the same silence for its own song, and the options as they were.
TEST_F(TapTimingSoundTest, TheLiveTabsTestLiveSilencesThePlayersMusicUntilItEnds) {
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art");
  Tarsk::SoundManager::PlayBgm(Tarsk::Sound::SoundId(1, 0), Tarsk::SoundManager::CreateBGMOption(true, false, 0, 0));
  OptionScene::Open(false);
  ASSERT_TRUE(Shown([]() -> Tarsk::DialogBase* { return OptionScene::Instance() ? OptionScene::Instance()->Dialog() : nullptr; }));
  auto* tab = dynamic_cast<OptionTabLive*>(OptionScene::Instance()->Dialog()->CurrentTab());
  ASSERT_NE(tab, nullptr);
  ASSERT_NE(tab->TestLiveButton(), nullptr);
  ASSERT_TRUE(HomePlays());
  const int locksOnTab = Tarsk::InputManager::LockCount();
  tab->TestLiveButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return tab->PracticeLive() && Settled(tab->PracticeLive()); }));
  EXPECT_TRUE(RunUntil([this] { return !HomePlays(); }));
  EXPECT_LE(Tarsk::InputManager::LockCount(), locksOnTab);
  tab->PracticeLive()->Pause();
  ASSERT_TRUE(Shown([&] { return tab->PracticeLive()->PauseDialog(); }));
  tab->PracticeLive()->PauseDialog()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return tab->PracticeLive()->IsClosed() && !tab->PracticeLive()->IsBusy(); }, 600));
  EXPECT_TRUE(HomePlays());
  EXPECT_LE(Tarsk::InputManager::LockCount(), locksOnTab);
  EXPECT_FLOAT_EQ(Tarsk::MngSaveData::OptionSaveData().OptionData().LiveSEVolume(), OptionRecord{}.LiveSEVolume());
}

// The measurement opens with the count-in and its three count-down sounds; the metronome and
// the taps start only when it has ended.
TEST_F(TapTimingTest, TheMeasurementCountsInBeforeTheMetronome) {
  auto* adjusting = StartMeasuring(Open());
  ASSERT_NE(adjusting, nullptr);
  auto* intro = adjusting->Intro();
  ASSERT_NE(intro, nullptr);
  int sounds = 0;
  intro->RequestPlaySoundKey = [&sounds](const std::string&) { ++sounds; };
  EXPECT_TRUE(intro->sceneObject()->activeSelf());
  adjusting->TapArea()->SimulateClick();
  EXPECT_EQ(adjusting->TapEffect()->PlayingIndex(), -1) << "no taps during the count-in";
  Frames(120);
  EXPECT_EQ(adjusting->Position(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return !intro->sceneObject()->activeSelf(); }, 120));
  EXPECT_EQ(sounds, 2) << "the count-down sounds at 1 s and 2 s; the first came with the start";
  ASSERT_TRUE(RunUntil([&] { return adjusting->Position() > 0.5f; }, 60));
}

// Every tap on the tap area plays the PERFECT burst, which fades out on its own.
TEST_F(TapTimingTest, TapsOnTheTapAreaPlayThePerfectBurst) {
  auto* adjusting = StartMeasuring(Open());
  ASSERT_NE(adjusting, nullptr);
  auto* burst = adjusting->TapEffect();
  ASSERT_NE(burst, nullptr);
  ASSERT_TRUE(RunUntil([&] { return adjusting->Position() > 0.0f; }, 300));
  EXPECT_EQ(burst->PlayingIndex(), -1);
  adjusting->TapArea()->SimulateClick();
  EXPECT_EQ(burst->PlayingIndex(), 0) << "PERFECT";
  EXPECT_TRUE(RunUntil([&] { return burst->PlayingIndex() == -1; }, 60));
  adjusting->TapArea()->SimulateClick();
  EXPECT_EQ(burst->PlayingIndex(), 0) << "again on the next tap";
}

TEST_F(TapTimingTest, NoTapMeansZeroAndCancellingCallsTheCancelOnly) {
  EXPECT_EQ(Tarsk::AdjustingTapTimingDialog::Mean({std::nullopt, std::nullopt}), 0);
  EXPECT_EQ(Tarsk::AdjustingTapTimingDialog::Mean({-3, std::nullopt, -4}), -3);
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->ConfirmDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return TapToAdjustTapTimingScene::Instance() == nullptr; }));
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(adopted.empty());
}

TEST_F(TapTimingTest, LosingFocusWhileMeasuringStartsOver) {
  TapToAdjustTapTimingScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->ConfirmDialog()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(Shown([&] { return scene->AdjustingDialog(); }));
  Frames(10);
  EXPECT_TRUE(scene->IsAdjusting());
  Engine::Player::SetFocus(false);
  ASSERT_TRUE(RunUntil([&] { return Settled(scene->ConfirmDialog()); }));
  EXPECT_FALSE(scene->IsAdjusting());
  EXPECT_TRUE(scene->AdjustingDialog()->IsClosed());
  EXPECT_FALSE(scene->ResultDialog()->IsOpened());
  Frames(300);
  EXPECT_FALSE(scene->ResultDialog()->IsOpened());
  EXPECT_TRUE(adopted.empty());
  EXPECT_EQ(cancels, 0);
}

TEST_F(TapTimingTest, TheLiveTabsButtonPutsTheMeasurementIntoAllThreeRows) {
  OptionScene::Open(false);
  ASSERT_TRUE(Shown([]() -> Tarsk::DialogBase* { return OptionScene::Instance() ? OptionScene::Instance()->Dialog() : nullptr; }));
  auto* tab = dynamic_cast<OptionTabLive*>(OptionScene::Instance()->Dialog()->CurrentTab());
  ASSERT_NE(tab, nullptr);
  Frames(2);
  tab->TapTimingButton()->SimulateClick();
  ASSERT_TRUE(Shown([]() -> Tarsk::DialogBase* {
    return TapToAdjustTapTimingScene::Instance() ? TapToAdjustTapTimingScene::Instance()->ConfirmDialog() : nullptr;
  }));
  TapToAdjustTapTimingScene* scene = TapToAdjustTapTimingScene::Instance();
  Measure(scene);
  ASSERT_TRUE(Shown([&] { return scene->ResultDialog(); }, 600));
  scene->ResultDialog()->AppendButton(1)->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return TapToAdjustTapTimingScene::Instance() == nullptr; }));
  const OptionRecord& edited = OptionScene::Instance()->Dialog()->EditedRecord();
  EXPECT_FLOAT_EQ(edited.TapTimingLeft(), -2.0f);
  EXPECT_FLOAT_EQ(edited.TapTimingRight(), -2.0f);
  EXPECT_FLOAT_EQ(edited.TapTimingCenter(), -2.0f);
  for (const char* row : {"m_TapTaimingLeft", "m_TapTaimingRight", "m_TapTaimingCenter"}) EXPECT_EQ(tab->Row(row)->GetValue(), -2);
  EXPECT_TRUE(OptionScene::Instance()->Dialog()->IsSettingChanged());
}

class TapTimingPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseTapTimingContent();
  }
};

TEST_P(TapTimingPictureTest, ConfirmAndResult) {
  TapToAdjustTapTimingScene::Open(nullptr, nullptr);
  for (int i = 0; i < 60 && !(TapToAdjustTapTimingScene::Instance() && TapToAdjustTapTimingScene::Instance()->ConfirmDialog()->IsOpened()); ++i)
    Frames();
  Frames(20);
  ASSERT_NE(TapToAdjustTapTimingScene::Instance(), nullptr);
  EXPECT_TRUE(Matches(Name("tap_timing_confirm"), Drawn()));
  auto* scene = TapToAdjustTapTimingScene::Instance();
  scene->ConfirmDialog()->AppendButton(0)->SimulateClick();
  for (int i = 0; i < 60 && !scene->AdjustingDialog()->IsOpened(); ++i) Frames();
  while (scene->AdjustingDialog()->Position() < 2.6f) Frames();
  scene->AdjustingDialog()->Tap(2.5625f);
  while (scene->AdjustingDialog()->Position() < 3.3f) Frames();
  EXPECT_TRUE(Matches(Name("tap_timing_measuring"), Drawn()));
  for (int i = 0; i < 600 && !scene->ResultDialog()->IsOpened(); ++i) Frames();
  Frames(20);
  EXPECT_TRUE(Matches(Name("tap_timing_result"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TapTimingPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
