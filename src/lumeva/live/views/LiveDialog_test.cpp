#include "lumeva/live/views/LiveDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/Transform.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/live/LiveSoundController.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/TestBank.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Scenes::Live {
namespace {

using Engine::Audio::AudioEngine;
using Tarsk::SOUND_TYPE;
using Tarsk::SoundManager;
using Tarsk::Sound::SoundMstData;
constexpr int kRate = 48000;

class SilentSave final : public Tarsk::Sound::ISoundSaveData {
 public:
  Volumes GetVolumes() override { return {}; }
  std::uint32_t GetEstimatedLatency() override { return 0; }
  void SaveEstimatedLatency(std::uint32_t) override {}
};

// Sprites that arrive when the test hands them over, by path.
class HeldSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    paths.push_back(assetPath);
    pending.push_back(std::move(onLoaded));
  }
  void Arrive(Engine::Sprite* sprite) {
    auto first = std::move(pending.front());
    pending.erase(pending.begin());
    first.Call(sprite);
  }
  std::vector<std::string> paths;
  std::vector<System::Action<Engine::Sprite*>> pending;
};

constexpr const char* kDialog = R"({
 "name": "Dialog",
 "rect": {},
 "components": [{"type": "Lumeva.Scenes.Live.LiveDialog",
   "m_LayoutTwoButtons": ["Left", "Right"], "m_LayoutRestartButtons": ["Retire", "Resume", "Restart"],
   "m_LayoutOneButton": ["One"], "m_CautionButtons": ["Caution"], "m_PauseContent": "Pause",
   "m_Jacket": "Pause/Jacket", "m_Text": "Message", "m_Title": "Title", "m_GemContent": "Gem"}],
 "children": [
  {"name": "Title", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
  {"name": "Left", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Right", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Retire", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Resume", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Restart", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "One", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Caution", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Message", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
  {"name": "Gem", "active": false, "rect": {}},
  {"name": "Pause", "active": false, "rect": {}, "children": [
   {"name": "Jacket", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]}]}
 ]
})";

// The same dialog with its appear animation (0.2 s) and its contents tween (0.3 s) sliding the
// message by a tenth of the reference height.
constexpr const char* kAnimatedDialog = R"({
 "name": "Dialog",
 "rect": {},
 "components": [{"type": "CanvasGroup"}, {"type": "Animator"},
  {"type": "Tarsk.KeyframeClips", "m_States": [{"m_Name": "Appear", "m_Length": 0.2, "m_Loop": false,
    "m_Tracks": [{"m_Target": "", "m_Property": "alpha", "m_Keys": [{"m_Time": 0, "m_Value": 0}, {"m_Time": 0.2, "m_Value": 1}]}]}]},
  {"type": "Tarsk.AnimatorPlayerLite", "m_Animator": ".", "m_StateInfoList": [{"m_StateName": "Appear", "m_Layer": 0}]},
  {"type": "Tarsk.MenuTween", "m_Slides": [{"m_Target": "Message", "m_Side": 0}], "m_Alphas": ["Message"],
   "m_TweenSlideRange": 0.1, "m_TweenDuration": 0.3},
  {"type": "Lumeva.Scenes.Live.LiveDialog", "m_LayoutTwoButtons": ["Left", "Right"], "m_Text": "Message", "m_Title": "Title",
   "m_AnimatorPlayer": ".", "m_ContentsMenuTween": "."}],
 "children": [
  {"name": "Left", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Right", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}]},
  {"name": "Title", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
  {"name": "Message", "rect": {"anchoredPosition": [0, 40]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}
 ]
})";

// A live dialog from its template over a sound manager whose button sounds are waves of
// different lengths: the cancel sound 100 ms, the decide sound 400 ms.
class LiveDialogTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::BackKeyManager::Construct();
    AudioEngine::Initialize({kRate, true, 0});
    const auto bank = root / "banks";
    Tarsk::SoundTesting::WriteBank(bank, "SE_BUTTON", {{"cancel", 100}, {"decide", 400}});
    SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(bank));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SoundKeyMstTable>(
        "key,sound_type,master_sound_id,master_sound_num,master_release_label_id\nButton_Se_Cancel00,SE,1,0,1\n"
        "Button_Se_Decide00,SE,2,0,1\n"));
    SoundManager::SetSaveData(std::make_shared<SilentSave>());
    soundObject = Engine::SceneObject::Create("SoundManager");
    soundObject->AddComponent<SoundManager>();
    Frames(1);
    SoundManager::AddDataList(SOUND_TYPE::SE, {SoundMstData({1, 0}, SOUND_TYPE::SE, "SE_BUTTON", "cancel", true),
                                               SoundMstData({2, 0}, SOUND_TYPE::SE, "SE_BUTTON", "decide", true)});
    sound = std::make_unique<LiveSoundController>();
    sound->Initialize(false);
    int loaded = 0;
    sound->LoadSe(std::string("Button_Se_Cancel00"), [&] { ++loaded; });
    Frames(1);
    ASSERT_EQ(loaded, 1);
    Tarsk::SpriteLoader::SetSource(sprites);
    Engine::SceneTemplate* tpl = Engine::SceneTemplate::Parse(kDialog, "LiveDialog.json");
    ASSERT_NE(tpl, nullptr);
    dialog = tpl->Instantiate()->GetComponent<LiveDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetSoundController(sound.get());
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    Tarsk::Loader::SetIsStopUpdate(false);
    if (dialog) dialog->SetSoundController(nullptr);
    sound.reset();
    if (soundObject) Engine::Object::DestroyImmediate(soundObject);
    AudioEngine::Finalize();
    EngineTest::TearDown();
  }
  float Step(int ms) { return Tarsk::SoundTesting::RenderStep(ms, kRate); }
  // Whether a button sound is heard 20 ms and 220 ms after the click: the cancel sound has
  // ended by then, the decide sound has not.
  std::pair<bool, bool> Heard() {
    const bool early = Step(20) > 0.0f;
    Step(200);
    const bool late = Step(20) > 0.0f;
    Step(400);
    return {early, late};
  }
  std::shared_ptr<HeldSprites> sprites = std::make_shared<HeldSprites>();
  Engine::SceneObject* soundObject = nullptr;
  std::unique_ptr<LiveSoundController> sound;
  LiveDialog* dialog = nullptr;
};

