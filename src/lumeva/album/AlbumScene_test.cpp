// The album screen: pictures of its three views and a card flip on the offline road (the
// sample album shipped with the client) at 1920 x 1080, 2340 x 1080 and 1440 x 1080; browsing
// against the album content test peer, with a missing card archive and an empty tab; the back
// steps through the views.
#include "lumeva/album/AlbumScene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/album/AlbumCardGroup.h"
#include "lumeva/album/AlbumCardInfo.h"
#include "lumeva/album/AlbumCardList.h"
#include "lumeva/album/AlbumDownloader.h"
#include "lumeva/album/AlbumSettings.h"
#include "lumeva/album/AstcHeader.h"
#include "lumeva/album/testing/AlbumTesting.h"
#include "engine/Renderers.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "peers/album/AlbumPeer.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "engine/input/Input.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::AlbumDownloader;
using Lumeva::AlbumScene;
using namespace Lumeva::Scripts::Album;
using Tarsk::SceneController;
using Tarsk::SceneType;

class AlbumBuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (file.extension() != ".png") file += ".png";
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

struct AlbumSceneConfig final : Tarsk::IServerConfig {
  std::string root;
  std::string Identifier() const override { return "album-scene"; }
  bool IsDebug() const override { return true; }
  std::string Api() const override { return ""; }
  std::string Cdn() const override { return ""; }
  std::string Maintenance() const override { return ""; }
  std::string Inquiry() const override { return ""; }
  std::string AlbumCdn() const override { return root; }
  std::string AlbumCdnEncryptKey() const override { return ""; }
};

class AlbumSceneTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    ASSERT_TRUE(::Testing::Album::LoadAlbumTables());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(Tarsk::SampleTesting::ReadSource("Mst/text")));
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Album", "UI/Album", ".png");
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::SpriteLoader::SetSource(std::make_shared<AlbumBuiltSprites>());
    SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    config = std::make_shared<AlbumSceneConfig>();
    Tarsk::MngLoginData::SetServerType(config);
    AlbumDownloader::SetShippedFolder(::Testing::Album::AlbumContent());
    MngAlbumData::Init();
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    Tarsk::MngLoginData::SetServerType(nullptr);
    peer.reset();
    UiPictureTest::TearDown();
  }
  template <class F>
  bool RunUntil(F done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) {
      Engine::WebRequest::WaitForActivity(2);
      Frames(1);
    }
    return done();
  }
  // No switch, no lock, no picture waiting, and still so three frames on (a page turn brings
  // its cards in under a lock of their own that starts after the fade-out's has ended).
  bool Settle() {
    const auto idle = [] {
      return !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0 &&
             (!AlbumDownloader::Instance() || AlbumDownloader::Instance()->DownloadsInFlight() == 0) &&
             (!AstcHeader::Instance() || AstcHeader::Instance()->Pending() == 0);
    };
    for (int round = 0; round < 20; ++round) {
      if (!RunUntil(idle)) return false;
      Frames(3);
      if (idle()) return true;
    }
    return false;
  }
  AlbumController* Open(bool offline = true) {
    SceneController::CleanPushSceneSingle(SceneType::AlbumScene, AlbumScene::CreateInput(offline));
    if (!RunUntil([] { return AlbumScene::Instance() && SceneController::TopSceneType() == SceneType::AlbumScene; }) || !Settle()) return nullptr;
    return AlbumScene::Instance()->Controller();
  }
  CardGroup::AlbumCardGroupManager* Group(AlbumController* c) {
    return dynamic_cast<CardGroup::AlbumCardGroupManager*>(c->Content(AlbumConst::ViewType::GROUP));
  }
  CardList::AlbumCardListManager* List(AlbumController* c) { return dynamic_cast<CardList::AlbumCardListManager*>(c->Content(AlbumConst::ViewType::LIST)); }
  CardInfo::AlbumCardInfoManager* Info(AlbumController* c) { return dynamic_cast<CardInfo::AlbumCardInfoManager*>(c->Content(AlbumConst::ViewType::INFO)); }
  void StartPeer() {
    peer = std::make_unique<::Testing::AlbumPeer>(::Testing::Album::AlbumContent(), AlbumSettings::ContentTokenKey());
    config->root = peer->Root();
    AlbumDownloader::SetShippedFolder(root / "nothing-shipped");
  }
  std::shared_ptr<AlbumSceneConfig> config;
  std::unique_ptr<::Testing::AlbumPeer> peer;
};

class AlbumScenePictureTest : public AlbumSceneTest {};

