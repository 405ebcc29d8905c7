#include "lumeva/musicselect/MusicSelectScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <fstream>
#include <sstream>

#include "UiPictures.h"
#include "PictureTesting.h"
#include "engine/events/EventData.h"
#include "lumeva/musicselect/testing/FingerTap.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/musicselect/MusicRankingScene.h"
#include "lumeva/musicselect/MusicSelectData.h"
#include "engine/layout/LayoutElement.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "lumeva/musicselect/MusicRecommendScene.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/mst/music/LiveMissionRewardMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"
#include "tarsk/mst/music/LiveRecommendMstTable.h"
#include "tarsk/mst/music/LiveRewardMstTable.h"
#include "tarsk/mst/music/LiveRewardSettingMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva;
using Tarsk::LIVE_LEVEL;
using Tarsk::LIVE_TYPE;
using Tarsk::SceneType;

std::string ReadShipped(const char* table) {
  std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / table, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Pictures from the built sample content, by asset path.
class BuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    auto file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    std::string stem = fs::path(assetPath).stem().string();
    // Card pictures by the card's character from the node art.
    if (assetPath.starts_with("BundleObjects/Character/"))
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (stem.ends_with(card->IllustId()) || stem.ends_with(card->EvolveIllustId()))
          stem = "chara_" + std::to_string(card->MasterCharacterId());
    // Item and currency icons by their file name from the node art.
    if (!fs::exists(file)) file = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (stem + ".png");
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
  std::vector<std::string> asked;
};

// The screen against the API test peer, over the shipped song rows and the built art.
class MusicSelectSceneTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  MusicSelectSceneTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/MusicSelect", "UI/MusicSelect", ".json");  // the footer's tints
    ::Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes", "UI/Nodes", ".png");
    ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the ranking rows' card icons
    Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                      content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      if (path.find('/') == std::string::npos) return scenes(path);
      auto own = content(path);
      return own ? own : built(path);
    });
    for (const auto& [ok, table] :
         {std::pair{Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(ReadShipped("release_label.csv")), "release_label"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(ReadShipped("text.csv")), "text"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(ReadShipped("dialog.csv")), "dialog"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(ReadShipped("group.csv")), "group"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(ReadShipped("music.csv")), "music"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(ReadShipped("music_level.csv")), "music_level"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(ReadShipped("live.csv")), "live"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>(ReadShipped("live_boost.csv")), "live_boost"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRewardMstTable>(ReadShipped("live_reward.csv")), "live_reward"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(ReadShipped("item.csv")), "item"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRewardSettingMstTable>(ReadShipped("live_reward_setting.csv")),
           "live_reward_setting"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionMstTable>(ReadShipped("live_mission.csv")), "live_mission"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::CardMstTable>(ReadShipped("card.csv")), "card"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>(ReadShipped("user_rank.csv")), "user_rank"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionComboMstTable>(ReadShipped("live_mission_combo.csv")), "live_mission_combo"},
          {Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionRewardMstTable>(ReadShipped("live_mission_reward.csv")),
           "live_mission_reward"}})
      ASSERT_TRUE(ok) << table;
    Lumeva::MusicSelectUtil::Install();  // as the client does at boot
    // Screens of earlier tests were never left: their requests to hide the display are dropped.
    for (int i = 0; i < 100 && !LoadingProgressUI::IsEnableLoading(); ++i) LoadingProgressUI::IsEnableLoading(true);
    Tarsk::MngLiveData::Init();
    Tarsk::MngLiveData::CreateWithMst();
    // The player owns every song but the shop one.
    std::vector<std::uint32_t> owned;
    for (const auto& music : Tarsk::MusicMstTable::Items())
      if (music->Locked() != 1) owned.push_back(music->Id());
    Tarsk::MngLiveData::UpdateUnlockMusic(owned);
    sprites = std::make_shared<BuiltSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    Tarsk::UiSound::SetPlayer(nullptr);
    ManagerTest::TearDown();
  }
  // The screen as the stack loads and enters it, its pushes recorded.
  MusicSelectScene* Open(std::any input) {
    auto* scene = Engine::SceneTemplate::Load("MusicSelectScene")->Instantiate()->GetComponent<MusicSelectScene>();
    if (!scene) return nullptr;
    scene->SetInputData(std::move(input));
    scene->RequestPushSceneAdditive = [this](SceneType type, std::any data) { pushes.emplace_back(type, std::move(data)); };
    scene->RequestPopScene = [this] { ++pops; };
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    if (!RunUntil([&] { return loaded; })) return nullptr;
    bool entered = false;
    scene->EnterScene(true, [&] {
      scene->PostEnterScene(true, [&] { entered = true; });
    });
    if (!RunUntil([&] { return entered; })) return nullptr;
    Frames(2);
    return scene;
  }
  // The screen loaded forward and not yet entered.
  MusicSelectScene* Loaded(std::any input) {
    auto* scene = Engine::SceneTemplate::Load("MusicSelectScene")->Instantiate()->GetComponent<MusicSelectScene>();
    if (!scene) return nullptr;
    scene->SetInputData(std::move(input));
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    return RunUntil([&] { return loaded; }) ? scene : nullptr;
  }
  void TapAt(Engine::Component* control) {
    Lumeva::Testing::TapAt(control, [this](int n) { Frames(n); });
  }
  static std::any FreeInput(std::uint32_t liveId = 0, LIVE_LEVEL level = LIVE_LEVEL::NONE) {
    return std::any(MusicSelectScene::CreateInputData(LIVE_TYPE::FREE, liveId, level, false, Tarsk::LIVE_MODE::FREE, 0));
  }
  std::shared_ptr<BuiltSprites> sprites;
  std::vector<std::string> sounds;
  std::vector<std::pair<SceneType, std::any>> pushes;
  int pops = 0;

  // The song detail dialog of the live as the screen opens it, after the server's answer: one
  // first-clear line of 5 gems and one random line of a live ticket obtainable 3 times.
  MusicDetailDialog* OpenDetail(MusicSelectScene& scene, std::uint32_t liveId) {
    Answer("live_reward", R"({"ensured_list":[{"master_live_clear_reward_id":11,"type":1,"value":0,"amount":5,)"
                          R"("getable_count":1,"received_count":0}],"random_list":[{"master_live_clear_reward_id":12,)"
                          R"("type":3,"value":2,"amount":1,"getable_count":3,"received_count":1}]})");
    scene.OpenMusicDetailDialog(liveId);
    if (!RunUntil([&] { return scene.DetailDialog() && scene.DetailDialog()->IsOpened(); })) return nullptr;
    Frames(30);
    return scene.DetailDialog();
  }
  // The goal dialog of the panel's live as the target button opens it, after the server's
  // standings (none for the combo: not played).
  MusicGoalDialog* OpenGoals(MusicSelectScene& scene) {
    Answer("live_mission", R"({"score_ranking":"12.5%","combo_ranking":"","clear_count_ranking":"3%"})");
    scene.DetailContent()->TargetButton()->SimulateClick();
    if (!RunUntil([&] { return scene.GoalDialog() && scene.GoalDialog()->IsOpened(); })) return nullptr;
    Frames(30);
    return scene.GoalDialog();
  }
  static std::vector<std::string> Conditions(const MusicGoalDialog& dialog, Tarsk::LIVE_MISSION_TYPE type) {
    std::vector<std::string> out;
    for (const auto& icon : dialog.Icons(type))
      if (icon && icon->sceneObject()->activeSelf()) out.push_back(icon->ConditionText());
    return out;
  }
  // The snow lantern collection alone, in session (its own lives 3001, 3002 and 3003 of songs 1
  // to 3): a week into it.
  static constexpr std::int64_t kSnowLanternInSession = 1798070400;  // 2026-12-24 00:00 UTC
  bool SnowLanternInSession() {
    ::Testing::ApiAnswer answer;
    answer.serverTime = kSnowLanternInSession;
    peer->SetDefault(answer);
    Fenlow::GameTime::SetBaseTime(kSnowLanternInSession);
    std::string events;
    std::istringstream shipped(ReadShipped("event.csv"));
    for (std::string line; std::getline(shipped, line);)
      if (events.empty() || line.starts_with("3,")) events += line + "\n";
    if (!Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(events) ||
        !Tarsk::MstTesting::WriteAndLoad<Tarsk::EventLiveMstTable>(ReadShipped("event_live.csv")))
      return false;
    Tarsk::MngEventData::Init();
    Tarsk::MngEventData::CreateWithMst();
    Tarsk::MngLiveData::UpdateEventMst();
    return true;
  }
  // The player's event stamina of an event in the event manager.
  static void GiveEventStamina(std::uint32_t eventId, std::int32_t amount) {
    Tarsk::ProtocolData::EventPoint stamina;
    stamina.master_event_id = eventId;
    stamina.SetType(Tarsk::EVENT_POINT_TYPE::ICON);
    stamina.amount = amount;
    if (auto event = Tarsk::MngEventData::GetEventData(eventId)) event->SetEventPoint(stamina);
  }
  // The ranking screen as the stack loads and enters it, over the rows the server answers.
  MusicRankingScene* OpenRanking(const std::string& rows, Tarsk::CARD_TYPE type, bool fail = false) {
    if (fail) Fail("live_ranking");
    else Answer("live_ranking", R"({"ranking_list":)" + rows + "}");
    auto* scene = Engine::SceneTemplate::Load("MusicRankingScene")->Instantiate()->GetComponent<MusicRankingScene>();
    if (!scene) return nullptr;
    scene->SetInputData(std::any(MusicRankingScene::CreateInput("First Light", type, LIVE_TYPE::FREE, 11, LIVE_LEVEL::NORMAL, 0)));
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    if (!RunUntil([&] { return loaded; })) return nullptr;
    scene->EnterScene(true, nullptr);
    bool entered = false;
    scene->PostEnterScene(true, [&] { entered = true; });
    if (!RunUntil([&] { return entered; })) return nullptr;
    Frames(2);
    return scene;
  }
};

TEST_F(MusicSelectSceneTest, StartingTheFocusedSongPushesTheDeckConfirmationWithItsLiveAndLevel) {
  auto* scene = Open(FreeInput(21, LIVE_LEVEL::EXPERT));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->FocusLiveId(), 21u);
  EXPECT_EQ(scene->PlayingLiveId(), 21u);
  EXPECT_EQ(scene->SelectLiveLevel(), LIVE_LEVEL::EXPERT);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  scene->Footer()->LiveStart()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return !pushes.empty(); }));
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, SceneType::LiveGuestSelectScene);
  const auto* input = std::any_cast<DeckConfirmScene::MyInput>(&pushes[0].second);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveType, LIVE_TYPE::FREE);
  EXPECT_EQ(input->LiveId, 21u);
  EXPECT_EQ(input->LiveLevel, LIVE_LEVEL::EXPERT);
  EXPECT_EQ(input->LiveTypeValue, 0u);
  EXPECT_EQ(input->Guest, nullptr);
  EXPECT_FALSE(input->IsAutoSort);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The choice is stored for the return.
  EXPECT_EQ(Tarsk::Data::SaveData::LiveSaveData::Load().SelectLiveIdOffline, 21u);
  // Rehearsal pushes the same screen, the live's guest list, with the rehearsal kind of play.
  scene->Footer()->Rehearsal()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return pushes.size() == 2; }));
  EXPECT_EQ(pushes[1].first, SceneType::LiveGuestSelectScene);
  EXPECT_EQ(std::any_cast<DeckConfirmScene::MyInput>(pushes[1].second).LiveType, LIVE_TYPE::REHEARSAL);
}

