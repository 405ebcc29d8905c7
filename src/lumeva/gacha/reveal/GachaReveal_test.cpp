// The reveal of a draw from the play scene's shipped template, art and sample tables: the
// staging chain (introduction, card list, one reveal per card), the skip rules, the card list's
// strips and the card front, with pictures at 1920 x 1080, 19.5:9 and 4:3. The effect pieces
// (named events, the step queue, the real-time wait) stand alone.
#include <gtest/gtest.h>

#include "lumeva/gacha/reveal/CardRevealReplay.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "GlParity.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/gacha/GachaPlayScene.h"
#include "lumeva/cards/growth/training/TrainingScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/events/GraphicRaycaster.h"
#include "tarsk/mst/story/MovieTables.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/testing/TestBank.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::GachaPlayScene;
using Lumeva::Scenes::Gacha::CardFlipEffectSequence;
using Lumeva::Scenes::Gacha::EventReceiver;
using Lumeva::Scenes::Gacha::GachaEffSequence;
using Lumeva::Scenes::Gacha::GachaEffStep;
using Lumeva::Scenes::Gacha::TapWaitTimer;
using FlipState = CardFlipEffectSequence::AnimationState;

// ---- the effect pieces ----

// The sound container over a sound manager with two effect cues: a key registered with a
// receiver plays the sound of its first entry when an animation event names it; an unknown key
// plays nothing.
TEST(GachaEffectPieces, TheSoundContainerPlaysTheSoundOfAnEventKeysFirstEntry) {
  namespace Sound = Tarsk::Sound;
  class NoSave final : public Sound::ISoundSaveData {
   public:
    Volumes GetVolumes() override { return {}; }
    std::uint32_t GetEstimatedLatency() override { return 0; }
    void SaveEstimatedLatency(std::uint32_t) override {}
  };
  const fs::path bank = fs::path(::testing::TempDir()) / "gacha_sound_container";
  Engine::Audio::AudioEngine::Initialize({48000, true, 0});
  Tarsk::SoundTesting::WriteBank(bank, "SE_GACHA", {{"get_sr", 500}, {"get_ur", 500}});
  Tarsk::SoundManager::SetSoundLocater(std::make_shared<Sound::SoundLocater>(bank));
  Tarsk::SoundManager::SetSaveData(std::make_shared<NoSave>());
  auto* soundObject = Engine::SceneObject::Create("SoundManager");
  soundObject->AddComponent<Tarsk::SoundManager>();
  Engine::Player::Frames(1, 1.0 / 60.0);
  Tarsk::SoundManager::AddDataList(Tarsk::SOUND_TYPE::SE, {Sound::SoundMstData({127, 0}, Tarsk::SOUND_TYPE::SE, "SE_GACHA", "get_sr", true),
                                                           Sound::SoundMstData({128, 0}, Tarsk::SOUND_TYPE::SE, "SE_GACHA", "get_ur", true)});
  const auto playing = [] {
    std::vector<std::uint32_t> ids;
    for (const auto& se : Tarsk::SoundManager::GetPlayingSeList()) ids.push_back(se.SoundId.Id);
    return ids;
  };
  auto* object = Engine::SceneObject::Create("Front");
  auto* receiver = object->AddComponent<EventReceiver>();
  auto* sounds = object->AddComponent<Lumeva::Scenes::Gacha::SoundContainer>();
  sounds->SetList({{"GetSR", 127}, {"GetUR", 128}, {"GetSR", 128}});
  sounds->RegisterReceiver(receiver);
  EXPECT_EQ(receiver->Count(), 2u);
  Engine::AnimationEvent event;
  event.stringParameter = "GetSR";
  ASSERT_TRUE(receiver->ReceiveAnimationEvent("OnAnimationEvent", event));
  Engine::Player::Frames(2, 1.0 / 60.0);
  EXPECT_EQ(playing(), (std::vector<std::uint32_t>{127}));
  Tarsk::SoundManager::StopAllSe();
  Engine::Player::Frames(2, 1.0 / 60.0);
  sounds->Play("NoSuchKey");
  Engine::Player::Frames(2, 1.0 / 60.0);
  EXPECT_TRUE(playing().empty());
  Engine::Object::DestroyImmediate(object);
  Engine::Object::DestroyImmediate(soundObject);
  Engine::Audio::AudioEngine::Finalize();
}

TEST(GachaEffectPieces, AnEventNameKeepsItsFirstActionAndRunsItForAnimationEvents) {
  auto* object = Engine::SceneObject::Create("Receiver");
  auto* receiver = object->AddComponent<EventReceiver>();
  std::string ran;
  receiver->AddEvent("Sort", [&] { ran += "a"; });
  receiver->AddEvent("Sort", [&] { ran += "b"; });
  receiver->AddEvent("Exchange", [&] { ran += "x"; });
  Engine::AnimationEvent event;
  event.stringParameter = "Sort";
  EXPECT_TRUE(receiver->ReceiveAnimationEvent("OnAnimationEvent", event));
  receiver->Enter("Exchange");
  receiver->Exit("Unknown");
  EXPECT_FALSE(receiver->ReceiveAnimationEvent("NoSuchMethod", event));
  EXPECT_EQ(ran, "ax");
  Engine::Object::DestroyImmediate(object);
}

// A step that records what it is asked and completes when told.
class RecordingStep final : public GachaEffStep {
 public:
  RecordingStep(std::string name, std::string* log, bool canSkip = true) : m_Name(std::move(name)), m_Log(log), m_CanSkip(canSkip) {}
  bool CanSkip() const override { return m_CanSkip; }
  void Finish() { OnComplete(); }

 protected:
  void DoReady(System::Action<> onReady) override { m_Ready = std::move(onReady); }
  void DoPlay() override { *m_Log += m_Name + ">"; }
  void DoSkip() override { *m_Log += m_Name + "~"; }
  void DoComplete() override { *m_Log += m_Name + "."; }
  void DoDispose() override { *m_Log += m_Name + "x"; }

 public:
  System::Action<> m_Ready;

 private:
  std::string m_Name;
  std::string* m_Log;
  bool m_CanSkip;
};