TEST_P(AlbumScenePictureTest, TheThreeViewsAndACardFlipOffline) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(MngAlbumData::UnitIdList().empty()) << "the sample album";
  EXPECT_TRUE(Matches(Name("album_group"), Drawn()));
  // The first series of Lumina opens in the list view.
  auto* group = Group(controller);
  ASSERT_TRUE(group->Cards()[0]->sceneObject()->activeSelf());
  group->Cards()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(controller->CurrentView(), AlbumConst::ViewType::LIST);
  EXPECT_EQ(List(controller)->Title(), "Lumina 1st Series");
  EXPECT_TRUE(Matches(Name("album_list"), Drawn()));
  // The signed card of the specials: large, brought forward, then flipped to its unsigned side.
  ViewParam specials;
  specials.series = AlbumConst::SERIES_OTHER;
  specials.seriesMst = Tarsk::AlbumSeriesMMstTable::Get(3);
  bool done = false;
  controller->SwitchView(AlbumConst::ViewType::LIST, &specials, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(Settle());
  ViewParam card;
  card.unitMst = Tarsk::AlbumUnitMMstTable::Get(12);
  done = false;
  controller->SwitchView(AlbumConst::ViewType::INFO, &card, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(Settle());
  auto* info = Info(controller);
  EXPECT_EQ(info->NamePanel()->NameText(), "Rin Takamiya");
  EXPECT_TRUE(Matches(Name("album_info"), Drawn()));
  info->Card()->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(info->Card()->IsAnimComplete());
  info->Card()->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(info->Card()->ViewedNotSignCard);
  EXPECT_TRUE(Matches(Name("album_info_flip"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, AlbumScenePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// The browsing tests run on the wide screen only.
class AlbumBrowseTest : public AlbumSceneTest {
 protected:
  bool Switch(AlbumController* controller, AlbumConst::ViewType view, const ViewParam& param) {
    bool done = false;
    controller->SwitchView(view, &param, [&] { done = true; });
    return RunUntil([&] { return done; }) && Settle();
  }
  // The list view of a series of the other tab.
  bool OpenOtherSeries(AlbumController* controller, std::uint32_t seriesId) {
    ViewParam other;
    other.series = AlbumConst::SERIES_OTHER;
    other.seriesMst = Tarsk::AlbumSeriesMMstTable::Get(seriesId);
    return Switch(controller, AlbumConst::ViewType::LIST, other);
  }
};
INSTANTIATE_TEST_SUITE_P(Wide, AlbumBrowseTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

TEST_P(AlbumBrowseTest, CardsComeFromThePeerAndAMissingArchiveNeverFreezesTheAlbum) {
  StartPeer();
  peer->SetFault("Card/111.zip", ::Testing::AlbumPeer::Fault::NotFound);
  MngAlbumData::SetUnitIdList(::Testing::Album::SampleAlbum());
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(Engine::Input::multiTouchEnabled()) << "the album takes more than one finger";
  EXPECT_EQ(peer->Requests("GroupThumbnail/album_series_1.astc.zip"), 1);
  Group(controller)->Cards()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(peer->Requests("CardThumbnail/1.zip"), 1);
  auto* shown = List(controller)->Pattern()->Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->Cards()[0]->IsOwnedShown());
  // A finger on the card: its pictures take no taps, the clear image over it does.
  TapAt(ScreenMiddle(shown->Cards()[0].Get()));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(controller->CurrentView(), AlbumConst::ViewType::INFO);
  EXPECT_EQ(peer->Requests("Card/101.zip"), 1);
  auto* info = Info(controller);
  EXPECT_NE(info->Card()->BgImage()->sprite(), info->Card()->DefaultSprite());
  // Next from the last owned card of the series wraps to the first.
  for (int i = 0; i < 5; ++i) {
    info->ArrowNext()->SimulateClick();
    ASSERT_TRUE(Settle());
  }
  EXPECT_EQ(info->CurrentUnit()->UnitId(), 1u);
  // The card of unit 11 is missing on the server: the view opens with the default picture
  // and nothing stays locked.
  ViewParam specials;
  specials.series = AlbumConst::SERIES_OTHER;
  specials.seriesMst = Tarsk::AlbumSeriesMMstTable::Get(3);
  ASSERT_TRUE(Switch(controller, AlbumConst::ViewType::LIST, specials));
  List(controller)->Pattern()->Shown()->Cards()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller->CurrentView(), AlbumConst::ViewType::INFO);
  EXPECT_EQ(info->CurrentUnit()->UnitId(), 11u);
  EXPECT_EQ(peer->Requests("Card/111.zip"), 1);
  EXPECT_EQ(info->Card()->BgImage()->sprite(), info->Card()->DefaultSprite());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Back: information, list, group.
  controller->Back();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller->CurrentView(), AlbumConst::ViewType::LIST);
  EXPECT_EQ(List(controller)->Title(), "Lumina Specials");
  controller->Back();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller->CurrentView(), AlbumConst::ViewType::GROUP);
  // Opened without the server, the album has no screen below it: back goes to the title.
  int resets = 0;
  Tarsk::TarskUtils::SetResetApplicationRoutine([&] { ++resets; });
  controller->Back();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(resets, 1);
  Tarsk::TarskUtils::SetResetApplicationRoutine(nullptr);
}

TEST_P(AlbumBrowseTest, CardsNotOwnedAreCoveredAndTheRankMaxTabFollowsEvolution) {
  // Unit 1 held in both forms, unit 2 only normal, the rest not at all.
  MngAlbumData::SetUnitIdList({{1, 1, 0}, {2, 0, 0}});
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  ViewParam first;
  first.seriesMst = Tarsk::AlbumSeriesMMstTable::Get(1);
  ASSERT_TRUE(Switch(controller, AlbumConst::ViewType::LIST, first));
  auto* list = List(controller);
  auto cards = list->Pattern()->Shown()->Cards();
  EXPECT_TRUE(cards[0]->IsOwnedShown());
  EXPECT_TRUE(cards[1]->IsOwnedShown());
  EXPECT_FALSE(cards[2]->IsOwnedShown());
  list->SwitchButtons()[1]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(AlbumController::CardType(), AlbumConst::CardType::RANKMAX);
  cards = list->Pattern()->Shown()->Cards();
  EXPECT_TRUE(cards[0]->IsOwnedShown());
  EXPECT_FALSE(cards[1]->IsOwnedShown()) << "held only in normal form";
  // The information view of unit 2 in normal form greys out its rank-max tab.
  list->SwitchButtons()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  list->Pattern()->Shown()->Cards()[1]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  auto* info = Info(controller);
  EXPECT_EQ(info->CurrentUnit()->UnitId(), 2u);
  EXPECT_FALSE(info->SwitchButtons()[1]->IsEnabled());
  // Two owned cards: arrows and flicks work; the pair of units 1 and 2 opens after the card
  // is put back.
  EXPECT_TRUE(info->IsFrickActive());
  info->Card()->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(info->IsFrickActive());
  info->Card()->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(info->PairPanel()->sceneObject()->activeSelf());
}

// Every row of tabs takes its shapes (the row's ends rounded on their outer side), and a tab
// shows only its shape's background, the selected one when selected.
TEST_P(AlbumBrowseTest, EveryRowOfTabsTakesItsShapes) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  using P = AlbumTabBg::Pattern;
  struct Row {
    const char* name;
    std::vector<Engine::Ref<AlbumTabButton>> tabs;
    std::vector<P> shapes;
  };
  const std::vector<Row> rows = {{"groups", Group(controller)->TabButtons(), {P::LEFT, P::CENTER, P::CENTER, P::RIGHT}},
                                 {"series", Group(controller)->SeriesButtons(), {P::LEFT, P::RIGHT}},
                                 {"list forms", List(controller)->SwitchButtons(), {P::LEFT, P::RIGHT}},
                                 {"card forms", Info(controller)->SwitchButtons(), {P::LEFT, P::RIGHT}}};
  for (const auto& row : rows) {
    ASSERT_EQ(row.tabs.size(), row.shapes.size()) << row.name;
    for (std::size_t i = 0; i < row.tabs.size(); ++i) {
      auto* bg = row.tabs[i]->Bg();
      ASSERT_NE(bg, nullptr) << row.name << " " << i;
      ASSERT_NE(bg->CurrentBg(), nullptr) << row.name << " " << i;
      EXPECT_EQ(bg->CurrentBg()->pattern, row.shapes[i]) << row.name << " " << i;
      const bool selected = row.tabs[i]->IsSelected();
      for (const auto& shape : bg->BgList()) {
        const bool current = shape.pattern == row.shapes[i];
        EXPECT_EQ(shape.OnBg->activeSelf(), current && selected) << row.name << " " << i;
        EXPECT_EQ(shape.OffBg->activeSelf(), current && !selected) << row.name << " " << i;
      }
    }
  }
  // Another group tab: its selected background shows in its own shape, the first one's goes off.
  auto tabs = Group(controller)->TabButtons();
  tabs[3]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(tabs[3]->Bg()->CurrentBg()->OnBg->activeSelf());
  EXPECT_FALSE(tabs[3]->Bg()->CurrentBg()->OffBg->activeSelf());
  EXPECT_FALSE(tabs[0]->Bg()->CurrentBg()->OnBg->activeSelf());
  EXPECT_TRUE(tabs[0]->Bg()->CurrentBg()->OffBg->activeSelf());
}

// The cards of a page stand in the order of their placements' positions (ties keep the
// table's order), whatever the table's order of the units.
TEST_P(AlbumBrowseTest, TheCardsOfAPageStandInTheOrderOfTheirPositions) {
  MngAlbumData::SetUnitIdList(::Testing::Album::SampleAlbum());
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  struct Case {
    std::vector<int> positions;  // of units 1 to 5
    std::vector<std::uint32_t> order;
    int layout = 1;  // layout 1 has five slots, layout 6 three: the units past its slots stay off the page
  };
  for (const Case& c : {Case{{5, 2, 9, 0, 7}, {4, 2, 1, 5, 3}}, Case{{1, 1, 0, 1, 0}, {3, 5, 1, 2, 4}},
                        Case{{5, 2, 9, 0, 7}, {4, 2, 1}, 6}}) {
    std::string csv = "album_unit_series_id,album_series_id,unit_id,position,master_release_label_id\n";
    for (int unit = 1; unit <= 5; ++unit)
      csv += std::to_string(unit) + ",1," + std::to_string(unit) + "," + std::to_string(c.positions[unit - 1]) + ",1\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumUnitSeriesMMstTable>(csv));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumSeriesMMstTable>(
        "album_series_id,album_group_id,album_tab_id,order_num,name,name_en,layout_type,thumbnail_path,master_release_label_id\n"
        "1,1,1,1,Lumina 1st Series,Lumina 1st Series," + std::to_string(c.layout) + ",album_series_1,1\n"));
    ViewParam first;
    first.seriesMst = Tarsk::AlbumSeriesMMstTable::Get(1);
    ASSERT_TRUE(Switch(controller, AlbumConst::ViewType::LIST, first));
    const auto cards = List(controller)->Pattern()->Shown()->Cards();
    std::vector<std::uint32_t> shown;
    for (const auto& card : cards)
      if (card->sceneObject()->activeSelf() && card->Unit()) shown.push_back(card->Unit()->UnitId());
    EXPECT_EQ(shown, c.order) << "layout " << c.layout << ": " << c.positions[0] << "," << c.positions[1] << "," << c.positions[2];
  }
}

