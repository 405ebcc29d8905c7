// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
#include "lumeva/live/scene/LiveScene.h"

#include <gtest/gtest.h>
#include <memory>

#include "system/Json.h"

#include <cmath>

#include <filesystem>
#include <map>
#include <set>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tarsk/masterdata/SampleTablesTesting.h"
#include "engine/Application.h"
#include "engine/Lifecycle.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/live/HeadlessLiveSound.h"
#include "lumeva/live/LiveCharacterData.h"
#include "lumeva/live/LiveSoundController.h"
#include "lumeva/live/LiveInputGestureEvent.h"
#include "lumeva/live/LiveProgressSystem.h"
#include "lumeva/live/LiveSkillController.h"
#include "engine/Renderers.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/live/views/ComboUI.h"
#include "lumeva/live/views/LiveStageEffectControl.h"
#include "engine/ParticleSystem.h"
#include "lumeva/live/views/SkillInfoObject.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "lumeva/live/views/LiveDebugController.h"
#include "lumeva/live/views/LiveModeLightDisableObject.h"
#include "tarsk/boot/ServerConfig.h"
#include "engine/Time.h"
#include "lumeva/live/LiveStatusSystem.h"
#include "lumeva/live/bg/MovieAndColorChangeLiveBg.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/live/testing/LiveRunFixture.h"
#include "lumeva/live/testing/LiveTestCards.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardEvolveMstTable.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/loader/Loader.h"
#include "lumeva/live/LiveSettings.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveLaneSkinMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/testing/ScriptedAudioRoute.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "GlParity.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva;
using namespace Lumeva::Scenes::Live;
using Lumeva::Testing::At;
using Lumeva::Testing::Row;
using P = ScriptTouch::Phase;
using R = Tarsk::INPUT_RESULT_TYPE;
using Tarsk::SceneController;
using Tarsk::SceneType;

// The scene's content: its art, template and the texts, live, music and constant rows.
void UseLiveContent() {
  // The game settings of the sample (its default frame rate).
  fs::create_directories(Engine::Application::resourcesPath());
  fs::copy_file(fs::path(LUMEVA_UI_CONTENT) / "../resources/GameSettings.json", Engine::Application::resourcesPath() / "GameSettings.json",
                fs::copy_options::overwrite_existing);
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Live", "UI/Live", ".png");
  ::Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
  // The rarity marks of the other members' card icons in a multiplayer live.
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes/Tables", "UI/Nodes/Tables", ".json");
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  Tarsk::BackKeyManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(Tarsk::SampleTesting::ReadSource("Mst/text")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UrlMstTable>(Tarsk::SampleTesting::ReadSource("Mst/url")));
  // The tap effects of the sample effect sets, as objects of the built content.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveTapEffectMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live_tap_effect")));
  ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  // The sample marker and lane skins, as the built content holds them.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::RhythmIconMstTable>(Tarsk::SampleTesting::ReadSource("Mst/rhythm_icon")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveLaneSkinMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live_lane_skin")));
  for (const char* skins : {"BundleObjects/Live/LiveSkin", "Tarsk/CommonScene/Atlas/LaneAtlases"}) {
    fs::create_directories(Tarsk::Loader::ContentRoot() / skins);
    fs::copy(fs::path(LUMEVA_UI_BUILT) / skins, Tarsk::Loader::ContentRoot() / skins,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
      "id,value,master_release_label_id\nLIVE_CONTINUE_USE_GEM,50,1\nLIVE_ERORR_TIME,0,1\nMAX_GEM,999999,1\n"));
  // The sample's live settings, which the scene loads as it opens.
  const auto settings = Tarsk::Loader::ContentRoot() / Scenes::Live::LiveSettings::kAssetPath;
  fs::create_directories(settings.parent_path());
  fs::copy_file(fs::path(LUMEVA_CONTENT_DIR) / "settings" / Scenes::Live::LiveSettings::kAssetPath, settings,
                fs::copy_options::overwrite_existing);
}

// Pictures by asset path from the built sample pictures, answered at once (none when there is
// no such file).
struct BuiltPictures final : Tarsk::ISpriteSource {
  std::vector<std::string> paths;
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    paths.push_back(assetPath);
    const fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    Engine::Sprite* sprite = nullptr;
    if (fs::exists(file))
      if (Engine::Texture2D* t = Engine::Texture2D::Load(file))
        sprite = Engine::Sprite::Create(t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
    onLoaded.Call(sprite);
  }
};

LiveRunConfig ShortLive(bool autoPlay);

// The deck of a live with card pictures: two cards of the sample (the second evolved).
struct PictureDeck {
  std::shared_ptr<BuiltPictures> pictures = std::make_shared<BuiltPictures>();
  Lumeva::Testing::OwnedCards owned;
  std::unique_ptr<Tarsk::CardData> evolved;
  PictureDeck() {
    EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardMstTable>(Tarsk::SampleTesting::ReadSource("Mst/card")));
    EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(Tarsk::SampleTesting::ReadSource("Mst/character")));
    evolved = Tarsk::CardData::CreateSampleCard(1003, 1, true, 0);
    Tarsk::SpriteLoader::SetSource(pictures);
  }
  ~PictureDeck() { Tarsk::SpriteLoader::SetSource(nullptr); }
  // The short auto-played live with the deck.
  LiveRunConfig AutoLive() {
    LiveRunConfig cfg = ShortLive(true);
    cfg.mainCards = {owned.Add(1001), evolved.get()};
    return cfg;
  }
};

// A short live of every kind of marker: taps, a pair hit together, three at once, a hold,
// a slide and a flick, with the script of a player who hits most of them.
LiveRunConfig ShortLive(bool autoPlay) {
  LiveRunConfig cfg = Lumeva::Testing::RunConfig(
      {{1, 8, 4, 2.0f},
       {2, 12, 2, 2.5f},
       {3, 12, 6, 2.5f},
       {4, 16, 1, 3.0f, 1, 0, 0, 8},
       {5, 16, 4, 3.0f, 1, 0, 0, 8},
       {6, 16, 7, 3.0f, 1, 0, 0, 8},
       {7, 20, 3, 3.5f, 1, 0, 8},
       {8, 28, 3, 4.5f, 1, 7, 0},
       {9, 32, 5, 5.0f, 1, 0, 10},
       {10, 36, 6, 5.5f, 1, 9, 0},
       {11, 40, 4, 6.0f, 2}},
      autoPlay);
  cfg.script = {At(1.995f, 1, P::Down, 4),       At(2.1f, 1, P::Up, 4),
                At(2.495f, 1, P::Down, 2),       At(2.495f, 2, P::Down, 6),
                At(2.6f, 1, P::Up, 2),           At(2.6f, 2, P::Up, 6),
                At(2.995f, 1, P::Down, 1),       At(2.995f, 2, P::Down, 4),
                At(3.1f, 1, P::Up, 1),           At(3.1f, 2, P::Up, 4),
                At(3.495f, 1, P::Down, 3),       At(4.5f, 1, P::Up, 3),
                At(4.995f, 2, P::Down, 5),       At(5.45f, 2, P::Move, 6),
                At(5.7f, 2, P::Up, 6),           At(5.9f, 3, P::Down, 4),
                At(5.995f, 3, P::Move, 4, 0, 90), At(6.2f, 3, P::Up, 4, 0, 90)};
  return cfg;
}

// The short live whose level's full combo is every marker the auto player hits.
LiveRunConfig ShortLiveWithFullCombo(bool autoPlay) {
  LiveRunConfig cfg = ShortLive(autoPlay);
  for (const JudgementRecord& j : RunLive(ShortLive(true)).judgements) cfg.fullCombo = std::max(cfg.fullCombo, j.combo);
  return cfg;
}

// The short live with no finger on it and a life of 150: it fails on its first markers.
LiveRunConfig MissedLive() {
  LiveRunConfig cfg = ShortLive(false);
  cfg.script.clear();
  cfg.initLife = 150;
  return cfg;
}

bool DialogIsOpen() { return LiveScene::Instance() && LiveScene::Instance()->Dialog()->IsOpen(); }
// The live's dialog stands: it has appeared and its contents have entered (its lock is off).
bool DialogStands() {
  return LiveScene::Instance() && LiveScene::Instance()->Dialog()->IsOpened() && !LiveScene::Instance()->Dialog()->IsBusy();
}

// The stack shows `top` and no switch or lock is left over.
bool Settled(SceneType top) {
  return SceneController::TopSceneType() == top && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0;
}

float SongLength(const LiveRunConfig& cfg) {
  float end = 0.0f;
  const auto& notes = cfg.chart.NoteList();
  for (std::size_t i = 1; i < notes.size(); ++i) end = std::max(end, notes[i].Time());
  return cfg.songLength == 0.0f ? end + 2.0f : cfg.songLength;
}

// The live scene on the headless output with the script's fingers, frame by frame.
class ScriptedScene {
 public:
  // With `engineInput` the fingers come from the engine's input instead of the script. With an
  // `engineFps` the engine runs at that rate and the live steps by the frames' real time, as
  // the client's does whatever its configuration says; else every frame is the configuration's.
  explicit ScriptedScene(const LiveRunConfig& cfg, bool skipNetwork = true, bool engineInput = false,
                         Tarsk::LIVE_TYPE liveType = Tarsk::LIVE_TYPE::FREE, std::uint32_t liveTypeValue = 0,
                         int engineFps = 0, std::uint32_t deckSlot = 0)
      : m_Sound(SongLength(cfg), cfg.volumes),
        m_Touches(std::make_shared<ScriptedTouches>(cfg.script, [](int lane) { return LiveScene::Instance()->LaneScreenPoint(lane); })) {
    // A live scene keeps the source it started with and may outlive this script (a case that
    // plays the next live over it): past the script it sees no fingers.
    if (!engineInput)
      LiveScene::SetTouchSource([touches = std::weak_ptr<ScriptedTouches>(m_Touches)](float t) -> const std::vector<Engine::Touch>& {
        static const std::vector<Engine::Touch> none;
        const auto script = touches.lock();
        return script ? script->Step(t) : none;
      });
    const int fps = engineFps > 0 ? engineFps : cfg.fps;
    const auto samples = static_cast<std::int64_t>(std::llround(48000.0 / fps));
    m_FrameSeconds = 1.0 / fps;
    LiveScene::SetAfterFrameStart([samples] { HeadlessLiveSound::AdvanceAudio(samples); });
    LiveScene::PreparedInput input;
    input.main.LiveId = 11;
    input.main.LiveType = liveType;
    input.main.LiveTypeValue = liveTypeValue;
    input.main.DeckSlot = deckSlot;
    input.main.IsSkipProtocol = skipNetwork;
    input.config = std::make_shared<LiveRunConfig>(cfg);
    input.music = HeadlessLiveSound::kSong;
    input.tapSe = HeadlessLiveSound::kTapSe;
    input.fixedFrameStep = engineFps <= 0;
    m_Previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
    SceneController::PushSceneSingle(SceneType::LiveScene, input);
  }
  ~ScriptedScene() {
    LiveScene::SetTouchSource(nullptr);
    LiveScene::SetAfterFrameStart(nullptr);
  }
  // One frame of the live's frame time on the engine's clock too; the record is kept once
  // the live has ended.
  void Frame() {
    Engine::Player::Frames(1, m_FrameSeconds);
    if (LiveScene* s = LiveScene::Instance(); s && s->EndRecord()) record = *s->EndRecord();
    if (LiveScene* s = LiveScene::Instance()) {
      if (auto* c = s->MarkerControl()) {
        maxViews = std::max<std::size_t>(maxViews, c->MarkerViews().size());
        maxLines = std::max<std::size_t>(maxLines, c->LineViews().size());
        maxBands = std::max<std::size_t>(maxBands, c->BandViews().size());
      }
    }
  }
  // Runs until `done` holds (false after the bound).
  template <class F>
  bool RunUntil(F done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  bool RunToTime(float liveTime) {
    return RunUntil([&] {
      LiveScene* s = Live();
      return s && s->Session() && s->Session()->Clock().ElapsedTime() >= liveTime;
    });
  }
  // The live this script started (none while a live played before it is still the instance).
  LiveScene* Live() const {
    LiveScene* s = LiveScene::Instance();
    return s && s->GetInstanceID() != m_Previous ? s : nullptr;
  }

  std::optional<LiveRunResult> record;
  std::size_t maxViews = 0, maxLines = 0, maxBands = 0;

 private:
  HeadlessLiveSound m_Sound;
  std::shared_ptr<ScriptedTouches> m_Touches;
  double m_FrameSeconds = 1.0 / 60.0;
  std::int64_t m_Previous = 0;
};

// Presses button `index` of the live's dialog as a finger does: once the dialog stands.
void PressDialog(ScriptedScene& scene, int index) {
  ASSERT_TRUE(scene.RunUntil(DialogStands, 120)) << "the dialog did not come to stand";
  LiveScene::Instance()->Dialog()->Button(index)->SimulateClick();
}

class LiveSceneTest : public ::Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UseLiveContent();
    Tarsk::TarskUtils::SetResetApplicationRoutine([this] { ++resets; });
  }
  int resets = 0;
};

TEST_F(LiveSceneTest, ScriptedLiveEndsWithTheRunnersRecord) {
  const LiveRunConfig cfg = ShortLive(false);
  // The script's sound object is unloaded with the scenes the live scene replaces, so the scene
  // here plays without its song and its clock ends after the last window: the runner's record
  // to match is that of a live without a song.
  LiveRunConfig withoutSong = cfg;
  withoutSong.songLength = -1.0f;
  const LiveRunResult expected = RunLive(withoutSong);
  ASSERT_TRUE(expected.ended);
  ScriptedScene scene(cfg);
  // The three markers at once are all drawn; only the pair hit together is joined by a line.
  ASSERT_TRUE(scene.RunToTime(2.95f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  int ofTheThree = 0;
  for (const MarkerUI* v : control->MarkerViews()) ofTheThree += v->UniqueId() >= 4 && v->UniqueId() <= 6 ? 1 : 0;
  EXPECT_EQ(ofTheThree, 3);
  EXPECT_EQ(scene.maxLines, 1u);
  ASSERT_TRUE(scene.RunUntil([&] { return scene.record.has_value(); }));
  EXPECT_EQ(LiveRunResultJson(*scene.record), LiveRunResultJson(expected));
  EXPECT_GE(scene.maxBands, 1u);
  ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }));
  ASSERT_TRUE(LiveResults::ResultData());
  EXPECT_EQ(LiveResults::ResultData()->fastCount, expected.fastCount);
  EXPECT_EQ(LiveResults::ResultData()->slowCount, expected.slowCount);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(LiveScene::Instance(), nullptr);
}

TEST_F(LiveSceneTest, TheSongWaitsForTheLoadingCardWhichIsThenPutAway) {
  auto* card = Engine::SceneObject::CreateUI("LiveLoadingCard")->AddComponent<LiveLoadingScene>();
  ASSERT_EQ(LiveLoadingScene::Instance(), card);
  ScriptedScene scene(ShortLive(true));
  for (int i = 0; i < 30; ++i) scene.Frame();
  ASSERT_NE(LiveScene::Instance(), nullptr);
  EXPECT_FALSE(LiveScene::Instance()->IsPlaying());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);  // held until the live begins
  card->Skip();
  ASSERT_TRUE(scene.RunToTime(0.1f));
  EXPECT_EQ(LiveLoadingScene::Instance(), nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(LiveSceneTest, TouchesAndLaneKeysOfTheEngineInputHitMarkers) {
  LiveRunConfig cfg = ShortLive(false);
  ScriptedScene scene(cfg, true, true);
  ASSERT_TRUE(scene.RunToTime(1.99f));
  LiveScene* live = LiveScene::Instance();
  auto& queue = Engine::Input::queue();
  queue.PushTouchDown(7, live->LaneScreenPoint(4));
  ASSERT_TRUE(scene.RunToTime(2.08f));
  queue.PushTouchUp(7, live->LaneScreenPoint(4));
  EXPECT_EQ(live->Session()->Status().Combo(), 1);
  // Keys 3 and 7 press lanes 2 and 6: the pair.
  ASSERT_TRUE(scene.RunToTime(2.49f));
  queue.PushKey(Engine::KeyCode::Alpha3, true);
  queue.PushKey(Engine::KeyCode::Alpha7, true);
  ASSERT_TRUE(scene.RunToTime(2.58f));
  queue.PushKey(Engine::KeyCode::Alpha3, false);
  queue.PushKey(Engine::KeyCode::Alpha7, false);
  scene.Frame();
  EXPECT_EQ(live->Session()->Status().Combo(), 3);
}

TEST_F(LiveSceneTest, MarkersReachTheirJudgementPointAtTheirTime) {
  LiveRunConfig cfg = ShortLive(true);
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(1.9f));
  LiveScene* live = LiveScene::Instance();
  const MarkerUI* view = live->MarkerControl()->FindView(1);
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->Rate(), 0.7f);
  EXPECT_LT(view->Rate(), 1.0f);
  // The view stands where the clock puts it: the rate of the live time, not of the frames.
  const MarkerData* m = view->Marker();
  const float t = live->Session()->Clock().ElapsedTime();
  EXPECT_NEAR(view->Rate(), LiveUtils::CalcAnimeRate((t - m->CreateTime) / (m->BaseTime - m->CreateTime), LiveUtils::GetIconDelay()), 1e-3f);
}

// The displays follow the status on the song's clock: a word per judgement, the combo with
// its hide rule, the counting score and its gauge, the life board.
TEST_F(LiveSceneTest, DisplaysFollowTheStatusOfAScriptedLive) {
  const LiveRunConfig cfg = ShortLive(false);
  const LiveRunResult expected = RunLive(cfg);
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(0.1f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->ScoreBoard(), nullptr);
  ASSERT_NE(live->LifeBoard(), nullptr);
  ASSERT_NE(live->Combo(), nullptr);
  ASSERT_NE(live->InputResult(), nullptr);
  EXPECT_FALSE(live->Combo()->IsShown());
  EXPECT_FALSE(live->InputResult()->IsShowing());
  EXPECT_EQ(live->ScoreBoard()->Counter()->Shown(), 0);
  int comboShownFrames = 0, scoreChecks = 0;
  float lastScoreChange = 0.0f;
  std::int32_t lastScore = 0;
  ASSERT_TRUE(scene.RunUntil([&] {
    LiveScene* s = LiveScene::Instance();
    if (!s || !s->Session() || s->Session()->IsEnded()) return true;
    const LiveStatusSystem& status = s->Session()->Status();
    const float t = s->Session()->Clock().ElapsedTime();
    EXPECT_EQ(s->Combo()->IsShown(), status.Combo() > 0) << t;
    if (status.Combo() > 0) {
      ++comboShownFrames;
      EXPECT_EQ(s->Combo()->Number()->ShownDigit(0), status.Combo() % 10) << t;
      EXPECT_EQ(s->Combo()->Number()->ShownStyle(), ComboNumber::Style(status.Combo()));
    }
    ScoreBoard* board = s->ScoreBoard();
    EXPECT_EQ(board->CurrentTotalScore(), status.Score());
    EXPECT_FLOAT_EQ(board->GaugeFill(), board->Segments().Fill(status.Score()));
    EXPECT_EQ(board->Counter()->NumberTo(), status.Score());
    if (status.Score() != lastScore) lastScore = status.Score(), lastScoreChange = t;
    // The count reaches its target within its time on the song's clock.
    if (t - lastScoreChange > 0.12f) {
      ++scoreChecks;
      EXPECT_EQ(board->Counter()->Shown(), status.Score()) << t;
    }
    EXPECT_FLOAT_EQ(s->LifeBoard()->Gauges().base, LifeGauges::Of(status.Life(), cfg.initLife).base);
    return false;
  }));
  EXPECT_GT(comboShownFrames, 0);
  EXPECT_GT(scoreChecks, 0);
  ASSERT_FALSE(expected.judgements.empty());
  if (LiveScene* s = LiveScene::Instance()) {
    EXPECT_EQ(s->InputResult()->ShownCount(), static_cast<int>(expected.judgements.size()));
  }
}

