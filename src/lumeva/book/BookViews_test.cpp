// The member book's screens: pictures of the list and a character page at 1920 x 1080,
// 2340 x 1080 and 1440 x 1080 from the sample master data, and their rules: the group arrows
// wrap, selecting the shown group rebuilds nothing, the page walks the ring and keeps its tab,
// the album tab counts the released cards owned.
#include "lumeva/book/BookViews.h"

#include <gtest/gtest.h>

#include "engine/Renderers.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/system/InputManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "GlParity.h"
#include "lumeva/book/testing/HeldSignSource.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"

namespace {

using namespace Lumeva::Scripts::MemberIllustrate;
using Tarsk::BAND_CATEGORY;

// Member pictures and icons from the characters' node art, group logos from the built bundle,
// everything else as the card screens find it.
class BookArtSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    namespace fs = std::filesystem;
    const std::string stem = fs::path(assetPath).stem().string();
    if (assetPath.starts_with("BundleObjects/Character2/Character/character_") || assetPath.starts_with("BundleObjects/Character2/Icon/icon_")) {
      const std::string id = std::to_string(std::stoul(stem.substr(stem.find('_') + 1)));
      return m_Cards.Load("chara_" + id + ".png", std::move(onLoaded));
    }
    if (assetPath.starts_with("BundleObjects/UnitLogo/")) return m_Cards.Load(stem + ".png", std::move(onLoaded));
    if (assetPath.starts_with("BundleObjects/Character2/Sign/")) return onLoaded.Call(nullptr);
    m_Cards.Load(assetPath, std::move(onLoaded));
  }

 private:
  Testing::CardArtSource m_Cards{{LUMEVA_NODES_ART, std::filesystem::path(LUMEVA_UI_BUILT) / "BundleObjects/UnitLogo"}};
};

class BookPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART});
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Book", "UI/Book", ".png");
    Tarsk::SpriteLoader::SetSource(std::make_shared<BookArtSource>());
    // Aoi holds one of her two cards, Sora both of hers.
    Tarsk::MngCardData::Init();
    Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(1, 1001), Tarsk::ManagerTesting::CardRecord(2, 1006),
                                         Tarsk::ManagerTesting::CardRecord(3, 1016), Tarsk::ManagerTesting::CardRecord(4, 1003)});
    MemberIllustrateCharaTopRing::ClearCharacterNode();
  }
  void TearDown() override {
    MemberIllustrateCharaTopRing::ClearCharacterNode();
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  MemberIllustrateListSceneController* OpenList(BAND_CATEGORY first) {
    auto* root = Engine::SceneTemplate::Load("UI/Book/MemberIllustrateList")->Instantiate(screen->transform());
    auto* list = root->GetComponent<MemberIllustrateListSceneController>();
    list->Create(first, MemberIllustrateTargetGroupSetting::Default());
    Frames(4);
    return list;
  }
  MemberIllustrateCharaTopController* OpenPage(std::uint32_t characterId) {
    auto* root = Engine::SceneTemplate::Load("UI/Book/MemberIllustrateCharaTop")->Instantiate(screen->transform());
    auto* page = root->GetComponent<MemberIllustrateCharaTopController>();
    MemberIllustrateCharaTopRing::Open(Tarsk::CharacterMstTable::Get(characterId));
    page->OnClickNext = [] { return MemberIllustrateCharaTopRing::ChangeCharacter(true, MemberIllustrateTargetGroupSetting::Default()); };
    page->OnClickPrev = [] { return MemberIllustrateCharaTopRing::ChangeCharacter(false, MemberIllustrateTargetGroupSetting::Default()); };
    page->Initialize(MemberIllustrateCharaTopRing::Current());
    page->ContentsAnimation(0);
    Frames(30);
    return page;
  }
};

TEST_P(BookPictureTest, List) {
  OpenList(BAND_CATEGORY::TRUV);
  EXPECT_TRUE(Matches(Name("book_list"), Drawn()));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
}

TEST_P(BookPictureTest, CharacterPage) {
  OpenPage(101);
  EXPECT_TRUE(Matches(Name("book_character"), Drawn()));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
}