// The only series of its tab keeps its arrows; they and a flick turn to that series again.
TEST_P(AlbumBrowseTest, TheOnlySeriesOfATabTurnsToItself) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  Group(controller)->Cards()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  auto* list = List(controller);
  ASSERT_EQ(list->Title(), "Lumina 1st Series");
  ASSERT_TRUE(list->ArrowNext()->sceneObject()->activeSelf());
  ASSERT_TRUE(list->ArrowPrev()->sceneObject()->activeSelf());
  list->OnFlickEvent({-300, 0});
  Frames(3);
  EXPECT_EQ(list->CardFadeAnimator()->GetCurrentAnimatorStateInfo(0).name, "CardListFadeOut_Next");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(list->Title(), "Lumina 1st Series");
  list->ArrowPrev()->SimulateClick();
  Frames(3);
  EXPECT_EQ(list->CardFadeAnimator()->GetCurrentAnimatorStateInfo(0).name, "CardListFadeOut_Back");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(list->Title(), "Lumina 1st Series");
  EXPECT_TRUE(list->Pattern()->Shown()->Cards()[0]->sceneObject()->activeSelf());
}

// The flip belongs to the large card, not to the card it shows: setting it up again keeps
// the picture held for the flip and which side shows.
TEST_P(AlbumBrowseTest, TheLargeCardKeepsItsFlipAcrossASetup) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(OpenOtherSeries(controller, 3));
  ViewParam card;
  card.unitMst = Tarsk::AlbumUnitMMstTable::Get(12);
  ASSERT_TRUE(Switch(controller, AlbumConst::ViewType::INFO, card));
  auto* large = Info(controller)->Card();
  large->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  large->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(large->ViewedNotSignCard);
  ASSERT_TRUE(large->IsLoadedSign());
  large->Setup(AlbumConst::CardType::NORMAL, false, false);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(large->ViewedNotSignCard);
  EXPECT_TRUE(large->IsLoadedSign());
}