TEST_F(MusicSelectSceneTest, TheWheelListsEveryChartOfTheLevelAndTurnsWithASoundOncePerChange) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* wheel = scene->Scroll();
  // One row per song: each song's free live (no event runs).
  ASSERT_EQ(wheel->Items().size(), 12u);
  EXPECT_EQ(wheel->CountIndexText(), "12");
  EXPECT_EQ(wheel->CountTotalText(), "12");
  // Newest release first, then reversed by the ascending flag: the locked shop song first.
  EXPECT_FALSE(wheel->Items().front().Data->IsUnlocked());
  const int selected = wheel->SelectedIndex();
  ASSERT_EQ(wheel->Items()[static_cast<std::size_t>(selected)].Data->LiveId(), 11u);
  sounds.clear();
  // Tapping the selected cell does nothing; another one plays the sound once and focuses it.
  wheel->SelectCell(selected, false);
  EXPECT_TRUE(sounds.empty());
  const int other = selected == 0 ? 1 : selected - 1;
  auto* cell = wheel->CellOf(other);
  ASSERT_NE(cell, nullptr);
  cell->Button()->SimulateClick();
  EXPECT_EQ(sounds, std::vector<std::string>{"MusicSelectScene_Se_MusicSwitch"});
  EXPECT_EQ(wheel->SelectedIndex(), other);
  const auto focused = wheel->Items()[static_cast<std::size_t>(other)].Data;
  EXPECT_EQ(scene->FocusLiveId(), focused->LiveId());
  Frames(20);
  EXPECT_EQ(sounds.size(), 1u);
  // Dragging the wheel by one cell selects the next item once, with one sound.
  sounds.clear();
  const int before = wheel->SelectedIndex();
  Engine::PointerEventData drag(nullptr);
  wheel->OnBeginDrag(drag);
  drag.delta = {0, 150};
  wheel->OnDrag(drag);
  wheel->OnEndDrag(drag);
  Frames(30);
  EXPECT_EQ(wheel->SelectedIndex(), before + 1);
  EXPECT_EQ(sounds.size(), 1u);
  // Focusing a live far away with a scroll raises the focus for that live only.
  std::vector<std::uint32_t> seen;
  auto previous = wheel->OnFocus;
  wheel->OnFocus = [&seen, previous](const LivePtr& live) {
    seen.push_back(live->LiveId());
    previous.Call(live);
  };
  const auto target = wheel->Items()[static_cast<std::size_t>(before + 8)].Data->LiveId();
  EXPECT_TRUE(wheel->FocusLiveId(target, 0.1f));
  Frames(30);
  EXPECT_EQ(seen, std::vector<std::uint32_t>{target});
  EXPECT_EQ(wheel->SelectedIndex(), before + 8);
  wheel->OnFocus = previous;
  // A locked song keeps the preview of the last owned one; start acts on that one.
  const std::uint32_t playing = scene->PlayingLiveId();
  for (std::size_t i = 0; i < wheel->Items().size(); ++i)
    if (!wheel->Items()[i].Data->IsUnlocked()) {
      wheel->SelectCell(static_cast<int>(i), false);
      break;
    }
  EXPECT_FALSE(Tarsk::MngLiveData::GetLiveData(scene->FocusLiveId())->IsUnlocked());
  EXPECT_EQ(scene->PlayingLiveId(), playing);
}

// A cell shows its song's name and artist, the full-combo mark and the perfect one side by
// side, and slides a name wider than its mask through it (a name that fits stays put).
TEST_F(MusicSelectSceneTest, EachCellShowsItsSongBothComboMarksAndSlidesANameTooWideForItsMask) {
  const std::uint32_t liveId = 11;
  const std::uint32_t missions[] = {9, 16};  // full combo and perfect full combo of NORMAL
  Tarsk::MngLiveData::GetLiveData(liveId)->AddClearMission(missions);
  auto* scene = Open(FreeInput(liveId, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* wheel = scene->Scroll();
  const int selected = wheel->SelectedIndex();
  auto* cell = wheel->CellOf(selected);
  ASSERT_NE(cell, nullptr);
  const auto& live = *wheel->Items()[static_cast<std::size_t>(selected)].Data;
  ASSERT_EQ(live.LiveId(), liveId);
  EXPECT_EQ(cell->LiveName(), live.MusicName());
  EXPECT_EQ(cell->ArtistName(), live.MusicMst().Artist());
  EXPECT_TRUE(cell->IsFullComboShown());
  EXPECT_TRUE(cell->IsPerfectFullComboShown());
  auto* other = wheel->CellOf(selected == 0 ? 1 : selected - 1);
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->IsFullComboShown());
  EXPECT_FALSE(other->IsPerfectFullComboShown());

  // Both names fit their masks: neither moves.
  auto* nameTween = cell->MusicNameTween();
  auto* artistTween = cell->ArtistNameTween();
  ASSERT_NE(nameTween, nullptr);
  ASSERT_NE(artistTween, nullptr);
  EXPECT_EQ(nameTween->To().x, 0.0f);
  EXPECT_EQ(artistTween->To().x, 0.0f);
  // A mask narrower than the song's name: the name slides left by the overflow and back.
  auto* nameMask = static_cast<Engine::RectTransform*>(nameTween->transform()->parent());
  nameMask->setSizeDelta({150, nameMask->sizeDelta().y});
  ASSERT_TRUE(wheel->FocusLiveId(liveId, 0));
  auto* name = static_cast<Engine::RectTransform*>(nameTween->transform());
  EXPECT_LT(nameTween->To().x, -20.0f);
  EXPECT_EQ(name->anchoredPosition().x, 0.0f);
  float leftmost = 0.0f;
  for (int i = 0; i < 600 && leftmost > nameTween->To().x + 1.0f; ++i) {
    Frames(1);
    leftmost = std::min(leftmost, name->anchoredPosition().x);
  }
  EXPECT_LE(leftmost, nameTween->To().x + 1.0f);
  EXPECT_EQ(artistTween->To().x, 0.0f);
}

// The footer's background takes the tint of the level turned on: the level opened with, then
// each level tapped; a tap on the level already on changes nothing.
TEST_F(MusicSelectSceneTest, TheFooterBackgroundTakesTheMaterialOfTheSelectedLevel) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* footer = scene->Footer();
  ASSERT_NE(footer->Background(), nullptr);
  const auto material = [&]() -> std::string {
    const auto* m = footer->Background()->material();
    return m ? m->name() : std::string();
  };
  EXPECT_EQ(material(), "UI/MusicSelect/footer_bg_normal.json");
  for (const auto& [level, name] : {std::pair{LIVE_LEVEL::MASTER, "master"}, {LIVE_LEVEL::HARD, "hard"}, {LIVE_LEVEL::HARD, "hard"},
                                    {LIVE_LEVEL::EXPERT, "expert"}}) {
    footer->LevelToggle(level)->SimulateClick();
    EXPECT_EQ(material(), std::string("UI/MusicSelect/footer_bg_") + name + ".json") << name;
  }
  EXPECT_EQ(footer->Background()->material()->shader(), "UI/Tint");
  EXPECT_NE(footer->Background()->material()->color(), Engine::Color::white());
}

TEST_F(MusicSelectSceneTest, ChangingTheLevelRebuildsTheListAndTheSortAndOrderAreStored) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  scene->Footer()->LevelToggle(LIVE_LEVEL::MASTER)->SimulateClick();
  EXPECT_EQ(scene->SelectLiveLevel(), LIVE_LEVEL::MASTER);
  EXPECT_EQ(scene->Footer()->LevelNumberText(LIVE_LEVEL::MASTER), "24");
  EXPECT_EQ(Tarsk::MngSaveData::LiveSaveData().SelectLiveLevelOffline, LIVE_LEVEL::MASTER);
  // The key's dropdown lists the three sort texts; a finger opens it and picks the name order.
  auto* dropdown = scene->SortContent()->SortDropDown();
  ASSERT_NE(dropdown, nullptr);
  EXPECT_EQ(scene->SortContent()->SortText(), "配信順");
  EXPECT_EQ(dropdown->SelectedIndex(), 0);
  TapAt(dropdown);
  auto* list = dropdown->DropdownText()->list();
  ASSERT_NE(list, nullptr);
  std::vector<std::string> options;
  Engine::Component* nameOption = nullptr;
  for (auto* item : list->GetComponentsInChildren<UI::DropDownText>()) {
    options.push_back(item->text()->text());
    if (options.back() == "曲名順") nameOption = item;
  }
  EXPECT_EQ(options, (std::vector<std::string>{"配信順", "曲名順", "レベル順"}));
  ASSERT_NE(nameOption, nullptr);
  TapAt(nameOption);
  EXPECT_EQ(scene->SortContent()->SortText(), "曲名順");
  EXPECT_EQ(dropdown->SelectedIndex(), 1);
  EXPECT_EQ(Tarsk::MngSaveData::LiveSaveData().MusicSortOffline, MusicSelect::MusicSort::MusicKanaName);
  scene->SortContent()->OrderToggle()->SimulateClick();
  EXPECT_EQ(scene->SortContent()->OrderText(), "降順");
  // Kana order, not reversed: オーロラレター (song 3) first.
  EXPECT_EQ(scene->Scroll()->Items().front().Data->MusicId(), 3u);
  EXPECT_FALSE(Tarsk::MngSaveData::LiveSaveData().IsAscendingOrder);
}

TEST_F(MusicSelectSceneTest, ACategoryTabListsOnlyItsSongsAndTheAllTabBringsEveryCategoryBack) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  save.MusicGroupFilter()->at(Tarsk::BAND_CATEGORY::PLOMRE)[2] = false;  // the tab turns its groups on again
  scene->CategoryFilter()->Toggle(Tarsk::BAND_CATEGORY::PLOMRE)->setIsOn(true);
  std::set<std::uint32_t> songs;
  for (const auto& item : scene->Scroll()->Items()) songs.insert(item.Data->MusicId());
  EXPECT_EQ(songs, (std::set<std::uint32_t>{4, 5, 7, 9}));
  EXPECT_EQ(scene->Scroll()->CountTotalText(), "12");  // the total ignores tabs and filters
  EXPECT_EQ(save.SelectCategoryTab, Tarsk::BAND_CATEGORY::PLOMRE);
  EXPECT_FALSE(save.MusicCategoryFilter()[Tarsk::BAND_CATEGORY::TRUV]);
  scene->CategoryFilter()->AllToggle()->setIsOn(true);
  EXPECT_EQ(scene->Scroll()->Items().size(), 12u);
  EXPECT_EQ(save.SelectCategoryTab, Tarsk::BAND_CATEGORY::NONE);
  EXPECT_TRUE(save.MusicCategoryFilter()[Tarsk::BAND_CATEGORY::TRUV]);
}