TEST_F(LiveDialogTest, AClickSoundsItsPositionsKeyThenRunsItsAction) {
  std::vector<int> ran;
  dialog->SetButtonEvents(1, {LiveDialog::Action([&] { ran.push_back(0); }), LiveDialog::Action([&] { ran.push_back(1); }),
                              LiveDialog::Action([&] { ran.push_back(2); })});
  dialog->Open();
  ASSERT_EQ(dialog->LayoutCount(), 3);
  struct Case {
    int button;
    std::pair<bool, bool> heard;  // the cancel sound is short, the decide sound long
  };
  for (const Case& c : {Case{0, {true, false}}, Case{1, {true, true}}, Case{2, {true, true}}}) {
    SCOPED_TRACE(c.button);
    // The button's own sound stays silent: the dialog plays the position's.
    EXPECT_EQ(dialog->Button(c.button)->ClickSound(), Tarsk::ButtonSeKey::None);
    dialog->Button(c.button)->SimulateClick();
    EXPECT_EQ(ran.back(), c.button);
    EXPECT_EQ(Heard(), c.heard);
  }
  // The back key runs the back-key action once, without a sound.
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(ran.back(), 1);
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_EQ(Heard(), std::make_pair(false, false));
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(ran.size(), 4u);
  // Without the live's sound controller the buttons are silent and still act.
  dialog->SetSoundController(nullptr);
  dialog->Button(0)->SimulateClick();
  EXPECT_EQ(ran.back(), 0);
  EXPECT_EQ(Heard(), std::make_pair(false, false));
}

TEST_F(LiveDialogTest, NewButtonsTakeTheCautionButtonsHandlersAway) {
  int cautions = 0;
  dialog->CautionButtons()[0]->SetOnClick(LiveDialog::Action([&] { ++cautions; }));
  dialog->CautionButtons()[0]->SimulateClick();
  ASSERT_EQ(cautions, 1);
  dialog->SetButtonEvents(0, {LiveDialog::Action(), LiveDialog::Action()});
  dialog->CautionButtons()[0]->SimulateClick();
  EXPECT_EQ(cautions, 1);
}

// The pause shows the song panel in place of the message; a dialog opened later (the failure)
// shows its message again, without the song or gem panel of before.
TEST_F(LiveDialogTest, AFreshDialogShowsItsMessageAndNoPanelOfBefore) {
  dialog->Open();
  dialog->SetMusicInfo("Song", "EXPERT 20", "text");
  EXPECT_TRUE(dialog->IsPauseContentShown());
  EXPECT_FALSE(dialog->IsMessageShown());
  dialog->Close();
  dialog->SetTitleAndMessage("Failed", "No life left");
  dialog->Open();
  EXPECT_FALSE(dialog->IsPauseContentShown());
  EXPECT_TRUE(dialog->IsMessageShown());
  dialog->SetGemContent(10, 10, 100, 50, "pay");
  EXPECT_TRUE(dialog->IsGemContentShown());
  dialog->Close();
  dialog->Open();
  EXPECT_FALSE(dialog->IsGemContentShown());
  EXPECT_TRUE(dialog->IsMessageShown());
}