// A counted hit bursts at the combo: its particle effect plays again and every tween of the
// display runs from its start; the burst's ring has faded out a little later.
TEST_F(LiveSceneTest, ACountedHitBurstsAndReplaysTheCombosTweens) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunUntil([] {
    const LiveScene* s = LiveScene::Instance();
    return s && s->Combo() && s->Combo()->IsShown();
  }));
  ComboUI* combo = LiveScene::Instance()->Combo();
  ASSERT_NE(combo->Effect(), nullptr);
  EXPECT_TRUE(combo->Effect()->isPlaying());
  EXPECT_TRUE(combo->Effect()->sceneObject()->activeSelf());
  ASSERT_GE(combo->Tweens().size(), 2u);
  EXPECT_TRUE(combo->TweensPlaying());
  for (const auto& tween : combo->Tweens()) EXPECT_LT(tween->Factor(), 1.0f);
  // The small form holds tweens of its own, collected while hidden.
  EXPECT_GE(LiveScene::Instance()->SmallCombo()->Tweens().size(), 2u);
  // On the song's clock, 0.4 s later and before the next hit: every tween at its end and the
  // burst put away.
  const float t = LiveScene::Instance()->Session()->Clock().ElapsedTime();
  ASSERT_TRUE(scene.RunToTime(t + 0.4f));
  ASSERT_LT(LiveScene::Instance()->Session()->Clock().ElapsedTime(), 2.5f);
  EXPECT_FALSE(combo->TweensPlaying());
  for (const auto& tween : combo->Tweens()) EXPECT_FLOAT_EQ(tween->Factor(), 1.0f);
  const auto* group = combo->Effect()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(combo->Effect()->sceneObject()->activeSelf());
}

// The judgement label marks a hit that came early fast and one that came late slow.
TEST_F(LiveSceneTest, TheJudgementLabelMarksAnEarlyHitFastAndALateOneSlow) {
  LiveRunConfig cfg = Lumeva::Testing::RunConfig({{1, 8, 4, 2.0f}, {2, 16, 4, 3.0f}}, false);
  cfg.script = {At(2.06f, 1, P::Down, 4), At(2.1f, 1, P::Up, 4), At(2.94f, 1, P::Down, 4), At(3.0f, 1, P::Up, 4)};
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(2.1f));
  InputResultUI* label = LiveScene::Instance()->InputResult();
  EXPECT_EQ(label->ShownType(), R::GREAT);
  EXPECT_TRUE(label->SlowShown());
  EXPECT_FALSE(label->FastShown());
  ASSERT_TRUE(scene.RunToTime(2.97f));
  EXPECT_EQ(label->ShownType(), R::GREAT);
  EXPECT_TRUE(label->FastShown());
  EXPECT_FALSE(label->SlowShown());
}

// The judgement words come out of the live's sprite cache: the load copies every sprite of the
// live's atlas at once (one atlas request), draws each once, and the marker atlas hands the
// cached copies to both labels; no judgement asks the atlas again.
TEST_F(LiveSceneTest, TheJudgementWordsAreTheSpriteCachesCopiesOfTheLivesAtlas) {
  LiveRunConfig cfg = Lumeva::Testing::RunConfig({{1, 8, 4, 2.0f}, {2, 16, 4, 3.0f}}, false);
  cfg.script = {At(2.0f, 1, P::Down, 4), At(2.04f, 1, P::Up, 4)};
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(2.05f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->SpriteCache(), nullptr);
  auto* cache = live->SpriteCache()->sceneObject()->GetComponent<Tarsk::CachingSpriteAtlas>();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->SpriteList().size(), 5u);
  EXPECT_EQ(cache->AtlasRequests(), 1);
  // Each sprite was drawn in a cell of its own for one frame; the cells are hidden again.
  const auto& grid = live->SpriteCache()->Grid();
  EXPECT_EQ(grid.UsedCount(), 5);
  EXPECT_FALSE(grid.IsWaiting());
  for (const auto& cell : grid.Cells()) {
    ASSERT_TRUE(cell);
    EXPECT_NE(cell->sprite(), nullptr);
    EXPECT_FALSE(cell->sceneObject()->activeSelf());
  }
  const std::pair<R, const char*> words[] = {{R::PERFECT, "live_icon_judge_perfect"}, {R::GREAT, "live_icon_judge_great"},
                                             {R::GOOD, "live_icon_judge_good"},       {R::BAD, "live_icon_judge_bad"},
                                             {R::MISS, "live_icon_judge_miss"}};
  for (const auto& [type, name] : words) {
    Engine::Sprite* copy = cache->GetSprite(name);
    ASSERT_NE(copy, nullptr) << name;
    EXPECT_NE(copy->texture(), nullptr) << name;
    EXPECT_EQ(live->MarkerAtlas()->GetInputResult(type), copy) << name;
    EXPECT_EQ(live->InputResult()->ResultSprite(type), copy) << name;
    EXPECT_EQ(live->SmallInputResult()->ResultSprite(type), copy) << name;
  }
  EXPECT_EQ(cache->AtlasRequests(), 1);
  // The hit on time shows the cached word.
  ASSERT_EQ(live->InputResult()->ShownType(), R::PERFECT);
  auto* word = live->InputResult()->sceneObject()->transform()->Find("Word");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->sceneObject()->GetComponent<Engine::Image>()->sprite(), cache->GetSprite("live_icon_judge_perfect"));
  ASSERT_TRUE(scene.RunToTime(3.3f));
  EXPECT_EQ(live->InputResult()->ShownType(), R::MISS);
  EXPECT_EQ(word->sceneObject()->GetComponent<Engine::Image>()->sprite(), cache->GetSprite("live_icon_judge_miss"));
  EXPECT_EQ(cache->AtlasRequests(), 1);
}

// Life falling below the alert life turns the board's alert on; it stays on at 0.
TEST_F(LiveSceneTest, LifeFallingBelowTheAlertLifeTurnsTheAlertOn) {
  LiveRunConfig cfg = MissedLive();
  cfg.initLife = 600;
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->IsBegun(); }));
  LiveScene* live = LiveScene::Instance();
  EXPECT_FALSE(live->LifeBoard()->IsAlertShown());
  ASSERT_TRUE(scene.RunUntil([&] { return live->Session()->Status().Life() < 600; }));
  EXPECT_EQ(live->LifeBoard()->IsAlertShown(), live->Session()->Status().Life() < 500);
  ASSERT_TRUE(scene.RunUntil(DialogIsOpen));
  EXPECT_TRUE(live->LifeBoard()->IsAlertShown());
  EXPECT_FALSE(live->LifeBoard()->IsPenaltyShown());
}

// The alert life and the flick window come from the live settings the scene loads as it
// opens: with an asset asking for 300 the alert waits until the life falls below 300.
TEST_F(LiveSceneTest, TheAlertLifeAndFlickWindowComeFromTheLiveSettingsAsset) {
  std::ofstream(Tarsk::Loader::ContentRoot() / Scenes::Live::LiveSettings::kAssetPath)
      << R"({"m_AlertLife":300,"m_FlickStackTime":0.2,"m_NoteDataPath":"Charts/{0}.json"})";
  LiveRunConfig cfg = MissedLive();
  cfg.initLife = 600;
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->IsBegun(); }));
  EXPECT_EQ(Scenes::Live::LiveSettings::AlertLife(), 300);
  LiveScene* live = LiveScene::Instance();
  EXPECT_FLOAT_EQ(live->Session()->Surface().FlickStackTime(), 0.2f);
  ASSERT_TRUE(scene.RunUntil([&] { return live->Session()->Status().Life() < 500; }));
  EXPECT_EQ(live->LifeBoard()->IsAlertShown(), live->Session()->Status().Life() < 300);
  ASSERT_TRUE(scene.RunUntil([&] { return live->Session()->Status().Life() < 300; }));
  EXPECT_TRUE(live->LifeBoard()->IsAlertShown());
}

TEST_F(LiveSceneTest, AMissedLiveHidesTheComboAndShowsDamageAndCrisis) {
  ScriptedScene scene(MissedLive());
  ASSERT_TRUE(scene.RunUntil(DialogIsOpen));
  LiveScene* live = LiveScene::Instance();
  EXPECT_FALSE(live->Combo()->IsShown());
  EXPECT_GT(live->LifeBoard()->DamageCount(), 0);
  EXPECT_TRUE(live->LifeBoard()->Gauges().crisisShown);
  EXPECT_EQ(live->InputResult()->ShownType(), R::MISS);
  EXPECT_FALSE(live->InputResult()->FastShown());
}

TEST_F(LiveSceneTest, ATapBurstsAtItsLaneAndFadesOnTheSongClock) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(1.9f));
  InputEffectLayout* effects = LiveScene::Instance()->TapEffects();
  ASSERT_NE(effects, nullptr);
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) ASSERT_NE(effects->Player(lane), nullptr) << lane;
  EXPECT_EQ(effects->Player(4)->PlayingIndex(), -1);
  ASSERT_TRUE(scene.RunToTime(2.05f));
  EXPECT_EQ(effects->Player(4)->PlayingIndex(), 0);  // the PERFECT burst
  EXPECT_EQ(effects->Player(3)->PlayingIndex(), -1);
  ASSERT_TRUE(scene.RunToTime(2.4f));
  EXPECT_EQ(effects->Player(4)->PlayingIndex(), -1);
}

TEST_F(LiveSceneTest, AHeldMarkerLoopsAPooledEffectAtItsLaneUntilLetGo) {
  ScriptedScene scene(ShortLive(false));
  ASSERT_TRUE(scene.RunToTime(3.3f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->HoldEffects(), nullptr);
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane)
    EXPECT_EQ(live->HoldEffects()->Available(lane), static_cast<std::size_t>(LiveScene::kHoldEffectsPerLane)) << lane;
  EXPECT_EQ(live->HoldEffect(3), nullptr);
  // Held from 3.5 to 4.5 on lane 3.
  ASSERT_TRUE(scene.RunToTime(4.0f));
  ASSERT_NE(live->HoldEffect(3), nullptr);
  EXPECT_EQ(live->HoldEffect(3)->PlayingIndex(), 0);
  EXPECT_EQ(live->HoldEffects()->Available(3), static_cast<std::size_t>(LiveScene::kHoldEffectsPerLane - 1));
  ASSERT_TRUE(scene.RunToTime(4.3f));  // still looping past one burst
  ASSERT_NE(live->HoldEffect(3), nullptr);
  EXPECT_EQ(live->HoldEffect(3)->PlayingIndex(), 0);
  ASSERT_TRUE(scene.RunToTime(4.7f));
  EXPECT_EQ(live->HoldEffect(3), nullptr);
  EXPECT_EQ(live->HoldEffects()->Available(3), static_cast<std::size_t>(LiveScene::kHoldEffectsPerLane));
}

// A slide's loop effect goes a step of its chain at a time: from the head on lane 4 until the
// middle point is judged, then from that point on lane 5 until the last; it is sized as the tap
// effects (1.5 times at 150).
TEST_F(LiveSceneTest, ASlidesLoopEffectMovesOnLaneByLaneAtTheTapEffectSize) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  const LiveRunConfig slide = Lumeva::Testing::RunConfig(
      {{1, 8, 4, 2.0f, 1, 0, 2}, {2, 12, 5, 2.5f, 1, 1, 3}, {3, 16, 6, 3.0f, 1, 2, 0}}, true);
  std::map<std::uint32_t, Engine::Vector3> scales;
  for (const std::uint32_t size : {100u, 150u}) {
    SCOPED_TRACE(size);
    options.TapEffectSize(size);
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    ScriptedScene scene(slide);
    ASSERT_TRUE(scene.RunToTime(2.25f));
    options = saved;
    LiveScene* live = scene.Live();
    auto shownAt = [live] {
      std::vector<int> lanes;
      for (int lane = 0; lane < LiveConst::LaneCount; ++lane)
        if (live->HoldEffect(lane)) lanes.push_back(lane);
      return lanes;
    };
    EXPECT_EQ(shownAt(), std::vector<int>{4});
    ASSERT_NE(live->HoldEffect(4), nullptr);
    EXPECT_EQ(live->HoldEffect(4)->PlayingIndex(), 0);
    scales[size] = live->HoldEffect(4)->transform()->localScale();
    ASSERT_TRUE(scene.RunToTime(2.75f));
    EXPECT_EQ(shownAt(), std::vector<int>{5});
    EXPECT_EQ(live->HoldEffects()->Available(4), static_cast<std::size_t>(LiveScene::kHoldEffectsPerLane));
    ASSERT_TRUE(scene.RunToTime(3.25f));
    EXPECT_TRUE(shownAt().empty());
    for (int lane = 0; lane < LiveConst::LaneCount; ++lane)
      EXPECT_EQ(live->HoldEffects()->Available(lane), static_cast<std::size_t>(LiveScene::kHoldEffectsPerLane)) << lane;
  }
  EXPECT_NEAR(scales[150].x, scales[100].x * 1.5f, 1e-4f);
  EXPECT_NEAR(scales[150].y, scales[100].y * 1.5f, 1e-4f);
}

TEST_F(LiveSceneTest, SkillCutInsTakeAFreeSideOnceAndEndOnTheSongClock) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  SkillCutinController* cutin = LiveScene::Instance()->SkillCutin();
  ASSERT_NE(cutin, nullptr);
  const float t = LiveScene::Instance()->Session()->Clock().ElapsedTime();
  const int first = cutin->Play(2, t);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(cutin->IsBusy(first));
  EXPECT_EQ(cutin->ShownPosition(first), 2);
  const int second = cutin->Play(5, t);
  EXPECT_EQ(second, 1 - first);
  EXPECT_EQ(cutin->Play(7, t), -1);  // both busy: dropped, not queued behind
  EXPECT_EQ(cutin->Play(9, t), -1);  // no such deck position
  ASSERT_TRUE(scene.RunToTime(t + 1.5f));
  EXPECT_FALSE(cutin->IsBusy(0));
  EXPECT_FALSE(cutin->IsBusy(1));
  EXPECT_EQ(cutin->ShownPosition(0), -1);
  EXPECT_GE(cutin->Play(3, t + 1.5f), 0);
  // The debug switch of the live effects keeps every cut-in away.
  ASSERT_TRUE(scene.RunToTime(t + 3.0f));
  LiveDebugController::IsLiveEffectOff = true;
  EXPECT_EQ(cutin->Play(4, t + 3.0f), -1);
  LiveDebugController::IsLiveEffectOff = false;
  EXPECT_GE(cutin->Play(4, t + 3.0f), 0);
}

TEST_F(LiveSceneTest, TheLiveFrameRateOptionChoosesThirtySixtyOrAHundredAndTwentyElseTheDefault) {
  EXPECT_EQ(LiveScene::LiveFrameRate(0), 30);
  EXPECT_EQ(LiveScene::LiveFrameRate(1), 60);
  EXPECT_EQ(LiveScene::LiveFrameRate(2), 120);
  EXPECT_EQ(LiveScene::LiveFrameRate(3), Tarsk::AppSettings::DefaultFps());
  EXPECT_EQ(LiveScene::LiveFrameRate(-1), Tarsk::AppSettings::DefaultFps());
}

// While the live plays it runs at the chosen frame rate with the loader's per-frame work
// stopped and its row as the playing live; the end gives all of it back.
TEST_F(LiveSceneTest, TheLivesFrameRateLoaderStopAndPlayingRowLastUntilItIsLeft) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.LiveFpsType(2);
  Tarsk::AppSettings::SetDefaultFps();
  {
    ScriptedScene scene(ShortLive(true));
    for (int i = 0; i < 3; ++i) scene.Frame();
    EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());  // loading needs the loader
    EXPECT_EQ(LiveScene::PlayingLiveMst(), nullptr);
    ASSERT_TRUE(scene.RunToTime(1.0f));
    EXPECT_EQ(Engine::Time::targetFrameRate(), 120);
    EXPECT_TRUE(Tarsk::Loader::IsStopUpdate());
    ASSERT_NE(LiveScene::PlayingLiveMst(), nullptr);
    EXPECT_EQ(LiveScene::PlayingLiveMst()->Id(), 11u);
    ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->IsLiveEnded(); }));
    EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }));
  }
  EXPECT_EQ(Engine::Time::targetFrameRate(), Tarsk::AppSettings::DefaultFps());
  EXPECT_EQ(LiveScene::PlayingLiveMst(), nullptr);
  options = saved;
}

TEST(LiveModeLightDisableObject, AnObjectStaysOnlyWithAnOptionNoLighterThanItsMode) {
  using M = LiveQualityMode;
  struct Case { M mode; int option; bool keeps; };
  for (const Case c : {Case{M::Full, 0, true}, Case{M::Full, 1, false}, Case{M::Full, 2, false}, Case{M::Light, 0, true},
                       Case{M::Light, 1, true}, Case{M::Light, 2, false}, Case{M::Off, 1, true}, Case{M::Off, 2, true}})
    EXPECT_EQ(LiveModeLightDisableObject::Keeps(c.mode, c.option), c.keeps) << static_cast<int>(c.mode) << " " << c.option;
}

// The lane highlights are of the light mode: the option Off drops them, Light keeps them.
TEST_F(LiveSceneTest, TheLaneHighlightsGoWithTheLightModeOptionOff) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  for (const int option : {1, 2}) {
    options.IsLiveModeLight(option);
    ScriptedScene scene(ShortLive(true));
    ASSERT_TRUE(scene.RunToTime(0.5f));
    EXPECT_EQ(LiveScene::Instance()->LanePress(0) != nullptr, option == 1) << option;
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }));
  }
  options = saved;
}

// The stage levels up as the score gauge enters a higher segment: every level-up group in use
// plays its bursts from their start, which switch themselves off when they have played; in the
// light live mode the groups stay off.
TEST_F(LiveSceneTest, TheStageLevelsUpWithTheScoreGaugeUnlessTheLiveIsLight) {
  // The live's ranks close together, so that the short live climbs the gauge.
  std::string live = Tarsk::SampleTesting::ReadSource("Mst/live");
  const std::string ranks = "\n11,1,SMILE,20000,40000,60000,80000,";
  ASSERT_NE(live.find(ranks), std::string::npos);
  live.replace(live.find(ranks), ranks.size(), "\n11,1,SMILE,300,600,900,1200,");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(live));
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  for (const int option : {1, 2}) {
    options.IsLiveModeLight(option);
    ScriptedScene scene(ShortLive(true));
    ASSERT_TRUE(scene.RunToTime(0.1f));
    LiveStageEffectControl* effects = LiveScene::Instance()->StageEffect();
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->EffectCount(), LiveStageEffectControl::kSlots);
    std::vector<Engine::ParticleSystem*> bursts;
    for (int i = 0; i < LiveStageEffectControl::kSlots; ++i) {
      Tarsk::ParticleSystemGroup* group = effects->LevelUp(i);
      ASSERT_NE(group, nullptr) << i;
      EXPECT_EQ(group->sceneObject()->activeSelf(), option == 1) << i;
      for (auto* p : group->sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        EXPECT_FALSE(p->sceneObject()->activeSelf());
        bursts.push_back(p);
      }
    }
    ASSERT_EQ(bursts.size(), 2u * LiveStageEffectControl::kSlots);
    const int level = LiveScene::Instance()->ScoreBoard()->GaugeRateIndex();
    ASSERT_TRUE(scene.RunUntil([&] {
      LiveScene* s = scene.Live();
      return !s || s->ScoreBoard()->GaugeRateIndex() > level;
    }));
    ASSERT_NE(scene.Live(), nullptr) << "the live ended at its first segment";
    for (auto* p : bursts) {
      EXPECT_EQ(p->isPlaying(), option == 1);
      EXPECT_EQ(p->sceneObject()->activeSelf(), option == 1);
    }
    if (option == 1) {
      // The bursts do not loop: once played they are off again.
      ASSERT_TRUE(scene.RunUntil([&] {
        for (auto* p : bursts)
          if (p->sceneObject()->activeSelf()) return false;
        return true;
      }, 120));
    }
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }));
  }
  options = saved;
}