// The series of a tab as pages of nine: how many, whether the arrows show and a flick turns,
// the pager (a row of buttons up to nine pages, a scroll list beyond) and its window arrows.
TEST_P(AlbumBrowseTest, ThePagesOfATabAndHowTheyTurn) {
  struct Case {
    int series;
    int pages, pageMax;
    bool surplus, arrows, flickTurns, scrollList, windowArrow;
  };
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  auto* group = Group(controller);
  for (const Case& c : {Case{9, 1, 1, false, true, false, false, false}, Case{10, 2, 1, true, true, false, false, false},
                        Case{18, 2, 2, false, true, true, false, false}, Case{91, 11, 10, true, true, true, true, true}}) {
    SCOPED_TRACE(c.series);
    std::string csv = "album_series_id,album_group_id,album_tab_id,order_num,name,name_en,layout_type,thumbnail_path,master_release_label_id\n";
    for (int i = 1; i <= c.series; ++i) csv += std::to_string(i) + ",1,1," + std::to_string(i) + ",S" + std::to_string(i) + ",S,1,,1\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumSeriesMMstTable>(csv));
    ASSERT_TRUE(Switch(controller, AlbumConst::ViewType::GROUP, ViewParam{}));
    EXPECT_EQ(group->PageCount(), c.pages);
    EXPECT_EQ(group->PageMax(), c.pageMax);
    EXPECT_EQ(group->IsSurplus(), c.surplus);
    EXPECT_EQ(group->ArrowNext()->sceneObject()->activeSelf(), c.arrows);
    EXPECT_EQ(group->ArrowPrev()->sceneObject()->activeSelf(), c.arrows);
    EXPECT_EQ(group->Pager()->IsScrollList(), c.scrollList);
    EXPECT_EQ(group->PagerNext()->sceneObject()->activeSelf(), c.windowArrow);
    EXPECT_FALSE(group->PagerPrev()->sceneObject()->activeSelf());
    if (!c.scrollList) EXPECT_EQ(group->Pager()->FixedPagerList().size(), static_cast<std::size_t>(c.pages));
    ASSERT_NE(group->Pager()->ShownButton(0), nullptr);
    EXPECT_TRUE(group->Pager()->ShownButton(0)->IsSelected());
    group->OnFlickEvent({-300, 10});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(group->CurrentPage(), c.flickTurns ? 1 : 0);
    // The arrows wrap: previous from the first page goes to the last (with one page, to itself).
    group->SetCurrentPage(0);
    group->ArrowPrev()->SimulateClick();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(group->CurrentPage(), c.pages - 1);
    group->ArrowNext()->SimulateClick();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(group->CurrentPage(), 0) << "next on the last page goes to the first";
  }
}