TEST_F(MusicSelectSceneTest, TheCategoryFilterReportsOnlyToggleChoicesThatTurnOn) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* filter = scene->CategoryFilter();
  ASSERT_NE(filter, nullptr);
  std::vector<int> reports;
  filter->OnAllTggle = [&] { reports.push_back(0); };
  filter->OnCategoryToggle = [&](Tarsk::BAND_CATEGORY c) { reports.push_back(static_cast<int>(c)); };
  filter->SelectCategory(Tarsk::BAND_CATEGORY::NONE);
  EXPECT_TRUE(reports.empty());
  filter->SelectCategory(Tarsk::BAND_CATEGORY::PLOMRE);
  EXPECT_EQ(reports, std::vector<int>{2});
  filter->SelectCategory(Tarsk::BAND_CATEGORY::PLOMRE);  // already on
  filter->SelectCategory(Tarsk::BAND_CATEGORY::VALDIMOURA);  // no toggle
  EXPECT_EQ(reports, std::vector<int>{2});
  filter->ResetView();
  EXPECT_EQ(reports, std::vector<int>{2});
  EXPECT_TRUE(filter->AllToggle()->isOn());
  EXPECT_FALSE(filter->Toggle(Tarsk::BAND_CATEGORY::PLOMRE)->isOn());
  // The screen shows a stored tab on its filter when it loads.
  Tarsk::MngSaveData::LiveSaveData().SelectCategoryTab = Tarsk::BAND_CATEGORY::TRUV;
  auto* again = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->CategoryFilter()->Toggle(Tarsk::BAND_CATEGORY::TRUV)->isOn());
  EXPECT_FALSE(again->CategoryFilter()->AllToggle()->isOn());
}

// ---- the music filter dialog ----

namespace {
bool AllOn(const std::map<Tarsk::BAND_CATEGORY, bool>& flags) {
  return std::all_of(flags.begin(), flags.end(), [](const auto& e) { return e.second; });
}
bool AllGroupsOn(const MusicFilterDialog::GroupFilterTable& groups) {
  return std::all_of(groups.begin(), groups.end(), [](const auto& c) {
    return std::all_of(c.second.begin(), c.second.end(), [](const auto& g) { return g.second; });
  });
}
}  // namespace

class MusicFilterDialogTest : public MusicSelectSceneTest {
 protected:
  MusicFilterDialog* OpenFilter(MusicSelectScene& scene) {
    scene.SortContent()->SelectButton()->SimulateClick();
    if (!RunUntil([&] { return scene.FilterDialog() && scene.FilterDialog()->IsOpened(); })) return nullptr;
    Frames(10);
    return scene.FilterDialog();
  }
  static bool Selected(Tarsk::ToggleCheckBox* boxes, int i) { return boxes->GetToggle(i)->IsSelected(); }
};

TEST_F(MusicFilterDialogTest, TheRestingStateShowsEveryBoxOffAndAnUnchangedApplyKeepsEverySongListed) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  // One block per category with a song; the groups of the category inside it.
  ASSERT_NE(dialog->Content(Tarsk::BAND_CATEGORY::TRUV), nullptr);
  ASSERT_NE(dialog->Content(Tarsk::BAND_CATEGORY::PLOMRE), nullptr);
  EXPECT_EQ(dialog->Content(Tarsk::BAND_CATEGORY::OTHER), nullptr);  // its group is not shown
  for (auto c : {Tarsk::BAND_CATEGORY::TRUV, Tarsk::BAND_CATEGORY::PLOMRE}) {
    EXPECT_FALSE(dialog->Content(c)->IsCategoryOn());
    ASSERT_EQ(dialog->Content(c)->Items().size(), 1u);
    EXPECT_FALSE(dialog->Content(c)->Items()[0]->IsOn());
  }
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Selected(dialog->AttributeToggles(), i));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Selected(dialog->RefineToggles(), i));
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  EXPECT_TRUE(AllOn(save.MusicCategoryFilter()));
  EXPECT_TRUE(AllGroupsOn(*save.MusicGroupFilter()));
  EXPECT_EQ(scene->Scroll()->Items().size(), 12u);
  EXPECT_TRUE(scene->ShownMessages().empty());
}

TEST_F(MusicFilterDialogTest, GroupsAndTheirCategorySwitchTogetherOnlyUntilTheChoiceIsPartial) {
  // A second group of the first series, so a category can be partly on.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
      ReadShipped("group.csv") + "3,Lumina Sub,TRUV,FF9FC8,D0306F,3,1,1,1,,1\n"));
  Tarsk::MngSaveData::LiveSaveData().InitData();
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) live->SetUnlock();  // no locked tail
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  auto* truv = dialog->Content(Tarsk::BAND_CATEGORY::TRUV);
  ASSERT_NE(truv, nullptr);
  ASSERT_EQ(truv->Items().size(), 2u);
  const auto& groups = dialog->GroupFilter().at(Tarsk::BAND_CATEGORY::TRUV);
  // The category on: all its groups on.
  truv->CheckBox()->setIsOn(true);
  EXPECT_TRUE(truv->Item(1)->IsOn());
  EXPECT_TRUE(truv->Item(3)->IsOn());
  // One of two off: the category stays on; the last one off: the category goes off.
  truv->Item(1)->SetIsOn(false);
  EXPECT_TRUE(dialog->CategoryFilter().at(Tarsk::BAND_CATEGORY::TRUV));
  EXPECT_TRUE(truv->IsCategoryOn());
  EXPECT_TRUE(truv->Item(3)->IsOn());
  truv->Item(3)->SetIsOn(false);
  EXPECT_FALSE(dialog->CategoryFilter().at(Tarsk::BAND_CATEGORY::TRUV));
  EXPECT_FALSE(truv->IsCategoryOn());
  // A group on switches its category on without switching the other group on.
  truv->Item(3)->SetIsOn(true);
  EXPECT_TRUE(truv->IsCategoryOn());
  EXPECT_FALSE(truv->Item(1)->IsOn());
  EXPECT_FALSE(groups.at(1));
  EXPECT_TRUE(groups.at(3));
  // Applied: the first series' songs of group 3 only (none) and nothing else: said, dialog open.
  dialog->ApplyButton()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(dialog->IsOpened());
  ASSERT_FALSE(scene->ShownMessages().empty());
  EXPECT_EQ(scene->ShownMessages().back(), Tarsk::TextMstTable::GetText("MusicSelect_NoData"));
}

TEST_F(MusicFilterDialogTest, ABannerConfinesTheChoiceToItsCategory) {
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  auto* scene = Open(FreeInput(41, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  scene->CategoryFilter()->Toggle(Tarsk::BAND_CATEGORY::PLOMRE)->setIsOn(true);
  auto* dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  auto* truv = dialog->Content(Tarsk::BAND_CATEGORY::TRUV);
  auto* plomre = dialog->Content(Tarsk::BAND_CATEGORY::PLOMRE);
  EXPECT_TRUE(truv->IsGrayout());
  EXPECT_FALSE(truv->IsCheckBoxGrayout());
  EXPECT_FALSE(plomre->IsGrayout());
  EXPECT_TRUE(plomre->IsCheckBoxGrayout());
  // Switching on a category the banner does not name switches none of its groups on.
  truv->CheckBox()->setIsOn(true);
  EXPECT_FALSE(truv->Item(1)->IsOn());
  // Every category off at apply: only the banner's category and groups end on.
  truv->CheckBox()->setIsOn(false);
  plomre->AllCheck(false);
  for (const auto& [c, on] : dialog->CategoryFilter()) ASSERT_FALSE(on) << static_cast<int>(c);
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  for (const auto& [c, on] : save.MusicCategoryFilter()) EXPECT_EQ(on, c == Tarsk::BAND_CATEGORY::PLOMRE) << static_cast<int>(c);
  EXPECT_TRUE(save.MusicGroupFilter()->at(Tarsk::BAND_CATEGORY::PLOMRE).at(2));
  EXPECT_FALSE(save.MusicGroupFilter()->at(Tarsk::BAND_CATEGORY::TRUV).at(1));
}

TEST_F(MusicFilterDialogTest, RefineAndAttributeBoxesBecomeTheStoredBitsAndTypesOnlyOnApply) {
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  save.RefineMusicOffline = MusicSelect::MusicRefine::Favorite;
  save.FavoMusicIdList() = {1, 2, 3, 4, 6, 7, 9, 12};
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  dialog->RefineToggles()->SelectToggle(0);
  dialog->RefineToggles()->SelectToggle(4);
  EXPECT_EQ(static_cast<int>(dialog->Refine()), 35);  // 2 + 32 and the Favorite bit as loaded
  dialog->AttributeToggles()->SelectToggle(0);
  EXPECT_EQ(save.RefineMusicOffline, MusicSelect::MusicRefine::Favorite);  // a copy until applied
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  EXPECT_EQ(static_cast<int>(save.RefineMusicOffline), 35);
  EXPECT_TRUE(save.MusicTypeFilter()[Tarsk::CARD_TYPE::SMILE]);
  EXPECT_FALSE(save.MusicTypeFilter()[Tarsk::CARD_TYPE::PURE]);
  EXPECT_FALSE(save.MusicTypeFilter()[Tarsk::CARD_TYPE::COOL]);
  for (const auto& item : scene->Scroll()->Items()) EXPECT_EQ(item.Data->CardType(), Tarsk::CARD_TYPE::SMILE);
  // Opened again with SMILE alone; no attribute at apply means all three.
  dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Selected(dialog->AttributeToggles(), 0));
  EXPECT_TRUE(Selected(dialog->RefineToggles(), 4));
  dialog->AttributeToggles()->SelectToggle(0);
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  EXPECT_TRUE(save.MusicTypeFilter()[Tarsk::CARD_TYPE::PURE]);
  EXPECT_TRUE(save.MusicTypeFilter()[Tarsk::CARD_TYPE::COOL]);
}

TEST_F(MusicFilterDialogTest, CancelAndAnApplyThatListsNothingLeaveTheStoredFiltersAlone) {
  // Every song owned and the second series cleared: "not cleared" in that series lists nothing.
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) {
    live->SetUnlock();
    if (live->BandCategory() == Tarsk::BAND_CATEGORY::PLOMRE) live->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 1);
  }
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  dialog->Content(Tarsk::BAND_CATEGORY::PLOMRE)->CheckBox()->setIsOn(true);
  dialog->RefineToggles()->SelectToggle(0);
  dialog->ApplyButton()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(dialog->IsOpened());
  ASSERT_EQ(scene->ShownMessages().size(), 1u);
  EXPECT_EQ(scene->ShownMessages().back(), Tarsk::TextMstTable::GetText("MusicSelect_NoData"));
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  EXPECT_EQ(save.RefineMusicOffline, MusicSelect::MusicRefine::None);
  EXPECT_TRUE(AllOn(save.MusicCategoryFilter()));
  dialog->CancelButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  EXPECT_EQ(save.RefineMusicOffline, MusicSelect::MusicRefine::None);
  EXPECT_EQ(scene->Scroll()->Items().size(), 12u);
  // All select and all release.
  dialog = OpenFilter(*scene);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(Selected(dialog->RefineToggles(), 0));  // the edit was dropped
  dialog->InitButton()->SimulateClick();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Selected(dialog->AttributeToggles(), i));
  EXPECT_TRUE(dialog->Content(Tarsk::BAND_CATEGORY::TRUV)->Items()[0]->IsOn());
  dialog->BackButton()->SimulateClick();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Selected(dialog->AttributeToggles(), i));
  EXPECT_FALSE(dialog->Content(Tarsk::BAND_CATEGORY::TRUV)->IsCategoryOn());
}