// The deck's members sit at the lane ends, the first at the last lane, each in the frame and
// background of its card and sized as the markers; an end without a member shows none; a member's mark shows
// while its skill plays.
TEST_F(LiveSceneTest, TheDecksMembersSitAtTheLaneEndsAndMarkTheirPlayingSkills) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.RhythmIconSize(150);
  PictureDeck deck;
  const LiveRunConfig cfg = deck.AutoLive();
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(0.5f));
  options = saved;
  LiveScene* live = LiveScene::Instance();
  LiveLaneControl* lanes = live->LaneControl();
  ASSERT_NE(lanes, nullptr);
  ASSERT_EQ(lanes->IconCount(), 9);
  const auto* settings = live->MarkerControl()->GetComponent<MarkerUIBehaviourSettings>();
  for (int i = 0; i < 2; ++i) {
    CharacterIcon* icon = lanes->Icon(i);
    ASSERT_TRUE(icon->sceneObject()->activeSelf()) << i;
    EXPECT_EQ(icon->Card(), cfg.mainCards[static_cast<std::size_t>(i)]);
    const Engine::Vector3 end = settings->GetLaneSettings(8 - i).EndPosition();
    const Engine::Vector2 at = static_cast<Engine::RectTransform*>(icon->transform())->anchoredPosition();
    EXPECT_NEAR(at.x, end.x, 0.01f);
    EXPECT_NEAR(at.y, end.y, 0.01f);
    EXPECT_NEAR(icon->transform()->localScale().x, icon->BaseSize().x * 1.5f, 1e-4f);
    // The frame and the background are the atlas sprites the card's type, rarity and evolved
    // state name; the picture is the card's character icon.
    const Tarsk::CardData& card = *icon->Card();
    ASSERT_NE(icon->Frame()->sprite(), nullptr);
    ASSERT_NE(icon->Background()->sprite(), nullptr);
    EXPECT_EQ(icon->Frame()->sprite()->name(), Lumeva::UI::CharacterIconPath::FrameImageName(card));
    EXPECT_EQ(icon->Background()->sprite()->name(), Lumeva::UI::CharacterIconPath::BackgroundImageName(card));
    ASSERT_TRUE(icon->CardImage()->sceneObject()->activeSelf()) << i;
    ASSERT_NE(icon->CardImage()->sprite(), nullptr);
    const std::string picture = Lumeva::UI::CharacterIconPath::IconImagePath(card);
    EXPECT_EQ(picture.rfind("BundleObjects/Character/Icon/r_", 0), 0u) << picture;
    EXPECT_TRUE(std::any_of(deck.pictures->paths.begin(), deck.pictures->paths.end(),
                            [&](const std::string& asked) { return asked.rfind(picture, 0) == 0; }))
        << picture;
  }
  for (int i = 2; i < 9; ++i) EXPECT_FALSE(lanes->Icon(i)->sceneObject()->activeSelf()) << i;
  // Each frame the marks follow the skills that play.
  const std::vector<const Tarsk::SkillData*> playing = live->Session()->Skills().PlayingSkillList();
  for (int i = 0; i < 2; ++i)
    for (int slot = 0; slot < lanes->Icon(i)->SkillSlotCount(); ++slot)
      EXPECT_EQ(lanes->Icon(i)->ShownSkillSprite(slot) != nullptr,
                static_cast<std::size_t>(slot) < playing.size() && lanes->Icon(i)->ChooseImage(*playing[static_cast<std::size_t>(slot)]) != nullptr);
}

// The rhythm-icon size option sizes a live's markers and hold bands: at 150 every marker is 1.5
// times its size at 100; the lanes' hold edges lie 1.5 times as far from each lane's end, and a
// band spreads 1.5 times as wide about the lane middle again (across the screen: its height is
// the lanes').
TEST_F(LiveSceneTest, TheRhythmIconSizeOptionSizesTheMarkersAndTheHoldBands) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  struct Drawn {
    std::vector<std::pair<std::int32_t, Engine::Vector3>> markerScales;
    std::array<Engine::Vector3, 6> band{};
    float edge = 0.0f;  // the hold edge's distance from lane 3's end
  };
  auto draw = [&](std::uint32_t size) {
    options.RhythmIconSize(size);
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    ScriptedScene scene(ShortLive(true));
    // The hold on lane 3 (3.5 s to 4.5 s) comes down its lane with its band.
    EXPECT_TRUE(scene.RunToTime(3.2f));
    options = saved;
    Drawn d;
    LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
    for (MarkerUI* v : control->MarkerViews()) d.markerScales.emplace_back(v->UniqueId(), v->transform()->localScale());
    const std::vector<LongMarkerLineUI*> bands = control->BandViews();
    EXPECT_EQ(bands.size(), 1u);
    if (!bands.empty()) d.band = bands[0]->Vertices();
    const LaneSettings& lane = control->GetComponent<MarkerUIBehaviourSettings>()->GetLaneSettings(3);
    d.edge = std::hypot(lane.EndRightPos.x - lane.EndMidPos.x, lane.EndRightPos.y - lane.EndMidPos.y);
    return d;
  };
  const Drawn base = draw(100), large = draw(150);
  ASSERT_FALSE(base.markerScales.empty());
  ASSERT_EQ(large.markerScales.size(), base.markerScales.size());
  for (std::size_t i = 0; i < base.markerScales.size(); ++i) {
    EXPECT_EQ(large.markerScales[i].first, base.markerScales[i].first);
    EXPECT_NEAR(large.markerScales[i].second.x, base.markerScales[i].second.x * 1.5f, 1e-4f) << base.markerScales[i].first;
    EXPECT_NEAR(large.markerScales[i].second.y, base.markerScales[i].second.y * 1.5f, 1e-4f) << base.markerScales[i].first;
  }
  ASSERT_GT(base.edge, 1.0f);
  EXPECT_NEAR(large.edge, base.edge * 1.5f, 1e-3f);
  // The band's head edge (its first two corners): across 1.5 x 1.5 as wide, its rise the lanes' 1.5.
  const float across = base.band[1].x - base.band[0].x, rise = base.band[1].y - base.band[0].y;
  ASSERT_GT(std::abs(across), 1.0f);
  EXPECT_NEAR(large.band[1].x - large.band[0].x, across * 2.25f, 1e-2f);
  EXPECT_NEAR(large.band[1].y - large.band[0].y, rise * 1.5f, 1e-2f);
  // The band's middle stays where it was.
  EXPECT_NEAR((large.band[0].x + large.band[1].x) / 2, (base.band[0].x + base.band[1].x) / 2, 1e-2f);
}

TEST_F(LiveSceneTest, TheWindowsGlBackendDrawsALiveInTheMiddleOfTheSongAsTheRasterizer) {
  PictureDeck deck;
  ScriptedScene scene(deck.AutoLive());
  ASSERT_TRUE(scene.RunToTime(2.5f));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
}

// The marks of the skills in play on the members' icons: the i-th skill fills slot i with the
// mark of its kind; an attribute skill only on the members it raises, a widened judgement only
// with a mark of its widening; skills past the last slot and an icon without a member show none.
TEST_F(LiveSceneTest, TheLaneIconsMarkTheSkillsInPlayThatFavourTheirMember) {
  std::string rows = Tarsk::SampleTesting::ReadSource("Mst/new_skill");
  rows += "21,Wide Timing Boost,Wide,SECOND,[10000],[50000],[5000],NONE,0,0,ENHANCED_DETECTION,[3],1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NewSkillMstTable>(rows));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterGroupMstTable>(Tarsk::SampleTesting::ReadSource("Mst/character_group")));
  PictureDeck deck;
  ScriptedScene scene(deck.AutoLive());
  ASSERT_TRUE(scene.RunToTime(0.2f));
  LiveLaneControl* lanes = LiveScene::Instance()->LaneControl();
  CharacterIcon* icon = lanes->Icon(0);  // a member of group 1
  ASSERT_EQ(icon->SkillSlotCount(), 3);
  const auto skill = [](std::uint32_t id) { return Tarsk::SkillData(Tarsk::NewSkillMstTable::Get(id)); };
  const Tarsk::SkillData score = skill(1), groupOnePure = skill(2), life = skill(3), narrowTiming = skill(5),
                         groupTwoSmile = skill(7), wideTiming = skill(20), unmarkedTiming = skill(21);
  struct Case {
    std::vector<const Tarsk::SkillData*> skills;
    std::vector<const char*> marks;  // per slot; null: hidden
  };
  const std::vector<Case> cases = {
      {{&score, &groupOnePure, &life}, {"score", "pure", "life"}},
      {{&groupTwoSmile, &narrowTiming, &wideTiming}, {nullptr, "judge_1", "judge_2"}},
      {{&unmarkedTiming, &score}, {nullptr, "score", nullptr}},
      {{&life, &life, &life, &score}, {"life", "life", "life"}},
      {{}, {nullptr, nullptr, nullptr}},
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    lanes->UpdateSkillIcon(cases[c].skills);
    for (int slot = 0; slot < 3; ++slot) {
      const char* want = cases[c].marks[static_cast<std::size_t>(slot)];
      const Engine::Sprite* shown = icon->ShownSkillSprite(slot);
      EXPECT_EQ(shown ? shown->name() : "", want ? std::string("UI/Live/chara_icon_skill_") + want : "") << "case " << c << " slot " << slot;
    }
  }
  // An icon at an end without a member keeps its slots hidden.
  const std::vector<const Tarsk::SkillData*> all = {&score, &life};
  lanes->UpdateSkillIcon(all);
  EXPECT_FALSE(lanes->Icon(5)->IsSkillIconShown());
  EXPECT_EQ(lanes->Icon(5)->Card(), nullptr);
}

// The options' small forms: the small combo and label play, the centred ones stay hidden, and
// the size option leaves the small ones at their own size.
TEST_F(LiveSceneTest, TheSmallFormsPlayWhenTheOptionsAskForThem) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.IsComboViewCenter(false);
  options.IsInputResultCenter(false);
  options.ComboSize(50);
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(2.05f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->SmallCombo(), nullptr);
  ASSERT_NE(live->SmallInputResult(), nullptr);
  EXPECT_EQ(live->Combo(), live->SmallCombo());
  EXPECT_EQ(live->InputResult(), live->SmallInputResult());
  EXPECT_TRUE(live->SmallCombo()->IsShown());
  EXPECT_FALSE(live->CenterCombo()->IsShown());
  EXPECT_EQ(live->SmallInputResult()->ShownType(), R::PERFECT);
  EXPECT_FALSE(live->CenterInputResult()->IsShowing());
  ASSERT_TRUE(scene.RunToTime(2.4f));  // after the pop
  EXPECT_NEAR(live->SmallCombo()->transform()->localScale().x, 0.5f, 1e-4f);
  EXPECT_NEAR(live->CenterCombo()->transform()->localScale().x, 0.5f, 1e-4f);  // 50 % of 1
  options = saved;
}

// Each kind of marker bursts with its own effects.
TEST_F(LiveSceneTest, EffectsFollowTheKindOfTheMarker) {
  ScriptedScene scene(ShortLive(false));
  ASSERT_TRUE(scene.RunToTime(1.0f));
  LiveScene* live = LiveScene::Instance();
  MarkerData tap, flick, skill, hold, none;
  tap.MarkerType = hold.MarkerType = MarkerType::Tap;
  flick.MarkerType = MarkerType::Flick;
  skill.MarkerType = MarkerType::Skill;
  hold.ChildUniqueId = 2;
  const std::set<InputEffectLayout*> layouts{live->EffectsFor(tap), live->EffectsFor(flick), live->EffectsFor(skill),
                                             live->EffectsFor(hold)};
  EXPECT_EQ(layouts.size(), 4u);
  EXPECT_EQ(live->EffectsFor(tap), live->TapEffects());
  EXPECT_EQ(live->EffectsFor(none), nullptr);
  // The hold taken up at lane 3 at 3.5 bursts with the long markers' effects.
  ASSERT_TRUE(scene.RunToTime(3.55f));
  EXPECT_EQ(live->EffectsFor(hold)->Player(3)->PlayingIndex(), 0);
  EXPECT_EQ(live->TapEffects()->Player(3)->PlayingIndex(), -1);
}

// A flick is measured over the last tenth of a second of real time whatever the frame rate
// (the configuration says 60, as the client's always does). The finger touches the flick
// marker a tenth early and moves up its lane a step every thirtieth of a second; at 300 dpi a
// flick takes 38.7 px. A swipe of 50 px in the last tenth before the lift flicks it at 30, 60 and
// 120 frames a second; a drag at 250 px a second (25 px a tenth, 50 px a fifth) never does.
TEST_F(LiveSceneTest, AFlicksWindowIsRealTimeAtEveryFrameRate) {
  Engine::Screen::SetDpi(300.0f);
  struct Swipe {
    const char* name;
    float from, lift;  // the first step's time and the lift's
    float speed;       // px a second, from a thirtieth before the first step
    R result;
  };
  constexpr float kStep = 1.0f / 30.0f;
  const Swipe swipes[] = {{"a quick swipe", 2.9f + kStep, 3.0f, 500.0f, R::PERFECT},
                          {"a slow drag", 2.9f + kStep, 3.15f, 250.0f, R::MISS}};
  auto play = [](const Swipe& swipe, int fps) {
    SCOPED_TRACE(std::string(swipe.name) + " at " + std::to_string(fps) + " fps");
    LiveRunConfig cfg = Lumeva::Testing::RunConfig({{1, 24, 4, 3.0f, 2}}, false);
    const auto up = [&](float t) { return swipe.speed * (t - swipe.from + kStep); };
    cfg.script = {At(2.9f, 1, P::Down, 4)};
    for (float t = swipe.from; t < swipe.lift - 0.001f; t += kStep) cfg.script.push_back(At(t, 1, P::Move, 4, 0.0f, up(t)));
    cfg.script.push_back(At(swipe.lift, 1, P::Up, 4, 0.0f, up(swipe.lift)));
    ScriptedScene scene(cfg, true, false, Tarsk::LIVE_TYPE::FREE, 0, fps);
    ASSERT_TRUE(scene.RunUntil([&] { return scene.record.has_value(); }, 20 * fps));
    ASSERT_EQ(scene.record->judgements.size(), 1u);
    EXPECT_EQ(scene.record->judgements[0].result, swipe.result);
  };
  for (const int fps : {30, 60, 120})
    for (const Swipe& swipe : swipes) play(swipe, fps);
}

// A lane lights while a finger is held on it and fades when it is let go; the others stay dark.
TEST_F(LiveSceneTest, ALaneLightsWhileAFingerIsOnIt) {
  ScriptedScene scene(ShortLive(false));  // holds lane 3 from 3.5 to 4.5
  ASSERT_TRUE(scene.RunToTime(3.3f));
  LiveScene* live = LiveScene::Instance();
  for (int lane = 0; lane < LiveConst::LaneCount; ++lane) ASSERT_NE(live->LanePress(lane), nullptr) << lane;
  EXPECT_FLOAT_EQ(live->LanePress(3)->Factor(), 0.0f);
  ASSERT_TRUE(scene.RunToTime(4.0f));
  EXPECT_FLOAT_EQ(live->LanePress(3)->Factor(), 1.0f);
  for (int lane : {0, 2, 4, 8}) EXPECT_FLOAT_EQ(live->LanePress(lane)->Factor(), 0.0f) << lane;
  ASSERT_TRUE(scene.RunToTime(4.75f));
  EXPECT_FLOAT_EQ(live->LanePress(3)->Factor(), 0.0f);
}

// The player's lane options: the lanes' length as a factor of the layout's, and the judgement
// and start positions moved up or down by the option's steps (0.15 layout units of 10 pixels
// each). The stage's lanes all start at the same point.
struct LaneOptions {
  std::int32_t length = 0, position = 0, start = 0;
  void Apply() const {
    auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
    options.RhythmLaneLength(length);
    options.RhythmIconsPositon(position);
    options.RhythmStartIconPosition(start);
  }
  Engine::Vector2 Start() const {
    const Engine::Vector2 s = LiveStageGeometry::Standard().laneStarts[0];
    return {s.x, s.y + 1.5f * static_cast<float>(position + start)};
  }
  Engine::Vector2 End(int lane) const {
    const Engine::Vector2 e = LiveStageGeometry::Standard().lanePoints[static_cast<std::size_t>(lane)], s = Start();
    const float k = static_cast<float>(length + 100) / 100.0f;
    return {s.x + (e.x - s.x) * k, s.y + (e.y - s.y) * k + 1.5f * static_cast<float>(position)};
  }
};

Engine::Vector2 AnchoredAt(Engine::Component* c) { return static_cast<Engine::RectTransform*>(c->transform())->anchoredPosition(); }

::testing::AssertionResult Near(Engine::Vector2 got, Engine::Vector2 want, float tolerance = 0.01f) {
  if (std::abs(got.x - want.x) <= tolerance && std::abs(got.y - want.y) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y << ")";
}

// The lane options move every lane before the live starts: its points, the rings, the lights
// and the touch areas all stand at the moved judgement points, and the markers travel between
// the moved points. The defaults keep the stage of the headless runner.
TEST_F(LiveSceneTest, TheLaneOptionsMoveTheLanesAndAllThatStandsOnThem) {
  const auto saved = Tarsk::MngSaveData::OptionSaveData().OptionData();
  for (const LaneOptions o : {LaneOptions{}, LaneOptions{-50, 0, 0}, LaneOptions{30, 0, 0}, LaneOptions{0, 20, 0},
                              LaneOptions{0, 0, -40}, LaneOptions{-30, 20, 10}, LaneOptions{10, -50, 50}}) {
    SCOPED_TRACE(::testing::Message() << "length " << o.length << ", position " << o.position << ", start " << o.start);
    o.Apply();
    const Engine::Ref<LiveScene> before(LiveScene::Instance());
    ScriptedScene scene(ShortLive(true));
    // The live of this case (the one before it stays until the switch).
    ASSERT_TRUE(scene.RunUntil([&] {
      LiveScene* s = LiveScene::Instance();
      return s && s != before.Get() && s->Session() && s->Session()->Clock().ElapsedTime() >= 0.1f;
    }));
    LiveScene* live = LiveScene::Instance();
    const auto& lanes = live->MarkerControl()->sceneObject()->GetComponent<MarkerUIBehaviourSettings>()->GetLaneSettingArray();
    const auto& areas = live->Session()->Surface().LaneAreas();
    for (int lane = 0; lane < LiveConst::LaneCount; ++lane) {
      const auto i = static_cast<std::size_t>(lane);
      const Engine::Vector2 end = o.End(lane);
      EXPECT_TRUE(Near(static_cast<Engine::Vector2>(lanes[i].StartPosition()), o.Start())) << lane;
      EXPECT_TRUE(Near(static_cast<Engine::Vector2>(lanes[i].EndPosition()), end)) << lane;
      EXPECT_TRUE(Near(live->LaneScreenPoint(lane), end)) << lane;
      EXPECT_TRUE(Near(live->Session()->Surface().LaneEndPositions()[i], end)) << lane;
      ASSERT_TRUE(areas[i]);
      EXPECT_TRUE(areas[i]->Contains(end)) << lane;
      EXPECT_TRUE(Near(AnchoredAt(live->LanePress(lane)), end)) << lane;
      Engine::Image* ring = live->LaneRings()->Ring(lane);
      ASSERT_NE(ring, nullptr);
      EXPECT_TRUE(ring->sceneObject()->activeInHierarchy()) << lane;
      EXPECT_TRUE(Near(static_cast<Engine::Vector2>(ring->transform()->position()),
                       static_cast<Engine::Vector2>(lanes[i].EndWorldPosition())))
          << lane;
    }
    if (o.length == 0 && o.position == 0 && o.start == 0) {
      // The drawn stage's touch areas are the headless runner's.
      const LiveStageGeometry standard = LiveStageGeometry::Standard();
      for (std::size_t i = 0; i < areas.size(); ++i) {
        const RectPosition want = CalcCollision(standard.laneStarts[i], standard.lanePoints[i], standard.collision, {});
        EXPECT_TRUE(Near(static_cast<Engine::Vector2>(areas[i]->leftTop), static_cast<Engine::Vector2>(want.leftTop), 0.05f)) << i;
        EXPECT_TRUE(Near(static_cast<Engine::Vector2>(areas[i]->rightBottom), static_cast<Engine::Vector2>(want.rightBottom), 0.05f)) << i;
      }
    }
    // The first marker (lane 4) on its way between the moved points.
    ASSERT_TRUE(scene.RunToTime(1.9f));
    const MarkerUI* view = live->MarkerControl()->FindView(1);
    ASSERT_NE(view, nullptr);
    const Engine::Vector2 s = o.Start(), e = o.End(4);
    EXPECT_TRUE(Near(AnchoredAt(const_cast<MarkerUI*>(view)), s + (e - s) * view->Rate(), 0.05f));
  }
  Tarsk::MngSaveData::OptionSaveData().OptionData() = saved;
}

// With the lanes moved, a tap on a lane's moved ring judges that lane's marker; one on the
// ring's old place takes nothing. The other fingers go to the moved lanes by their lane.
TEST_F(LiveSceneTest, ATapAtAMovedRingJudgesItsLane) {
  const auto saved = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const LaneOptions moved{-30, 20, 0};
  moved.Apply();
  LiveRunConfig cfg = ShortLive(false);
  auto absolute = [](ScriptTouch t, Engine::Vector2 at) {
    t.lane.reset();
    t.position = at;
    return t;
  };
  const Engine::Vector2 oldLane2 = LiveStageGeometry::Standard().lanePoints[2];
  ASSERT_FALSE(Near(moved.End(2), oldLane2, 150.0f));
  // Marker 1 on lane 4 at 2.0 s at its moved ring; the pair's lane-2 finger where lane 2 was.
  cfg.script[0] = absolute(cfg.script[0], moved.End(4));
  cfg.script[1] = absolute(cfg.script[1], moved.End(4));
  cfg.script[2] = absolute(cfg.script[2], oldLane2);
  cfg.script[4] = absolute(cfg.script[4], oldLane2);
  ScriptedScene scene(cfg);
  const bool ended = scene.RunUntil([&] { return scene.record.has_value(); });
  Tarsk::MngSaveData::OptionSaveData().OptionData() = saved;
  ASSERT_TRUE(ended);
  std::map<std::int32_t, R> results;
  for (const JudgementRecord& j : scene.record->judgements) results[j.uniqueId] = j.result;
  EXPECT_EQ(results[1], R::PERFECT);
  EXPECT_EQ(results[2], R::MISS);
  EXPECT_EQ(results[3], R::PERFECT);
  // The hold on lane 3, taken by its lane.
  EXPECT_NE(results[7], R::MISS);
}

// The continue offer's caution buttons open the two legal notices of a payment in the web view.
TEST_F(LiveSceneTest, TheContinueOffersCautionButtonsOpenTheLegalNotices) {
  ScriptedScene scene(MissedLive());
  ASSERT_TRUE(scene.RunUntil(DialogIsOpen));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->WebView(), nullptr);
  Tarsk::MngCurrencyData::SetGemData({130, 100, 30});
  PressDialog(scene, 1);
  ASSERT_TRUE(live->Dialog()->IsGemContentShown());
  ASSERT_TRUE(scene.RunUntil(DialogStands, 120));
  const auto& cautions = live->Dialog()->CautionButtons();
  ASSERT_EQ(cautions.size(), 2u);
  const char* pages[] = {"GemShop_SpecifiedCommercialTransactions", "GemShop_FundSettlement"};
  for (std::size_t i = 0; i < cautions.size(); ++i) {
    ASSERT_TRUE(cautions[i]);
    EXPECT_TRUE(cautions[i]->sceneObject()->activeInHierarchy()) << i;
    cautions[i]->SimulateClick();
    EXPECT_EQ(live->WebView()->Url(), Tarsk::UrlMstTable::GetUrl(pages[i])) << i;
    EXPECT_FALSE(live->WebView()->Url().empty());
  }
  EXPECT_TRUE(live->Session()->Progress().IsPaused());
}