TEST(GachaEffectPieces, TheStepQueuePlaysItsStepsInOrderAndSkipsOnlyWhatItMay) {
  std::string log;
  auto a = std::make_shared<RecordingStep>("a", &log);
  auto b = std::make_shared<RecordingStep>("b", &log, false);
  GachaEffSequence sequence({a, b});
  int ready = 0, done = 0;
  sequence.Ready([&] { ++ready; });
  EXPECT_EQ(ready, 0) << "waits for every step";
  a->m_Ready.Call();
  b->m_Ready.Call();
  EXPECT_EQ(ready, 1);
  sequence.Play([&] { ++done; });
  sequence.Skip();
  EXPECT_EQ(log, "a>a~a.axb>");
  sequence.Skip();
  EXPECT_EQ(log, "a>a~a.axb>") << "b cannot be skipped";
  b->Finish();
  EXPECT_EQ(done, 1);

  int empty = 0;
  GachaEffSequence none({});
  none.Play([&] { ++empty; });
  EXPECT_EQ(empty, 1) << "no steps: at once";

  int forced = 0, held = 0;
  std::string other;
  GachaEffSequence forcing({std::make_shared<RecordingStep>("c", &other), std::make_shared<RecordingStep>("d", &other)});
  forcing.Play([&] { ++forced; });
  forcing.ForceSkip();
  forcing.ForceSkip();
  EXPECT_EQ(forced, 1);
  EXPECT_EQ(forcing.Queued(), 0u);
  GachaEffSequence ignoring(true, {std::make_shared<RecordingStep>("e", &other)});
  ignoring.Play([&] { ++held; });
  ignoring.ForceSkip();
  EXPECT_EQ(held, 0) << "built to ignore a forced skip";
}

// A signature with two world sprites and two masks over them, written "Write".
constexpr const char* kSignWithSprites = R"({"name":"SignAnimation","rect":{},"components":[
  {"type":"Animator"},{"type":"Lumeva.Scenes.Gacha.RevealTimeline","m_States":[{"m_Name":"Write","m_Length":1.0}]},
  {"type":"Lumeva.Scenes.Gacha.SignAnimation","m_spriteRenderers":["Ink","Glow"],"m_spriteMasks":["Mask","Wipe"],"m_animator":"."}],
 "children":[{"name":"Ink","components":[{"type":"SpriteRenderer","m_SortingOrder":0}]},
  {"name":"Glow","components":[{"type":"SpriteRenderer","m_SortingOrder":2}]},
  {"name":"Mask","components":[{"type":"SpriteMask","m_FrontSortingOrder":0,"m_BackSortingOrder":-1}]},
  {"name":"Wipe","components":[{"type":"SpriteMask","m_FrontSortingOrder":3,"m_BackSortingOrder":1}]}]})";

// The sorting orders of a signature's sprites and masks, in template order.
struct SignOrders {
  std::vector<int> sprites, fronts, backs;
  bool operator==(const SignOrders&) const = default;
};
SignOrders OrdersOf(const Engine::SceneObject* sign) {
  SignOrders o;
  for (const auto* r : sign->GetComponentsInChildren<Engine::SpriteRenderer>(true)) o.sprites.push_back(r->sortingOrder());
  for (const auto* m : sign->GetComponentsInChildren<Engine::SpriteMask>(true)) {
    o.fronts.push_back(m->frontSortingOrder());
    o.backs.push_back(m->backSortingOrder());
  }
  return o;
}

// SetOrder moves every sprite by the order and every mask's front by it and its back by one
// less, so each mask still covers the sprite it covered; Skip ends the current state.
// A sequence as its subclasses see it: the skip action installed or not, skipping on or off.
class ProbeSequence final : public Lumeva::Scenes::Gacha::GachaEffectSequenceBase {
 public:
  void Install(Action action) { OnSkipAction = std::move(action); }
  void SetSkipable(bool skipable) { m_IsSkipable = skipable; }
};

TEST(GachaEffectPieces, ASkipMarksASkippableSequenceOnceAndRunsItsActionOnce) {
  struct Case {
    const char* what;
    bool skipable;
    bool installed;
    bool marked;
    int runs;
  };
  for (const Case& c : {Case{"skippable with an action", true, true, true, 1},
                        Case{"skippable without an action: the mark only", true, false, true, 0},
                        Case{"not skippable: nothing", false, true, false, 0}}) {
    auto* object = Engine::SceneObject::Create("Probe");
    auto* probe = object->AddComponent<ProbeSequence>();
    probe->SetSkipable(c.skipable);
    int runs = 0;
    if (c.installed) probe->Install([&runs] { ++runs; });
    probe->DoSkip();
    probe->DoSkip();
    EXPECT_EQ(probe->IsSkiped, c.marked) << c.what;
    EXPECT_EQ(runs, c.runs) << c.what << ": a second skip runs nothing";
    EXPECT_EQ(probe->HasSkipAction(), c.installed && !c.skipable) << c.what << ": a skip takes its action out";
    Engine::Object::DestroyImmediate(object);
  }
}

TEST(GachaEffectPieces, TheSignatureGoesAboveACanvasWithItsMasksAndSkipsToItsEnd) {
  auto* sign = Engine::SceneTemplate::Parse(kSignWithSprites, "sign")->Instantiate(nullptr);
  auto* animation = sign->GetComponent<Lumeva::Scenes::Gacha::SignAnimation>();
  ASSERT_NE(animation, nullptr);
  animation->SetOrder(10);
  EXPECT_EQ(OrdersOf(sign), (SignOrders{{10, 12}, {10, 13}, {8, 10}}));
  animation->SetOrder(5);
  EXPECT_EQ(OrdersOf(sign), (SignOrders{{15, 17}, {15, 18}, {12, 14}})) << "each call adds";

  animation->Animator()->Play("Write", 0, 0.0f);
  animation->Skip();
  const auto state = animation->Animator()->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(state.name, "Write");
  EXPECT_GE(state.normalizedTime, 1.0f);
  Engine::Object::DestroyImmediate(sign);
}

TEST(GachaEffectPieces, ATapWaitIsDoneAfterItsTimeButNeverBeyondFiveSeconds) {
  TapWaitTimer three(3.0f), six(6.0f);
  three.StartAt(10.0f);
  six.StartAt(10.0f);
  EXPECT_FALSE(three.IsDoneWaitTimeAt(12.9f));
  EXPECT_TRUE(three.IsDoneWaitTimeAt(13.0f));
  EXPECT_FALSE(six.IsDoneWaitTimeAt(1000.0f));
}

// ---- the play scene ----