// ---- the recommended-list screen ----

class MusicRecommendSceneTest : public MusicSelectSceneTest {
 protected:
  // Lists A (priority 5), B and C (10 each), in this table order; C's songs are all closed.
  void LoadLists(const std::string& lists, const std::string& songs) {
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendMstTable>("id,name,priority,master_release_label_id\n" + lists));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendListMstTable>(
        "master_live_recommend_id,number,master_live_id,master_release_label_id\n" + songs));
  }
  MusicRecommendScene* OpenRecommend(std::uint32_t recommendId = 0) {
    auto* scene = Engine::SceneTemplate::Load("MusicRecommendScene")->Instantiate()->GetComponent<MusicRecommendScene>();
    if (!scene) return nullptr;
    scene->SetInputData(std::any(MusicRecommendScene::CreateInput("First Light", Tarsk::CARD_TYPE::SMILE, LIVE_TYPE::FREE, 11,
                                                                  LIVE_LEVEL::HARD, 0, recommendId)));
    scene->RequestCleanPushSceneSingle = [this](SceneType type, std::any data) { pushes.emplace_back(type, std::move(data)); };
    scene->RequestPopScene = [this] { ++pops; };
    bool loaded = false;
    scene->Setup(true, [&] { loaded = true; });
    if (!RunUntil([&] { return loaded; })) return nullptr;
    scene->EnterScene(true, nullptr);
    bool entered = false;
    scene->PostEnterScene(true, [&] { entered = true; });
    if (!RunUntil([&] { return entered; })) return nullptr;
    Frames(3);
    return scene;
  }
};

TEST_F(MusicRecommendSceneTest, ListsStandByPriorityAndAClosedSongLeavesAnEmptyStripWithoutArrows) {
  LoadLists("1,A,5,1\n2,B,10,1\n3,C,10,1\n4,Gone,99,77\n",
            "1,1,11,1\n1,2,21,1\n2,2,41,1\n2,1,71,1\n3,1,31,77\n");
  const auto rows = CreateRecommendRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "B");
  EXPECT_EQ(rows[1].Name, "C");
  EXPECT_EQ(rows[2].Name, "A");
  ASSERT_EQ(rows[0].RecommendList.size(), 2u);
  EXPECT_EQ(rows[0].RecommendList[0].Number, 2u);  // table order, not number order
  EXPECT_EQ(rows[0].RecommendList[0].MusicName, "Starlit Overture");
  EXPECT_EQ(rows[0].RecommendList[1].BandCategory, Tarsk::BAND_CATEGORY::PLOMRE);
  EXPECT_TRUE(rows[1].RecommendList.empty());
  auto* scene = OpenRecommend();
  ASSERT_NE(scene, nullptr);
  auto* empty = scene->ScrollView()->CellOf(1);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->NameText(), "C");
  EXPECT_FALSE(empty->RightArrow()->sceneObject()->activeSelf());
  EXPECT_FALSE(empty->LeftArrow()->sceneObject()->activeSelf());
  empty->RightArrow()->SimulateClick();
  Frames(5);
  EXPECT_EQ(empty->Strip()->Position(), 0.0f);
  // No mission of looking at the recommendations: nothing was reported.
  for (const auto& route : Routes()) EXPECT_EQ(route.find("mission"), std::string::npos) << route;
}

TEST_F(MusicRecommendSceneTest, TheArrowsOfANineSongStripMoveFourCellsAndShowOnlyWhereTheyLead) {
  std::string songs;
  for (int i = 0; i < 9; ++i) songs += "1," + std::to_string(i + 1) + "," + std::to_string(11 + i % 4) + ",1\n";
  LoadLists("1,Nine,1,1\n", songs);
  auto* scene = OpenRecommend();
  ASSERT_NE(scene, nullptr);
  auto* row = scene->ScrollView()->CellOf(0);
  ASSERT_NE(row, nullptr);
  const auto arrows = [&] {
    return std::pair{row->LeftArrow()->sceneObject()->activeSelf(), row->RightArrow()->sceneObject()->activeSelf()};
  };
  EXPECT_EQ(arrows(), std::pair(false, true));
  EXPECT_EQ(row->Strip()->VisibleCells().front().first, 0);
  row->RightArrow()->SimulateClick();
  Frames(90);
  EXPECT_FLOAT_EQ(row->Strip()->Position(), 4.0f);
  EXPECT_EQ(arrows(), std::pair(true, true));
  row->RightArrow()->SimulateClick();
  Frames(90);
  EXPECT_FLOAT_EQ(row->Strip()->Position(), 8.0f);
  EXPECT_EQ(arrows(), std::pair(true, false));
  row->LeftArrow()->SimulateClick();
  Frames(90);
  EXPECT_FLOAT_EQ(row->Strip()->Position(), 4.0f);
}

TEST_F(MusicRecommendSceneTest, AListRestartsTheSelectionOnItTheBackButtonOnTheOneItWasOpenedWith) {
  LoadLists("1,A,5,1\n2,B,10,1\n", "1,1,11,1\n2,1,41,1\n");
  auto* scene = OpenRecommend(1);
  ASSERT_NE(scene, nullptr);
  scene->ScrollView()->CellOf(0)->UseListButton()->SimulateClick();
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes.back().first, SceneType::MusicSelectScene);
  const auto* input = std::any_cast<MusicSelectScene::MyInput>(&pushes.back().second);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->RecommendId, 2u);
  EXPECT_EQ(input->LiveId, 11u);
  EXPECT_EQ(input->LiveLevel, LIVE_LEVEL::HARD);
  scene->MoveMusicSelectScene(scene->Saved().RecommendId);  // the header's back action
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(std::any_cast<MusicSelectScene::MyInput>(&pushes.back().second)->RecommendId, 1u);
  // A list that closed while the screen was shown: the dialog, then back.
  auto* texts = Engine::SceneTemplate::Load("dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>();
  ASSERT_NE(texts, nullptr);
  Tarsk::TextDialog::SetObject(texts);
  LoadLists("1,A,5,1\n2,B,10,77\n", "1,1,11,1\n2,1,41,1\n");
  scene->OnSelectList(2);
  ASSERT_TRUE(RunUntil([&] { return texts->IsOpened() && !texts->IsBusy(); }));
  EXPECT_EQ(pushes.size(), 2u);
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([&] { return pops == 1; }));
}

TEST_F(MusicRecommendSceneTest, TheFooterButtonOpensTheListsWithThePreviewedSongAndEndsRecommendMode) {
  LoadLists("1,A,5,1\n", "1,1,11,1\n1,2,21,1\n");
  auto* scene = Open(FreeInput(21, LIVE_LEVEL::HARD));
  ASSERT_NE(scene, nullptr);
  scene->OnRecommandButton(false);
  ASSERT_TRUE(RunUntil([&] { return !pushes.empty(); }));
  EXPECT_EQ(pushes.back().first, SceneType::MusicRecommendScene);
  const auto* input = std::any_cast<MusicRecommendScene::MyInput>(&pushes.back().second);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveId, 21u);
  EXPECT_EQ(input->LiveName, "Prism Parade");
  EXPECT_EQ(input->RecommendId, 0u);
  // Opened on a list, the footer button ends recommend mode and lists every song again.
  auto* listed = Open(std::any(MusicSelectScene::CreateInputData(LIVE_TYPE::FREE, 21, LIVE_LEVEL::HARD, false, Tarsk::LIVE_MODE::FREE, 1)));
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->Scroll()->Items().size(), 2u + 1u);  // the list's two and the locked shop song
  listed->OnRecommandButton(false);
  EXPECT_EQ(Tarsk::MngLiveData::RecommendId(), 0u);
  EXPECT_EQ(listed->Scroll()->Items().size(), 12u);
}

TEST_F(MusicRecommendSceneTest, TheListBarNamesTheListStepsThroughThePriorityOrderAndTheFooterButtonEndsIt) {
  // By priority: C (20), A (10), B (5).
  LoadLists("1,A,10,1\n2,B,5,1\n3,C,20,1\n", "1,1,11,1\n1,2,21,1\n2,1,31,1\n3,1,41,1\n");
  const auto shown = [](Engine::SceneObject* o) { return o && o->activeSelf(); };
  auto* plain = Open(FreeInput(21, LIVE_LEVEL::HARD));
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->IsRecommend());
  EXPECT_FALSE(shown(plain->RecommendBar()));
  EXPECT_TRUE(shown(plain->RecommendButtonOnObj()));
  EXPECT_FALSE(shown(plain->RecommendButtonOffObj()));
  EXPECT_FALSE(shown(plain->RecommendButtonBadge()));
  EXPECT_TRUE(plain->Footer()->Omakase()->sceneObject()->activeSelf());

  auto* scene = Open(std::any(MusicSelectScene::CreateInputData(LIVE_TYPE::FREE, 21, LIVE_LEVEL::HARD, false, Tarsk::LIVE_MODE::FREE, 1)));
  ASSERT_NE(scene, nullptr);
  // The middle list: both arrows, its name, the footer button's other face and the badge.
  EXPECT_TRUE(scene->IsRecommend());
  EXPECT_TRUE(shown(scene->RecommendBar()));
  EXPECT_EQ(scene->RecommendListName()->GetText(), "A");
  EXPECT_TRUE(scene->RecommendLeftButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->RecommendRightButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(shown(scene->RecommendButtonOnObj()));
  EXPECT_TRUE(shown(scene->RecommendButtonOffObj()));
  EXPECT_TRUE(shown(scene->RecommendButtonBadge()));
  EXPECT_FALSE(scene->Footer()->Omakase()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->FocusLiveId(), 21u);

  // Right: the last list, B, with its one song; no right arrow past it, and a tap there does nothing.
  scene->RecommendRightButton()->SimulateClick();
  Frames(3);
  EXPECT_EQ(Tarsk::MngLiveData::RecommendId(), 2u);
  EXPECT_EQ(scene->RecommendListName()->GetText(), "B");
  EXPECT_FALSE(scene->RecommendRightButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->RecommendLeftButton()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->FocusLiveId(), 31u);
  scene->MoveRecommendList(1);
  EXPECT_EQ(Tarsk::MngLiveData::RecommendId(), 2u);
  // Left twice: A, then the first list, C, without a left arrow.
  scene->RecommendLeftButton()->SimulateClick();
  scene->RecommendLeftButton()->SimulateClick();
  Frames(3);
  EXPECT_EQ(Tarsk::MngLiveData::RecommendId(), 3u);
  EXPECT_EQ(scene->RecommendListName()->GetText(), "C");
  EXPECT_FALSE(scene->RecommendLeftButton()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->FocusLiveId(), 41u);

  // The info button opens the lists on the list shown, even in recommend mode.
  const auto before = pushes.size();
  scene->RecommendInfoButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return pushes.size() > before; }));
  EXPECT_EQ(pushes.back().first, SceneType::MusicRecommendScene);
  const auto* input = std::any_cast<MusicRecommendScene::MyInput>(&pushes.back().second);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->RecommendId, 3u);

  // The footer button ends the mode: the bar goes, the faces swap back, every song is listed.
  auto* again = Open(std::any(MusicSelectScene::CreateInputData(LIVE_TYPE::FREE, 21, LIVE_LEVEL::HARD, false, Tarsk::LIVE_MODE::FREE, 1)));
  ASSERT_NE(again, nullptr);
  auto* footerButton = again->Footer()->UnListing();
  ASSERT_NE(footerButton, nullptr);
  EXPECT_TRUE(footerButton->sceneObject()->activeSelf());
  footerButton->SimulateClick();
  Frames(3);
  EXPECT_FALSE(again->IsRecommend());
  EXPECT_EQ(Tarsk::MngLiveData::RecommendId(), 0u);
  EXPECT_FALSE(shown(again->RecommendBar()));
  EXPECT_TRUE(shown(again->RecommendButtonOnObj()));
  EXPECT_FALSE(shown(again->RecommendButtonBadge()));
  EXPECT_TRUE(again->Footer()->Omakase()->sceneObject()->activeSelf());
  EXPECT_EQ(again->Scroll()->Items().size(), 12u);
}