// The cut-in of a deck position shows its card's picture (the evolved one for an evolved
// card) in its character's light colour; a position without a card keeps the stage's own.
// The chosen skins dress the marker views and sync lines as they come; the standard skins (and
// a choice without a row) keep the template's pictures and the plain line.
TEST_F(LiveSceneTest, MarkersAndLinesWearTheChosenSkin) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  struct Case {
    std::uint32_t rhythmIcon, lane;
    const char* body;
    const char* material;
    const char* stage;
  };
  for (const Case c : {Case{2, 2, "marker_base_1", "NoteConnectLine_2_1", "lane_stage"}, Case{1, 1, "UI/Live/marker_tap", "", "UI/Live/live_stage"},
                       Case{77, 77, "UI/Live/marker_tap", "", "UI/Live/live_stage"}, Case{2, 1, "marker_base_1", "NoteConnectLine_2_1", "UI/Live/live_stage"}}) {
    options.RhythmIconId(c.rhythmIcon);
    options.LaneId(c.lane);
    // The next live is a new scene object; it may stand at the address of the one before, so
    // it is told apart by its instance id.
    const std::int64_t previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
    ScriptedScene scene(ShortLive(false));
    ASSERT_TRUE(scene.RunUntil([previous] { return LiveScene::Instance() && LiveScene::Instance()->GetInstanceID() != previous; }))
        << c.rhythmIcon << "/" << c.lane;
    ASSERT_TRUE(scene.RunToTime(2.42f));
    LiveScene* live = LiveScene::Instance();
    const auto& views = live->MarkerControl()->MarkerViews();
    ASSERT_FALSE(views.empty());
    for (const MarkerUI* view : views)
      if (!view->Marker()->IsLongMarker()) {
        EXPECT_EQ(view->Body()->sprite()->name(), c.body) << c.rhythmIcon;
      }
    const auto& lines = live->MarkerControl()->LineViews();
    ASSERT_FALSE(lines.empty());
    for (const MarkerLineUI* line : lines) {
      EXPECT_EQ(line->ConnectMaterial() ? line->ConnectMaterial()->name() : std::string(), c.material) << c.rhythmIcon;
      EXPECT_EQ(line->mainTexture() != nullptr, *c.material != 0);
    }
    EXPECT_EQ(live->StageArt()->sprite()->name(), c.stage) << c.lane;
  }
  options = saved;
}

TEST_F(LiveSceneTest, TheCutInShowsTheCardsPictureInItsCharactersColour) {
  PictureDeck deck;
  const LiveRunConfig cfg = deck.AutoLive();
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(0.1f));
  std::vector<std::string> cutIns;
  for (const std::string& path : deck.pictures->paths)
    if (path.find("/SkillCutin/") != std::string::npos) cutIns.push_back(path);
  EXPECT_EQ(cutIns, (std::vector<std::string>{"BundleObjects/Character/SkillCutin/sc_card_1001.png",
                                              "BundleObjects/Character/SkillCutin/sc_card_1003_evolved.png"}));
  SkillCutinController* cutIn = LiveScene::Instance()->SkillCutin();
  ASSERT_NE(cutIn->CardAt(0).sprite, nullptr);
  ASSERT_NE(cutIn->CardAt(1).sprite, nullptr);
  EXPECT_EQ(cutIn->CardAt(2).sprite, nullptr);
  const auto chara = Tarsk::CharacterMstTable::Get(cfg.mainCards[0]->CharacterId());
  ASSERT_TRUE(chara);
  EXPECT_EQ(cutIn->CardAt(0).color, chara->LightColor());
  // The live's song is of the band TRUV: its cut-ins take the band's colour set.
  EXPECT_TRUE(cutIn->ColorSetFor(Tarsk::BAND_CATEGORY::TRUV).has_value());
  EXPECT_FALSE(cutIn->ColorSetFor(Tarsk::BAND_CATEGORY::NONE).has_value());
}

// A rehearsal asks whether to end or start the rehearsal again.
TEST_F(LiveSceneTest, TheConfirmationsOfARehearsalSpeakOfTheRehearsal) {
  ScriptedScene scene(ShortLive(true), true, false, Tarsk::LIVE_TYPE::REHEARSAL);
  ASSERT_TRUE(scene.RunToTime(1.0f));
  LiveScene* live = LiveScene::Instance();
  live->UserPause();
  PressDialog(scene, 0);
  EXPECT_EQ(live->Dialog()->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ReheasalRetireConfirmMessage"));
  PressDialog(scene, 1);  // cancel
  PressDialog(scene, 2);
  EXPECT_EQ(live->Dialog()->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ReheasalRetryConfirmMessage"));
}

// Loaded and set up, the live waits for a steady frame rate before its song: frames at the
// live's own rate let it begin within a few frames, frames at another rate only after the
// wait's second has run out.
TEST_F(LiveSceneTest, TheSongWaitsUpToASecondForASteadyFrameRate) {
  struct Case {
    const char* name;
    int engineFps;
    int minFrames, maxFrames;
  };
  for (const Case& c : {Case{"at the live's rate", 0, 1, 4}, Case{"at twice its rate", 120, 114, 124}}) {
    SCOPED_TRACE(c.name);
    ScriptedScene scene(ShortLive(true), true, false, Tarsk::LIVE_TYPE::FREE, 0, c.engineFps);
    ASSERT_TRUE(scene.RunUntil([&] { return scene.Live() && scene.Live()->IsWaitingForSteadyFrames(); }, 600));
    EXPECT_FALSE(scene.Live()->IsBegun());
    int frames = 0;
    for (; scene.Live()->IsWaitingForSteadyFrames() && frames < 300; ++frames) scene.Frame();
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    ASSERT_TRUE(scene.RunUntil([&] { return scene.Live()->IsBegun(); }, 600));
  }
}

// A life lost in a live from deck slot 3: the failure's voice is that of the deck's leader
// (main position 4), the slot coming with the live's input.
TEST_F(LiveSceneTest, TheFailureVoiceIsThatOfTheLeaderOfTheLivesDeck) {
  PictureDeck cards;
  const Tarsk::CardData* leader = cards.owned.Add(1003);
  const Tarsk::CardData* member = cards.owned.Add(1001);
  auto held = Tarsk::ModelTesting::SettableHeldAmounts::Install();
  struct Uninstall {
    ~Uninstall() { Tarsk::HeldAmounts::Set(nullptr); }
  } uninstall;
  held->owned = {leader, member};
  Tarsk::ProtocolData::Deck record;
  record.slot = 3;
  record.main_card_ids = {member->UniqueId(), 0, 0, 0, leader->UniqueId()};
  held->decks.insert_or_assign(3u, Tarsk::DeckData(record));
  ScriptedScene scene(MissedLive(), true, false, Tarsk::LIVE_TYPE::FREE, 0, 0, 3);
  ASSERT_TRUE(scene.RunUntil([] { return DialogIsOpen(); }, 4000));
  const LiveProgressSystem& progress = LiveScene::Instance()->Session()->Progress();
  EXPECT_TRUE(progress.IsFailed());
  EXPECT_EQ(progress.DeckSlot(), 3u);
  EXPECT_EQ(LiveProgressSystem::LeaderVoiceCard(progress.DeckSlot()), leader);
}

// The player's cards 201 (card 1003) and 202 (card 1001) and their deck of slot 3,
// {202, 0, 201, 0, 0}, as the login stores them, read through the client's managers.
struct StoredDeck {
  PictureDeck cards;
  StoredDeck() {
    EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardLevelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/card_level")));
    EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardEvolveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/card_evolve")));
    EXPECT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardRarityMstTable>(Tarsk::SampleTesting::ReadSource("Mst/card_rarity")));
    Tarsk::ManagerPorts::Install();
    std::vector<Tarsk::ProtocolData::Card> owned(2);
    owned[0].id = 201, owned[0].master_card_id = 1003;
    owned[1].id = 202, owned[1].master_card_id = 1001;
    Tarsk::MngCardData::SetCardDataList(owned);
    Tarsk::ProtocolData::Deck record;
    record.slot = 3;
    record.main_card_ids = {202, 0, 201, 0, 0};
    Tarsk::MngDeckData::SetDeckDatas({record});
  }
  ~StoredDeck() { Tarsk::HeldAmounts::Set(nullptr); }
};

// A live opened as the deck confirmation opens one (its input names the live and the deck
// slot); the new live scene once its session stands, null when none comes.
LiveScene* OpenLiveFromInput(std::uint32_t slot) {
  LiveScene::MyInput input;
  input.LiveId = 11;
  input.DeckSlot = slot;
  input.IsSkipProtocol = true;
  const std::int64_t previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
  SceneController::PushSceneSingle(SceneType::LiveScene, input);
  for (int i = 0; i < 300; ++i) {
    Engine::Player::Frames(1, 1.0 / 60);
    if (LiveScene* s = LiveScene::Instance(); s && s->GetInstanceID() != previous && s->Session()) return s;
  }
  return nullptr;
}

// A live opened from the deck confirmation (its input names the live and the deck slot; the
// chart and rows come from the content) starts with the life of the deck it is played with:
// the HP of its main cards, without the default live power the deck screens add; a slot with
// no stored deck keeps the configured life. Each such live has a skill seed of its own.
TEST_F(LiveSceneTest, ALiveFromItsInputStartsWithTheLifeOfItsDeck) {
  StoredDeck stored;
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
      "id,value,master_release_label_id\nLIVE_CONTINUE_USE_GEM,50,1\nLIVE_ERORR_TIME,0,1\nMAX_GEM,999999,1\nDEFAULT_LIVE_POWER,700,1\n"));
  const std::int32_t hp = Tarsk::MngCardData::GetCardDataByUniqueId(201)->Hp() + Tarsk::MngCardData::GetCardDataByUniqueId(202)->Hp();
  ASSERT_GT(hp, 0);
  LiveScene::SetContentRoot(LUMEVA_CONTENT_DIR);
  struct Case {
    std::uint32_t slot;
    std::int32_t life;
  };
  // As the client has it: each live draws its skills from a seed of its own.
  LiveScene::SetSkillSeed(std::nullopt);
  std::set<std::uint32_t> seeds;
  for (const Case c : {Case{3, hp}, Case{5, LiveRunConfig{}.initLife}}) {
    LiveScene* live = OpenLiveFromInput(c.slot);
    ASSERT_NE(live, nullptr) << c.slot;
    EXPECT_EQ(live->Session()->Config().initLife, c.life) << c.slot;
    EXPECT_EQ(live->Session()->Status().Life(), c.life) << c.slot;
    seeds.insert(live->Session()->Config().seed);
  }
  // Each live draws its skills from a seed of its own.
  EXPECT_EQ(seeds.size(), 2u);
}

// A live from its input plays the deck record of its slot: a stored deck's nine main places
// (empty where the deck has no card), its five support places and its leader at the centre reach
// the configuration, the live's systems, the members at the lanes and the voices; a slot
// without a stored deck plays the first five cards of distinct characters as sample cards, with
// no supports.
TEST_F(LiveSceneTest, ALiveFromItsInputPlaysTheDeckRecordOfItsSlotElseFiveSampleCards) {
  StoredDeck stored;
  const Tarsk::CardData* first = Tarsk::MngCardData::GetCardDataByUniqueId(202).get();
  const Tarsk::CardData* third = Tarsk::MngCardData::GetCardDataByUniqueId(201).get();
  LiveScene::SetContentRoot(LUMEVA_CONTENT_DIR);
  struct Case {
    std::uint32_t slot;
    // The master card ids of the main places (0: an empty place) and the support places.
    std::vector<std::uint32_t> main;
    std::size_t supports;
  };
  for (const Case& c : {Case{3, {1001, 0, 1003, 0, 0, 0, 0, 0, 0}, 5}, Case{5, {1001, 1002, 1003, 1004, 1005}, 0}}) {
    SCOPED_TRACE(c.slot);
    LiveScene* live = OpenLiveFromInput(c.slot);
    ASSERT_NE(live, nullptr);
    LiveSession& session = *live->Session();
    const LiveCharacterData& deck = session.CharacterData();
    // The scene's record is the one its systems see.
    EXPECT_EQ(session.Config().factors.CharacterData, &deck);
    EXPECT_EQ(session.Progress().CharacterData(), &deck);
    ASSERT_EQ(deck.MainCardList().size(), c.main.size());
    std::vector<std::uint32_t> main, characters;
    for (const Tarsk::CardData* card : deck.MainCardList()) {
      main.push_back(card ? card->CardId() : 0);
      if (card) characters.push_back(card->CharacterId());
    }
    EXPECT_EQ(main, c.main);
    EXPECT_EQ(std::set<std::uint32_t>(characters.begin(), characters.end()).size(), characters.size());
    EXPECT_EQ(session.Config().mainCards, deck.MainCardList());
    ASSERT_EQ(deck.SupportCardList().size(), c.supports);
    for (const Tarsk::CardData* support : deck.SupportCardList()) EXPECT_EQ(support, nullptr);
    EXPECT_EQ(deck.ConnectMainAndSupport().size(), c.main.size() + c.supports);
    // The leader is the first main card, at the centre.
    ASSERT_NE(deck.MyLeaderCardData, nullptr);
    EXPECT_EQ(deck.MyLeaderCardData, deck.MainCardList().front());
    EXPECT_EQ(deck.MyLeaderCharacterPosition, Tarsk::LIVE_POSITION::CENTER);
    if (c.slot == 3) {
      EXPECT_EQ(deck.MainCardList()[0], first);
      EXPECT_EQ(deck.MainCardList()[2], third);
    }
    // The voices are the deck's members', the leader's the first card's.
    EXPECT_EQ(session.Sound().DeckCharacterIds(), characters);
    EXPECT_EQ(session.Sound().LeaderCharacterId(), deck.MyLeaderCharacterId());
    // The members sit at the lane ends, the deck's cards in the order of their places.
    LiveLaneControl* lanes = live->LaneControl();
    ASSERT_NE(lanes, nullptr);
    int icon = 0;
    for (const Tarsk::CardData* card : deck.MainCardList())
      if (card) EXPECT_EQ(lanes->Icon(icon++)->Card(), card) << icon;
    EXPECT_EQ(icon, static_cast<int>(characters.size()));
  }
}

// The kind of live decides whether its life can end it: a free live fails at zero, a
// multi-play live plays on to its end with the penalty marked, and a rehearsal keeps one life.
TEST_F(LiveSceneTest, OnlyASinglePlayLiveThatIsNoRehearsalIsLostAtZeroLife) {
  struct Case {
    Tarsk::LIVE_TYPE type;
    bool fails;
    std::int32_t lifeAtEnd;
    bool penalty;
  };
  for (const Case& c : {Case{Tarsk::LIVE_TYPE::FREE, true, 0, false}, Case{Tarsk::LIVE_TYPE::VS, false, 0, true},
                        Case{Tarsk::LIVE_TYPE::COOP, false, 0, true}, Case{Tarsk::LIVE_TYPE::REHEARSAL, false, 1, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    const std::int64_t previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
    ScriptedScene scene(MissedLive(), true, false, c.type);
    ASSERT_TRUE(scene.RunUntil([&] {
      const LiveScene* s = LiveScene::Instance();
      return s && s->GetInstanceID() != previous && (DialogIsOpen() || scene.record.has_value());
    }, 4000));
    EXPECT_EQ(DialogIsOpen(), c.fails);
    LiveScene* live = LiveScene::Instance();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->Session()->Status().Life(), c.lifeAtEnd);
    EXPECT_EQ(live->Session()->Status().LifeControl().PenaltyShown(), c.penalty);
    EXPECT_EQ(live->LifeBoard()->IsPenaltyShown(), c.penalty);
    if (c.fails) continue;
    EXPECT_TRUE(scene.record.has_value());
  }
}

// A skill that fires plays the cut-in of its card in a live of the deck, and none in a
// rehearsal; with the skill-effect option on it shows the picture of its effect for half a
// second, with the option off none.
TEST_F(LiveSceneTest, AFiringSkillShowsItsPictureByTheOptionAndNoCutInInARehearsal) {
  std::string rows = Tarsk::SampleTesting::ReadSource("Mst/new_skill");
  rows = rows.substr(0, rows.find('\n') + 1) + "1,Every Second,Score,SECOND,[1000],[100000],[3000],NONE,0,0,SCORE,[300],1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NewSkillMstTable>(rows));
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  struct Case {
    Tarsk::LIVE_TYPE type;
    bool showPictures;
    bool cutIn;
  };
  for (const Case& c : {Case{Tarsk::LIVE_TYPE::FREE, true, true}, Case{Tarsk::LIVE_TYPE::FREE, false, true},
                        Case{Tarsk::LIVE_TYPE::REHEARSAL, true, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.showPictures ? " with pictures" : " without pictures"));
    options.IsShowSkillEffect(c.showPictures);
    options.IsShowSkillLiveEffect(true);
    PictureDeck deck;
    LiveRunConfig cfg = deck.AutoLive();
    cfg.deckMainCardIds = {cfg.mainCards[0]->UniqueId(), cfg.mainCards[1]->UniqueId()};
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    const std::int64_t previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
    ScriptedScene scene(cfg, true, false, c.type);
    const auto fired = [previous] {
      const LiveScene* live = LiveScene::Instance();
      return live && live->GetInstanceID() != previous && live->Session() && !live->Session()->Skills().SkillLogProtocolDataList().empty();
    };
    ASSERT_TRUE(scene.RunUntil(fired));
    LiveScene* live = LiveScene::Instance();
    SkillInfoObject* info = live->SkillInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TweenAlpha()->IsTweeningForward(), c.showPictures);
    if (c.showPictures) {
      ASSERT_NE(info->Renderer()->sprite(), nullptr);
      EXPECT_EQ(info->Renderer()->sprite()->name(), "UI/Live/skill_info_score");
      EXPECT_TRUE(info->TextEffect()->activeSelf());
    }
    EXPECT_EQ(live->SkillCutin()->IsBusy(0) || live->SkillCutin()->IsBusy(1), c.cutIn);
  }
  options = saved;
}