// Pictures by asset path from the built content; card illustrations by the card's character.
class RevealSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    const std::string stem = file.stem().string();
    if (assetPath.starts_with("BundleObjects/Character/Card/c_") || assetPath.starts_with("BundleObjects/Character/Memoria/h_")) {
      const std::string illust = stem.substr(2);
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card->IllustId() == illust || card->EvolveIllustId() == illust)
          file = fs::path(LUMEVA_NODES_ART) / ("chara_" + std::to_string(card->MasterCharacterId()) + ".png");
    } else if (assetPath.starts_with("BundleObjects/CardBg/")) {
      file = fs::path(LUMEVA_NODES_ART) / ("card_bg_" + stem.substr(5, 1) + "_" + stem.substr(8, 1) + ".png");
    } else if (file.extension() != ".png") {
      file += ".png";
    }
    // Pictures the sample bundles do not hold: the shared icon art by file name.
    if (!fs::exists(file)) file = fs::path(LUMEVA_NODES_ART) / (stem + ".png");
    requested.push_back(assetPath);
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
  std::vector<std::string> requested;
};

class GachaRevealTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1798459200);
    ::Testing::Gacha::LoadShippedTables();
    for (const char* folder : {"UI/Gacha", "UI/Gacha/Reveal", "UI/Nodes"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    for (const char* folder : {"BundleObjects/GachaPlay/Prefab/Bg", "BundleObjects/GachaPlay/Prefab/SignAnimation"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
    UseTemplates();
    sprites = std::make_shared<RevealSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    Tarsk::MngSaveData::LoadSaveData();
    screen->sceneObject()->SetActive(false);
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Screens and shared nodes from the sources, the rest from the build; `path` reads as `text`.
  static void UseTemplates(std::string path = {}, std::string text = {}) {
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT), path,
                                      text](const std::string& asked) -> std::optional<std::vector<std::uint8_t>> {
      if (!path.empty() && asked == path) return std::vector<std::uint8_t>(text.begin(), text.end());
      return asked.starts_with("scenes/") || asked.starts_with("nodes/") ? content(asked) : built(asked);
    });
  }
  // The play scene staging `ids` of the premium offer's ten-draw (every `newEvery`-th new),
  // loaded; the pushes and pops it asks for are recorded.
  GachaPlayScene* Stage(const std::vector<std::uint32_t>& ids, std::size_t newEvery = 0, bool skipResult = false) {
    auto* root = Engine::SceneTemplate::Load("scenes/GachaPlayScene")->Instantiate(nullptr);
    auto* play = root->GetComponent<GachaPlayScene>();
    if (!play) return nullptr;
    Lumeva::GachaSceneData::ResultList cards;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      auto card = Tarsk::GachaResultData::CreateCardData(ids[i]);
      card->isNew = newEvery != 0 && i % newEvery == 0;
      cards.push_back(card);
    }
    std::shared_ptr<Tarsk::IGachaData> offer;
    for (const auto& o : Tarsk::MngGachaData::List())
      if (o->MasterLotteryId() == 1) offer = o;
    std::shared_ptr<Tarsk::IGachaPriceData> price;
    if (offer)
      for (const auto& p : offer->CurrentSet()->PriceList())
        if (p->Number() == 2) price = p;
    play->SetInputData(Lumeva::GachaSceneData::CreateDataWithBackScene(offer, price, cards, Tarsk::SceneType::GachaScene, skipResult,
                                                                        nullptr, false));
    // The first strip picture of a rarity, so pictures do not vary.
    play->CardList()->SetPick([](std::size_t) { return std::size_t{0}; });
    play->RequestPushSceneSingle = [this](Tarsk::SceneType type, std::any data) {
      pushed = type;
      if (const auto* in = std::any_cast<Lumeva::GachaSceneData::SceneInData>(&data)) resultCards = in->CardList.size();
    };
    play->RequestPopToLastSceneAdditive = [this](Tarsk::SceneType type, std::any) { popped = type; };
    loaded = 0;
    play->ReloadScene(true, [this] { ++loaded; });
    return play;
  }
  // A finger on the middle of the card now revealed (where its picture shows), down and a frame
  // later up: through the iris-in, the card front and the wait at the end.
  void TapReveal(GachaPlayScene* play) {
    auto* flip = play->CurrentFlip();
    if (!flip || !flip->MainImage()) return;
    auto* rect = static_cast<Engine::RectTransform*>(flip->MainImage()->transform());
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector2 at = Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    Engine::Input::queue().PushTouchDown(1, at);
    Frames(1);
    Engine::Input::queue().PushTouchUp(1, at);
    Frames(1);
  }
  // Runs frames until `done`, at most `frames` of 1/60 s.
  template <class F>
  bool FramesUntil(F done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  void SetKeepUr(bool keep) { Tarsk::MngSaveData::OptionSaveData().OptionData().IgnoreSkipUrGachaEffect(keep); }

  std::shared_ptr<RevealSprites> sprites;
  int loaded = 0;
  std::optional<Tarsk::SceneType> pushed, popped;
  std::size_t resultCards = 0;
};

// The stagings' behaviour, on one screen.
class GachaRevealRoadTest : public GachaRevealTest {};

// 1001 and 1003 are R cards, 1002 an SR card, 1012 and 1014 UR cards; 1008 an SR card of the
// second group.
const std::vector<std::uint32_t> kTenDraw{1001, 1003, 1002, 1005, 1012, 1007, 1004, 1009, 1008, 1011};