TEST_P(BookPictureTest, CharacterProfileTab) {
  auto* page = OpenPage(201);
  page->MenuSwitch(false);
  Frames(2);
  EXPECT_TRUE(Matches(Name("book_profile"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, BookPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

class BookScreenRulesTest : public BookPictureTest {
 protected:
  // Real fingers on the screen: an event system and a screen of 300 dots per inch.
  void UseFingers() {
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::Screen::SetDpi(300);
  }
  static Engine::Vector2 Centre(Engine::Component* c) {
    auto* rect = static_cast<Engine::RectTransform*>(c->transform());
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  }
  // Down at `from`, `moves` moves of `step`, up; then the page gets time to settle.
  void Finger(Engine::Vector2 from, Engine::Vector2 step, int moves) {
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchDown, 1, from});
    Frames(1);
    Engine::Vector2 p = from;
    for (int i = 0; i < moves; ++i) {
      p = p + step;
      Engine::Input::queue().Push({Engine::InputEvent::Type::TouchMove, 1, p});
      Frames(1);
    }
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchUp, 1, p});
    Frames(40);
  }
};

TEST_P(BookScreenRulesTest, TheGroupArrowsWrapAndTheShownGroupRebuildsNothing) {
  auto* list = OpenList(BAND_CATEGORY::NONE);
  ASSERT_EQ(list->Groups().size(), 2u) << "the two sample groups, in group-table order";
  EXPECT_EQ(list->SelectCategory(), BAND_CATEGORY::TRUV);
  ASSERT_EQ(list->Members().size(), 5u);
  EXPECT_EQ(list->Members().front()->Id(), 101u);
  // The first group is framed as the strip's first, the last as its last; only the selected
  // one shows its selected frame, the other is greyed out.
  using Band = MemberIllustrateListSceneBandScrollItem;
  const auto framed = [&](std::size_t i, const char* place, bool selected) {
    Band* item = list->GroupItems()[i].Get();
    ASSERT_NE(item->SelectedFrame(), nullptr) << i;
    EXPECT_EQ(item->SelectedFrame()->transform()->parent()->sceneObject()->name(), place) << i;
    EXPECT_EQ(item->UnselectedFrame()->transform()->parent()->sceneObject()->name(), place) << i;
    EXPECT_EQ(item->SelectedFrame()->activeSelf(), selected) << i;
    EXPECT_EQ(item->UnselectedFrame()->activeSelf(), !selected) << i;
    EXPECT_EQ(item->IsGrayout(), !selected) << i;
    for (const char* other : {"Left", "Center", "Right"})
      if (std::string(other) != place) EXPECT_FALSE(item->transform()->Find(std::string(other) + "/On")->sceneObject()->activeSelf()) << i << other;
  };
  ASSERT_EQ(list->GroupItems().size(), 2u);
  framed(0, "Left", true);
  framed(1, "Right", false);
  struct Place {
    std::size_t index, count;
    Band::Pattern pattern;
  };
  for (const Place& c : {Place{0, 1, Band::Pattern::LEFT}, Place{0, 3, Band::Pattern::LEFT}, Place{1, 3, Band::Pattern::CENTER},
                         Place{2, 3, Band::Pattern::RIGHT}})
    EXPECT_EQ(Band::PatternAt(c.index, c.count), c.pattern) << c.index << " of " << c.count;
  const int builds = list->MemberBuilds();
  list->Fit(0);
  EXPECT_EQ(list->MemberBuilds(), builds) << "the group already shown";
  list->OnPrevArrow();
  EXPECT_EQ(list->CurrentIndex(), 1);
  EXPECT_EQ(list->SelectCategory(), BAND_CATEGORY::PLOMRE);
  EXPECT_EQ(list->Members().front()->Id(), 201u);
  framed(0, "Left", false);
  framed(1, "Right", true);
  EXPECT_TRUE(list->Bg()->IsFading());
  Frames(40);
  EXPECT_FALSE(list->Bg()->IsFading());
  EXPECT_EQ(list->Bg()->CurrentCategory(), BAND_CATEGORY::PLOMRE);
  list->OnNextArrow();
  EXPECT_EQ(list->CurrentIndex(), 0);
  // A saved group no longer offered starts the strip on its first group.
  auto* again = OpenList(BAND_CATEGORY::VALDIMOURA);
  EXPECT_EQ(again->SelectCategory(), BAND_CATEGORY::TRUV);
  EXPECT_EQ(again->Members().size(), 5u);
}