// The skill popup of a firing skill on the live's clock: faded in over 0.1 s, it stays half a
// second and fades out over 0.1 s, 0.7 s of the song after the skill. A pause of the live
// during the stay holds it (the song's clock holds too), so it still leaves 0.7 s of the song
// after the skill, a full pause's frames later than without one.
TEST_F(LiveSceneTest, TheSkillPopupStaysHalfASecondOfTheLiveAndAPauseHoldsIt) {
  std::string rows = Tarsk::SampleTesting::ReadSource("Mst/new_skill");
  rows = rows.substr(0, rows.find('\n') + 1) + "1,Every Second,Score,SECOND,[1000],[100000],[3000],NONE,0,0,SCORE,[300],1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NewSkillMstTable>(rows));
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.IsShowSkillEffect(true);
  options.IsShowSkillLiveEffectText(true);
  int framesWithout = 0;
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "paused in the stay" : "not paused");
    PictureDeck deck;
    LiveRunConfig cfg = deck.AutoLive();
    cfg.deckMainCardIds = {cfg.mainCards[0]->UniqueId(), cfg.mainCards[1]->UniqueId()};
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    const std::int64_t previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
    ScriptedScene scene(cfg);
    const auto popup = [previous]() -> SkillInfoObject* {
      const LiveScene* live = LiveScene::Instance();
      return live && live->GetInstanceID() != previous ? live->SkillInfo() : nullptr;
    };
    ASSERT_TRUE(scene.RunUntil([&] { return popup() && popup()->TweenAlpha() && popup()->TweenAlpha()->IsTweeningForward(); }));
    LiveScene* live = LiveScene::Instance();
    SkillInfoObject* info = popup();
    const float firedAt = live->Session()->Clock().ElapsedTime();
    ASSERT_TRUE(scene.RunUntil([&] { return info->Alpha() >= 1.0f; }, 60));
    EXPECT_NEAR(live->Session()->Clock().ElapsedTime() - firedAt, 0.1f, 0.04f);
    EXPECT_TRUE(info->IsStaying());
    int frames = 0;
    if (pause) {
      ASSERT_TRUE(scene.RunToTime(firedAt + 0.3f));
      live->PauseButton()->SimulateClick();
      ASSERT_TRUE(live->Session()->Progress().IsPaused());
      for (int i = 0; i < 90; ++i, ++frames) scene.Frame();
      EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
      EXPECT_TRUE(info->IsStaying());
      PressDialog(scene, 1);  // resume
    }
    ASSERT_TRUE(scene.RunUntil([&] { return ++frames, info->Alpha() < 1.0f; }, 300));
    EXPECT_NEAR(live->Session()->Clock().ElapsedTime() - firedAt, 0.6f, 0.04f);
    ASSERT_TRUE(scene.RunUntil([&] { return info->Alpha() <= 0.0f; }, 60));
    EXPECT_NEAR(live->Session()->Clock().ElapsedTime() - firedAt, 0.7f, 0.04f);
    if (!pause) framesWithout = frames;
    else EXPECT_GE(frames, framesWithout + 90);
  }
  options = saved;
}

// The effects come from the tap-effect set the player chose (set 1 when it has no row), one
// object per lane: the set's empty-tap object for taps, flicks, skills and empty taps, its long
// object for holds and its loop for held lanes; a set 1 without a row leaves the template's own
// effects.
TEST_F(LiveSceneTest, TapEffectsComeFromTheChosenEffectSetsObjects) {
  struct Case {
    std::uint32_t chosen;
    bool sampleRows;
    const char* prefix;  // of the objects' names; empty: the template's own
  };
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  for (const Case& c : {Case{1, true, "TapEffect_"}, Case{2, true, "TapEffectStar_"}, Case{7, true, "TapEffect_"},
                        Case{1, false, ""}}) {
    SCOPED_TRACE(testing::Message() << "set " << c.chosen << (c.sampleRows ? "" : " without rows"));
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveTapEffectMstTable>(
        c.sampleRows ? Tarsk::SampleTesting::ReadSource("Mst/live_tap_effect")
                     : "id,tap_path,flick_path,long_path,long_loop_path,skill_path,empty_path,master_release_label_id\n"
                       "5,a,b,c,d,e,f,1\n"));
    options.TapEffectId(c.chosen);
    // Told apart by instance id: the next live may stand at the address of the one before.
    const std::int64_t previous = LiveScene::Instance() ? LiveScene::Instance()->GetInstanceID() : 0;
    ScriptedScene scene(ShortLive(true));
    ASSERT_TRUE(scene.RunUntil([&] {
      const LiveScene* s = LiveScene::Instance();
      return s && s->GetInstanceID() != previous && s->Session() && s->Session()->Clock().ElapsedTime() > 0.5f;
    }));
    options = saved;
    LiveScene* live = LiveScene::Instance();
    const bool fromSet = *c.prefix != '\0';
    struct Layout {
      InputEffectLayout* layout;
      const char* object;
    };
    for (const Layout l : {Layout{live->TapEffects(), "Empty"}, Layout{live->EmptyTapEffects(), "Empty"},
                           Layout{live->LongEffects(), "Long"}})
      for (int lane = 0; lane < LiveConst::LaneCount; ++lane) {
        ASSERT_NE(l.layout->Player(lane), nullptr);
        EXPECT_EQ(l.layout->Player(lane)->sceneObject()->name() == std::string(c.prefix) + l.object, fromSet)
            << l.object << " " << lane << ": " << l.layout->Player(lane)->sceneObject()->name();
      }
    InputEffectPlayer* loop = live->HoldEffects()->Alloc(4);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->sceneObject()->name() == std::string(c.prefix) + "LongLoop", fromSet);
    live->HoldEffects()->Free(loop, 4);
    // The set's empty-tap object bursts for a judgement and for an empty tap alike.
    InputEffectPlayer* tap = live->TapEffects()->Play(3, R::PERFECT, 0.5f);
    EXPECT_EQ(tap->PlayingIndex(), 0);
    if (fromSet) {
      tap->Play(R::NONE, 0.5f);
      EXPECT_EQ(tap->PlayingIndex(), InputEffectPlayer::kNoneIndex);
    }
  }
}

// A touch that finds no marker shows the empty tap's effect at its lane.
TEST_F(LiveSceneTest, ATouchThatFindsNoMarkerShowsTheEmptyTapsEffect) {
  ScriptedScene scene(ShortLive(false), true, true);
  ASSERT_TRUE(scene.RunToTime(1.0f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->EmptyTapEffects(), nullptr);
  auto& queue = Engine::Input::queue();
  queue.PushTouchDown(9, live->LaneScreenPoint(0));
  scene.Frame();
  scene.Frame();
  queue.PushTouchUp(9, live->LaneScreenPoint(0));
  EXPECT_EQ(live->EmptyTapEffects()->Player(0)->PlayingIndex(), InputEffectPlayer::kNoneIndex);
  EXPECT_EQ(live->TapEffects()->Player(0)->PlayingIndex(), -1);
}

// Markers made by hand for the marker control of a running stage.
struct HandMarkers {
  std::vector<MarkerData> m;
  explicit HandMarkers(std::size_t n) : m(n) {
    for (std::size_t i = 0; i < n; ++i) {
      m[i].UniqueId = static_cast<std::int32_t>(100 + i);
      m[i].GroupId = static_cast<std::int32_t>(100 + i);
      m[i].MarkerType = MarkerType::Tap;
      m[i].CreateTime = 1.0f;
      m[i].BaseTime = 2.0f;
    }
  }
  void Chain(std::size_t parent, std::size_t child) {
    m[parent].ChildUniqueId = m[child].UniqueId;
    m[parent].ChildMarkerData = &m[child];
    m[child].ParentUniqueId = m[parent].UniqueId;
    m[child].ParentMarkerData = &m[parent];
  }
  void Pair(std::size_t a, std::size_t b) {
    m[a].GroupSyncUniqueId = m[b].UniqueId;
    m[b].GroupSyncUniqueId = m[a].UniqueId;
    m[b].GroupId = m[a].GroupId;
  }
  // Markers 0 and 1 as a hold on `lane` from 1.0 s to 2.5 s, its tail made at 1.5 s, with its
  // views and band on `control`; the band is returned.
  LongMarkerLineUI* Hold(LiveMarkerControl* control, int lane) {
    m[0].LaneNumber = m[1].LaneNumber = lane;
    m[1].CreateTime = 1.5f;
    m[1].BaseTime = 2.5f;
    Chain(0, 1);
    control->CreateMarkerUI({&m[0]}, 1.0f);
    control->CreateLongMarkerBandUI({&m[0]}, 1.0f);
    control->CreateMarkerUI({&m[1]}, 1.5f);
    control->CreateLongMarkerBandUI({&m[1]}, 1.5f);
    return control->FindBandEndingAt(m[1].UniqueId);
  }
};

// A hold taken up keeps its head's view at the judgement point while the finger stays; the
// tail's judgement takes both views, whether the hold is held to its end or let go early.
TEST_F(LiveSceneTest, AHeldHoldsHeadStaysAtTheJudgementPointUntilItsTailIsJudged) {
  for (const bool letGoEarly : {false, true}) {
    SCOPED_TRACE(letGoEarly ? "let go early" : "held to its end");
    LiveRunConfig cfg = Lumeva::Testing::RunConfig({{1, 8, 3, 2.0f, 1, 0, 2}, {2, 16, 3, 3.0f, 1, 1, 0}}, false);
    cfg.script = {At(1.995f, 1, P::Down, 3), At(letGoEarly ? 2.6f : 3.0f, 1, P::Up, 3)};
    ScriptedScene scene(cfg);
    ASSERT_TRUE(scene.RunToTime(2.5f));
    LiveScene* live = LiveScene::Instance();
    ASSERT_EQ(live->Session()->TappingMarkers().size(), 1u);
    const int head = live->Session()->TappingMarkers()[0];
    const MarkerUI* view = live->MarkerControl()->FindView(head);
    ASSERT_NE(view, nullptr) << "the held head's view left";
    EXPECT_FLOAT_EQ(view->Rate(), 1.0f);
    ASSERT_TRUE(scene.RunUntil([&] { return live->Session()->TappingMarkers().empty(); }, 120));
    EXPECT_EQ(live->MarkerControl()->FindView(head), nullptr);
    EXPECT_TRUE(live->MarkerControl()->MarkerViews().empty());
    EXPECT_TRUE(live->MarkerControl()->BandViews().empty());
    ASSERT_TRUE(scene.RunUntil([&] { return scene.record.has_value(); }));
    ASSERT_EQ(scene.record->judgements.size(), 2u);
    EXPECT_NE(scene.record->judgements[0].result, R::MISS);
    EXPECT_EQ(scene.record->judgements[1].result == R::MISS, letGoEarly);
  }
}

TEST_F(LiveSceneTest, AHoldTakenUpClipsItsBandAndTurnsItsChainTapped) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  for (const R result : {R::GOOD, R::MISS}) {
    HandMarkers h(2);
    LongMarkerLineUI* band = h.Hold(control, 3);
    ASSERT_NE(band, nullptr);
    // The band's tail stays at the start before the tail marker is made.
    control->UpdatePosition(1.2f, {});
    const auto before = band->Vertices();
    control->UpdatePosition(1.4f, {});
    EXPECT_FLOAT_EQ(band->Vertices()[4].y, before[4].y);
    EXPECT_NE(band->Vertices()[0].y, before[0].y);
    MarkerUI* tail = control->FindView(h.m[1].UniqueId);
    ASSERT_NE(tail, nullptr);
    Engine::Sprite* tapSprite = tail->Body()->sprite();
    control->DestroyMarkerUI(&h.m[0], result);
    EXPECT_EQ(control->FindView(h.m[0].UniqueId), nullptr);
    const bool taken = result != R::MISS;
    EXPECT_EQ(band->IsClipping(), taken);
    EXPECT_EQ(band->IsTapped(), taken);
    EXPECT_EQ(tail->Body()->sprite() != tapSprite, taken);
    control->DestroyMarkerUI(&h.m[1], result);
    control->DestroyLongMarkerBandUI(&h.m[1]);
    EXPECT_EQ(control->FindBandEndingAt(h.m[1].UniqueId), nullptr);
    control->DestroyLongMarkerBandUI(&h.m[1]);  // not on screen: nothing happens
  }
}

// A hold of three markers on one lane whose head is missed: the band towards the middle
// marker goes with the head at once, though the middle marker stays in play until it is
// judged itself; its own band towards the tail goes then.
TEST_F(LiveSceneTest, AMissedHeadTakesTheBandTowardsAMiddleMarkerThatStaysInPlay) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  HandMarkers h(3);
  for (auto& m : h.m) m.LaneNumber = 2;
  h.m[1].CreateTime = 1.5f;
  h.m[1].BaseTime = 2.5f;
  h.m[2].CreateTime = 2.0f;
  h.m[2].BaseTime = 3.0f;
  h.Chain(0, 1);
  h.Chain(1, 2);
  for (std::size_t i = 0; i < 3; ++i) {
    control->CreateMarkerUI({&h.m[i]}, h.m[i].CreateTime);
    control->CreateLongMarkerBandUI({&h.m[i]}, h.m[i].CreateTime);
  }
  ASSERT_NE(control->FindBandEndingAt(h.m[1].UniqueId), nullptr);
  ASSERT_NE(control->FindBandEndingAt(h.m[2].UniqueId), nullptr);
  control->JudgeMarkerUI(&h.m[0], R::MISS);
  EXPECT_EQ(control->FindView(h.m[0].UniqueId), nullptr);
  EXPECT_EQ(control->FindBandEndingAt(h.m[1].UniqueId), nullptr) << "the band towards the middle marker stayed";
  EXPECT_NE(control->FindView(h.m[1].UniqueId), nullptr);
  EXPECT_NE(control->FindBandEndingAt(h.m[2].UniqueId), nullptr);
  EXPECT_EQ(control->BandViews().size(), 1u);
  control->JudgeMarkerUI(&h.m[1], R::MISS);
  EXPECT_EQ(control->FindView(h.m[1].UniqueId), nullptr);
  EXPECT_TRUE(control->BandViews().empty());
  EXPECT_NE(control->FindView(h.m[2].UniqueId), nullptr);
  control->JudgeMarkerUI(&h.m[2], R::MISS);
  EXPECT_TRUE(control->MarkerViews().empty());
}

// The hold band depth option tints every band, before and after its chain is tapped, and a
// change reaches the bands already on screen.
TEST_F(LiveSceneTest, TheHoldBandDepthOptionTintsEveryBand) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.LongPressLineDepth(50.0f);
  {
    ScriptedScene scene(ShortLive(true));
    ASSERT_TRUE(scene.RunToTime(0.5f));
    LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
    EXPECT_FLOAT_EQ(control->LongLineColor(), 0.5f);
    HandMarkers h(2);
    LongMarkerLineUI* band = h.Hold(control, 4);
    ASSERT_NE(band, nullptr);
    const Engine::Color half = band->color();
    control->SetLongLineColor(1.0f);
    const Engine::Color full = band->color();
    EXPECT_GT(full.a, 0.0f);
    EXPECT_FLOAT_EQ(half.r, full.r * 0.5f);
    EXPECT_FLOAT_EQ(half.a, full.a * 0.5f);
    control->SetLongLineColor(0.5f);
    control->DestroyMarkerUI(&h.m[0], R::GREAT);
    ASSERT_TRUE(band->IsTapped());
    const Engine::Color tappedHalf = band->color();
    control->SetLongLineColor(1.0f);
    EXPECT_FLOAT_EQ(tappedHalf.a, band->color().a * 0.5f);
    EXPECT_NE(band->color().a, full.a);  // the tapped look, not the untapped one
    control->DestroyMarkerUI(&h.m[1], R::GREAT);
    control->DestroyLongMarkerBandUI(&h.m[1]);
  }
  options = saved;
}

// Bands wear the colours of the playing live's card type, whatever the preview last showed;
// a type without colours of its own keeps the template's.
TEST_F(LiveSceneTest, HoldBandsWearTheColoursOfTheLivesCardType) {
  LongMarkerLineUI::PreviewType = Tarsk::CARD_TYPE::COOL;
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LongMarkerLineUI::PreviewType = Tarsk::CARD_TYPE::SMILE;
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  control->SetLongLineColor(1.0f);
  const auto bandOf = [&](std::optional<Tarsk::CARD_TYPE> type) {
    if (type) control->SetBandCardType(*type);
    HandMarkers h(2);
    LongMarkerLineUI* band = h.Hold(control, 2);
    EXPECT_NE(band, nullptr);
    const std::pair<Tarsk::CARD_TYPE, Engine::Color> look{band ? band->CardType() : Tarsk::CARD_TYPE::NONE,
                                                          band ? band->color() : Engine::Color{}};
    control->DestroyMarkerUI(&h.m[0], R::MISS);
    control->DestroyMarkerUI(&h.m[1], R::MISS);
    control->DestroyLongMarkerBandUI(&h.m[1]);
    return look;
  };
  const auto smile = bandOf(std::nullopt);  // the live's own type: its row says SMILE
  EXPECT_EQ(smile.first, Tarsk::CARD_TYPE::SMILE);
  const auto pure = bandOf(Tarsk::CARD_TYPE::PURE);
  EXPECT_EQ(pure.first, Tarsk::CARD_TYPE::PURE);
  EXPECT_NE(pure.second, smile.second);
  const auto cool = bandOf(Tarsk::CARD_TYPE::COOL);
  EXPECT_NE(cool.second, pure.second);
  EXPECT_NE(cool.second, smile.second);
  const auto none = bandOf(Tarsk::CARD_TYPE::NONE);
  EXPECT_EQ(none.first, Tarsk::CARD_TYPE::NONE);
  EXPECT_EQ(none.second, smile.second);  // the template's own colours are the SMILE ones
}

TEST_F(LiveSceneTest, SyncLinesFollowTheArcOfTheLanesBetweenThePair) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  const auto& lanes = control->sceneObject()->GetComponent<MarkerUIBehaviourSettings>()->GetLaneSettingArray();
  const auto xy = [](Engine::Vector3 v) { return Engine::Vector2{v.x, v.y}; };
  // Each segment between neighbouring lanes is a quadratic curve about the pair's end
  // midpoint C: from its start (the first segment's moved 0.3 of the way to the next lane's
  // left edge) over the midpoint of the two lane ends pushed out by the bulge, to its end (the
  // last segment's moved 0.2 of the way back to the lane before's right edge).
  struct Case {
    int left, right;
    std::vector<float> bulges;  // by segment
  };
  for (const Case& c : {Case{3, 4, {1.04f}}, Case{2, 4, {1.6f, 1.6f}}, Case{2, 6, {1.04f, 1.15f, 1.15f, 1.04f}}}) {
    SCOPED_TRACE(std::to_string(c.left) + "-" + std::to_string(c.right));
    HandMarkers h(2);
    h.m[0].LaneNumber = c.left;
    h.m[1].LaneNumber = c.right;
    h.Pair(0, 1);
    control->CreateMarkerUI({&h.m[0], &h.m[1]}, 1.0f);
    ASSERT_EQ(control->LineViews().size(), 1u);
    const MarkerLineUI* line = control->LineViews().front();
    EXPECT_EQ(line->LaneWidth(), c.right - c.left);
    constexpr int kSamples = MarkerLineUI::SamplingCount;
    ASSERT_EQ(line->Points().size(), static_cast<std::size_t>(kSamples * (c.right - c.left)));
    const Engine::Vector2 centre = (xy(lanes[c.left].EndPosition()) + xy(lanes[c.right].EndPosition())) * 0.5f;
    for (int i = c.left; i < c.right; ++i) {
      const LaneSettings &a = lanes[i], &b = lanes[i + 1];
      const Engine::Vector2 am = (a.EndLeftPos + a.EndRightPos) * 0.5f, bm = (b.EndLeftPos + b.EndRightPos) * 0.5f;
      const Engine::Vector2 p0 = i == c.left ? xy(a.EndPosition()) + (b.EndLeftPos - xy(a.EndPosition())) * 0.3f : am;
      const Engine::Vector2 p2 = i + 1 == c.right ? xy(b.EndPosition()) + (a.EndRightPos - xy(b.EndPosition())) * 0.2f : bm;
      const Engine::Vector2 q0 = p0 - centre, q1 = ((am + bm) * 0.5f - centre) * c.bulges[static_cast<std::size_t>(i - c.left)],
                            q2 = p2 - centre;
      for (int j = 0; j < kSamples; ++j) {
        const float t = static_cast<float>(j) / kSamples, u = 1.0f - t;
        const Engine::Vector2 want = q0 * (u * u) + q1 * (2.0f * u * t) + q2 * (t * t);
        const Engine::Vector2 got = line->Points()[static_cast<std::size_t>((i - c.left) * kSamples + j)];
        EXPECT_NEAR(got.x, want.x, 0.01f) << "segment " << i - c.left << " point " << j;
        EXPECT_NEAR(got.y, want.y, 0.01f) << "segment " << i - c.left << " point " << j;
      }
    }
    control->DestroyMarkerUI(&h.m[0], R::PERFECT);
    control->DestroyMarkerUI(&h.m[1], R::PERFECT);
    EXPECT_TRUE(control->LineViews().empty());
  }
  // Two markers that are not each other's partners get no line; three at once are all drawn,
  // and no line joins them.
  HandMarkers h(2);
  h.m[1].LaneNumber = 5;
  control->CreateMarkerUI({&h.m[0], &h.m[1]}, 1.0f);
  EXPECT_TRUE(control->LineViews().empty());
  HandMarkers three(3);
  three.m[1].LaneNumber = 3;
  three.m[2].LaneNumber = 6;
  const std::size_t views = control->MarkerViews().size();
  control->CreateMarkerUI({&three.m[0], &three.m[1], &three.m[2]}, 1.0f);
  EXPECT_EQ(control->MarkerViews().size(), views + 3);
  EXPECT_TRUE(control->LineViews().empty());
}