TEST_F(MusicSelectSceneTest, AnEmptyCategoryTabResetsTheFiltersOnceAndNeverRebuildsWithoutEnd) {
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  // A tab whose category no song has: the list stays empty after any reset.
  save.SelectCategoryTab = Tarsk::BAND_CATEGORY::VALDIMOURA;
  save.MusicTypeFilter()[Tarsk::CARD_TYPE::SMILE] = false;
  // A switch the filter reset does not cover: the filters still count as set after the
  // reset, so the tab stays and the list stays empty; the rebuild must still settle.
  save.MusicTypeFilter()[Tarsk::CARD_TYPE::SKILL] = false;
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  EXPECT_LE(scene->RebuildCount(), 3);
  // The tab went back to all songs and the list shows them again.
  EXPECT_EQ(save.SelectCategoryTab, Tarsk::BAND_CATEGORY::NONE);
  EXPECT_EQ(scene->Scroll()->Items().size(), 12u);
  EXPECT_TRUE(save.MusicTypeFilter()[Tarsk::CARD_TYPE::SMILE]);
}

TEST_F(MusicSelectSceneTest, ALiveWithoutTheStoredLevelChoosesTheNearestLowerOneAndSaysSo) {
  Tarsk::MngSaveData::LiveSaveData().SelectLiveLevelOffline = LIVE_LEVEL::MASTER;
  // Song 1's MASTER chart is taken away.
  std::string levels = ReadShipped("music_level.csv");
  levels.erase(levels.find("1,MASTER"), levels.find('\n', levels.find("1,MASTER")) - levels.find("1,MASTER") + 1);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicLevelMstTable>(levels));
  Tarsk::MngLiveData::CreateWithMst();
  Tarsk::MngLiveData::UpdateUnlockMusic({1, 2, 3, 4});
  auto* scene = Open(FreeInput(11));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->SelectLiveLevel(), LIVE_LEVEL::EXPERT);
  ASSERT_FALSE(scene->ShownMessages().empty());
  EXPECT_EQ(scene->ShownMessages().front(), "MASTERがないためEXPERTを選びました");
  // The level the song lacks is named by its enumeration name, whatever the level's own text.
  std::string texts = ReadShipped("text.csv");
  const auto at = texts.find("\nCommon_DifficultyMaster,") + 1;
  texts.replace(at, texts.find('\n', at) - at, "Common_DifficultyMaster,マスター,Master,1");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(texts));
  scene->Footer()->LevelToggle(LIVE_LEVEL::MASTER)->SimulateClick();
  EXPECT_EQ(scene->ShownMessages().back(), "MASTERの譜面がありません");
}

TEST_F(MusicSelectSceneTest, TheBackButtonPopsTheScreenAndReleasesItsLock) {
  auto* scene = Open(FreeInput());
  ASSERT_NE(scene, nullptr);
  // The loading display is off while the screen shows and on again once it is left.
  EXPECT_FALSE(LoadingProgressUI::IsEnableLoading());
  scene->EnterScene(false, nullptr);
  scene->PreExitScene(false, nullptr);
  EXPECT_TRUE(LoadingProgressUI::IsEnableLoading());
  scene->OnBack();
  ASSERT_TRUE(RunUntil([&] { return pops == 1; }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(pushes.empty());
}

TEST(MusicSelectWheel, EnterDelaysStepByTheDistanceOnARingOfTen) {
  // Selected index 12: centre 2.
  const int expected[] = {2, 1, 0, 1, 2, 3, 4, 5, 4, 3};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(EnterDelayStep(12 % 10, n), expected[n]) << n;
}

TEST_F(MusicSelectSceneTest, EachCellStartsItsEnterAnimationOnTheFrameItsDelayIsReached) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* wheel = scene->Scroll();
  wheel->ScrollAnimation();
  const int center = wheel->SelectedIndex() % 10;
  std::vector<int> expected, startedAtFrame(wheel->Cells().size(), -1);
  for (std::size_t i = 0; i < wheel->Cells().size(); ++i) {
    expected.push_back(50 * EnterDelayStep(center, static_cast<int>(i)));
    EXPECT_EQ(wheel->Cells()[i]->EnterDelayMs(), expected.back()) << i;
  }
  // At 60 frames a second a delay of 150 ms is reached on frame 9, not one frame late.
  for (int frame = 1; frame <= 20; ++frame) {
    Frames(1, 1.0 / 60.0);
    for (std::size_t i = 0; i < wheel->Cells().size(); ++i)
      if (startedAtFrame[i] < 0 && !wheel->Cells()[i]->IsEnterWaiting()) startedAtFrame[i] = frame;
  }
  // (Cells without a song to show are hidden and wait.)
  int shown = 0;
  for (std::size_t i = 0; i < wheel->Cells().size(); ++i) {
    if (!wheel->Cells()[i]->sceneObject()->activeInHierarchy()) continue;
    ++shown;
    EXPECT_EQ(startedAtFrame[i], std::max(1, static_cast<int>(std::lround(expected[i] * 60 / 1000.0)))) << i;
  }
  EXPECT_GE(shown, 5);
}

// ---- song detail dialog ----

using Label = MusicDetailRewardContent::LabelIndex;

TEST_F(MusicSelectSceneTest, TheDetailDialogListsEachRewardSetOnceMasterRowsBeforeTheServerLines) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenDetail(*scene, 11);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  EXPECT_EQ(dialog->Title(), "First Light");
  EXPECT_TRUE(dialog->IsReferenceShown());
  EXPECT_EQ(dialog->ReferenceText(), "出典：Lyrics: Aoi Mizuki / Music: Ren Hoshino");
  // Ranks C to S name the guaranteed sets 1, 2, 3, 4 and the rare sets 5, 5, 5/6, 6/7: each
  // set once, every row of a set (set 5 has two).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ensured, random;
  for (const auto& row : dialog->EnsuredRewards()) ensured.emplace_back(row->Id(), row->Number());
  for (const auto& row : dialog->RandomRewards()) random.emplace_back(row->Id(), row->Number());
  EXPECT_EQ(ensured, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(random, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5, 1}, {5, 2}, {6, 1}, {7, 1}}));
  // The server's clear reward of live 11 follows the master rows with the first-reward label.
  const auto cells = dialog->EnsuredCells();
  ASSERT_EQ(cells.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(cells[i]->IsLabelShown(Label::FirstReward)) << i;
  EXPECT_TRUE(cells[4]->IsLabelShown(Label::FirstReward));
  const auto randomCells = dialog->RandomCells();
  ASSERT_EQ(randomCells.size(), 5u);
  EXPECT_TRUE(randomCells[4]->IsLabelShown(Label::Remain));
  EXPECT_EQ(randomCells[4]->RemainText(), "残り2回");
  // The reward page chosen stays chosen when the dialog is opened again.
  EXPECT_EQ(dialog->ShownPage(), 0);
  dialog->ToggleSelecter()->Toggles[1].toggle->setIsOn(true);
  EXPECT_EQ(dialog->ShownPage(), 1);
  dialog->Close();
  Frames(30);
  EXPECT_EQ(OpenDetail(*scene, 21), dialog);
  EXPECT_EQ(dialog->ShownPage(), 1);
  EXPECT_EQ(dialog->EnsuredCells().size(), 5u);  // the cells of the first opening are gone
  EXPECT_NE(LastBody().find("\"master_live_id\":21"), std::string::npos) << LastBody();
}

TEST_F(MusicSelectSceneTest, AFailedClearRewardRequestGivesTheLockAndTheLoadingIndicatorBack) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  Fail("live_reward");
  scene->OpenMusicDetailDialog(11);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  EXPECT_TRUE(Tarsk::LoadingManager::IsLoadingOn());
  ASSERT_TRUE(RunUntil([&] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  EXPECT_EQ(scene->DetailDialog(), nullptr);
  // A live without a row asks nothing.
  scene->OpenMusicDetailDialog(999999);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(MusicSelectSceneTest, RandomRewardLinesShowWhatIsLeftToObtain) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenDetail(*scene, 11);
  ASSERT_NE(dialog, nullptr);
  auto line = [](std::int32_t getable, std::int32_t received) {
    LiveClearRewardData data;
    data.RewardType = Tarsk::REWARD_TYPE::CARD;
    data.Value = 1;
    data.Amount = 1;
    data.GetableCount = getable;
    data.ReceivedCount = received;
    return data;
  };
  struct Case {
    std::int32_t getable, received;
    bool remain, receivedLabel;
    std::string text;
  };
  const Case cases[] = {{3, 1, true, false, "残り2回"}, {3, 3, false, true, "残り0回"}, {0, 0, false, false, ""}};
  std::vector<LiveClearRewardData> lines;
  for (const auto& c : cases) lines.push_back(line(c.getable, c.received));
  dialog->Initialize(11, {}, lines);
  const auto cells = dialog->RandomCells();
  ASSERT_EQ(cells.size(), 4u + std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto* cell = cells[4 + i];
    EXPECT_EQ(cell->IsLabelShown(Label::Remain), cases[i].remain) << i;
    EXPECT_EQ(cell->IsLabelShown(Label::Recieved), cases[i].receivedLabel) << i;
    EXPECT_EQ(cell->RemainText(), cases[i].text) << i;
    EXPECT_FALSE(cell->IsLabelShown(Label::FirstReward)) << i;
  }
  // Only the master rows in the guaranteed grid now.
  EXPECT_EQ(dialog->EnsuredCells().size(), 4u);
}

// ---- random-pick settings ----

TEST_F(MusicSelectSceneTest, TheRandomPickSettingsStoreTheChoiceOnOkAndNothingOnCancel) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  using MusicSelect::SortAutoType;
  ASSERT_EQ(Tarsk::MngSaveData::LiveSaveData().MusicAutoTypeFilter, SortAutoType::None);
  scene->Footer()->Option()->SimulateClick();
  auto* dialog = scene->AutoSortDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  const auto& contents = dialog->Contents();
  ASSERT_EQ(contents.size(), 4u);
  // Nothing stored: the first choice (random) is on, its label in the chosen colour.
  EXPECT_TRUE(contents[0]->IsOn());
  EXPECT_EQ(contents[0]->LabelColor(), MusicFilterAutoSortContent::kOnColor);
  EXPECT_EQ(contents[2]->LabelColor(), MusicFilterAutoSortContent::kOffColor);
  contents[2]->IsOn(true);
  EXPECT_FALSE(contents[0]->IsOn());
  EXPECT_EQ(contents[0]->LabelColor(), MusicFilterAutoSortContent::kOffColor);
  const int rebuilds = scene->RebuildCount();
  dialog->AppendButton(1)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  EXPECT_EQ(dialog->ResultCode(), Tarsk::DialogResultCode::Append_1);
  EXPECT_EQ(dialog->SelectType, SortAutoType::RecentPlay);
  EXPECT_EQ(Tarsk::Data::SaveData::LiveSaveData::Load().MusicAutoTypeFilter, SortAutoType::RecentPlay);
  EXPECT_EQ(scene->RebuildCount(), rebuilds + 1);  // the list is rebuilt, sorted automatically
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Reopened on the stored choice; another choice cancelled is not stored.
  scene->Footer()->Option()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  EXPECT_TRUE(contents[2]->IsOn());
  contents[3]->IsOn(true);
  dialog->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  EXPECT_EQ(Tarsk::Data::SaveData::LiveSaveData::Load().MusicAutoTypeFilter, SortAutoType::RecentPlay);
  EXPECT_EQ(Tarsk::MngSaveData::LiveSaveData().MusicAutoTypeFilter, SortAutoType::RecentPlay);
  EXPECT_EQ(scene->RebuildCount(), rebuilds + 1);
}

