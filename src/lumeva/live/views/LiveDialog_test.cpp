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
#include "lumeva/live/LiveSoundController.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/TestBank.h"
#include "tarsk/system/BackKeyManager.h"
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
   "m_Jacket": "Pause/Jacket", "m_Text": "Message", "m_GemContent": "Gem"}],
 "children": [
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

}  // namespace
}  // namespace Lumeva::Scenes::Live