// The paused live has stopped the loader's per-frame work: the jacket's load runs it until
// the sprite has arrived. The same song does not load again; a name that is no plain file
// name loads nothing.
TEST_F(LiveDialogTest, ThePausePanelLoadsTheJacketWithTheLoaderRunning) {
  auto* texture = Engine::Texture2D::Create(4, 4);
  auto* jacket = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  Tarsk::Loader::SetIsStopUpdate(true);
  dialog->SetMusicInfo("Song", "EXPERT 20", "text", "jacket_7");
  dialog->Open();
  ASSERT_EQ(sprites->paths, std::vector<std::string>{"BundleObjects/Music/Jacket/jacket_7.png"});
  EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());
  sprites->Arrive(jacket);
  EXPECT_EQ(dialog->Jacket()->sprite(), jacket);
  EXPECT_TRUE(Tarsk::Loader::IsStopUpdate());
  dialog->Close();
  dialog->SetMusicInfo("Song", "EXPERT 20", "text", "jacket_7");
  EXPECT_EQ(sprites->paths.size(), 1u);
  EXPECT_TRUE(Tarsk::Loader::IsStopUpdate());
  dialog->SetMusicInfo("Song", "EXPERT 20", "text", "../jacket_8");
  EXPECT_EQ(sprites->paths.size(), 1u);
  EXPECT_EQ(dialog->Jacket()->sprite(), jacket);
}

// Closed before its jacket arrives, the dialog hands the loader back at once; the late sprite
// changes nothing and the next pause asks again.
TEST_F(LiveDialogTest, AJacketStillOnItsWayWhenTheDialogClosesIsLetGo) {
  Engine::Sprite* frame = dialog->Jacket()->sprite();
  Tarsk::Loader::SetIsStopUpdate(true);
  dialog->SetMusicInfo("Song", "HARD 12", "text", "jacket_7");
  dialog->Open();
  dialog->SetMusicInfo("Song", "HARD 12", "text", "jacket_9");
  EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());
  dialog->Close();
  EXPECT_TRUE(Tarsk::Loader::IsStopUpdate());
  auto* texture = Engine::Texture2D::Create(4, 4);
  sprites->Arrive(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
  sprites->Arrive(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
  EXPECT_EQ(dialog->Jacket()->sprite(), frame);
  EXPECT_TRUE(Tarsk::Loader::IsStopUpdate());
  dialog->SetMusicInfo("Song", "HARD 12", "text", "jacket_9");
  EXPECT_EQ(sprites->paths.size(), 3u);
}

TEST_F(LiveDialogTest, TheFormsWithArgumentsFormatTheTitleAndTheMessage) {
  dialog->SetTitle("Stage {0}", 3).SetMessage("{0} gems, {1} left", 50, "none");
  EXPECT_EQ(dialog->TitleText(), "Stage 3");
  EXPECT_EQ(dialog->MessageText(), "50 gems, none left");
  dialog->SetTitle(std::string("{0} stays")).SetMessage(std::string("{1} too"));
  EXPECT_EQ(dialog->TitleText(), "{0} stays");
  EXPECT_EQ(dialog->MessageText(), "{1} too");
}

// The dialog with its appear animation and contents tween, over the input lock and the
// routines that step them.
class AnimatedLiveDialogTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    Engine::SceneTemplate* tpl = Engine::SceneTemplate::Parse(kAnimatedDialog, "AnimatedLiveDialog.json");
    ASSERT_NE(tpl, nullptr);
    auto* object = tpl->Instantiate();
    object->SetActive(false);
    dialog = object->GetComponent<LiveDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetButtonEvents(0, {LiveDialog::Action([this] { ++backs; }), LiveDialog::Action()});
    Frames(1);
  }
  // Frames until the dialog no longer holds the lock; how many it took (-1: it still holds it).
  int Settle() {
    for (int i = 1; i <= 120; ++i) {
      Frames(1);
      if (!dialog->IsBusy()) return i;
    }
    return -1;
  }
  float MessageY() const {
    return static_cast<Engine::RectTransform*>(dialog->sceneObject()->transform()->Find("Message"))->anchoredPosition().y;
  }
  static void BackKey() { Tarsk::BackKeyManager::Object()->OnBackKey(); }
  LiveDialog* dialog = nullptr;
  int backs = 0;
};