TEST_P(BookScreenRulesTest, TheMembersComeInOneAfterAnotherAndASkipLeavesThemInTheirFinalPose) {
  auto* list = OpenList(BAND_CATEGORY::TRUV);
  const auto& items = list->MemberItems();
  ASSERT_EQ(items.size(), 5u);
  for (const auto& item : items) EXPECT_EQ(item->EntryProgress(), 1.0f) << "a list made without an entry is in its final pose";
  list->ContentsReadyAnimation();
  Frames(1);
  for (const auto& item : items) {
    EXPECT_EQ(item->EntryProgress(), 0.0f);
    EXPECT_EQ(item->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 0.0f) << "waiting unseen";
  }
  bool done = false;
  list->ContentsInAnimation(System::Action<>([&] { done = true; }));
  Frames(3);
  EXPECT_FALSE(items[0]->IsEntryPending());
  EXPECT_GT(items[0]->EntryProgress(), 0.0f) << "the first member starts at once";
  EXPECT_TRUE(items[4]->IsEntryPending()) << "the fifth waits four delays";
  EXPECT_EQ(items[4]->EntryProgress(), 0.0f);
  EXPECT_FALSE(done);
  Frames(40);
  EXPECT_TRUE(done);
  for (const auto& item : items) EXPECT_EQ(item->EntryProgress(), 1.0f);

  // Cut short: every member in its final pose at once, and no pending start brings one back.
  list->ContentsReadyAnimation();
  list->ContentsInAnimation(nullptr);
  Frames(2);
  list->SkipContentsAnimation();
  for (const auto& item : items) {
    EXPECT_FALSE(item->IsEntryPending());
    EXPECT_TRUE(item->IsAnimationSkipped());
    EXPECT_EQ(item->EntryProgress(), 1.0f);
  }
  Frames(30);
  for (const auto& item : items) EXPECT_EQ(item->EntryProgress(), 1.0f);

  // Another group: its members come in under an input lock, released once they are in.
  list->OnNextArrow();
  EXPECT_TRUE(Tarsk::InputManager::Locks());
  ASSERT_FALSE(list->MemberItems().empty());
  EXPECT_EQ(list->MemberItems().front()->EntryProgress(), 0.0f);
  Frames(60);
  EXPECT_FALSE(Tarsk::InputManager::Locks());
  EXPECT_EQ(list->MemberItems().back()->EntryProgress(), 1.0f);
}

TEST_P(BookScreenRulesTest, ThePageWalksTheRingKeepsItsTabAndCountsReleasedCardsOwned) {
  auto* page = OpenPage(205);
  EXPECT_EQ(page->ProgressText(), "所持率 0%（0/2）");
  // A tap on a tab makes it active: its button shows its selected frame, the other button its
  // unselected one.
  auto* cardTab = page->transform()->Find("Panel/CardTab");
  auto* profileTab = page->transform()->Find("Panel/ProfileTab");
  const auto framed = [&](bool album) {
    EXPECT_EQ(page->IsAlbum(), album);
    EXPECT_EQ(cardTab->Find("On")->sceneObject()->activeSelf(), album);
    EXPECT_EQ(cardTab->Find("Off")->sceneObject()->activeSelf(), !album);
    EXPECT_EQ(profileTab->Find("On")->sceneObject()->activeSelf(), !album);
    EXPECT_EQ(profileTab->Find("Off")->sceneObject()->activeSelf(), album);
  };
  framed(true);
  profileTab->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  framed(false);
  cardTab->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  framed(true);
  page->MenuSwitch(false);
  page->OnNext();
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u) << "from the last member of the table to the first";
  EXPECT_FALSE(page->IsAlbum()) << "the profile tab stays";
  framed(false);
  EXPECT_EQ(page->ProgressText(), "所持率 50%（1/2）");
  EXPECT_EQ(page->MainCardList().size(), 2u);
  EXPECT_FALSE(page->MainCardList()[0]->IsSampleCard());
  EXPECT_TRUE(page->MainCardList()[1]->IsSampleCard());
  EXPECT_TRUE(page->SchoolYearShown());
  page->OnPrev();
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 205u);
  page->OnFlick(-200, 40);
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u);
  page->OnFlick(30, -300);
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u) << "a vertical flick does nothing";
  // The position outlives the page until the list clears it.
  EXPECT_TRUE(MemberIllustrateCharaTopRing::HasNode());
  EXPECT_EQ(MemberIllustrateCharaTopRing::Current()->Id(), 101u);
}