// ---- the focused song's panel and its goals ----

TEST_F(MusicSelectSceneTest, ThePanelShowsTheFocusedSongAndTheClearRateTitleOfTheLevel) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* panel = scene->DetailContent();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->LiveName(), "First Light");
  EXPECT_EQ(panel->HighScore(), "0");
  EXPECT_EQ(panel->ClearRateTitle(), "NORMAL");
  EXPECT_EQ(panel->ClearRate(), "--");  // no clear rate known for the live
  EXPECT_FALSE(panel->IsFullComboShown());
  EXPECT_FALSE(panel->EventTopButton()->sceneObject()->activeSelf());  // no event runs
  scene->Footer()->LevelToggle(LIVE_LEVEL::MASTER)->SimulateClick();
  EXPECT_EQ(panel->ClearRateTitle(), Tarsk::TextMstTable::GetText("Common_DifficultyMaster"));
  panel->SetClearRate(LIVE_LEVEL::NONE, nullptr);
  EXPECT_EQ(panel->ClearRateTitle(), "");
  EXPECT_EQ(panel->ClearRate(), "--");
}

TEST_F(MusicSelectSceneTest, TheGoalsShowTheLivesThresholdsTheSongsComboGoalsAndItsLevels) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenGoals(*scene);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  EXPECT_NE(LastBody().find("\"master_live_id\":11"), std::string::npos) << LastBody();
  using Tarsk::LIVE_MISSION_TYPE;
  // The score goals are the live's thresholds C to S, whatever the missions' own values.
  EXPECT_EQ(Conditions(*dialog, LIVE_MISSION_TYPE::SCORE), (std::vector<std::string>{"20000", "40000", "60000", "80000"}));
  // The combo missions name entries 0 to 3 of the song's combo row 50/100/150/200.
  EXPECT_EQ(Conditions(*dialog, LIVE_MISSION_TYPE::COMBO), (std::vector<std::string>{"50", "100", "150", "200"}));
  EXPECT_EQ(Conditions(*dialog, LIVE_MISSION_TYPE::CLEAR_COUNT), (std::vector<std::string>{"1", "10", "50"}));
  EXPECT_EQ(Conditions(*dialog, LIVE_MISSION_TYPE::FULL_COMBO).size(), 4u);
  // The standings: a text each, the empty one shows the not-played mark.
  EXPECT_EQ(dialog->RateText(0), "12.5%");
  EXPECT_TRUE(dialog->IsRateShown(0));
  EXPECT_FALSE(dialog->IsRateShown(1));
  EXPECT_EQ(dialog->RateText(2), "3%");
  for (const auto& icon : dialog->ShownIcons()) EXPECT_FALSE(icon->IsClearShown());
  // A song with three levels has no master full-combo goal.
  const auto three = Tarsk::MngLiveData::GetLiveData(81);
  ASSERT_NE(three, nullptr);
  dialog->OpenDialog(*three, {1, 13});
  EXPECT_EQ(Conditions(*dialog, LIVE_MISSION_TYPE::FULL_COMBO).size(), 3u);
  {
    // The full-combo row follows the song's levels even where fewer missions stand behind it.
    std::string rows;
    std::istringstream shipped(ReadShipped("live_mission.csv"));
    for (std::string line; std::getline(shipped, line);)
      if (line.find(",FULL_COMBO,EXPERT,") == std::string::npos && line.find(",FULL_COMBO,MASTER,") == std::string::npos)
        rows += line + "\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionMstTable>(rows));
    dialog->OpenDialog(*Tarsk::MngLiveData::GetLiveData(11), {});
    EXPECT_EQ(Conditions(*dialog, LIVE_MISSION_TYPE::FULL_COMBO).size(), 4u);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMissionMstTable>(ReadShipped("live_mission.csv")));
    dialog->OpenDialog(*three, {1, 13});
  }
  // After a live only the missions it cleared play their clear animation.
  dialog->PlayClearAnimation({1});
  for (const auto& icon : dialog->ShownIcons()) {
    EXPECT_EQ(icon->ClearPlays(), icon->LiveMissionRewardId() == 1 ? 1 : 0) << icon->LiveMissionRewardId();
    EXPECT_EQ(icon->IsClearShown(), icon->LiveMissionRewardId() == 1 || icon->LiveMissionRewardId() == 13) << icon->LiveMissionRewardId();
  }
}

TEST_F(MusicSelectSceneTest, AFailedGoalRequestGivesTheLockAndTheLoadingIndicatorBack) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  Fail("live_mission");
  scene->DetailContent()->TargetButton()->SimulateClick();
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  ASSERT_TRUE(RunUntil([&] { return Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  EXPECT_EQ(scene->GoalDialog(), nullptr);
}

// ---- the ranking of a live ----

std::string RankingRows(std::initializer_list<std::pair<int, const char*>> rows) {
  std::string out = "[";
  int score = 900000;
  for (const auto& [rank, name] : rows) {
    if (out.size() > 1) out += ",";
    out += R"({"rank":)" + std::to_string(rank) + R"(,"score":)" + std::to_string(score -= 12345) + R"(,"user":{"id":)" +
           std::to_string(100000 + rank) + R"(,"name":")" + name + R"(","exp":)" + std::to_string(rank * 400) + R"(,"level":12},"favorite_card":{"master_card_id":)" + std::to_string(1001 + rank % 5) + "}}";
  }
  return out + "]";
}

TEST_F(MusicSelectSceneTest, TheRankingShowsMedalsForTheFirstThreePlacesAndNumbersAfter) {
  auto* scene = OpenRanking(RankingRows({{1, "Aoi"}, {2, "Rin"}, {3, "Mei"}, {4, "Sora"}, {120, "<b>Yui</b>"}}),
                            Tarsk::CARD_TYPE::PURE);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  EXPECT_EQ(scene->Title(), "First Light");
  EXPECT_EQ(scene->AttributeSprite(), scene->AttributeSpriteOf(1));  // PURE
  EXPECT_NE(LastBody().find("\"master_live_id\":11"), std::string::npos) << LastBody();
  auto* list = scene->ScrollView();
  ASSERT_EQ(list->Rows().size(), 5u);
  struct Want {
    int index, medal;
    const char* number;
    bool top;
  };
  for (const Want w : {Want{0, 0, "", true}, Want{1, 1, "", true}, Want{2, 2, "", true}, Want{3, 3, "4", false}, Want{4, 3, "120", false}}) {
    auto* cell = list->CellOf(w.index);
    ASSERT_NE(cell, nullptr) << w.index;
    EXPECT_EQ(cell->MedalIndex(), w.medal) << w.index;
    EXPECT_EQ(cell->MedalText(), w.number) << w.index;
    EXPECT_EQ(cell->IsTopRankerLook(), w.top) << w.index;
  }
  EXPECT_EQ(list->CellOf(4)->NameText(), "<b>Yui</b>");  // shown as typed, never as markup
}

TEST_F(MusicSelectSceneTest, AnEmptyOrFailedRankingStillFinishesLoadingWithAnEmptyList) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "failed" : "empty");
    auto* scene = OpenRanking("[]", Tarsk::CARD_TYPE::SMILE, fail);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->ScrollView()->Rows().empty());
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
    Engine::Object::DestroyImmediate(scene->sceneObject());
  }
}

TEST_F(MusicSelectSceneTest, ThePanelsRankingButtonPushesTheRankingOfThePanelsLive) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  scene->DetailContent()->RankingButton()->SimulateClick();
  ASSERT_FALSE(pushes.empty());
  EXPECT_EQ(pushes.back().first, SceneType::MusicRankingScene);
  const auto* input = std::any_cast<MusicRankingScene::MyInput>(&pushes.back().second);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveId, scene->DetailContent() ? (scene->PlayingLiveId() ? scene->PlayingLiveId() : scene->FocusLiveId()) : 0u);
  EXPECT_EQ(input->LiveName, "First Light");
}