// The whole chain by taps alone, each a finger on the card's picture: every card's reveal ends
// in its wait for a tap, each flip sequence serves its rarity class (the tap area of a card of
// another class before takes none of the next card's taps), and the result screen gets every
// card.
TEST_P(GachaRevealRoadTest, ATenDrawIsRevealedCardByCardByTapsAndGoesToTheResult) {
  auto* play = Stage(kTenDraw, 3);
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return loaded == 1; }));
  ASSERT_TRUE(FramesUntil([&] { return play->Step() == 3; })) << "the introduction and the list end by themselves";
  std::vector<int> ended;
  ASSERT_TRUE(FramesUntil(
      [&] {
        auto* flip = play->CurrentFlip();
        if (play->Step() != 3 || !flip) return play->Step() == 4;
        if (flip->AnimState == FlipState::End && (ended.empty() || ended.back() != play->RevealIndex())) {
          ended.push_back(play->RevealIndex());
          EXPECT_EQ(flip, play->Flip(GachaPlayScene::GetEffectIndex(flip->Card()->Rarity())));
          EXPECT_EQ(flip->Card()->CardId(), kTenDraw[static_cast<std::size_t>(play->RevealIndex())]);
          EXPECT_EQ(flip->NewRoot()->activeSelf(), play->RevealIndex() % 3 == 0);
          EXPECT_TRUE(flip->FrontUi()->activeInHierarchy());
        }
        TapReveal(play);
        return false;
      },
      3000));
  EXPECT_EQ(ended, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The card fronts raised their sounds by key through the scene's sound container.
  ASSERT_NE(play->Sounds(), nullptr);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(play->Flip(i)->Receiver(), nullptr) << i;
    EXPECT_EQ(play->Flip(i)->Receiver()->Count(), play->Sounds()->List().size()) << i;
  }
  EXPECT_EQ(pushed, Tarsk::SceneType::GachaResultScene);
  EXPECT_EQ(resultCards, 10u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The skip button: R and SR reveals complete at once for the rest of the draw; UR reveals are
// skipped too unless the option keeps them, and then only they play. The result gets all ten.
TEST_P(GachaRevealRoadTest, ASkipLeavesOnlyTheUrRevealWhenTheOptionKeepsIt) {
  for (bool keep : {false, true}) {
    SetKeepUr(keep);
    pushed.reset();
    auto* play = Stage(kTenDraw);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return loaded == 1; }));
    ASSERT_TRUE(play->SkipButton()->sceneObject()->activeSelf());
    play->SkipButton()->SimulateClick();
    EXPECT_FALSE(play->SkipButton()->sceneObject()->activeSelf());
    std::vector<int> played;
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (play->Step() == 4) return true;
          if (auto* flip = play->CurrentFlip(); flip && flip->FrontUi()->activeInHierarchy() &&
                                                  (played.empty() || played.back() != play->RevealIndex()))
            played.push_back(play->RevealIndex());
          TapReveal(play);
          return false;
        },
        2000))
        << "keep " << keep;
    EXPECT_FALSE(play->CardList()->sceneObject()->activeSelf()) << "the list completes at once, hidden";
    EXPECT_EQ(played, keep ? std::vector<int>{4} : std::vector<int>{}) << "keep " << keep;
    EXPECT_EQ(pushed, Tarsk::SceneType::GachaResultScene);
    EXPECT_EQ(resultCards, 10u);
    Engine::Object::DestroyImmediate(play->sceneObject());
    Frames(1);
  }
}

// A UR card with a spoken line: the line plays over its movie before the card. With the option
// that keeps UR reveals a skip during the line changes nothing and the card still follows;
// without it the skip ends the reveal at once.
TEST_P(GachaRevealRoadTest, TheSpokenLineOfAUrCardKeepsItsRevealWhenTheOptionSaysSo) {
  std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "card.csv");
  std::stringstream csv;
  std::string line;
  while (std::getline(in, line)) {
    // Card 1012 takes the card voice set 1 (its SERIF line "Nice to meet you!").
    if (line.starts_with("1012,")) {
      const auto cut = line.find(",GACHA,0,");
      ASSERT_NE(cut, std::string::npos);
      line.replace(cut, 9, ",GACHA,1,");
    }
    csv << line << "\n";
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardMstTable>(csv.str()));
  for (bool keep : {true, false}) {
    SetKeepUr(keep);
    pushed.reset();
    auto* play = Stage({1012});
    ASSERT_NE(play, nullptr);
    auto* flip = play->Flip(2);
    ASSERT_TRUE(FramesUntil([&] { return flip->AnimState == FlipState::Serif; })) << "keep " << keep;
    ASSERT_NE(flip->VoiceMst(), nullptr);
    EXPECT_EQ(flip->SerifText()->GetText(), "Nice to meet you!");
    EXPECT_TRUE(flip->SerifText()->sceneObject()->activeInHierarchy()) << "the line's panel shows";
    TapReveal(play);
    EXPECT_EQ(flip->AnimState, FlipState::Serif) << "a tap during the line does nothing";
    play->OnSkip();
    if (keep) {
      EXPECT_EQ(flip->AnimState, FlipState::Serif);
      ASSERT_TRUE(FramesUntil([&] { return flip->AnimState == FlipState::End; })) << "the card follows the line";
      EXPECT_FALSE(flip->IsSkiped) << "the mark is cleared when the line ends";
      EXPECT_FALSE(flip->SerifText()->sceneObject()->activeInHierarchy());
      TapReveal(play);
    }
    ASSERT_TRUE(FramesUntil([&] { return play->Step() == 4; })) << "keep " << keep;
    EXPECT_EQ(pushed, Tarsk::SceneType::GachaResultScene);
    Engine::Object::DestroyImmediate(play->sceneObject());
    Frames(1);
  }
}

// Only a UR card is signed, with its member's signature, and the signature goes with the card:
// the next card, an SR one, shows none. The play scene's canvas order is 0, so a signature's
// sprites keep their orders there.
TEST_P(GachaRevealRoadTest, OnlyAUrCardIsSignedAndItsSignatureGoesWithIt) {
  UseTemplates("BundleObjects/GachaPlay/Prefab/SignAnimation/SignAnimation_00102", kSignWithSprites);
  auto* play = Stage({1012, 1004});
  ASSERT_NE(play, nullptr);
  auto* ur = play->Flip(2);
  ASSERT_TRUE(FramesUntil([&] { return ur->AnimState == FlipState::End; }));
  ASSERT_NE(ur->Sign(), nullptr);
  EXPECT_TRUE(ur->SignRoot()->activeSelf());
  EXPECT_EQ(OrdersOf(ur->Sign()->sceneObject()), (SignOrders{{0, 2}, {0, 3}, {-1, 1}}));
  TapReveal(play);
  auto* sr = play->Flip(1);
  ASSERT_TRUE(FramesUntil([&] { return play->CurrentFlip() == sr && sr->AnimState == FlipState::End; }));
  EXPECT_EQ(ur->Sign(), nullptr);
  EXPECT_EQ(ur->SignRoot()->transform()->childCount(), 0) << "the signature is gone with its card";
  EXPECT_EQ(sr->Sign(), nullptr);
  EXPECT_FALSE(sr->SignRoot()->activeSelf());
  TapReveal(play);
  ASSERT_TRUE(FramesUntil([&] { return play->Step() == 4; }));
}