// A member change through an arrow or a flick area holds the input until the new member's
// tabs are filled; the profile shows the logos of the member's groups, the hidden group aside.
TEST_P(BookScreenRulesTest, AMemberChangeHoldsTheInputUntilItsTabsAreFilledAndShowsItsGroups) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterGroupMstTable>(
      "character_id,group_id,master_release_label_id\n"
      "101,1,1\n101,9999,1\n101,2,1\n102,9999,1\n102,1,1\n201,2,1\n205,2,1\n"));
  auto* page = OpenPage(205);
  // The member block shows the picture of the member's first group.
  ASSERT_NE(page->GroupBgOf(2), nullptr);
  EXPECT_NE(page->GroupBgOf(1), page->GroupBgOf(2));
  EXPECT_EQ(page->GroupBgOf(9999), nullptr);
  EXPECT_EQ(page->GroupImage()->sprite(), page->GroupBgOf(2));
  EXPECT_TRUE(page->GroupImage()->sceneObject()->activeSelf());
  ASSERT_EQ(page->GroupIcons().size(), 3u);
  const auto shownGroups = [&] {
    int n = 0;
    for (const auto& icon : page->GroupIcons()) n += icon->sceneObject()->activeSelf() && icon->sprite() != nullptr;
    return n;
  };
  EXPECT_EQ(shownGroups(), 1);

  auto held = std::make_shared<Lumeva::BookTesting::HeldSignSource>(std::make_shared<BookArtSource>());
  Tarsk::SpriteLoader::SetSource(held);
  ASSERT_FALSE(page->FlickAreas().empty());
  for (const auto& area : page->FlickAreas()) ASSERT_NE(area, nullptr);
  page->FlickAreas().front()->FlickAction.Call(Engine::Vector2{-220, 30});
  EXPECT_TRUE(Tarsk::InputManager::Locks());
  EXPECT_EQ(page->Shown()->Id(), 205u) << "the contents change half way through their animation";
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u) << "a flick to the left shows the next member";
  EXPECT_TRUE(Tarsk::InputManager::Locks()) << "held while the signature loads";
  ASSERT_EQ(held->held.size(), 1u);
  held->AnswerAll();
  EXPECT_FALSE(Tarsk::InputManager::Locks()) << "the lock ends once every picture has reported, found or not";
  EXPECT_EQ(shownGroups(), 2) << "both of its groups, without the hidden one";
  EXPECT_FALSE(page->GroupIcons()[2]->sceneObject()->activeSelf());
  EXPECT_EQ(page->GroupImage()->sprite(), page->GroupBgOf(1)) << "its first group";

  // A change replacing one still animating or loading ends that one's lock too.
  page->OnNext();
  page->OnPrev();
  EXPECT_EQ(page->Shown()->Id(), 102u) << "the first change is filled when the second starts";
  EXPECT_FALSE(page->GroupImage()->sceneObject()->activeSelf()) << "her first group has no picture";
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u);
  EXPECT_TRUE(Tarsk::InputManager::Locks());
  held->AnswerAll();
  EXPECT_FALSE(Tarsk::InputManager::Locks()) << "every change ends its lock once";
  page->FlickAreas().back()->FlickAction.Call(Engine::Vector2{40, -260});
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u) << "a vertical flick does nothing";
  EXPECT_FALSE(Tarsk::InputManager::Locks());
}

// The page's completion runs once: when the member's pictures have all reported (found or
// not), at once without a member, and when the page goes while a picture is still loading.
TEST_P(BookScreenRulesTest, ThePageEndsItsOpeningOnceItsPicturesHaveReported) {
  auto held = std::make_shared<Lumeva::BookTesting::HeldSignSource>(std::make_shared<BookArtSource>());
  Tarsk::SpriteLoader::SetSource(held);
  auto* root = Engine::SceneTemplate::Load("UI/Book/MemberIllustrateCharaTop")->Instantiate(screen->transform());
  auto* page = root->GetComponent<MemberIllustrateCharaTopController>();
  int done = 0;
  const auto count = [&done] { return System::Action<>([&done] { ++done; }); };
  page->Initialize(nullptr, count());
  EXPECT_EQ(done, 1) << "no member, nothing to wait for";
  page->Initialize(Tarsk::CharacterMstTable::Get(101), count());
  Frames(10);
  EXPECT_EQ(page->Shown()->Id(), 101u);
  EXPECT_EQ(done, 1) << "the signature still loading";
  ASSERT_EQ(held->held.size(), 1u);
  held->AnswerAll();
  EXPECT_EQ(done, 2);
  page->Initialize(Tarsk::CharacterMstTable::Get(102), count());
  Frames(2);
  ASSERT_EQ(held->held.size(), 1u);
  Engine::Object::DestroyImmediate(root);
  EXPECT_EQ(done, 3) << "a page gone while loading ends its opening too";
  held->AnswerAll();
  EXPECT_EQ(done, 3);
}