TEST_F(MusicSelectSceneTest, TheFootersEventSongButtonTurnsTheWheelToTheEventsFirstSongAlsoFromAnotherTab) {
  ASSERT_TRUE(SnowLanternInSession());
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  auto* scene = Open(FreeInput(21, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->FocusLiveId(), 21u);
  auto* button = scene->Footer()->EventIcon();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
  // The button shows the event's logo.
  ASSERT_TRUE(RunUntil([&] { return scene->Footer()->EventLogo()->sprite() != nullptr; }));
  EXPECT_TRUE(std::any_of(sprites->asked.begin(), sprites->asked.end(), [](const std::string& path) {
    return path.starts_with("BundleObjects/Event/00000003/logo");
  })) << "the logo of the event";
  button->SimulateClick();
  Frames(30);
  EXPECT_EQ(scene->FocusLiveId(), 3001u);
  EXPECT_EQ(scene->Scroll()->Items()[static_cast<std::size_t>(scene->Scroll()->SelectedIndex())].Data->LiveId(), 3001u);
  // On a tab without the event's song the wheel opens on every song again to reach it.
  scene->Scroll()->FocusLiveId(21, 0.1f);
  Frames(30);
  scene->CategoryFilter()->Toggle(Tarsk::BAND_CATEGORY::PLOMRE)->setIsOn(true);
  Frames(2);
  const auto& listed = scene->Scroll()->Items();
  ASSERT_TRUE(std::none_of(listed.begin(), listed.end(), [](const auto& item) { return item.Data->LiveId() == 3001u; }));
  ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
  button->SimulateClick();
  Frames(30);
  // Every song's free live and the own lives of the events whose labels are open (1, 3 to 7).
  EXPECT_EQ(scene->Scroll()->Items().size(), 27u);
  EXPECT_EQ(scene->FocusLiveId(), 3001u);
  Tarsk::MngEventData::Init();
}

// The start button sends an event live only past the first-run tutorial and only for a song
// of an event in session; past the tutorial the event of the screen goes along also with a
// free song.
TEST_F(MusicSelectSceneTest, TheStartButtonSendsAnEventLiveOnlyPastTheTutorialAndForAnEventsSong) {
  ASSERT_TRUE(SnowLanternInSession());
  GiveEventStamina(3, 1);
  struct Case {
    const char* name;
    bool tutorialDone;
    std::uint32_t liveId;
    LIVE_TYPE type;
    std::uint32_t eventId;
  };
  const Case cases[] = {
      {"in the tutorial an event song starts free", false, 3001, LIVE_TYPE::FREE, 0},
      {"past it an event song starts as the event's", true, 3001, LIVE_TYPE::EVENT, 3},
      {"past it a free song starts free with the event", true, 21, LIVE_TYPE::FREE, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress =
        c.tutorialDone ? Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE : Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE;
    pushes.clear();
    auto* scene = Open(FreeInput(c.liveId, LIVE_LEVEL::NORMAL));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->PlayingLiveId(), c.liveId);
    // The start the footer shows: the event's for an event song (with the stamina it needs).
    auto* start = scene->Footer()->LiveStart();
    if (!start->sceneObject()->activeInHierarchy()) start = scene->Footer()->EventLiveStart();
    ASSERT_TRUE(start->sceneObject()->activeInHierarchy());
    start->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return !pushes.empty(); }));
    const auto* input = std::any_cast<DeckConfirmScene::MyInput>(&pushes[0].second);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->LiveType, c.type);
    EXPECT_EQ(input->LiveTypeValue, c.eventId);
    EXPECT_EQ(input->LiveId, c.liveId);
    Engine::Object::Destroy(scene->sceneObject());
    Frames(2);
  }
  Tarsk::MngEventData::Init();
}

// The event start: without the least event stamina a boost needs it says so and starts nothing;
// with it the event's live starts; once the event is over its message closes to a screen with
// the free start alone.
TEST_F(MusicSelectSceneTest, TheEventStartNeedsEventStaminaAndAfterTheEventLeavesTheFreeStart) {
  ASSERT_TRUE(SnowLanternInSession());
  Tarsk::TutorialController::Agent().m_LocalTutorialProgress = Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE;
  auto* texts = Engine::SceneTemplate::Load("dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>();
  ASSERT_NE(texts, nullptr);
  Tarsk::TextDialog::SetObject(texts);
  auto* scene = Open(FreeInput(3001, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* eventStart = scene->Footer()->EventLiveStart();
  ASSERT_NE(eventStart, nullptr);
  ASSERT_TRUE(eventStart->sceneObject()->activeInHierarchy());
  auto event = Tarsk::MngEventData::GetEventData(3);
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->EventStaminaAmount(), 0);
  eventStart->SimulateClick();
  Frames(2);
  ASSERT_FALSE(scene->ShownMessages().empty());
  EXPECT_EQ(scene->ShownMessages().back(), Tarsk::TextMstTable::GetText("Common_ContinueSpiritShortageShortMessage"));
  EXPECT_TRUE(pushes.empty());
  GiveEventStamina(3, 1);
  ASSERT_EQ(event->EventStaminaAmount(), 1);
  eventStart->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return !pushes.empty(); }));
  const auto* input = std::any_cast<DeckConfirmScene::MyInput>(&pushes[0].second);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveType, LIVE_TYPE::EVENT);
  EXPECT_EQ(input->LiveTypeValue, 3u);
  // Past the event's end its message opens instead; closed, only the free start is left.
  Fenlow::GameTime::SetBaseTime(kSnowLanternInSession + 400LL * 24 * 3600);
  ASSERT_FALSE(event->IsInSession());
  Frames(2);
  ASSERT_TRUE(eventStart->sceneObject()->activeInHierarchy());
  eventStart->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return texts->IsOpened() && !texts->IsBusy(); }));
  EXPECT_EQ(texts->MessageText(), "イベントは終了しました。通常のライブとして遊べます。");
  EXPECT_EQ(pushes.size(), 1u);
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([&] { return !texts->IsOpened(); }));
  Frames(2);
  EXPECT_TRUE(scene->Footer()->LiveStart()->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(eventStart->sceneObject()->activeInHierarchy());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Tarsk::MngEventData::Init();
}

namespace {
// The shell's services as the client has them, recording the event screens asked for.
struct EventScreens : Tarsk::IShellServices {
  void ChangeEventScene(std::uint32_t eventId) override { opened.push_back(eventId); }
  std::vector<std::uint32_t> opened;
};
}  // namespace

TEST_F(MusicSelectSceneTest, ThePanelsEventTopButtonOpensAnAvailableEventBehindTheWipeElseSaysItIsNotInSession) {
  ASSERT_TRUE(SnowLanternInSession());
  auto services = std::make_shared<EventScreens>();
  Tarsk::ShellPorts::SetServices(services);
  auto* texts = Engine::SceneTemplate::Load("dialogs/TextDialog")->Instantiate()->GetComponent<Tarsk::TextDialogObject>();
  ASSERT_NE(texts, nullptr);
  Tarsk::TextDialog::SetObject(texts);
  auto* scene = Open(FreeInput(3001, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* button = scene->DetailContent()->EventTopButton();
  ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
  button->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return !services->opened.empty(); }));
  EXPECT_EQ(services->opened, std::vector<std::uint32_t>{3});
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(texts->IsOpened());
  // Past the close of its results the event is no longer available: the dialog, no screen.
  Fenlow::GameTime::SetBaseTime(kSnowLanternInSession + 400LL * 24 * 3600);
  button->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return texts->IsOpened() && !texts->IsBusy(); }));
  EXPECT_EQ(texts->MessageText(), "イベントは開催期間外です。");
  EXPECT_EQ(services->opened.size(), 1u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Tarsk::TextDialog::Close();
  Frames(30);
  Tarsk::ShellPorts::SetServices(nullptr);
  Tarsk::MngEventData::Init();
}

// The tab panel slides out by its close button and back by its open button, each pressed
// where a finger would; the OSKREL tab shows only while an OSKREL song is available.
TEST_F(MusicSelectSceneTest, TheCategoryPanelSlidesOutAndBackAndShowsTheOskrelTabOnlyWithItsSongs) {
  [[maybe_unused]] volatile auto keepLayout = &Engine::LayoutElement::ignoreLayout;
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->OskrelTab()->activeSelf());
  auto* panel = scene->CategoryFilter();
  auto* slide = static_cast<Engine::RectTransform*>(panel->AllToggle()->transform()->parent()->parent());
  const float open = slide->anchoredPosition().x;
  panel->CloseButton()->SimulateClick();
  Frames(30);
  EXPECT_GT(slide->anchoredPosition().x, open + 600.0f) << "the tabs leave the screen";
  EXPECT_LT(panel->CloseButton()->transform()->localScale().x, 0.01f);
  panel->OpenButton()->SimulateClick();
  Frames(30);
  EXPECT_FLOAT_EQ(slide->anchoredPosition().x, open);
  EXPECT_GT(panel->CloseButton()->transform()->localScale().x, 0.99f);
  EXPECT_LT(panel->OpenButton()->transform()->localScale().x, 0.01f);
  // Song 1 of the OSKREL category: its tab shows on the next visit.
  std::string music = ReadShipped("music.csv");
  const auto row = music.find("\n1,") + 1;
  const auto end = music.find('\n', row);
  music.replace(row, end - row, [&] {
    std::string line = music.substr(row, end - row);
    const auto pos = line.find(",TRUV,");
    return pos == std::string::npos ? line : line.replace(pos, 6, ",OSKREL,");
  }());
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(music));
  Tarsk::MngLiveData::CreateWithMst();
  auto* again = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->OskrelTab()->activeSelf());
}