// A series whose thumbnail cannot be read shows its card with its title and no thumbnail.
TEST_P(AlbumBrowseTest, ASeriesWithoutItsThumbnailShowsNone) {
  StartPeer();
  peer->SetFault("GroupThumbnail/album_series_1.astc.zip", ::Testing::AlbumPeer::Fault::WrongPassword);
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  auto* card = Group(controller)->Cards()[0].Get();
  EXPECT_EQ(peer->Requests("GroupThumbnail/album_series_1.astc.zip"), 1);
  ASSERT_TRUE(card->sceneObject()->activeSelf());
  EXPECT_EQ(card->Title(), "Lumina 1st Series");
  EXPECT_FALSE(card->GroupImage()->sceneObject()->activeSelf());
}

// Series cards show no grey-out in the group view; the cover comes and goes on request.
TEST_P(AlbumBrowseTest, ASeriesCardGreysOutOnlyWhenAsked) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  for (const auto& card : Group(controller)->Cards()) EXPECT_FALSE(card->Grayed());
  auto* card = Group(controller)->Cards()[0].Get();
  card->IsGrayout(true);
  EXPECT_TRUE(card->Grayed());
  card->IsGrayout(false);
  EXPECT_FALSE(card->Grayed());
}

// A group without series: no card stays shown or tappable.
TEST_P(AlbumBrowseTest, AnEmptyTabLeavesNoCardTappable) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  auto* group = Group(controller);
  ASSERT_TRUE(group->Cards()[0]->sceneObject()->activeSelf());
  group->TabButtons()[2]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->PageCount(), 0);
  for (const auto& card : group->Cards()) EXPECT_FALSE(card->sceneObject()->activeSelf());
  group->Cards()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(controller->CurrentView(), AlbumConst::ViewType::GROUP);
}

}  // namespace