// The card detail's replay stands in the detail's canvas: a UR signature's sprites and masks go
// above that canvas's order.
TEST_P(GachaRevealRoadTest, TheCardDetailsReplayPutsTheSignatureAboveItsCanvas) {
  UseTemplates("BundleObjects/GachaPlay/Prefab/SignAnimation/SignAnimation_00102", kSignWithSprites);
  Lumeva::Scenes::Gacha::InstallCardRevealReplay();
  auto* host = Engine::SceneObject::CreateUI("Detail");
  host->AddComponent<Engine::Canvas>()->setSortingOrder(12);
  const Lumeva::CardPtr ur(Tarsk::CardData::CreateSampleCard(1012, 0, false, 0));
  int done = 0;
  Lumeva::CardRevealReplay::Player()->Play(host, ur, false, nullptr, [&] { ++done; });
  auto* view = host->GetComponentInChildren<Lumeva::Scenes::Gacha::CardRevealReplayView>(true);
  ASSERT_NE(view, nullptr);
  auto* flip = view->Sequence(2);
  ASSERT_TRUE(FramesUntil([&] { return flip->Sign() != nullptr; }, 1200));
  EXPECT_EQ(OrdersOf(flip->Sign()->sceneObject()), (SignOrders{{12, 14}, {12, 15}, {10, 12}}));
  ASSERT_TRUE(FramesUntil(
      [&] {
        if (flip->TapEvent() && flip->AnimState == FlipState::End) flip->TapEvent()->SimulateClick();
        return done == 1;
      },
      1200));
}

// A result this client's card master does not know is not staged (no empty reveal, no crash);
// a reveal without a result screen returns to the scene it names.
// The back key skips like the skip button once the first-run tutorial is done; during the
// tutorial it is not taken. Its action goes when the screen exits.
TEST_P(GachaRevealRoadTest, TheBackKeySkipsOnlyOnceTheTutorialIsDone) {
  Tarsk::BackKeyManager::Construct();
  for (bool done : {false, true}) {
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress =
        done ? Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE : Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE;
    auto* play = Stage(kTenDraw);
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return loaded == 1; }));
    const std::size_t before = Tarsk::BackKeyManager::Object()->ActionCount();
    play->PostEnterScene(true, nullptr);
    Frames(60);  // the fade-in
    EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), before + (done ? 1 : 0)) << "done " << done;
    Tarsk::BackKeyManager::Object()->OnBackKey();
    EXPECT_EQ(play->Introduction()->IsSkiped, done) << "done " << done;
    EXPECT_EQ(play->SkipButton()->sceneObject()->activeSelf(), !done) << "done " << done;
    play->ExitScene(true, nullptr);
    EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), before) << "done " << done;
    Engine::Object::DestroyImmediate(play->sceneObject());
    Frames(1);
  }
}

TEST_P(GachaRevealRoadTest, UnknownCardsAreLeftOutAndAStagingWithoutResultReturns) {
  auto* play = Stage({999999, 1012}, 0, true);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->Data().List.size(), 1u);
  ASSERT_TRUE(FramesUntil([&] { return loaded == 1; }));
  ASSERT_TRUE(FramesUntil([&] {
    TapReveal(play);
    return play->Step() == 4;
  }));
  EXPECT_EQ(popped, Tarsk::SceneType::GachaScene);
  EXPECT_FALSE(pushed.has_value());
  Engine::Object::DestroyImmediate(play->sceneObject());
  Frames(1);

  auto* empty = Stage({});
  ASSERT_NE(empty, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return loaded == 1 && empty->Step() == 4; })) << "an empty draw stages the list and ends";
  EXPECT_EQ(pushed, Tarsk::SceneType::GachaResultScene);
}

// Opened without input the scene stages a sample: three or four cards of the card table,
// returning to the gacha top through the result screen.
TEST_P(GachaRevealRoadTest, WithoutInputASampleOfThreeOrFourCardsIsStaged) {
  std::set<std::size_t> counts;
  for (int i = 0; i < 12; ++i) {
    auto* root = Engine::SceneTemplate::Load("scenes/GachaPlayScene")->Instantiate(nullptr);
    auto* play = root->GetComponent<GachaPlayScene>();
    ASSERT_NE(play, nullptr);
    play->ReloadScene(true, nullptr);
    const auto& data = play->Data();
    counts.insert(data.List.size());
    EXPECT_FALSE(data.PlayGachaData);
    EXPECT_EQ(data.PopToSceneType, Tarsk::SceneType::GachaScene);
    EXPECT_FALSE(data.IsSkipResult);
    for (const auto& card : data.List) EXPECT_TRUE(card && card->CardData() && Tarsk::CardMstTable::Get(card->CardData()->CardId()));
    Engine::Object::DestroyImmediate(root);
    Frames(1);
  }
  for (std::size_t n : counts) EXPECT_TRUE(n == 3 || n == 4) << n;
}

// A draw answer holding more results than its price draws is staged with the price's count.
TEST_P(GachaRevealRoadTest, ADrawIsStagedWithNoMoreCardsThanItsPriceDraws) {
  std::vector<std::uint32_t> many;
  for (int i = 0; i < 25; ++i) many.push_back(1001 + static_cast<std::uint32_t>(i % 10));
  auto* play = Stage(many);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->Data().List.size(), 10u);
}

// The card list mid-flip: each strip shows a strip of its card's rarity, the first six turned.
// Every card at the threshold is of the first group, so the list takes its background.
TEST_P(GachaRevealTest, TheCardListFlipsAStripOfEachCardsRarity) {
  const std::vector<std::uint32_t> kOneGroupCards{1001, 1003, 1002, 1005, 1012, 1007, 1004, 1009, 1013, 1011};
  auto* play = Stage(kOneGroupCards);
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return loaded == 1 && play->Step() == 2; }));
  auto* list = play->CardList();
  ASSERT_EQ(list->ActiveObjects().size(), 10u);
  EXPECT_EQ(play->EffCalclator()->GroupCategory(), Tarsk::BAND_CATEGORY::TRUV);
  for (std::size_t i = 0; i < kOneGroupCards.size(); ++i) {
    const auto rarity = Tarsk::CardMstTable::Get(kOneGroupCards[i])->Rarity();
    EXPECT_EQ(list->ActiveObjects()[i]->AnimIndex(), rarity == Tarsk::RARITY::UR ? 2 : rarity == Tarsk::RARITY::SR ? 1 : 0) << i;
  }
  EXPECT_TRUE(list->BgImage()->activeSelf());
  EXPECT_EQ(list->BgImage()->transform()->childCount(), 1) << "the group's background";
  Frames(62);  // 1.03 s: strips 0 to 5 have started
  int shown = 0;
  for (const auto& strip : list->ActiveObjects()) shown += strip->Strip()->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 6);
  EXPECT_TRUE(Matches(Name("gacha_reveal_list"), Drawn()));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
}