// The options decide which pairs get their sync line: none with the line option off, and a
// pair with a slide marker only with the slide option on as well; the options preview hides
// the lines on screen and those to come.
TEST_F(LiveSceneTest, SyncLinesFollowTheLineOptions) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.IsShowSameTimePushLine(false);  // read as the live opens
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  {
    HandMarkers h(2);
    h.m[1].LaneNumber = 3;
    h.Pair(0, 1);
    control->CreateMarkerUI({&h.m[0], &h.m[1]}, 1.0f);
    EXPECT_TRUE(control->LineViews().empty());
    control->DestroyMarkerUI(&h.m[0], R::PERFECT);
    control->DestroyMarkerUI(&h.m[1], R::PERFECT);
  }
  struct Case {
    bool lines, sliderLines, slider;
    std::size_t expected;
  };
  for (const Case c : {Case{true, false, false, 1}, Case{true, false, true, 0}, Case{true, true, true, 1},
                       Case{false, true, false, 0}, Case{false, true, true, 0}}) {
    options.IsShowSameTimePushLine(c.lines);
    options.IsSliderShowSameTimePushLine(c.sliderLines);
    // The options as a live reads them when it opens.
    control->SetSyncLineOptions(options.IsShowSameTimePushLine(), options.IsSliderShowSameTimePushLine());
    HandMarkers h(3);
    h.m[0].LaneNumber = 2;
    h.m[1].LaneNumber = 5;
    h.m[2].LaneNumber = c.slider ? 6 : 5;
    h.Pair(0, 1);
    h.Chain(1, 2);
    control->CreateMarkerUI({&h.m[0], &h.m[1]}, 1.0f);
    EXPECT_EQ(control->LineViews().size(), c.expected) << c.lines << c.sliderLines << c.slider;
    control->DestroyMarkerUI(&h.m[0], R::PERFECT);
    control->DestroyMarkerUI(&h.m[1], R::MISS);
    ASSERT_TRUE(control->LineViews().empty());
  }
  options = saved;
  control->SetSyncLineOptions(true, false);
  HandMarkers h(4);
  h.m[1].LaneNumber = 3;
  h.Pair(0, 1);
  control->CreateMarkerUI({&h.m[0], &h.m[1]}, 1.0f);
  ASSERT_EQ(control->LineViews().size(), 1u);
  control->SetOptionVisibility(false);
  EXPECT_FALSE(control->LineViews().front()->IsDrawn());
  h.m[2].LaneNumber = 4;
  h.m[3].LaneNumber = 6;
  h.Pair(2, 3);
  control->CreateMarkerUI({&h.m[2], &h.m[3]}, 1.0f);
  ASSERT_EQ(control->LineViews().size(), 2u);
  EXPECT_FALSE(control->LineViews().back()->IsDrawn());
  control->SetOptionVisibility(true);
  for (const MarkerLineUI* line : control->LineViews()) EXPECT_TRUE(line->IsDrawn());
}

TEST_F(LiveSceneTest, ASlideMarkTurnsTowardsTheNextLane) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  const auto& lanes = LiveScene::Instance()->MarkerControl()->GetComponent<MarkerUIBehaviourSettings>()->GetLaneSettingArray();
  HandMarkers h(2);
  h.m[0].LaneNumber = 8;
  h.m[1].LaneNumber = 7;  // the last of a slide from lane 8 to 7: mirrored lane 6
  h.Chain(0, 1);
  EXPECT_FALSE(LiveMarkerControl::CalcSlideMarkerAngle(h.m[0], lanes) == Engine::Quaternion::identity());
  HandMarkers edge(2);
  edge.m[0].LaneNumber = 1;
  edge.m[1].LaneNumber = 0;  // mirrored lane -1 lies outside: A - B points straight down
  edge.Chain(0, 1);
  const Engine::Quaternion q = LiveMarkerControl::CalcSlideMarkerAngle(edge.m[1], lanes);
  const Engine::Vector3 v = q * Engine::Vector3{1, 0, 0};  // the slide mark's own direction
  EXPECT_NEAR(v.x, 0.0f, 1e-4f);
  EXPECT_NEAR(v.y, 1.0f, 1e-4f);
  HandMarkers straight(1);
  EXPECT_TRUE(LiveMarkerControl::CalcSlideMarkerAngle(straight.m[0], lanes) == Engine::Quaternion::identity());
}


// Which marks a marker's view shows: the arrow for a flick, the star for a skill marker, the
// sync ring with a partner or in a forced pair, the slide mark on a slide that changes lanes.
// Each case takes the pooled view the case before gave back. A held hold head shows none of
// its marks at the judgement point; an unheld marker keeps them as it passes it.
TEST_F(LiveSceneTest, AMarkersViewShowsTheMarksOfItsKind) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  struct Case {
    const char* name;
    std::function<void(HandMarkers&)> make;
    bool flick, star, sync, slider;
  };
  const Case cases[] = {
      {"tap", [](HandMarkers&) {}, false, false, false, false},
      {"flick", [](HandMarkers& h) { h.m[0].MarkerType = MarkerType::Flick; }, true, false, false, false},
      {"skill", [](HandMarkers& h) { h.m[0].MarkerType = MarkerType::Skill; }, false, true, false, false},
      {"tap again", [](HandMarkers&) {}, false, false, false, false},
      {"sync partner", [](HandMarkers& h) { h.Pair(0, 1); }, false, false, true, false},
      {"forced pair", [](HandMarkers& h) { h.m[0].ForceGroupId = 7; }, false, false, true, false},
      {"slide", [](HandMarkers& h) {
         h.m[1].LaneNumber = 5;
         h.Chain(0, 1);
       }, false, false, false, true},
      {"straight hold", [](HandMarkers& h) { h.Chain(0, 1); }, false, false, false, false},
      {"flick ending a slide", [](HandMarkers& h) {
         h.m[0].MarkerType = MarkerType::Flick;
         h.m[1].LaneNumber = 2;
         h.Chain(1, 0);
       }, true, false, false, true},
      {"skill in a slide with a partner", [](HandMarkers& h) {
         h.m[0].MarkerType = MarkerType::Skill;
         h.m[1].LaneNumber = 6;
         h.Chain(0, 1);
         h.m[2].LaneNumber = 1;
         h.Pair(0, 2);
       }, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandMarkers h(3);
    h.m[0].LaneNumber = h.m[1].LaneNumber = 4;
    c.make(h);
    control->CreateMarkerUI({&h.m[0]}, 1.0f);
    const MarkerUI* view = control->FindView(h.m[0].UniqueId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->MarkVisible(0), c.flick);
    EXPECT_EQ(view->MarkVisible(1), c.star);
    EXPECT_EQ(view->MarkVisible(2), c.sync);
    EXPECT_EQ(view->MarkVisible(3), c.slider);
    control->DestroyMarkerUI(&h.m[0], R::MISS);
    ASSERT_EQ(control->FindView(h.m[0].UniqueId), nullptr);
  }
  // Two hold heads with a partner each, past their base time: the held one stops at the
  // judgement point without its marks, the other goes on with them.
  HandMarkers h(4);
  for (const std::size_t head : {0u, 2u}) {
    h.m[head].MarkerType = MarkerType::Skill;
    h.m[head].LaneNumber = h.m[head + 1].LaneNumber = static_cast<int>(head) + 2;
    h.Chain(head, head + 1);
  }
  h.Pair(0, 2);
  control->CreateMarkerUI({&h.m[0], &h.m[2]}, 1.0f);
  control->UpdatePosition(2.2f, {h.m[0].UniqueId});
  const MarkerUI* held = control->FindView(h.m[0].UniqueId);
  const MarkerUI* passing = control->FindView(h.m[2].UniqueId);
  ASSERT_NE(held, nullptr);
  ASSERT_NE(passing, nullptr);
  EXPECT_FLOAT_EQ(held->Rate(), 1.0f);
  EXPECT_GT(passing->Rate(), 1.0f);
  for (int mark = 0; mark < 4; ++mark) EXPECT_FALSE(held->MarkVisible(mark)) << mark;
  EXPECT_TRUE(passing->MarkVisible(1));
  EXPECT_TRUE(passing->MarkVisible(2));
  control->DestroyMarkerUI(&h.m[0], R::MISS);
  control->DestroyMarkerUI(&h.m[2], R::MISS);
}

// A marker's marks lie over its body: the star and the flick arrow, over them the slide mark,
// and the sync ring on top.
TEST_F(LiveSceneTest, AMarkersMarksLieOverItsBodyWithTheSyncRingOnTop) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  HandMarkers h(1);
  control->CreateMarkerUI({&h.m[0]}, 1.0f);
  const MarkerUI* view = control->FindView(h.m[0].UniqueId);
  ASSERT_NE(view, nullptr);
  const auto order = [&](int mark) {
    const Engine::Image* image = view->Mark(mark);
    EXPECT_NE(image, nullptr) << mark;
    return image ? image->transform()->GetSiblingIndex() : -1;
  };
  const int body = view->Body()->transform()->GetSiblingIndex();
  EXPECT_LT(body, order(1));  // star
  EXPECT_LT(body, order(0));  // flick arrow
  EXPECT_LT(std::max(order(0), order(1)), order(3));  // slide mark
  EXPECT_LT(order(3), order(2));  // sync ring
  control->DestroyMarkerUI(&h.m[0], R::MISS);
}

// A flick marker's arrow runs up from half a step above the marker's middle to two steps above
// it, over and over; the next flick marker on the same pooled view starts its arrow afresh.
TEST_F(LiveSceneTest, AFlickMarkersArrowRunsUpAndStartsAfreshOnTheNextFlick) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(0.5f));
  LiveMarkerControl* control = LiveScene::Instance()->MarkerControl();
  HandMarkers h(2);
  for (MarkerData& m : h.m) {
    m.MarkerType = MarkerType::Flick;
    m.BaseTime = 10.0f;  // stays on its lane while the arrow runs
  }
  control->CreateMarkerUI({&h.m[0]}, 1.0f);
  MarkerUI* view = control->FindView(h.m[0].UniqueId);
  ASSERT_NE(view, nullptr);
  const Engine::Image* arrow = view->Mark(0);
  ASSERT_NE(arrow, nullptr);
  const float step = view->FlickStep();
  ASSERT_GT(step, 0.0f);
  const auto height = [&] { return arrow->transform()->localPosition().y; };
  EXPECT_NEAR(height(), 0.5f * step, 1e-3f);
  EXPECT_FLOAT_EQ(arrow->transform()->localPosition().x, 0.0f);
  // Over the frames of one run the arrow climbs; a run later it has started over.
  std::vector<float> heights;
  const int runFrames = static_cast<int>(MarkerUI::kFlickSeconds * 60.0f);
  for (int i = 0; i < runFrames + runFrames / 2; ++i) {
    scene.Frame();
    heights.push_back(height());
  }
  for (const float y : heights) {
    EXPECT_GE(y, 0.5f * step - 1e-3f);
    EXPECT_LE(y, 2.0f * step + 1e-3f);
  }
  const auto top = std::max_element(heights.begin(), heights.end());
  EXPECT_GT(*top, 1.8f * step);
  EXPECT_LT(heights.front(), heights[static_cast<std::size_t>(runFrames / 2)]);
  EXPECT_LT(heights.back(), *top);  // wrapped round to the start
  control->DestroyMarkerUI(&h.m[0], R::MISS);
  ASSERT_NE(height(), 0.5f * step);
  control->CreateMarkerUI({&h.m[1]}, 1.0f);
  ASSERT_EQ(control->FindView(h.m[1].UniqueId), view);
  EXPECT_NEAR(height(), 0.5f * step, 1e-3f);
  control->DestroyMarkerUI(&h.m[1], R::MISS);
}
TEST_F(LiveSceneTest, PauseResumeAndRetireEndOnceWithTheLocksReleased) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(2.2f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->PauseButton(), nullptr);
  live->PauseButton()->SimulateClick();
  ASSERT_TRUE(live->Dialog()->IsOpen());
  EXPECT_EQ(live->Dialog()->LayoutCount(), 3);
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_PauseTitle"));
  // The song panel: the song's detail, and its artist on the next line.
  EXPECT_EQ(live->Dialog()->SongText(), "Lumina's debut song: the first light of a new stage.\n" +
                                            Tarsk::TextMstTable::GetText("Common_MusicArtistFormat", std::string("Lumina")));
  const float pausedAt = live->Session()->Clock().ElapsedTime();
  for (int i = 0; i < 30; ++i) scene.Frame();
  EXPECT_FLOAT_EQ(live->Session()->Clock().ElapsedTime(), pausedAt);
  // Resume, then pause again and retire through the confirmation.
  PressDialog(scene, 1);
  EXPECT_FALSE(live->Dialog()->IsOpen());
  ASSERT_TRUE(scene.RunToTime(pausedAt + 0.3f));
  live->UserPause();
  live->UserPause();  // a second pause while paused opens nothing new
  ASSERT_TRUE(live->Dialog()->IsOpen());
  PressDialog(scene, 0);
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RetireConfirmTitle"));
  PressDialog(scene, 0);
  live->Dialog()->Button(0)->SimulateClick();  // a second press does nothing more
  ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::MusicSelectScene); }, 300));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(LiveResults::ResultData().has_value());
  EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());
}

// A live ends by its clock: at 120 frames a second under a configuration of 60 (the client's)
// a song of over a minute plays to its last marker, and a pause of over a minute at 60 does
// not end the live while it is paused. The configured song is shorter than the chart, as the
// client's unknown one counts as none.
TEST_F(LiveSceneTest, ALiveEndsByItsClockAtAnyFrameRateAndNotDuringALongPause) {
  struct Case {
    const char* name;
    int engineFps;
    float lastNote;
    int pausedFrames;
  };
  const Case cases[] = {{"a long song at 120 fps", 120, 66.0f, 0}, {"a long pause at 60 fps", 60, 4.0f, 70 * 60}};
  auto play = [](const Case& c) {
    SCOPED_TRACE(c.name);
    LiveRunConfig cfg = Lumeva::Testing::RunConfig({{1, 8, 4, 2.0f}, {2, 16, 4, c.lastNote}}, true);
    cfg.songLength = 0.5f;
    ScriptedScene scene(cfg, true, false, Tarsk::LIVE_TYPE::FREE, 0, c.engineFps);
    if (c.pausedFrames > 0) {
      ASSERT_TRUE(scene.RunToTime(2.5f));
      LiveScene* live = LiveScene::Instance();
      live->PauseButton()->SimulateClick();
      ASSERT_TRUE(live->Dialog()->IsOpen());
      const float pausedAt = live->Session()->Clock().ElapsedTime();
      for (int i = 0; i < c.pausedFrames; ++i) scene.Frame();
      ASSERT_FALSE(scene.record.has_value()) << "the live ended while paused";
      EXPECT_TRUE(live->Dialog()->IsOpen());
      EXPECT_FLOAT_EQ(live->Session()->Clock().ElapsedTime(), pausedAt);
      PressDialog(scene, 1);
    }
    ASSERT_TRUE(scene.RunUntil([&] { return scene.record.has_value(); }, static_cast<int>((c.lastNote + 10.0f) * c.engineFps)));
    EXPECT_TRUE(scene.record->ended) << "the live was cut short";
    ASSERT_EQ(scene.record->judgements.size(), 2u);
    EXPECT_EQ(scene.record->judgements[1].result, R::PERFECT);
    EXPECT_GE(scene.record->liveScore.play_time, c.lastNote);
  };
  for (const Case& c : cases) play(c);
}

// A change of the sound's route during the song (headphones pulled out) pauses the live as
// the pause button does; the watch is on only while the live runs.
TEST_F(LiveSceneTest, AChangeOfTheAudioRoutePausesTheLive) {
  Tarsk::Testing::ScriptedAudioRoute route;
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(2.2f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->AudioRouteDetector(), nullptr);
  EXPECT_EQ(route.Observing(), 1);
  EXPECT_FALSE(live->Dialog()->IsOpen());
  route.Set(Tarsk::AudioRouteDetector::AudioRoute::Wire);
  scene.Frame();
  ASSERT_TRUE(live->Dialog()->IsOpen());
  EXPECT_EQ(live->AudioRouteDetector()->CurrentAudioRoute(), Tarsk::AudioRouteDetector::AudioRoute::Wire);
  const float pausedAt = live->Session()->Clock().ElapsedTime();
  // Another change while paused opens nothing new.
  route.Set(Tarsk::AudioRouteDetector::AudioRoute::Speaker);
  for (int i = 0; i < 10; ++i) scene.Frame();
  EXPECT_FLOAT_EQ(live->Session()->Clock().ElapsedTime(), pausedAt);
  PressDialog(scene, 1);
  EXPECT_FALSE(live->Dialog()->IsOpen());
}

TEST(LiveTapSound, TheChosenSetGivesItsPerfectSoundElseTheLivesOwn) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SoundKeyMstTable>(
      "key,sound_type,master_sound_id,master_sound_num,master_release_label_id\nLiveScene_Se_InputTapPerfect,SE,35,0,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SeMstTable>(
      "id,num,cue_sheet_name,cue_name,master_release_label_id\n35,0,SE_LIVESCENE,tap,1\n101,0,SE_LIVE_TAP_01,tap_perfect_01,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveTapSeMstTable>(
      "id,tap_perfect_sound_id,tap_grate_sound_id,tap_good_sound_id,tap_bad_sound_id,tap_miss_sound_id,flick_sound_id,"
      "tap_long_sound_id,tap_empty_sound_id,master_release_label_id\n1,101,102,103,104,105,106,107,108,1\n"
      "2,999,0,0,0,0,0,0,0,1\n"));
  const struct {
    std::uint32_t set, sound;
  } cases[] = {{1, 101}, {2, 35}, {7, 35}};
  for (const auto& c : cases) EXPECT_EQ(LiveScene::TapSound(c.set).Id, c.sound) << "set " << c.set;
  // The whole set sounds the live's touches when it has a playable row; else the live's own.
  ASSERT_TRUE(LiveScene::TapSounds(1).has_value());
  EXPECT_EQ(LiveScene::TapSounds(1)->For(MarkerType::Flick, R::GREAT).Id, 106u);
  EXPECT_EQ(LiveScene::TapSounds(1)->HoldLoop().Id, 107u);
  EXPECT_FALSE(LiveScene::TapSounds(2).has_value());
  EXPECT_FALSE(LiveScene::TapSounds(7).has_value());
}