namespace {

class AlbumPagerTest : public AlbumBrowseTest {};
INSTANTIATE_TEST_SUITE_P(Wide, AlbumPagerTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

// Eleven pages in the scroll list: ten buttons in view; the window arrows move it by ten pages
// without turning the page, and a page button turns to its page.
TEST_P(AlbumPagerTest, ElevenPagesScrollTheirPageButtonsTenAtATime) {
  std::string csv = "album_series_id,album_group_id,album_tab_id,order_num,name,name_en,layout_type,thumbnail_path,master_release_label_id\n";
  for (int i = 1; i <= 91; ++i) csv += std::to_string(i) + ",1,1," + std::to_string(i) + ",S" + std::to_string(i) + ",S,1,,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumSeriesMMstTable>(csv));
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  auto* group = Group(controller);
  auto* pager = group->Pager();
  ASSERT_TRUE(pager->IsScrollList());
  EXPECT_TRUE(pager->FixedPagerList().empty());
  for (int page = 0; page < 10; ++page) EXPECT_NE(pager->ShownButton(page), nullptr) << page;
  ASSERT_NE(pager->ShownButton(3), nullptr);
  pager->ShownButton(3)->Button()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->CurrentPage(), 3);
  EXPECT_EQ(group->Cards()[0]->Title(), "S28");
  EXPECT_TRUE(pager->ShownButton(3)->IsSelected());
  EXPECT_FALSE(pager->ShownButton(0)->IsSelected());
  group->PagerNext()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->DummyFocusPage(), 10);
  EXPECT_EQ(group->CurrentPage(), 3) << "moving the pager window does not turn the page";
  EXPECT_FALSE(group->PagerNext()->sceneObject()->activeSelf());
  EXPECT_TRUE(group->PagerPrev()->sceneObject()->activeSelf());
  ASSERT_NE(pager->ShownButton(10), nullptr);
  pager->ShownButton(10)->Button()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->CurrentPage(), 10);
  int shown = 0;
  for (const auto& card : group->Cards()) shown += card->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  group->PagerPrev()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(group->DummyFocusPage(), 0);
  EXPECT_NE(pager->ShownButton(0), nullptr);
  EXPECT_TRUE(group->PagerNext()->sceneObject()->activeSelf());
  EXPECT_FALSE(group->PagerPrev()->sceneObject()->activeSelf());
}

}  // namespace

namespace {

TEST_P(AlbumPagerTest, APartySeriesShowsItsMembersAndTheJointCard) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(OpenOtherSeries(controller, 4));
  auto* party = List(controller)->Party();
  ASSERT_TRUE(party->sceneObject()->activeSelf());
  EXPECT_EQ(List(controller)->Pattern()->Shown(), nullptr);
  EXPECT_EQ(party->PartyCard()->NameText(), "SORA KAZAMI & NAGI TSUKISHIRO");
  EXPECT_NE(party->PartyCard()->UnitImage()->sprite(), nullptr);
  // A tap on the joint card grows it out under the lock; a tap there again, on the grown
  // card, shrinks it away.
  auto* expanded = party->transform()->Find("Expanded")->sceneObject();
  TapAt(ScreenMiddle(party->PartyCard()));
  Frames(6);
  EXPECT_EQ(party->Animator()->GetCurrentAnimatorStateInfo(0).name, "CardListPartyCardExpansion");
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(expanded->activeSelf());
  EXPECT_LT(expanded->transform()->localScale().x, 1.0f);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(party->AnimIndex(), 1);
  EXPECT_FLOAT_EQ(expanded->transform()->localScale().x, 1.0f);
  TapAt(ScreenMiddle(party->PartyCard()));
  Frames(6);
  EXPECT_EQ(party->Animator()->GetCurrentAnimatorStateInfo(0).name, "CardListPartyCardReducing");
  EXPECT_TRUE(expanded->activeSelf()) << "until it has shrunk away";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(party->AnimIndex(), 0);
  EXPECT_FALSE(expanded->activeSelf());
  // Every member held in rank-max form: after the card is put back the party panel opens.
  TapAt(ScreenMiddle(party->Cards()[0].Get()));
  ASSERT_TRUE(Settle());
  auto* info = Info(controller);
  ASSERT_NE(info->CurrentUnit(), nullptr);
  ASSERT_EQ(info->CurrentUnit()->UnitId(), 16u);
  info->Card()->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  info->Card()->Event()->SimulateClick();  // the signed card flips first
  ASSERT_TRUE(Settle());
  info->Card()->Event()->SimulateClick();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(info->PartyPanel()->sceneObject()->activeSelf());
  EXPECT_FALSE(info->Card()->ViewedNotSignCard) << "put back with its signed picture";
}