// Three cards on ten slots: the other slots look for strips of no rarity, find none and stay
// hidden. A skip while the strips flip drops the strips not started yet and completes the list
// at once.
TEST_P(GachaRevealRoadTest, AShortDrawFlipsOnlyItsStripsAndASkipCutsTheListShort) {
  auto* play = Stage({1001, 1002, 1012});
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return loaded == 1 && play->Step() == 2; }));
  auto* list = play->CardList();
  ASSERT_EQ(list->ActiveObjects().size(), 3u);
  ASSERT_EQ(list->Slots().size(), 10u);
  for (std::size_t i = 3; i < list->Slots().size(); ++i) EXPECT_FALSE(list->Slots()[i]->sceneObject()->activeSelf()) << i;
  Frames(15);  // 0.25 s: strips 0 and 1 have started, strip 2 starts at 0.4 s
  const auto started = [list] {
    int n = 0;
    for (const auto& strip : list->ActiveObjects()) n += strip->Strip()->sceneObject()->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(started(), 2);
  play->SkipButton()->SimulateClick();
  EXPECT_GE(play->Step(), 3) << "the list completes at once";
  EXPECT_FALSE(list->HasSkipAction());
  Frames(30);
  EXPECT_EQ(started(), 2) << "the third strip never starts";
}

// The tap wait of the play scene's template: it loops until a tap, a skip only marks it, and it
// completes once, when its exit state has played after the tap. The card movie canvas's card
// set-ups hide it and call back; a movie that cannot play ends at once.
TEST_P(GachaRevealRoadTest, TheTapWaitEndsOnlyAfterATapAndItsExitAndTheCardMovieCallsBack) {
  auto* root = Engine::SceneTemplate::Load("scenes/GachaPlayScene")->Instantiate(nullptr);
  auto* waitObject = root->transform()->Find("TapWait")->sceneObject();
  waitObject->SetActive(true);
  auto* wait = waitObject->GetComponent<Lumeva::Scenes::Gacha::TapWaitEffectSequence>();
  ASSERT_NE(wait, nullptr);
  int ready = 0, completed = 0;
  wait->Prepare(0, [&] { ++ready; });
  EXPECT_EQ(ready, 1) << "a movie the master does not know is ready at once";
  wait->Play([&] { ++completed; });
  Frames(120);
  EXPECT_TRUE(wait->TapEvent()->sceneObject()->activeSelf());
  EXPECT_EQ(completed, 0) << "the wait loops";
  wait->DoSkip();
  EXPECT_TRUE(wait->IsSkiped);
  Frames(10);
  EXPECT_EQ(completed, 0) << "a skip does not end it";
  wait->TapEvent()->SimulateClick();
  EXPECT_FALSE(wait->TapEvent()->sceneObject()->activeSelf());
  EXPECT_EQ(completed, 0) << "the exit plays first";
  ASSERT_TRUE(FramesUntil([&] { return completed > 0; }, 60));
  wait->TapEvent()->SimulateClick();
  Frames(30);
  EXPECT_EQ(completed, 1);

  auto* movie = root->transform()->Find("CardMovie")->sceneObject()->GetComponent<Lumeva::Scenes::Gacha::CardMovieUI>();
  ASSERT_NE(movie, nullptr);
  const auto card = Tarsk::CardData::CreateSampleCard(1012, 0, false, 0);
  int calls = 0;
  movie->Visible();
  movie->SetupForNormal(*card, [&] { ++calls; });
  EXPECT_FALSE(movie->IsShown());
  movie->SetupForEvolve(*card, [&] { ++calls; });
  movie->Prepare(*Tarsk::CardMstTable::Get(1012), true, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
  int started = 0, ended = 0;
  movie->Play([&] { ++started; }, [&] { ++ended; });
  EXPECT_TRUE(movie->IsShown());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  movie->Stop();
}

// The front of a new UR card: its illustration, names, group base and logo.
TEST_P(GachaRevealTest, TheRevealOfANewUrCardShowsItsFront) {
  auto* play = Stage({1012}, 1);
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return loaded == 1 && play->Step() == 3; }));
  auto* flip = play->Flip(2);
  ASSERT_TRUE(FramesUntil([&] { return flip->AnimState == FlipState::End; }));
  const auto card = Tarsk::CardMstTable::Get(1012);
  const auto chara = Tarsk::CharacterMstTable::Get(card->MasterCharacterId());
  EXPECT_EQ(flip->CardNameText()->GetText(), card->Name());
  EXPECT_EQ(flip->CharaNameText()->GetText(), chara->NameRichtextGacha());
  EXPECT_TRUE(flip->NewRoot()->activeSelf());
  EXPECT_NE(flip->MainImage()->sprite(), nullptr);
  EXPECT_FALSE(flip->BackgroundImage()->sceneObject()->activeSelf()) << "a UR card has no card background";
  ASSERT_NE(flip->Sign(), nullptr) << "the member's signature";
  EXPECT_TRUE(flip->SignRoot()->activeSelf());
  const auto* signImage = flip->Sign()->sceneObject()->GetComponentInChildren<Engine::Image>(true);
  ASSERT_NE(signImage, nullptr);
  EXPECT_NE(signImage->sprite(), nullptr);
  EXPECT_NE(std::find(sprites->requested.begin(), sprites->requested.end(), "BundleObjects/Character/Card/c_card_1012.png"),
            sprites->requested.end());
  EXPECT_TRUE(Matches(Name("gacha_reveal_card"), Drawn()));
  TapReveal(play);
  EXPECT_EQ(play->Step(), 4);
}