// Input stays locked while the dialog appears: the back key does nothing until the animation
// has ended. OnOpen comes at once, OnOpened and OnOpenedOnce at the end; a second Open and a
// second Close change nothing, and the once-handlers run once.
TEST_F(AnimatedLiveDialogTest, OpenLocksInputUntilTheAppearAnimationHasEnded) {
  std::vector<std::string> events;
  const auto note = [&](const char* what) { return LiveDialog::Action([&events, what] { events.emplace_back(what); }); };
  dialog->OnOpen += note("open");
  dialog->OnOpened += note("opened");
  dialog->OnOpenedOnce += note("opened once");
  dialog->OnClosed += note("closed");
  dialog->OnClosedOnce += note("closed once");
  ASSERT_TRUE(dialog->IsClose() && dialog->IsClosed());
  dialog->Close();
  EXPECT_TRUE(events.empty());
  dialog->Open();
  EXPECT_EQ(events, std::vector<std::string>{"open"});
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_FALSE(dialog->IsOpened() || dialog->IsClose() || dialog->IsClosed());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  Frames(3);
  BackKey();
  EXPECT_EQ(backs, 0);
  dialog->Open();
  EXPECT_EQ(events.size(), 1u);
  const int frames = Settle();
  EXPECT_GE(frames, 9) << "the lock ended before the animation";
  EXPECT_LE(frames, 15);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"open", "opened", "opened once"}));
  BackKey();
  EXPECT_EQ(backs, 1);
  dialog->Close();
  dialog->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"open", "opened", "opened once", "closed", "closed once"}));
  EXPECT_TRUE(dialog->IsClose() && dialog->IsClosed());
  events.clear();
  dialog->Open();
  Settle();
  dialog->Close();
  EXPECT_EQ(events, (std::vector<std::string>{"open", "opened", "closed"}));
}

// Closed while it appears, the dialog lets the lock go and raises no OnOpened; the animation's
// end then changes nothing, and the next opening holds the lock for its own animation.
TEST_F(AnimatedLiveDialogTest, ADialogClosedWhileItAppearsLetsTheLockGo) {
  int opened = 0;
  dialog->OnOpened += LiveDialog::Action([&] { ++opened; });
  dialog->Open();
  Frames(4);
  dialog->Close();
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Frames(20);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(dialog->IsOpened());
  dialog->Open();
  EXPECT_GE(Settle(), 9);
  EXPECT_EQ(opened, 1);
}

// New contents lock input until the contents tween has ended, sliding in from below going
// forward and from above going back; onComplete runs once, at the end.
TEST_F(AnimatedLiveDialogTest, NewContentsLockInputUntilTheyHaveEntered) {
  dialog->Open();
  ASSERT_GT(Settle(), 0);
  const float rest = MessageY();
  for (const bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward" : "backward");
    int done = 0;
    dialog->EnterContents("Title", "Message", forward, LiveDialog::Action([&] { ++done; }));
    EXPECT_EQ(dialog->TitleText(), "Title");
    EXPECT_TRUE(dialog->IsBusy());
    EXPECT_FALSE(dialog->IsStayContents());
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
    Frames(2);
    EXPECT_EQ(MessageY() < rest, forward) << MessageY() << " against " << rest;
    BackKey();
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(done, 0);
    const int frames = Settle();
    EXPECT_GE(frames, 14) << "the lock ended before the tween";
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(dialog->IsStayContents());
    EXPECT_FLOAT_EQ(MessageY(), rest);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    Frames(30);
    EXPECT_EQ(done, 1);
  }
  BackKey();
  EXPECT_EQ(backs, 1);
}

// Contents asked for while others still enter complete together when the last have entered;
// a close cuts a change short: the lock goes and its completion runs, once.
TEST_F(AnimatedLiveDialogTest, ContentsCutShortStillCompleteOnce) {
  dialog->Open();
  ASSERT_GT(Settle(), 0);
  int first = 0, second = 0;
  dialog->EnterContents("A", "a", true, LiveDialog::Action([&] { ++first; }));
  Frames(5);
  dialog->EnterContents("B", "b", true, LiveDialog::Action([&] { ++second; }));
  Frames(10);
  EXPECT_EQ(first + second, 0);
  EXPECT_GT(Settle(), 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  int third = 0;
  dialog->EnterContents("C", "c", false, LiveDialog::Action([&] { ++third; }));
  Frames(3);
  dialog->Close();
  EXPECT_EQ(third, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Frames(30);
  EXPECT_EQ(third, 1);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