// A joint card is the card of a pair: a party series of three shows its members but sets no
// joint card up (no name, no picture, no tap).
TEST_P(AlbumPagerTest, APartyOfThreeHasNoJointCard) {
  const auto append = [](const char* table, const std::string& rows) { return Tarsk::SampleTesting::ReadSource(table) + rows; };
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumUnitMMstTable>(
      append("Mst/album_unit_m", "18,203,4,Scarlet Sprint,Scarlet Sprint,Kaede Minase,Kaede Minase,118,218,5,3,1\n")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumUnitSeriesMMstTable>(append("Mst/album_unit_series_m", "18,4,18,2,1\n")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumMultiUnitMMstTable>(
      append("Mst/album_multi_unit_m", "1,18,3,Scarlet Sprint,Scarlet Sprint,party_1,1\n")));
  MngAlbumData::SetUnitIdList({{16, 1, 0}, {17, 1, 0}, {18, 1, 0}});
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(OpenOtherSeries(controller, 4));
  auto* party = List(controller)->Party();
  ASSERT_TRUE(party->sceneObject()->activeSelf());
  int members = 0;
  for (const auto& card : party->Cards()) members += card && card->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(members, 3);
  EXPECT_EQ(party->PartyCard()->NameText(), "");
  EXPECT_FALSE(party->PartyCard()->UnitImage()->sceneObject()->activeSelf());
  TapAt(ScreenMiddle(party->PartyCard()));
  Frames(6);
  EXPECT_EQ(party->AnimIndex(), 0) << "the joint card takes no tap";
}

}  // namespace

// ---- the page turns, fades and the opening ----

namespace {

class AlbumAnimationTest : public AlbumBrowseTest {
 protected:
  void SetUp() override {
    AlbumBrowseTest::SetUp();
    std::string csv = "album_series_id,album_group_id,album_tab_id,order_num,name,name_en,layout_type,thumbnail_path,master_release_label_id\n";
    for (int i = 1; i <= 10; ++i) csv += std::to_string(i) + ",1,1," + std::to_string(i) + ",S" + std::to_string(i) + ",S,1,,1\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumSeriesMMstTable>(csv));
  }
  static float Alpha(Engine::Component* owner, const char* path = nullptr) {
    auto* object = path ? owner->transform()->Find(path)->sceneObject() : owner->sceneObject();
    return object->GetComponent<Engine::CanvasGroup>()->alpha();
  }
  static std::string State(Engine::Animator* animator) { return animator ? animator->GetCurrentAnimatorStateInfo(0).name : ""; }
  // Settled, and every turn and fade played out.
  bool Finish() { return Settle() && (Frames(40), Settle()); }
  static int ShownCards(CardGroup::AlbumCardGroupManager* group) {
    int shown = 0;
    for (const auto& card : group->Cards()) shown += card->sceneObject()->activeSelf() ? 1 : 0;
    return shown;
  }
};
INSTANTIATE_TEST_SUITE_P(Wide, AlbumAnimationTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

// A group page turn: the sweep plays, the page fades out under the lock and only then shows
// the new page, whose cards then fade in (each card coming in out of step); nothing stays
// locked or transparent.
TEST_P(AlbumAnimationTest, AGroupPageTurnFadesTheOldPageOutBeforeTheNewOneComesIn) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  auto* group = Group(controller);
  group->SetRandomSeed(7);
  ASSERT_EQ(ShownCards(group), 9);
  EXPECT_EQ(State(controller->Animator()->animator()), "Opening");
  EXPECT_FLOAT_EQ(Alpha(group), 1.0f);
  group->ArrowNext()->SimulateClick();
  Frames(6);  // 0.1 s
  EXPECT_EQ(State(controller->Animator()->animator()), "PageTurnNext");
  EXPECT_EQ(State(group->CardFadeAnimator()), "CardGroupFadeOut_Next");
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  EXPECT_LT(Alpha(group, "Cards"), 1.0f);
  EXPECT_EQ(ShownCards(group), 9) << "the old page until it has faded out";
  ASSERT_TRUE(Finish());
  EXPECT_EQ(ShownCards(group), 1);
  EXPECT_EQ(State(group->CardFadeAnimator()), "CardGroupFadeIn");
  EXPECT_FLOAT_EQ(Alpha(group, "Cards"), 1.0f);
  EXPECT_EQ(State(group->Cards()[0]->CardAnimator()), "CardGroupAnimation_In");
  EXPECT_FLOAT_EQ(group->Cards()[0]->transform()->localScale().x, 1.0f);
  const auto* sweep = controller->transform()->Find("PageTurn")->sceneObject()->GetComponent<Engine::Image>();
  EXPECT_FLOAT_EQ(sweep->color().a, 0.0f);
  // Backwards the page leaves the other way.
  group->ArrowPrev()->SimulateClick();
  Frames(3);
  EXPECT_EQ(State(controller->Animator()->animator()), "PageTurnBack");
  EXPECT_EQ(State(group->CardFadeAnimator()), "CardGroupFadeOut_Back");
  ASSERT_TRUE(Finish());
  EXPECT_EQ(ShownCards(group), 9);
}

// A list page turn: the new series shows once the old one has faded out; two turns in quick
// succession both end and leave no lock.
TEST_P(AlbumAnimationTest, AListPageTurnShowsTheNextSeriesAfterTheFadeOut) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  Group(controller)->Cards()[0]->Event()->SimulateClick();
  ASSERT_TRUE(Finish());
  auto* list = List(controller);
  ASSERT_EQ(controller->CurrentView(), AlbumConst::ViewType::LIST);
  EXPECT_EQ(State(list->CardFadeAnimator()), "CardListFadeIn");
  const std::string first = list->Title();
  list->OnFlickEvent({-300, 0});
  Frames(4);
  EXPECT_EQ(State(list->CardFadeAnimator()), "CardListFadeOut_Next");
  EXPECT_LT(Alpha(list, "Pattern"), 1.0f);
  EXPECT_EQ(list->Title(), first);
  ASSERT_TRUE(Finish());
  EXPECT_NE(list->Title(), first);
  EXPECT_FLOAT_EQ(Alpha(list, "Pattern"), 1.0f);
  EXPECT_EQ(State(list->CardFadeAnimator()), "CardListFadeIn");
  list->UpdateAlbumPage(false, nullptr);
  Frames(2);
  list->UpdateAlbumPage(false, nullptr);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FLOAT_EQ(Alpha(list, "Pattern"), 1.0f);
}