// The tutorial's live: no retire, no loss of its life, and the pause offers only to skip the
// live. The skip dialog's escape resumes; its button ends the live as played, which steps the
// tutorial on.
TEST_F(LiveSceneTest, TheTutorialLivesPauseOffersToSkipIt) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog")));
  auto& agent = Tarsk::TutorialController::Agent();
  agent.DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_PLAY);
  {
    ScriptedScene scene(ShortLive(true));
    ASSERT_TRUE(scene.RunToTime(2.2f));
    // The shell's text dialog on a canvas of its own, made once the live's scene has loaded
    // (the scene's load took the test's canvas with it).
    canvas = MakeCanvas("Shell", 30);
    MakeDialog<Tarsk::TextDialogObject>("TextDialog")->Initialize();
    LiveScene* live = LiveScene::Instance();
    EXPECT_TRUE(live->IsTutorial());
    EXPECT_FALSE(live->Session()->Progress().CanRetire());
    EXPECT_TRUE(live->Session()->Config().cannotLost);
    live->UserPause();
    ASSERT_NE(Tarsk::TextDialog::Object(), nullptr);
    ASSERT_TRUE(scene.RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }, 120));
    EXPECT_FALSE(live->Dialog()->IsOpen());
    Tarsk::TextDialog::Close();  // the escape: closed without a button
    ASSERT_TRUE(scene.RunUntil([&] { return !live->Session()->Progress().IsPaused(); }, 600));
    const float resumedAt = live->Session()->Clock().ElapsedTime();
    live->UserPause();
    ASSERT_TRUE(scene.RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }, 120));
    ASSERT_NE(Tarsk::TextDialog::Object(), nullptr);
    ASSERT_NE(Tarsk::TextDialog::Object()->AppendButton(0), nullptr);
    for (int i = 0; i < 3; ++i) scene.Frame();
    EXPECT_TRUE(Tarsk::TextDialog::Object()->IsSlotShown(1));
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();
    ASSERT_TRUE(scene.RunUntil([] { return !LiveScene::Instance() || LiveScene::Instance()->IsLiveEnded(); }, 600))
        << live->Session()->Clock().ElapsedTime() << " " << live->Session()->Progress().IsPaused() << " "
        << Tarsk::TextDialog::Object()->IsClosed();
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }, 600));
    ASSERT_TRUE(scene.record.has_value());
    EXPECT_TRUE(scene.record->ended);
    // The song stopped where the player skipped it.
    EXPECT_LT(scene.record->liveScore.play_time, resumedAt + 1.0f);
    EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_END);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }
  agent.DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  Tarsk::TextDialog::SetObject(nullptr);
}

// A restart of an event live whose event is over tells the player so and then fails the live
// as at a life of 0; the live stays.
TEST_F(LiveSceneTest, ARestartOfAnEventLiveWhoseEventIsOverFailsTheLiveInstead) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog")));
  auto& agent = Tarsk::TutorialController::Agent();
  agent.DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);  // the pause opens the live's dialog
  ScriptedScene scene(ShortLive(true), true, false, Tarsk::LIVE_TYPE::EVENT, 99);
  ASSERT_TRUE(scene.RunToTime(2.2f));
  canvas = MakeCanvas("Shell", 30);
  MakeDialog<Tarsk::TextDialogObject>("TextDialog")->Initialize();
  LiveScene* live = LiveScene::Instance();
  EXPECT_EQ(live->Event(), nullptr);
  live->UserPause();
  ASSERT_TRUE(live->Dialog()->IsOpen());
  PressDialog(scene, 2);  // to the restart confirmation
  PressDialog(scene, 1);  // restart
  ASSERT_TRUE(scene.RunUntil([] { return Tarsk::TextDialog::Object()->IsOpened(); }, 120));
  EXPECT_EQ(Tarsk::TextDialog::Object()->TitleText(), "お知らせ");
  EXPECT_EQ(live->RestartCount(), 0);
  for (int i = 0; i < 3; ++i) scene.Frame();
  Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(scene.RunUntil([&] { return live->Dialog()->IsOpen(); }, 120));
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_FailureTitle"));
  EXPECT_TRUE(live->Session()->Progress().IsFailed());
  EXPECT_EQ(LiveScene::Instance(), live);
  Tarsk::TextDialog::SetObject(nullptr);
  agent.DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
}

// Where a retire goes: home in the tutorial, the free live selection when it names a free
// live from another kind, the star event's top from a star live of a star event, else the
// music selection; an installed route is told the music selection's choice.
TEST_F(LiveSceneTest, ARetireGoesWhereTheLivesKindLeadsAndTheRouteIsToldTheChoice) {
  using T = Tarsk::LIVE_TYPE;
  using G = LiveScene::RetireTarget;
  struct Case {
    bool tutorial;
    T own, named;
    G expected;
  };
  for (const Case c : {Case{true, T::FREE, T::FREE, G::Home}, Case{false, T::EVENT, T::FREE, G::FreeLiveSelect},
                       Case{false, T::FREE, T::FREE, G::MusicSelect}, Case{false, T::STAR, T::STAR, G::MusicSelect}})
    EXPECT_EQ(LiveScene::RetireTargetFor(c.tutorial, c.own, c.named, nullptr), c.expected) << static_cast<int>(c.own);
  std::vector<LiveScene::RetireDestination> told;
  LiveScene::InstallPorts(LiveScene::RetireRoute([&](const LiveScene::RetireDestination& to) {
    told.push_back(to);
    SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
  }));
  {
    ScriptedScene scene(ShortLive(true));
    ASSERT_TRUE(scene.RunToTime(2.2f));
    LiveScene* live = LiveScene::Instance();
    live->UserPause();
    PressDialog(scene, 0);
    PressDialog(scene, 0);
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::MusicSelectScene); }, 300));
  }
  LiveScene::InstallPorts(nullptr);
  Lumeva::LiveUtils::SetOptionSource(nullptr);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, LiveScene::RetireDestination::Kind::MusicSelect);
  EXPECT_EQ(told[0].liveType, T::FREE);
  EXPECT_EQ(told[0].liveId, 11u);
  EXPECT_EQ(told[0].eventId, 0u);
}

// Frames of the scripted scene's frame time (60 per second).
constexpr int kFramesPerSecond = 60;

// The opening: 3.5 seconds from its start, the clock stopped, no pause by button, back key or
// focus; then the pause button shows and the back key pauses.
TEST_F(LiveSceneTest, TheOpeningHoldsTheSongAndThePauseUntilItEnds) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->StartControl() &&
                                         LiveScene::Instance()->StartControl()->IsPlaying(); }, 300));
  LiveScene* live = LiveScene::Instance();
  int frames = 0;
  while (live->StartControl()->IsPlaying() && frames < 400) {
    EXPECT_FALSE(live->Session()->Clock().IsInLive()) << frames;
    EXPECT_FALSE(live->PauseButton()->sceneObject()->activeSelf()) << frames;
    if (frames == 60) {
      Tarsk::BackKeyManager::Object()->OnBackKey();
      Engine::Lifecycle::SendFocus(false);
      live->UserPause();
      EXPECT_FALSE(live->Dialog()->IsOpen());
      EXPECT_FALSE(live->Session()->Progress().IsPaused());
    }
    scene.Frame();
    ++frames;
  }
  // The opening takes its 3.5 seconds of frame time (the frame that starts it is counted).
  EXPECT_NEAR(frames, static_cast<int>(LiveStartControl::LIVE_START_TIME * kFramesPerSecond), 2);
  EXPECT_TRUE(live->PauseButton()->sceneObject()->activeSelf());
  ASSERT_TRUE(scene.RunToTime(0.5f));
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_TRUE(live->Dialog()->IsOpen());
  EXPECT_TRUE(live->Session()->Progress().IsPaused());
  // While the dialog appears input is locked: the back key and a finger on its resume
  // button reach nothing.
  scene.Frame();
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_TRUE(live->Dialog()->IsOpen());
  EXPECT_FALSE(live->Dialog()->Button(1)->FingerReach().empty());
  // Once it stands, the back key resumes, through the count-down.
  ASSERT_TRUE(scene.RunUntil(DialogStands, 120));
  EXPECT_EQ(live->Dialog()->Button(1)->FingerReach(), "");
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_FALSE(live->Dialog()->IsOpen());
  EXPECT_TRUE(live->CountDown()->IsCounting());
  EXPECT_TRUE(live->Session()->Progress().IsPaused());
}

// A multiplayer live cannot be paused by its player: after the opening the pause button stays
// hidden, and neither the back key nor a loss of focus pauses.
TEST_F(LiveSceneTest, AMultiplayerLiveShowsNoPauseButtonAndIsNotPausedByTheBackKeyOrFocus) {
  for (const Tarsk::LIVE_TYPE type : {Tarsk::LIVE_TYPE::VS, Tarsk::LIVE_TYPE::COOP}) {
    SCOPED_TRACE(static_cast<int>(type));
    if (LiveScene::Instance()) SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    ScriptedScene scene(ShortLive(true), true, false, type);
    ASSERT_TRUE(scene.RunToTime(0.5f));
    LiveScene* live = LiveScene::Instance();
    EXPECT_FALSE(live->StartControl()->IsPlaying());
    EXPECT_FALSE(live->PauseButton()->sceneObject()->activeInHierarchy());
    Tarsk::BackKeyManager::Object()->OnBackKey();
    Engine::Lifecycle::SendFocus(false);
    scene.Frame();
    Engine::Lifecycle::SendFocus(true);
    EXPECT_FALSE(live->Dialog()->IsOpen());
    EXPECT_FALSE(live->Session()->Progress().IsPaused());
    const float at = live->Session()->Clock().ElapsedTime();
    scene.Frame();
    EXPECT_GT(live->Session()->Clock().ElapsedTime(), at);
  }
}

// Resume counts down before play goes on; a loss of focus during the count-down hides it and
// opens the pause dialog again, a second loss opens nothing new, and the next resume counts
// from the start.
TEST_F(LiveSceneTest, AResumeCountsDownAndAPauseDuringItReopensTheDialog) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(1.0f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->CountDown(), nullptr);
  EXPECT_FALSE(live->CountDown()->IsCounting());
  live->UserPause();
  const float pausedAt = live->Session()->Clock().ElapsedTime();
  PressDialog(scene, 1);
  EXPECT_FALSE(live->Dialog()->IsOpen());
  EXPECT_TRUE(live->CountDown()->IsCounting());
  for (int i = 0; i < 90; ++i) scene.Frame();
  EXPECT_FLOAT_EQ(live->Session()->Clock().ElapsedTime(), pausedAt);
  Engine::Lifecycle::SendFocus(false);
  EXPECT_FALSE(live->CountDown()->IsCounting());
  EXPECT_FALSE(live->CountDown()->sceneObject()->activeSelf());
  ASSERT_TRUE(live->Dialog()->IsOpen());
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_PauseTitle"));
  Engine::Lifecycle::SendFocus(true);
  Engine::Lifecycle::SendFocus(false);
  EXPECT_TRUE(live->Dialog()->IsOpen());
  EXPECT_FALSE(live->CountDown()->IsCounting());
  for (int i = 0; i < 240; ++i) scene.Frame();  // the hidden count-down resumes nothing
  EXPECT_TRUE(live->Session()->Progress().IsPaused());
  PressDialog(scene, 1);
  int frames = 0;
  while (live->Session()->Progress().IsPaused() && frames < 400) {
    scene.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 3 * kFramesPerSecond, 2);
  EXPECT_FALSE(live->CountDown()->IsCounting());
  ASSERT_TRUE(scene.RunToTime(pausedAt + 0.2f));
  EXPECT_TRUE(live->IsPlaying());
}

// The closing: after the last marker the pause is gone and the closing word is the full
// combo's only after a full combo; the result follows.
TEST_F(LiveSceneTest, TheClosingShowsItsWordAndNoPauseIsTakenAfterTheLastMarker) {
  for (const bool autoPlay : {true, false}) {
    ScriptedScene scene(ShortLiveWithFullCombo(autoPlay));
    ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->EndControl() &&
                                           LiveScene::Instance()->EndControl()->IsPlaying(); }));
    LiveScene* live = LiveScene::Instance();
    EXPECT_EQ(live->EndControl()->IsFullCombo(), autoPlay);
    EXPECT_EQ(live->EndControl()->IsFullCombo(), live->Session()->Status().MaxCombo() == live->Session()->Config().fullCombo);
    // The auto player's full combo is all PERFECT: its closing sounds the climax perfect.
    EXPECT_EQ(live->Session()->IsAllPerfect(), autoPlay);
    EXPECT_EQ(live->EndControl()->ClosingSoundKey(), autoPlay ? "LiveScene_Se_EndClimaxPerfect" : "");
    if (autoPlay) {
      live->EndControl()->SetFullCombo(true, false);
      EXPECT_EQ(live->EndControl()->ClosingSoundKey(), "LiveScene_Se_EndFullCombo");
      live->EndControl()->SetFullCombo(false, true);
      EXPECT_EQ(live->EndControl()->ClosingSoundKey(), "");
    }
    EXPECT_FALSE(live->PauseButton()->sceneObject()->activeSelf());
    Engine::Lifecycle::SendFocus(false);
    live->UserPause();
    EXPECT_FALSE(live->Dialog()->IsOpen());
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }));
  }
}

// The auto-play mark stands over the board from the start of a live that plays itself to its
// end; a played live never shows it. At the end the combo goes and the low-life alert stops.
TEST_F(LiveSceneTest, TheAutoMarkShowsFromTheStartOfAnAutoLiveToItsEnd) {
  for (const bool autoPlay : {true, false}) {
    SCOPED_TRACE(autoPlay);
    LiveRunConfig cfg = ShortLiveWithFullCombo(autoPlay);
    ScriptedScene scene(cfg);
    ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->Session(); }));
    LiveScene* live = LiveScene::Instance();
    ASSERT_NE(live->AutoModeMark(), nullptr);
    EXPECT_FALSE(live->AutoModeMark()->activeSelf());
    ASSERT_TRUE(scene.RunUntil([&] { return live->IsBegun(); }));
    ASSERT_TRUE(scene.RunToTime(0.1f));
    EXPECT_EQ(live->AutoModeMark()->activeSelf(), autoPlay);
    ASSERT_TRUE(scene.RunUntil([&] { return live->Combo()->IsShown(); }));
    EXPECT_EQ(live->AutoModeMark()->activeSelf(), autoPlay);
    ASSERT_TRUE(scene.RunUntil([&] { return live->IsLiveEnded(); }));
    EXPECT_FALSE(live->AutoModeMark()->activeSelf());
    EXPECT_FALSE(live->Combo()->IsShown());
    EXPECT_FALSE(live->Session()->Status().LifeControl().IsAlert());
    ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveResultScene); }));
  }
}

// The stage follows the live's clock: beats fall every 60 / bpm seconds from the song's start,
// none while the live is paused, and they go on from the clock after the resume. The live's
// background movie has no file here: its load ends and the live plays on without it.
TEST_F(LiveSceneTest, TheStageBeatsOnTheSongsClockAndHoldsWithThePause) {
  LiveRunConfig cfg = ShortLive(true);
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(0.1f));
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->BeatController(), nullptr);
  ASSERT_NE(live->ScreenControl(), nullptr);
  std::vector<float> beats;
  live->BeatController()->OnBeatForTesting = [&](float t) { beats.push_back(t); };
  ASSERT_TRUE(scene.RunToTime(cfg.startWait + 1.2f));
  ASSERT_TRUE(live->IsPlaying());
  live->PauseButton()->SimulateClick();
  const std::size_t beforePause = beats.size();
  for (int i = 0; i < 60; ++i) scene.Frame();
  EXPECT_EQ(beats.size(), beforePause);
  PressDialog(scene, 1);
  ASSERT_TRUE(scene.RunToTime(cfg.startWait + 2.6f));
  EXPECT_TRUE(live->IsPlaying());
  // The live loaded its background set; its movie has no file here.
  auto* bg = dynamic_cast<Scenes::Live::MovieAndColorChangeLiveBg*>(live->ScreenControl()->Background());
  ASSERT_NE(bg, nullptr);
  EXPECT_FALSE(bg->MoviePlayer()->IsMovieReady());
  // Set up for the song's band (or the stage's own look), its particles started with the live.
  ASSERT_NE(bg->LiveData(), nullptr);
  const Scenes::Live::CameraColorController::ColorSetting* setting = nullptr;
  for (const auto category : {bg->LiveData()->BandCategory(), Tarsk::BAND_CATEGORY::NONE})
    for (const auto& s : bg->ColorController()->ColorSettings())
      if (setting == nullptr && s.category == category) setting = &s;
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(bg->ColorController()->Effect()->Shadows(), setting->_Shadows);
  EXPECT_EQ(bg->ColorController()->Effect()->Midtones(), setting->_Midtones);
  for (const auto& p : bg->LoopParticles()) EXPECT_TRUE(p->isPlaying());
  const float beat = 60.0f / static_cast<float>(cfg.bpm);
  ASSERT_GE(beats.size(), 5u);
  for (std::size_t i = 0; i < beats.size(); ++i) {
    const float k = (beats[i] - cfg.startWait) / beat;
    EXPECT_NEAR(k, std::round(k), 1e-3f) << i;
    // None skipped, none twice.
    if (i > 0) {
      EXPECT_NEAR(beats[i] - beats[i - 1], beat, 1e-3f) << i;
    }
  }
  EXPECT_GT(live->BeatController()->ChosenIcon()->LastWave(), -1);
}

TEST_F(LiveSceneTest, RestartFromThePauseGoesToTheRestartScreenWithTheSameInput) {
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(2.2f));
  LiveScene* live = LiveScene::Instance();
  live->UserPause();
  ASSERT_TRUE(live->Dialog()->IsOpen());
  ASSERT_NE(live->Dialog()->Button(2), nullptr);
  PressDialog(scene, 2);
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RestartConfirmTitle"));
  PressDialog(scene, 0);  // cancel: back to the pause dialog
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_PauseTitle"));
  PressDialog(scene, 2);
  PressDialog(scene, 1);
  ASSERT_TRUE(scene.RunUntil([] { return Settled(SceneType::LiveRestartScene); }, 300));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The screen-wide fade, kept over the scenes the live changes to.
void MakeScreenFade() {
  std::ifstream file(fs::path(LUMEVA_UI_CONTENT) / "anim" / "Fade.json");
  Engine::Object::DontDestroyOnLoad(Engine::SceneTemplate::Parse(std::string(std::istreambuf_iterator<char>(file), {}), "Fade")->Instantiate());
}

// How a playing live was left: whether the screen faded over frames still in the live (all of
// them under an input lock, or not), the cover's colour and how covered the screen was when
// the next screen came up, and the stack of screens then.
struct LeftLive {
  bool fadedInTheLive = false;
  bool lockedWhileFading = true;
  float coverAtSwitch = 0.0f;
  Engine::Color color;
  std::vector<SceneType> stack;
};

LeftLive WatchTheLiveLeft(ScriptedScene& scene) {
  LeftLive left;
  for (int i = 0; i < 3000 && SceneController::TopSceneType() == SceneType::LiveScene; ++i) {
    scene.Frame();
    const float alpha = Tarsk::Fade::Alpha();
    if (SceneController::TopSceneType() != SceneType::LiveScene || alpha <= 0.0f || alpha >= 1.0f) continue;
    left.fadedInTheLive = true;
    left.lockedWhileFading = left.lockedWhileFading && Tarsk::InputManager::LockCount() > 0;
  }
  left.coverAtSwitch = Tarsk::Fade::Alpha();
  left.color = Tarsk::Fade::Instance()->sceneObject()->GetComponentInChildren<Engine::CanvasRenderer>(true)->GetColor();
  for (const auto& record : SceneController::Stack()) left.stack.push_back(record.SceneType);
  return left;
}