// The card detail's replay: the reveal screen's flip of the card's rarity, played over a host,
// ending once; the installed replay is the one the card detail finds.
TEST_P(GachaRevealRoadTest, TheCardDetailReplaysACardsRevealOnceWithItsRaritysFlip) {
  Lumeva::Scenes::Gacha::InstallCardRevealReplay();
  auto* replay = Lumeva::CardRevealReplay::Player();
  ASSERT_NE(replay, nullptr);
  auto* host = Engine::SceneObject::CreateUI("Host");
  const Lumeva::CardPtr sr(Tarsk::CardData::CreateSampleCard(1004, 0, false, 0));
  int movies = 0, done = 0;
  Lumeva::Scenes::Gacha::CardRevealReplayView* view = nullptr;
  replay->Play(host, sr, false, [&] { ++movies; }, [&] { ++done; });
  view = host->GetComponentInChildren<Lumeva::Scenes::Gacha::CardRevealReplayView>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Sequence(1)->sceneObject()->activeSelf());
  EXPECT_FALSE(view->Sequence(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(view->Sequence(2)->sceneObject()->activeSelf());
  auto* flip = view->Sequence(1);
  ASSERT_TRUE(FramesUntil([&] { return done == 1 || (flip && flip->AnimState == FlipState::End); }, 1200));
  for (int i = 0; i < 20 && done == 0; ++i) {
    if (flip && flip->TapEvent()) flip->TapEvent()->SimulateClick();
    Frames(10);
  }
  ASSERT_TRUE(FramesUntil([&] { return done == 1; }, 600));
  Frames(5);
  EXPECT_EQ(done, 1);
  EXPECT_LE(movies, 1);
  EXPECT_EQ(host->GetComponentInChildren<Lumeva::Scenes::Gacha::CardRevealReplayView>(true), nullptr) << "gone at the end";
  // No card: at once.
  replay->Play(host, nullptr, false, nullptr, [&] { ++done; });
  EXPECT_EQ(done, 2);
}

// The growth page's awakening mode on the play scene's flip: no movie plays (there are no movie
// players), the card front shows, the earlier marks take their stay pose, the newest plays its
// awakening with the sound request bound, and the reveal completes without a tap.
TEST_P(GachaRevealRoadTest, TheAwakeningModePlaysTheNewestMarkAndEndsWithoutATap) {
  int completions = 0;
  const Engine::Log::Handler logged = [&](const std::string& message, const std::string&, Engine::LogType) {
    completions += message == "OnActionComplete" ? 1 : 0;
  };
  Engine::Log::AddMainThreadHandler(logged);
  struct Unhook {
    const Engine::Log::Handler& handler;
    ~Unhook() { Engine::Log::RemoveMainThreadHandler(handler); }
  } unhook{logged};
  for (int evolveCount : {1, 3}) {
    SCOPED_TRACE(evolveCount);
    auto* root = Engine::SceneTemplate::Load("scenes/GachaPlayScene")->Instantiate(nullptr);
    auto* play = root->GetComponent<GachaPlayScene>();
    ASSERT_NE(play, nullptr);
    auto* flip = play->Flip(1);
    ASSERT_NE(flip, nullptr);
    const CardFlipEffectSequence::CardPtr card(Tarsk::CardData::CreateSampleCard(1004, evolveCount, true, 0));
    ASSERT_TRUE(card);
    int prepared = 0, setUp = 0, done = 0;
    flip->Prepare(0, 0, [&] { ++prepared; }, nullptr, nullptr);
    EXPECT_EQ(prepared, 1);
    flip->Setup(play, card, false, evolveCount == 1, true, true, false, [&] { ++setUp; }, nullptr, nullptr, 0);
    ASSERT_TRUE(FramesUntil([&] { return setUp == 1; }));
    ASSERT_EQ(flip->AwakeningMarkCount(), static_cast<std::size_t>(evolveCount));
    EXPECT_EQ(flip->VoiceMst(), nullptr);
    EXPECT_TRUE(flip->FrontAnimation()->RequestPlayVoice) << "the card front asks for the evolution voice";
    flip->Play([&] { ++done; });
    ASSERT_TRUE(FramesUntil([&] { return flip->AnimState == FlipState::Awakening || done > 0; }));
    ASSERT_EQ(flip->AnimState, FlipState::Awakening);
    EXPECT_TRUE(flip->FrontUi()->activeSelf());
    const auto& marks = flip->AwakeningMarks();
    for (int i = 0; i < evolveCount; ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(marks[static_cast<std::size_t>(i)]);
      EXPECT_TRUE(marks[static_cast<std::size_t>(i)]->sceneObject()->activeSelf());
      EXPECT_EQ(marks[static_cast<std::size_t>(i)]->CurrentStateInfo().StateName, i + 1 < evolveCount ? "Stay" : "Play");
    }
    EXPECT_TRUE(marks.back()->RequestPlaySoundKey) << "the newest mark's sound is the awakening's";
    ASSERT_TRUE(FramesUntil([&] { return done > 0; }));
    Frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(completions, evolveCount == 1 ? 1 : 2) << "the completion is logged once a reveal";
    EXPECT_EQ(flip->AwakeningMarkCount(), 0u) << "the marks go with the reveal";
    EXPECT_FALSE(flip->FrontUi()->activeSelf());
    Engine::Object::DestroyImmediate(root);
    Frames(1);
  }
}

// The training's evolution effect through the installed replay: the reveal's flip of the card's
// rarity over the effect in awakening mode, prepared at a first evolution with the evolution's
// movies on the shared movie player; the newest mark plays, the reveal ends by itself and its
// parts go; the completion runs once.
TEST_P(GachaRevealRoadTest, TheTrainingsEvolutionPlaysTheRevealInItsAwakeningMode) {
  Lumeva::Scenes::Gacha::InstallCardRevealReplay();
  auto* host = Engine::SceneObject::CreateUI("Host");
  auto* canvas = host->AddComponent<Engine::Canvas>();
  canvas->setSortingOrder(20);
  auto* scaler = host->AddComponent<Engine::CanvasScaler>();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1920, 1080});
  scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
  host->AddComponent<Engine::GraphicRaycaster>();
  auto* effectObject = Engine::SceneObject::CreateUI("Effect");
  effectObject->transform()->SetParent(host->transform(), false);
  auto* effectRect = static_cast<Engine::RectTransform*>(effectObject->transform());
  effectRect->setAnchorMin({0, 0});
  effectRect->setAnchorMax({1, 1});
  effectRect->setSizeDelta({0, 0});
  auto* effect = effectObject->AddComponent<Lumeva::TrainingEffectControll>();
  // SR card 1004 at its first evolution.
  const Lumeva::CardPtr card(Tarsk::CardData::CreateSampleCard(1004, 1, true, 0));
  ASSERT_TRUE(card);
  int done = 0;
  effect->Open(card, [&] { ++done; });
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_TRUE(effect->FirstEvolve());
  auto* view = effectObject->GetComponentInChildren<Lumeva::Scenes::Gacha::CardRevealReplayView>(true);
  ASSERT_NE(view, nullptr) << "the reveal is placed over the effect";
  auto* flip = view->Sequence(1);
  ASSERT_NE(flip, nullptr);
  EXPECT_TRUE(flip->sceneObject()->activeSelf());
  EXPECT_FALSE(view->Sequence(0)->sceneObject()->activeSelf());
  const auto serif = Tarsk::MovieKeyMstTable::Get(std::string("GachaPlay_Serif_Evolution"));
  const auto irisIn = Tarsk::MovieKeyMstTable::Get(std::string("GachaPlay_CardIn_SR"));
  ASSERT_TRUE(serif && irisIn);
  EXPECT_EQ(flip->SerifBgMovieId(), serif->MasterMovieId()) << "the evolution's spoken-line movie";
  EXPECT_EQ(flip->MainBgMovieId(), irisIn->MasterMovieId());
  EXPECT_EQ(flip->SerifMovie(), view->BgMovie()) << "on the shared movie player";
  ASSERT_TRUE(FramesUntil([&] { return flip->AnimState == FlipState::Awakening || done > 0; }));
  ASSERT_EQ(flip->AnimState, FlipState::Awakening);
  ASSERT_EQ(flip->AwakeningMarkCount(), 1u);
  EXPECT_EQ(flip->AwakeningMarks()[0]->CurrentStateInfo().StateName, "Play");
  EXPECT_EQ(flip->Card(), card);
  Frames(10);
  EXPECT_TRUE(Matches(Name("training_evolution"), Drawn()));
  ASSERT_TRUE(FramesUntil([&] { return done > 0; }));
  Frames(5);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_EQ(effectObject->GetComponentInChildren<Lumeva::Scenes::Gacha::CardRevealReplayView>(true), nullptr) << "its parts go";
  Engine::Object::DestroyImmediate(host);
}