// Without a contents animator the arrows and flicks change nothing and take no lock.
TEST_P(BookScreenRulesTest, WithoutAContentsAnimatorAMoveDoesNothing) {
  auto* page = OpenPage(101);
  auto* animator = page->transform()->Find("Panel")->sceneObject()->GetComponent<Tarsk::AnimatorPlayerLite>();
  ASSERT_NE(animator, nullptr);
  Engine::Object::DestroyImmediate(animator);
  for (const char* arrow : {"Next", "Prev"}) {
    page->transform()->Find(arrow)->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
    EXPECT_FALSE(Tarsk::InputManager::Locks()) << arrow;
    Frames(40);
    EXPECT_EQ(page->Shown()->Id(), 101u) << arrow;
  }
  page->FlickAreas().front()->FlickAction.Call(Engine::Vector2{-220, 30});
  Frames(40);
  EXPECT_EQ(page->Shown()->Id(), 101u);
  EXPECT_EQ(MemberIllustrateCharaTopRing::Current()->Id(), 101u) << "the ring stays where it was";
}

// The school-year row shows only for a member outside ULVENA with a grade; the description
// takes the wide width only when neither the icon nor the signature has a picture (the page
// template's widths: 900 wide, 700 normal).
TEST_P(BookScreenRulesTest, TheSchoolYearRowAndTheDescriptionWidthFollowTheMember) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,name,category,school_grade,master_group_id,display_order,master_release_label_id\n"
      "101,Aoi,TRUV,2,1,1,1\n102,Rin,TRUV,0,1,2,1\n201,Sora,ULVENA,3,2,1,1\n401,Ulva,ULVENA,0,4,1,1\n901,Noa,TRUV,1,1,3,1\n"));
  struct Case {
    std::uint32_t id;
    bool schoolYear;
    float width;
  } cases[] = {{101, true, 700}, {102, false, 700}, {201, false, 700}, {401, false, 900}, {901, true, 900}};
  auto* root = Engine::SceneTemplate::Load("UI/Book/MemberIllustrateCharaTop")->Instantiate(screen->transform());
  auto* page = root->GetComponent<MemberIllustrateCharaTopController>();
  for (const Case& k : cases) {
    page->Initialize(Tarsk::CharacterMstTable::Get(k.id));
    Frames(4);
    EXPECT_EQ(page->SchoolYearShown(), k.schoolYear) << k.id;
    EXPECT_EQ(page->DetailWidth(), k.width) << k.id;
  }
}

// A tapped card opens the card dialog on the list as sorted, at that card; the sort bar's order
// button turns the direction in the album settings and lists the cards the other way round.
TEST_P(BookScreenRulesTest, ACardTapOpensTheCardDialogAndTheSortBarTurnsTheOrder) {
  auto* page = OpenPage(101);
  ASSERT_EQ(page->CardItems().size(), 2u);
  ASSERT_NE(page->SortMenu(), nullptr);
  EXPECT_EQ(page->SortMenu()->SortTexts(), page->SortController()->GetSortTypeNameArray());
  EXPECT_FALSE(page->SortMenu()->FilterMark()->activeSelf()) << "no filter in effect";
  ASSERT_NE(page->CardDialog(), nullptr);
  EXPECT_FALSE(page->CardDialog()->sceneObject()->activeSelf());

  const auto before = page->MainCardList();
  const bool ascending = Tarsk::MngSaveData::OptionSaveData().AlbumSort().IsAscendingOrder();
  page->SortMenu()->DirectionButton()->SimulateClick();
  Frames(2);
  EXPECT_NE(Tarsk::MngSaveData::OptionSaveData().AlbumSort().IsAscendingOrder(), ascending);
  EXPECT_EQ(page->MainCardList(), (Lumeva::Scripts::MemberIllustrate::BookCardList{before[1], before[0]}));
  ASSERT_EQ(page->CardItems().size(), 2u);

  UseFingers();
  Finger(Centre(page->CardItems()[1].Get()), {0, 0}, 0);
  EXPECT_TRUE(page->CardDialog()->sceneObject()->activeSelf());
  EXPECT_EQ(page->CardDialog()->DataList().size(), 2u);
  EXPECT_EQ(page->CardDialog()->CurrentCard(), page->MainCardList()[1]) << "opened at the tapped card";
  page->CardDialog()->Close();
  Frames(30);

  // The filter button opens the sort controller's filter dialog, made under the page.
  ASSERT_NE(page->SortController()->Dialog(), nullptr);
  EXPECT_FALSE(page->SortController()->Dialog()->sceneObject()->activeSelf());
  page->SortMenu()->FilterButton()->SimulateClick();
  Frames(30);
  EXPECT_TRUE(page->SortController()->Dialog()->sceneObject()->activeSelf());
}