// Coming in from the start the layout and the list enter from their first pose; the layout
// waits for the entry, the list for the enter animation; the screen slides in and out with
// its menu tween.
TEST_F(MusicSelectSceneTest, TheEnterAnimationsHoldTheirFirstPoseUntilTheScreenEntersAndReplayOnTheReturnFromTheGuestList) {
  auto* scene = Loaded(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  Frames(20);
  auto* layout = scene->LayoutEnterAnimation();
  auto* list = scene->ListEnterAnimation();
  ASSERT_NE(layout, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(layout->CurrentNormalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(list->CurrentNormalizedTime(), 0.0f);
  auto* panelGroup = scene->DetailContent()->sceneObject()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(panelGroup, nullptr);
  EXPECT_FLOAT_EQ(panelGroup->alpha(), 0.0f);
  bool entered = false;
  scene->EnterScene(true, [&] { entered = true; });
  Frames(40);
  EXPECT_TRUE(entered) << "the menu tween's enter ends";
  EXPECT_GE(layout->CurrentNormalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(list->CurrentNormalizedTime(), 0.0f);
  scene->PostEnterScene(true, nullptr);
  Frames(40);
  EXPECT_GE(list->CurrentNormalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(panelGroup->alpha(), 1.0f);
  // Back from the ranking the list stays as it was; back from the guest list it starts again.
  scene->SetSceneDataBackward(0, SceneType::MusicSelectScene, {}, scene->CreateSceneSaveData(), SceneType::MusicRankingScene, {});
  bool loaded = false;
  scene->Setup(false, [&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_GE(list->CurrentNormalizedTime(), 1.0f);
  scene->SetSceneDataBackward(0, SceneType::MusicSelectScene, {}, scene->CreateSceneSaveData(), SceneType::LiveGuestSelectScene, {});
  loaded = false;
  scene->Setup(false, [&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_FLOAT_EQ(list->CurrentNormalizedTime(), 0.0f);
  // Leaving runs the menu tween's exit before the screen goes.
  bool left = false;
  scene->ExitScene(true, [&] { left = true; });
  EXPECT_FALSE(left);
  Frames(40);
  EXPECT_TRUE(left);
}

// The screen before left the black cover and a guide highlight: entering lifts the cover and
// clears the highlight.
TEST_F(MusicSelectSceneTest, EnteringLiftsTheBlackCoverAndClearsTheGuidesHighlight) {
  Engine::Object::DontDestroyOnLoad(Engine::SceneTemplate::Load("anim/Fade")->Instantiate());
  Frames(1);
  ASSERT_NE(Tarsk::Fade::Instance(), nullptr);
  auto* scene = Loaded(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  Tarsk::Fade::FadeOutImmediate(Tarsk::Fade::FadeColor::Black, nullptr);
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Tutorial", "UI/Tutorial", ".png");
  Engine::SceneTemplate::Load("NavigationScene")->Instantiate();
  ASSERT_NE(Tarsk::Navigation::Instance(), nullptr);
  Tarsk::Navigation::FocusButtonsInRect(scene->Footer()->LiveStart()->rectTransform(), false);
  ASSERT_TRUE(RunUntil([] { return Tarsk::Navigation::Instance() && Tarsk::Navigation::Instance()->IsRootShown(); }));
  ASSERT_TRUE(Tarsk::Fade::IsShown());
  bool entered = false;
  scene->EnterScene(true, [&] { scene->PostEnterScene(true, [&] { entered = true; }); });
  ASSERT_TRUE(RunUntil([&] { return entered && !Tarsk::Fade::IsShown(); }));
  EXPECT_FALSE(Tarsk::Navigation::Instance()->IsRootShown());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Tarsk::Navigation::Destroy();
  Engine::Object::Destroy(Tarsk::Fade::Instance()->sceneObject());
}

// A filter dialog made under a tab forgets the tab when the tab's list empties and is reset.
TEST_F(MusicSelectSceneTest, AnEmptiedTabResetsAFilterDialogMadeEarlierToNoCategory) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  scene->CategoryFilter()->Toggle(Tarsk::BAND_CATEGORY::PLOMRE)->setIsOn(true);
  scene->SortContent()->SelectButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scene->FilterDialog() && scene->FilterDialog()->IsOpened(); }));
  EXPECT_EQ(scene->FilterDialog()->Banner(), Tarsk::BAND_CATEGORY::PLOMRE);
  scene->FilterDialog()->Close();
  Frames(30);
  // Favourites only, and none chosen: the tab lists nothing, not even its locked songs.
  Tarsk::MngSaveData::LiveSaveData().RefineMusicOffline = MusicSelect::MusicRefine::Favorite;
  scene->LoadScroll(false);
  EXPECT_EQ(scene->FilterDialog()->Banner(), Tarsk::BAND_CATEGORY::NONE);
  EXPECT_EQ(scene->ShownMessages().back(), Tarsk::TextMstTable::GetText("MusicSelect_NoDataAndResetFilter"));
}

TEST_F(MusicSelectSceneTest, ASelectionRecordIsNewOnlyForAnOwnedFreeSongNotYetKnown) {
  ASSERT_TRUE(SnowLanternInSession());
  std::uint32_t eventLive = 0;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList())
    if (live && live->IsEventLive() && live->IsUnlocked()) eventLive = live->LiveId();
  auto& known = Tarsk::MngSaveData::LiveSaveData().NewMusicIdList();
  std::uint32_t locked = 0;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList())
    if (live && !live->IsUnlocked() && !live->IsEventLive()) locked = live->LiveId();
  ASSERT_NE(locked, 0u);
  const std::uint32_t lockedMusic = Tarsk::MngLiveData::GetLiveData(locked)->MusicId();
  ASSERT_NE(eventLive, 0u);
  struct Case {
    const char* what;
    std::uint32_t liveId;
    std::vector<std::uint32_t> known;
    bool isNew;
  } cases[] = {
      {"an owned song already known", 11, {1, 2, 3}, false},
      {"an owned song not yet known", 11, {2, 3}, true},
      {"an event live of a song not yet known", eventLive, {}, false},
      {"a locked song not yet known", locked, {1, 2}, false},
      {"no live", 999999, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    known = c.known;
    const MusicSelect::MusicSelectData data(c.liveId, LIVE_LEVEL::HARD);
    EXPECT_EQ(data.IsNew, c.isNew);
    EXPECT_EQ(data.LiveLevel, LIVE_LEVEL::HARD);
  }
  const MusicSelect::MusicSelectData none(999999, LIVE_LEVEL::NORMAL);
  EXPECT_EQ(none.LiveId(), 0u);
  EXPECT_EQ(none.MusicId(), 0u);
  EXPECT_FALSE(none.IsLock());
  EXPECT_EQ(none.GetMusicData(), nullptr);
  const MusicSelect::MusicSelectData shop(locked, LIVE_LEVEL::NORMAL);
  EXPECT_TRUE(shop.IsLock());
  EXPECT_EQ(shop.MusicId(), lockedMusic);
  EXPECT_EQ(shop.LockType(), Tarsk::MngLiveData::GetLiveData(locked)->ObtainType());
  EXPECT_EQ(MusicSelect::MusicSelectData(11, LIVE_LEVEL::NORMAL).GetMusicLevelNumber(LIVE_LEVEL::NORMAL),
            Tarsk::MngLiveData::GetLiveData(11)->GetMusicLevel(LIVE_LEVEL::NORMAL));
  Tarsk::MngEventData::Init();
}

// The side screens come in over a blurred still of the music selection taken on a forward
// entry (kept on the way back) and their panels rise in with the in-out animators.
TEST_F(MusicSelectSceneTest, TheRankingComesInOverABlurredStillAndItsAnimatorsOpenAndClose) {
  ASSERT_NE(Open(FreeInput(11, LIVE_LEVEL::NORMAL)), nullptr);
  auto* scene = OpenRanking(RankingRows({{1, "Aoi"}}), Tarsk::CARD_TYPE::SMILE);
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->Blur(), nullptr);
  ASSERT_NE(scene->Animator(), nullptr);
  EXPECT_TRUE(scene->Blur()->sceneObject()->activeSelf());
  auto* still = scene->Blur()->capturedTexture();
  EXPECT_NE(still, nullptr);
  EXPECT_EQ(scene->Blur()->texture(), still);
  EXPECT_NE(scene->Blur()->effectMaterial(), nullptr);
  EXPECT_EQ(scene->Animator()->Animators().front()->GetCurrentAnimatorStateInfo(0).name, "Open");
  bool left = false;
  scene->PreExitScene(false, [&] { left = true; });
  EXPECT_EQ(scene->Animator()->Animators().front()->GetCurrentAnimatorStateInfo(0).name, "Close");
  ASSERT_TRUE(RunUntil([&] { return left; }));
  EXPECT_FALSE(scene->Blur()->sceneObject()->activeSelf());
  // Back to it: the still stays, the panel reopens.
  scene->SetSceneDataBackward(0, SceneType::MusicRankingScene, {}, scene->CreateSceneSaveData(), SceneType::MusicSelectScene, {});
  Answer("live_ranking", R"({"ranking_list":[]})");
  bool loaded = false;
  scene->Setup(false, [&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  EXPECT_TRUE(scene->Blur()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->Blur()->capturedTexture(), still);
  bool entered = false;
  scene->PostEnterScene(false, [&] { entered = true; });
  ASSERT_TRUE(RunUntil([&] { return entered; }));
  EXPECT_EQ(scene->Animator()->Animators().front()->GetCurrentAnimatorStateInfo(0).name, "ReOpen");
}

// ---- pictures ----

class MusicSelectPictureTest : public MusicSelectSceneTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    MusicSelectSceneTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
};

TEST_P(MusicSelectPictureTest, Screen) {
  auto* scene = Open(FreeInput(21, LIVE_LEVEL::HARD));
  ASSERT_NE(scene, nullptr);
  scene->EnterAnimation();
  Frames(60);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_select_") + GetParam().name));
}

TEST_P(MusicSelectPictureTest, SongDetailDialog) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenDetail(*scene, 11);
  ASSERT_NE(dialog, nullptr);
  Frames(30);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_detail_") + GetParam().name));
  dialog->ToggleSelecter()->Toggles[1].toggle->setIsOn(true);
  Frames(10);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_detail_rewards_") + GetParam().name));
}

TEST_P(MusicSelectPictureTest, GoalDialog) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  auto* dialog = OpenGoals(*scene);
  ASSERT_NE(dialog, nullptr);
  const auto live = Tarsk::MngLiveData::GetLiveData(11);
  dialog->OpenDialog(*live, {1, 2, 5, 13});  // as after a live that cleared these
  dialog->SetRanking("12.5%", "", "3%");
  Frames(30);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_goal_") + GetParam().name));
}

TEST_P(MusicSelectPictureTest, Ranking) {
  // Over the music selection it was opened from, whose blurred still is its background.
  ASSERT_NE(Open(FreeInput(11, LIVE_LEVEL::NORMAL)), nullptr);
  Frames(30);
  auto* scene = OpenRanking(RankingRows({{1, "Aoi"}, {2, "Rin"}, {3, "Mei"}, {4, "Sora"}, {5, "Yui"}, {6, "Hana"}}),
                            Tarsk::CARD_TYPE::SMILE);
  ASSERT_NE(scene, nullptr);
  Frames(30);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_ranking_") + GetParam().name));
}

TEST_P(MusicSelectPictureTest, FilterDialog) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  scene->SortContent()->SelectButton()->SimulateClick();
  auto* dialog = scene->FilterDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  dialog->AttributeToggles()->SelectToggle(1);
  dialog->RefineToggles()->SelectToggle(0);
  dialog->RefineToggles()->SelectToggle(3);
  dialog->Content(Tarsk::BAND_CATEGORY::TRUV)->CheckBox()->setIsOn(true);
  Frames(30);
  dialog->ScrollArea()->setVerticalNormalizedPosition(0);  // down to the groups
  Frames(5);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_filter_") + GetParam().name));
}

class MusicRecommendPictureTest : public MusicRecommendSceneTest {
 protected:
  void SetUp() override {
    MusicRecommendSceneTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
  }
};

TEST_F(MusicRecommendPictureTest, Lists) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendMstTable>(ReadShipped("live_recommend.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendListMstTable>(ReadShipped("live_recommend_list.csv")));
  ASSERT_NE(Open(FreeInput(11, LIVE_LEVEL::NORMAL)), nullptr);
  Frames(30);
  auto* scene = OpenRecommend();
  ASSERT_NE(scene, nullptr);
  Frames(30);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              "music_recommend_1920x1080"));
}

// Recommend mode: the list bar over the sort bar, the footer button's other face and badge.
TEST_F(MusicRecommendPictureTest, MusicSelectInRecommendMode) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendMstTable>(ReadShipped("live_recommend.csv")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveRecommendListMstTable>(ReadShipped("live_recommend_list.csv")));
  auto* scene = Open(std::any(MusicSelectScene::CreateInputData(LIVE_TYPE::FREE, 21, LIVE_LEVEL::HARD, false, Tarsk::LIVE_MODE::FREE, 1)));
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->IsRecommend());
  scene->EnterAnimation();
  Frames(60);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              "music_select_recommend_1920x1080"));
}

TEST_P(MusicSelectPictureTest, RandomPickSettingsDialog) {
  auto* scene = Open(FreeInput(11, LIVE_LEVEL::NORMAL));
  ASSERT_NE(scene, nullptr);
  scene->OpenMusicFilterAutoSortDialog();
  ASSERT_NE(scene->AutoSortDialog(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return scene->AutoSortDialog()->IsOpened(); }));
  scene->AutoSortDialog()->Contents()[1]->IsOn(true);
  Frames(30);
  EXPECT_TRUE(::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL},
                                              std::string("music_auto_sort_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Screens, MusicSelectPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