// The voice the card front asks for: only the first evolution of a typed card, without a
// spoken line, when the evolved voice is asked for.
TEST_P(GachaRevealRoadTest, TheEvolutionVoiceFollowsTheCardTypeOnlyAtTheFirstEvolution) {
  using Tarsk::SYSTEM_VOICE_TYPE;
  std::map<Tarsk::CARD_TYPE, std::shared_ptr<const Tarsk::CardData>> byType;
  for (const auto& row : Tarsk::CardMstTable::Items()) {
    std::shared_ptr<const Tarsk::CardData> card(Tarsk::CardData::CreateSampleCard(row->Id(), 1, true, 0));
    if (card && !byType.count(card->CardType())) byType[card->CardType()] = card;
  }
  const std::pair<Tarsk::CARD_TYPE, SYSTEM_VOICE_TYPE> typed[] = {{Tarsk::CARD_TYPE::SMILE, SYSTEM_VOICE_TYPE::TRIGGER_EVO_SMILE},
                                                                  {Tarsk::CARD_TYPE::PURE, SYSTEM_VOICE_TYPE::TRIGGER_EVO_PURE},
                                                                  {Tarsk::CARD_TYPE::COOL, SYSTEM_VOICE_TYPE::TRIGGER_EVO_COOL}};
  for (const auto& [type, voice] : typed) {
    SCOPED_TRACE(static_cast<int>(type));
    ASSERT_TRUE(byType.count(type));
    const auto* card = byType[type].get();
    EXPECT_EQ(CardFlipEffectSequence::EvolutionVoiceType(card, true, true, false), voice);
    EXPECT_EQ(CardFlipEffectSequence::EvolutionVoiceType(card, false, true, false), std::nullopt) << "no evolved voice";
    EXPECT_EQ(CardFlipEffectSequence::EvolutionVoiceType(card, true, false, false), std::nullopt) << "not the first evolution";
    EXPECT_EQ(CardFlipEffectSequence::EvolutionVoiceType(card, true, true, true), std::nullopt) << "a spoken line plays";
  }
  EXPECT_EQ(CardFlipEffectSequence::EvolutionVoiceType(nullptr, true, true, false), std::nullopt);
}

// The first run's card choice frame: the card row goes to the frame's receivers and the load
// completes once they have; the new icon switches its image, not its object.
TEST(GachaPhotoStatusFrame, TheCardRowReachesTheReceiversAndTheNewIconSwitchesItsImage) {
  ::Testing::Gacha::LoadShippedTables();
  const std::string json = R"({"name": "Frame", "components": [{"type": "Lumeva.Scenes.Gacha.PhotoStatusFrame",
      "m_CardDataNode": "Node", "m_NewIcon": "New"}], "children": [
      {"name": "Node", "components": [{"type": "Tarsk.CardMstNode"}], "children": [
        {"name": "Type", "components": [{"type": "Tarsk.CardTypeNode", "m_Relay": true}]}]},
      {"name": "New", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]}]})";
  auto* root = Engine::SceneTemplate::Parse(json, "frame")->Instantiate(nullptr);
  auto* frame = root->GetComponent<Lumeva::Scenes::Gacha::PhotoStatusFrame>();
  ASSERT_NE(frame, nullptr);
  auto* type = root->GetComponentInChildren<Tarsk::CardTypeNode>(true);
  ASSERT_NE(type, nullptr);
  const auto row = Tarsk::CardMstTable::Get(1012);
  ASSERT_TRUE(row);
  int loaded = 0;
  frame->Setup(row, [&] { ++loaded; });
  Engine::Player::Frames(2, 1.0 / 60.0);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(type->Data(), row->Type());
  frame->SetNew(false);
  EXPECT_FALSE(frame->NewIcon()->enabled());
  EXPECT_TRUE(frame->NewIcon()->sceneObject()->activeSelf());
  frame->SetNew(true);
  EXPECT_TRUE(frame->NewIcon()->enabled());
  Engine::Object::DestroyImmediate(root);
}

INSTANTIATE_TEST_SUITE_P(Screens, GachaRevealTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, GachaRevealRoadTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