// The page waits in its pre-entry pose with the contents not shown until the entry plays;
// a member change fades the contents out to the moment they are replaced and back in.
TEST_P(BookScreenRulesTest, TheContentsComeInOnEntryAndDipWhileTheMemberIsReplaced) {
  auto* root = Engine::SceneTemplate::Load("UI/Book/MemberIllustrateCharaTop")->Instantiate(screen->transform());
  auto* page = root->GetComponent<MemberIllustrateCharaTopController>();
  MemberIllustrateCharaTopRing::Open(Tarsk::CharacterMstTable::Get(101));
  page->OnClickNext = [] { return MemberIllustrateCharaTopRing::ChangeCharacter(true, MemberIllustrateTargetGroupSetting::Default()); };
  page->Initialize(MemberIllustrateCharaTopRing::Current());
  Frames(10);
  EXPECT_EQ(page->ContentsAlpha(), 0.0f) << "held before the entry";
  page->ContentsAnimation(0);
  Frames(6);
  EXPECT_GT(page->ContentsAlpha(), 0.0f);
  EXPECT_LT(page->ContentsAlpha(), 1.0f);
  Frames(30);
  EXPECT_EQ(page->ContentsAlpha(), 1.0f);

  page->OnNext();
  Frames(6);
  EXPECT_LT(page->ContentsAlpha(), 0.8f) << "fading out";
  EXPECT_EQ(page->Shown()->Id(), 101u) << "not replaced before the notice";
  Frames(40);
  EXPECT_EQ(page->ContentsAlpha(), 1.0f);
  EXPECT_EQ(page->Shown()->Id(), 102u);
  EXPECT_FALSE(Tarsk::InputManager::Locks());
}

// A finger dragged across the member block or the panel: sideways it changes the member
// (to the left the next one), up or down it changes nothing.
TEST_P(BookScreenRulesTest, AFingerFlickedAcrossThePageChangesTheMember) {
  auto* page = OpenPage(101);
  UseFingers();
  ASSERT_EQ(page->FlickAreas().size(), 2u);
  const Engine::Vector2 member = Centre(page->FlickAreas()[0].Get()), panel = Centre(page->FlickAreas()[1].Get());
  struct Case {
    Engine::Vector2 from, step;
    std::uint32_t shown;
  } cases[] = {{member, {-60, 5}, 102u}, {panel, {-60, -10}, 103u}, {panel, {60, 0}, 102u}, {member, {10, 60}, 102u}, {panel, {-5, -60}, 102u}};
  for (const Case& k : cases) {
    Finger(k.from, k.step, 4);
    EXPECT_EQ(page->Shown()->Id(), k.shown) << k.from.x << "," << k.from.y << " by " << k.step.x << "," << k.step.y;
    EXPECT_FALSE(Tarsk::InputManager::Locks());
  }
}

INSTANTIATE_TEST_SUITE_P(Screen, BookScreenRulesTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

// The client asks for each member's page picture by her id in five digits; the build must
// ship one for every member of the master data, or the pages stay empty outside the tests.
TEST(BookMemberPictures, EveryShippedMemberHasHerPagePicture) {
  std::ifstream csv(std::filesystem::path(LUMEVA_CONTENT_MST) / "character.csv");
  std::string line;
  std::getline(csv, line);  // the header
  int members = 0;
  while (std::getline(csv, line)) {
    if (line.empty()) continue;
    const unsigned long id = std::stoul(line.substr(0, line.find(',')));
    char name[64];
    std::snprintf(name, sizeof name, "character_%05lu.png", id);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(LUMEVA_UI_BUILT) / "BundleObjects/Character2/Character" / name))
        << name;
    ++members;
  }
  EXPECT_GT(members, 0);
}

}  // namespace