// The opening is held at its start (the group hidden) until the screen has come in; then it
// plays and calls back once at its end.
TEST_P(AlbumAnimationTest, TheOpeningWaitsAtItsStartAndCallsBackWhenItHasPlayed) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  auto* group = Group(controller);
  controller->SetAnimation();
  Frames(5);
  EXPECT_FLOAT_EQ(Alpha(group), 0.0f);
  int done = 0;
  controller->StartAnimation([&] { ++done; });
  Frames(12);  // 0.2 s
  EXPECT_EQ(done, 0);
  EXPECT_GT(Alpha(group), 0.0f);
  EXPECT_LT(Alpha(group), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return done > 0; }, 60));
  ASSERT_TRUE(Finish());
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Alpha(group), 1.0f);
  // Without a held opening the call back comes with the group's fade-in.
  controller->StartAnimation([&] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done > 1; }, 60));
  EXPECT_EQ(done, 2);
}

}  // namespace

namespace {

// The information view fades in; a tap brings the card forward over its select state (the
// card counts as forward only once it has played); a card change lets the old card leave
// before the next one comes in.
TEST_P(AlbumAnimationTest, TheInformationViewFadesInBringsTheCardForwardAndChangesCardsInTurn) {
  AlbumController* controller = Open();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(OpenOtherSeries(controller, 3));
  ViewParam card;
  card.unitMst = Tarsk::AlbumUnitMMstTable::Get(12);
  bool done = false;
  controller->SwitchView(AlbumConst::ViewType::INFO, &card, [&] { done = true; });
  auto* info = Info(controller);
  ASSERT_TRUE(RunUntil([&] { return State(info->SwitchAnimator()) == "CardInfoIn"; }));
  Frames(2);
  EXPECT_LT(Alpha(info, "Card"), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(Finish());
  EXPECT_FLOAT_EQ(Alpha(info, "Card"), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(info, "Name"), 1.0f);
  // Forward.
  info->Card()->Event()->SimulateClick();
  Frames(6);
  EXPECT_FALSE(info->Card()->IsAnimComplete());
  const float scale = info->Card()->transform()->localScale().x;
  EXPECT_GT(scale, 1.0f);
  EXPECT_LT(scale, 1.1f);
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(info->Card()->IsAnimComplete());
  EXPECT_FLOAT_EQ(info->Card()->transform()->localScale().x, 1.1f);
  // The next card: the old one leaves first.
  done = false;
  info->UpdateAlbumPage(true, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return State(info->SwitchAnimator()) == "CardInfoNextStart"; }));
  ASSERT_TRUE(RunUntil([&] { return State(info->SwitchAnimator()) == "CardInfoNextEnd"; }));
  EXPECT_FALSE(done);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_TRUE(Finish());
  EXPECT_FLOAT_EQ(Alpha(info, "Card"), 1.0f);
}

}  // namespace