// A live is left under a cover: a retire fades to black under its lock before the selection, a
// restart to white under its lock before the restart screen is pushed over the live, the end to
// white before the result screen comes up on a cleared stack.
TEST_F(LiveSceneTest, ARetireARestartAndTheEndLeaveTheLiveUnderACover) {
  MakeScreenFade();
  struct Case {
    const char* what;
    std::function<void(LiveScene&, ScriptedScene&)> leave;
    bool white;
    bool locked;
    SceneType next;
    std::vector<SceneType> stackEnd;
  };
  const std::vector<Case> cases = {
      {"retire", [](LiveScene& live, ScriptedScene& scene) {
         live.UserPause();
         PressDialog(scene, 0);
         PressDialog(scene, 0);
       }, false, true, SceneType::MusicSelectScene, {SceneType::MusicSelectScene}},
      {"restart", [](LiveScene& live, ScriptedScene& scene) {
         live.UserPause();
         PressDialog(scene, 2);
         PressDialog(scene, 1);
       }, true, true, SceneType::LiveRestartScene, {SceneType::LiveScene, SceneType::LiveRestartScene}},
      {"end", [](LiveScene&, ScriptedScene&) {}, true, false, SceneType::LiveResultScene, {SceneType::LiveResultScene}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    ScriptedScene scene(ShortLive(true));
    // Past the white of the live's own beginning.
    ASSERT_TRUE(scene.RunToTime(1.0f));
    ASSERT_FALSE(Tarsk::Fade::IsShown());
    c.leave(*scene.Live(), scene);
    const LeftLive left = WatchTheLiveLeft(scene);
    EXPECT_EQ(SceneController::TopSceneType(), c.next);
    EXPECT_TRUE(left.fadedInTheLive);
    if (c.locked) EXPECT_TRUE(left.lockedWhileFading);
    EXPECT_FLOAT_EQ(left.coverAtSwitch, 1.0f);
    const float shade = c.white ? 1.0f : 0.0f;
    EXPECT_EQ(left.color.r, shade);
    EXPECT_EQ(left.color.g, shade);
    EXPECT_EQ(left.color.b, shade);
    // The screens last on the stack: the whole stack after a clean push.
    EXPECT_GE(left.stack.size(), c.stackEnd.size());
    if (left.stack.size() >= c.stackEnd.size())
      EXPECT_EQ(std::vector<SceneType>(left.stack.end() - static_cast<std::ptrdiff_t>(c.stackEnd.size()), left.stack.end()), c.stackEnd);
    if (c.next != SceneType::LiveRestartScene) EXPECT_EQ(left.stack.size(), c.stackEnd.size());
    ASSERT_TRUE(scene.RunUntil([&] { return Settled(c.next) || Settled(SceneType::LiveScene); }, 600));
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    Tarsk::Fade::Clear();
  }
  Engine::Object::Destroy(Tarsk::Fade::Instance()->sceneObject());
}

TEST_F(LiveSceneTest, ASongThatDidNotLoadFailsTheStartAndResets) {
  LiveRunConfig cfg = ShortLive(true);
  cfg.songLength = -1.0f;  // no song is written, so the live's song cannot be found
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->IsLoadError() && Settled(SceneType::LiveScene); }, 200));
  LiveScene* live = LiveScene::Instance();
  EXPECT_TRUE(live->Dialog()->IsOpen());
  for (int i = 0; i < 120; ++i) scene.Frame();
  EXPECT_FALSE(live->Session()->Clock().IsInLive());
  EXPECT_EQ(live->Session()->Frames(), 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  PressDialog(scene, 0);
  live->Dialog()->Button(0)->SimulateClick();  // a second press does nothing more
  EXPECT_EQ(resets, 1);
}

// Continuing costs 50 gems: with exactly 50 the continue button offers the continue, with 49
// the shortage, which offers only to retire or restart. Its restart confirmation, cancelled,
// comes back to the shortage; its back key retires.
TEST_F(LiveSceneTest, TooFewGemsOfferRetireOrRestartAndTheRestartsCancelReturnsThere) {
  ScriptedScene scene(MissedLive());
  ASSERT_TRUE(scene.RunUntil([] { return DialogIsOpen(); }, 4000));
  LiveScene* live = LiveScene::Instance();
  LiveDialog* dialog = live->Dialog();
  ASSERT_EQ(dialog->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_FailureTitle"));
  Tarsk::MngCurrencyData::SetGemData({50, 0, 50});
  PressDialog(scene, 1);
  EXPECT_EQ(dialog->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ContinueTitle"));
  PressDialog(scene, 0);  // cancel: back to the failure
  ASSERT_EQ(dialog->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_FailureTitle"));
  Tarsk::MngCurrencyData::SetGemData({49, 0, 49});
  PressDialog(scene, 1);
  EXPECT_EQ(dialog->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ContinueGemShortageTitle"));
  EXPECT_EQ(dialog->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ContinueGemShortageMessage"));
  EXPECT_EQ(dialog->ButtonText(0), Tarsk::TextMstTable::GetText("LiveScene_Dialog_SuspendButton"));
  EXPECT_EQ(dialog->ButtonText(1), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RestartConfirmTitle"));
  for (int round = 0; round < 2; ++round) {
    PressDialog(scene, 1);
    EXPECT_EQ(dialog->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RestartConfirmTitle")) << round;
    PressDialog(scene, 0);  // cancel: back to the shortage
    EXPECT_EQ(dialog->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ContinueGemShortageTitle")) << round;
  }
  EXPECT_TRUE(live->Session()->Progress().IsPaused());
  EXPECT_EQ(live->RestartCount(), 0);
  ASSERT_TRUE(scene.RunUntil(DialogStands, 120));
  Tarsk::BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(live->RetireCount(), 1);
  EXPECT_TRUE(scene.RunUntil([] { return Settled(SceneType::MusicSelectScene); }, 300));
}

// The server calls of the live go through the live manager to the API peer.
class LiveSceneServerTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(LoadReleaseLabels());
    Engine::Screen::SetResolution(1920, 1080);
    UseLiveContent();
  }
  bool Run(ScriptedScene& scene, const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) {
      scene.Frame();
      if (!Tarsk::Protocol::Engine().IsEmpty()) Engine::WebRequest::WaitForActivity(5);
      Tarsk::Protocol::Update();
    }
    return done();
  }
};

TEST_F(LiveSceneServerTest, FailureContinuesThroughTheServerAndTheEndIsSentOnceAfterARetry) {
  LiveRunConfig cfg = ShortLive(false);
  // The first three markers are missed, which empties a life of 150.
  cfg.script.erase(cfg.script.begin(), cfg.script.begin() + 6);
  cfg.initLife = 150;
  ScriptedScene scene(cfg, false);
  ASSERT_TRUE(Run(scene, [] { return LiveScene::Instance() && LiveScene::Instance()->Dialog()->IsOpen(); }));
  LiveScene* live = LiveScene::Instance();
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_FailureTitle"));
  EXPECT_EQ(live->Dialog()->ButtonText(1), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ContinueTitle"));
  EXPECT_TRUE(live->Session()->Progress().IsPaused());
  EXPECT_EQ(live->Dialog()->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_FailureMessage", 50));
  // The restart confirmation of the failure dialog, cancelled: back to the failure (the gem
  // shortage's road is LiveSceneTest.TooFewGemsOfferRetireOrRestartAndTheRestartsCancelReturnsThere).
  PressDialog(scene, 2);
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RestartConfirmTitle"));
  PressDialog(scene, 0);
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_FailureTitle"));
  // 30 free and 100 paid gems for a cost of 50: the free ones go first.
  Tarsk::MngCurrencyData::SetGemData({130, 100, 30});
  PressDialog(scene, 1);
  EXPECT_EQ(live->Dialog()->TitleText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_ContinueTitle"));
  EXPECT_TRUE(live->Dialog()->IsGemContentShown());
  EXPECT_EQ(live->Dialog()->GemTexts(), (std::vector<std::string>{"100", "80", "30", "0"}));
  Answer("live_continue", "{}");
  PressDialog(scene, 1);
  ASSERT_TRUE(Run(scene, [&] { return !live->Session()->Progress().IsPaused(); }, 600));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(live->Session()->Status().Life(), 150);
  // The end's first answer fails: the record is offered again and sent once more.
  Fail("live_end");
  bool retried = false;
  ASSERT_TRUE(Run(scene, [&] {
    if (LiveScene::Instance() && LiveScene::Instance()->IsLiveEnded() && LiveScene::Instance()->Dialog()->IsOpen() &&
        Tarsk::InputManager::LockCount() == 0 && !retried) {
      Answer("live_end", "{}");
      LiveScene::Instance()->Dialog()->Button(0)->SimulateClick();
      retried = true;
    }
    return Settled(SceneType::LiveResultScene);
  }));
  ASSERT_TRUE(retried);
  std::vector<std::string> ends;
  for (const auto& r : Routes())
    if (r.find("live") != std::string::npos) ends.push_back(r);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_NE(ends[0].find("continue"), std::string::npos);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  ASSERT_TRUE(LiveResults::ResultData());
  EXPECT_EQ(LiveResults::ResultData()->level, Tarsk::LIVE_LEVEL::NORMAL);
}

// A running event (7) of `type` whose live is live 11.
void UseEvent(const char* type = "STAR") {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
      "3,running,1,all,2000-01-01 00:00:00,2099-12-31 23:59:59\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
      "master_event_point_settings_id,opening_obj_name,opening_group_bg,favorite_member_setting_character_ids,"
      "master_release_label_id\n7,Event," + std::string(type) + ",NONE,2099-12-31 23:59:59,2099-12-31 23:59:59,[],1,X,PLOMRE,[],3\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n7,11,3\n"));
  Tarsk::MngEventData::CreateWithMst();
  Tarsk::MngLiveData::CreateWithMst();
}

// A star live of the running star event: its dialogs speak of the event, its end goes out
// through the star live's end, and the result gets the event before and after the end and the
// player before and after it.
TEST_F(LiveSceneServerTest, AStarLiveOfTheStarEventEndsThroughTheStarEndWithTheEventsRecords) {
  UseEvent();
  const auto event = Tarsk::MngEventData::GetEventData(7);
  ASSERT_TRUE(event && event->IsInSession());
  ScriptedScene scene(ShortLive(true), false, false, Tarsk::LIVE_TYPE::STAR);
  ASSERT_TRUE(Run(scene, [] { return LiveScene::Instance() && LiveScene::Instance()->Session() &&
                                     LiveScene::Instance()->Session()->Clock().ElapsedTime() > 2.2f; }));
  LiveScene* live = LiveScene::Instance();
  EXPECT_EQ(live->Event(), event);
  EXPECT_TRUE(live->IsEventLiveWithEvent());
  EXPECT_EQ(LiveScene::RetireTargetFor(false, Tarsk::LIVE_TYPE::STAR, Tarsk::LIVE_TYPE::STAR, event.get()),
            LiveScene::RetireTarget::StarEventTop);
  live->UserPause();
  EXPECT_EQ(live->Dialog()->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_PauseMessage_EventChallenge"));
  PressDialog(scene, 0);
  EXPECT_EQ(live->Dialog()->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RetireConfirmMessage_EventChallenge"));
  PressDialog(scene, 1);  // back to the pause
  PressDialog(scene, 2);
  EXPECT_EQ(live->Dialog()->MessageText(), Tarsk::TextMstTable::GetText("LiveScene_Dialog_RestartConfirmMessage_EventSpirit"));
  PressDialog(scene, 0);  // cancelled: the pause again
  PressDialog(scene, 1);  // resume
  Answer("star_live_end", "{}");
  ASSERT_TRUE(Run(scene, [] { return Settled(SceneType::LiveResultScene); }));
  std::vector<std::string> ends;
  for (const auto& r : Routes())
    if (r.find("end") != std::string::npos) ends.push_back(r);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NE(ends[0].find("star"), std::string::npos) << ends[0];
  ASSERT_TRUE(LiveResults::ResultData());
  const LiveResults& r = *LiveResults::ResultData();
  EXPECT_EQ(r.eventData, event);
  ASSERT_NE(r.beforeEventData, nullptr);
  EXPECT_NE(r.beforeEventData, event);
  EXPECT_EQ(r.beforeEventData->EventId(), 7u);
  EXPECT_EQ(r.liveTypeValue, 7u);
  EXPECT_TRUE(r.beforeUserData.has_value());
  EXPECT_TRUE(r.afterUserData.has_value());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// A free live while a multiplayer event runs counts for it: its end reports the score raised
// by the deck's event point bonus as the multiplayer total (1001 with a rate of 2500: 1251).
TEST_F(LiveSceneServerTest, ALiveDuringAMultiplayerEventReportsItsTotalScore) {
  struct Case {
    std::int32_t score, rate, total;
  };
  for (const Case c : {Case{1001, 2500, 1251}, Case{1001, 0, 1001}, Case{3, 5000, 4}, Case{2000000, 30000, 8000000}})
    EXPECT_EQ(LiveScene::MultiTotalScore(c.score, c.rate), c.total) << c.score << " " << c.rate;
  UseEvent("MULTI_RANKING");
  ScriptedScene scene(ShortLive(false), false);
  Answer("live_end", "{}");
  ASSERT_TRUE(Run(scene, [] { return Settled(SceneType::LiveResultScene); }));
  ASSERT_TRUE(scene.record.has_value());
  const auto body = nlohmann::json::parse(LastBody("live_end"));
  ASSERT_GT(scene.record->liveScore.score, 0);
  EXPECT_EQ(body["live_score"]["multi_total_score"].get<std::int32_t>(), scene.record->liveScore.score) << body.dump();
  EXPECT_EQ(LiveResults::ResultData()->eventData, Tarsk::MngEventData::GetEventData(7));
}

// Pictures of the live at its start, in the middle of the song, with a skill cut-in and paused.
class LivePictureTest : public ::Testing::UiPictureTest {
 protected:
  // The pictures show the hold bands at full depth, in the templates' own colours.
  void SetUp() override {
    UiPictureTest::SetUp();
    UseLiveContent();
    m_SavedOptions = Options();
    Options().LongPressLineDepth(100.0f);
  }
  void TearDown() override {
    Options() = m_SavedOptions;
    UiPictureTest::TearDown();
  }
  static Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData& Options() {
    return Tarsk::MngSaveData::OptionSaveData().OptionData();
  }
  Tarsk::Data::SaveData::OptionSaveData::OptionSettingSaveData m_SavedOptions;
};

TEST_P(LivePictureTest, StartMidSongAndPaused) {
  ScriptedScene scene(ShortLive(true));
  // The opening, with the song's title and the start word on the monitor.
  ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->StartControl()->IsPlaying(); }, 300));
  for (int i = 0; i < 100; ++i) scene.Frame();
  EXPECT_TRUE(Matches(Name("live_opening"), Drawn()));
  ASSERT_TRUE(scene.RunToTime(0.2f));
  EXPECT_TRUE(Matches(Name("live_start"), Drawn()));
  ASSERT_TRUE(scene.RunToTime(2.42f));
  EXPECT_TRUE(Matches(Name("live_mid_song"), Drawn()));
  // Just after the pair: its bursts, with a skill cut-in.
  ASSERT_TRUE(scene.RunToTime(2.54f));
  LiveScene* live = LiveScene::Instance();
  live->SkillCutin()->Play(0, live->Session()->Clock().ElapsedTime());
  scene.Frame();
  EXPECT_TRUE(Matches(Name("live_skill_cutin"), Drawn()));
  LiveScene::Instance()->UserPause();
  ASSERT_TRUE(scene.RunUntil(DialogStands, 120));
  EXPECT_TRUE(Matches(Name("live_paused"), Drawn()));
  // Resumed: the count-down at its second number.
  PressDialog(scene, 1);
  for (int i = 0; i < 70; ++i) scene.Frame();
  EXPECT_TRUE(Matches(Name("live_countdown"), Drawn()));
}

TEST_P(LivePictureTest, TheClosingOfAFullCombo) {
  ScriptedScene scene(ShortLiveWithFullCombo(true));
  ASSERT_TRUE(scene.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->EndControl()->IsPlaying(); }));
  for (int i = 0; i < 40; ++i) scene.Frame();
  EXPECT_TRUE(Matches(Name("live_full_combo"), Drawn()));
  // Fading out to white before the result.
  for (int i = 0; i < 110; ++i) scene.Frame();
  EXPECT_TRUE(Matches(Name("live_fade_out"), Drawn()));
}

TEST_P(LivePictureTest, FailureAndTheContinueOffer) {
  ScriptedScene scene(MissedLive());
  ASSERT_TRUE(scene.RunUntil(DialogStands));
  EXPECT_TRUE(Matches(Name("live_failure"), Drawn()));
  Tarsk::MngCurrencyData::SetGemData({130, 100, 30});
  PressDialog(scene, 1);
  ASSERT_TRUE(scene.RunUntil(DialogStands, 120));
  EXPECT_TRUE(Matches(Name("live_continue"), Drawn()));
}

// The small combo and label of the options, with the burst of a hold taken up.
TEST_P(LivePictureTest, TheSmallFormsWithAHoldsBurst) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.IsComboViewCenter(false);
  options.IsInputResultCenter(false);
  ScriptedScene scene(ShortLive(true));
  ASSERT_TRUE(scene.RunToTime(3.56f));
  EXPECT_TRUE(Matches(Name("live_small_forms"), Drawn()));
  options = saved;
}

// A finger held on lane 3: the lane's highlight under its hold.
TEST_P(LivePictureTest, AHeldLaneLights) {
  ScriptedScene scene(ShortLive(false));
  ASSERT_TRUE(scene.RunToTime(4.0f));
  EXPECT_TRUE(Matches(Name("live_lane_press"), Drawn()));
}

// A skill's cut-in with the card's picture in its character's colour.
TEST_P(LivePictureTest, ASkillCutInWithTheCardsPicture) {
  PictureDeck deck;
  const LiveRunConfig cfg = deck.AutoLive();
  ScriptedScene scene(cfg);
  ASSERT_TRUE(scene.RunToTime(1.2f));
  LiveScene* live = LiveScene::Instance();
  while (live->SkillCutin()->Play(1, live->Session()->Clock().ElapsedTime()) != 0) live->SkillCutin()->Step(1e9f);
  // With the popup of the skill that fired, faded in.
  SkillInfoObject* info = live->SkillInfo();
  info->Play(0, info->InfoSprite(4), 0.5f);
  info->TweenAlpha()->setFactor(1.0f);
  info->TweenAlpha()->Sample();
  scene.Frame();
  EXPECT_TRUE(Matches(Name("live_card_cutin"), Drawn()));
}

// The members at the lane ends with the marks of the skills in play: a score, an attribute
// skill for their group and a recovery on both. One screen is stored; the others are drawn
// to look at.
TEST_P(LivePictureTest, TheLaneIconsWithTheirSkillMarks) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NewSkillMstTable>(Tarsk::SampleTesting::ReadSource("Mst/new_skill")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterGroupMstTable>(Tarsk::SampleTesting::ReadSource("Mst/character_group")));
  PictureDeck deck;
  ScriptedScene scene(deck.AutoLive());
  ASSERT_TRUE(scene.RunToTime(1.2f));
  const Tarsk::SkillData score(Tarsk::NewSkillMstTable::Get(1)), pure(Tarsk::NewSkillMstTable::Get(2)),
      life(Tarsk::NewSkillMstTable::Get(3));
  const std::vector<const Tarsk::SkillData*> playing = {&score, &pure, &life};
  LiveScene::Instance()->LaneControl()->UpdateSkillIcon(playing);
  Engine::UIFrame::Run();
  const auto result = Matches(Name("live_skill_marks"), Drawn());
  if (GetParam().name == std::string("1920x1080")) {
    EXPECT_TRUE(result);
  }
}

// The player's sample skins: the starlight markers on the night-blue and gold lanes, and
// tap-effect set 2 (the star bursts), just after the pair hit together.
TEST_P(LivePictureTest, TheChosenSkins) {
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  const auto saved = options;
  options.TapEffectId(2);
  options.RhythmIconId(2);
  options.LaneId(2);
  ScriptedScene scene(ShortLive(false));
  const bool reached = scene.RunToTime(2.56f);
  options = saved;
  ASSERT_TRUE(reached);
  LiveScene* live = LiveScene::Instance();
  ASSERT_NE(live->MarkerAtlas()->DefaultMarker(), nullptr);
  EXPECT_EQ(live->MarkerAtlas()->DefaultMarker()->name(), "marker_base_1");
  ASSERT_NE(live->MarkerAtlas()->ConnectMaterial(), nullptr);
  EXPECT_EQ(live->MarkerAtlas()->ConnectMaterial()->name(), "NoteConnectLine_2_1");
  EXPECT_EQ(live->StageArt()->sprite()->name(), "lane_stage");
  ASSERT_NE(live->LaneRings()->Picture(), nullptr);
  EXPECT_EQ(live->LaneRings()->Picture()->name(), "lane_rings");
  EXPECT_TRUE(Matches(Name("live_skin_star"), Drawn()));
}

// Shorter lanes with the judgement points raised: rings, members, markers, lines and the
// hold's band on the moved lanes, just after the pair hit together. One screen is stored; the
// others are drawn to look at.
TEST_P(LivePictureTest, ShorterRaisedLanes) {
  const auto saved = Tarsk::MngSaveData::OptionSaveData().OptionData();
  LaneOptions{-25, 30, 10}.Apply();
  PictureDeck deck;
  LiveRunConfig cfg = deck.AutoLive();
  ScriptedScene scene(cfg);
  const bool reached = scene.RunToTime(2.56f);
  Tarsk::MngSaveData::OptionSaveData().OptionData() = saved;
  ASSERT_TRUE(reached);
  const auto result = Matches(Name("live_lanes_moved"), Drawn());
  if (GetParam().name == std::string("1920x1080")) {
    EXPECT_TRUE(result);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LivePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
