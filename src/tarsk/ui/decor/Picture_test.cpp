// Pictures of the shipped widget templates with their art at the three screen shapes: the
// toggle selector with a page on and one locked, a sliding song title, the open location
// balloon with its guide button, the card information of a background picture, and the
// friend list's refine dialog with its group and member check boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Animator.h"
#include "engine/controls/Toggle.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/render/Sprite.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/ui/charalist/CharaScrollViewBase.h"
#include "tarsk/ui/decor/testing/DecorPictures.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/DialogShell.h"
#include "tarsk/ui/navi/LocationNavi.h"
#include "tarsk/ui/sortdialog/FriendListRefineDialog.h"
#include "tarsk/ui/sortdialog/FriendListRefineFilter.h"
#include "tarsk/ui/widgets/TextScroll.h"
#include "tarsk/ui/widgets/SelfMessageUI.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/ui/banner/EventBanner.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/widgets/ToggleSelector.h"

namespace {

// Drives each widget template to a chosen state and compares the drawn frame with a named picture,
// after checks on state that tell a logic failure from a drawing one. Master tables come in as
// whole CSV texts from the content folder, a file that cannot be opened giving an empty text, and
// are loaded before the widget that reads them is made. Widgets are then placed, set up through
// their own methods and given frames to settle. Save data and sprite sources are set through
// static setters, so the cases that set them clear them at the end.
std::string ContentTable(const char* name) {
  std::ifstream in(std::string(LUMEVA_CONTENT_MST) + "/" + name + ".csv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Takes a name relative to UI/Decor/. The cast is unchecked, so the type asked of the loader and
// the type cast to must stay the same.
Engine::Sprite* Art(const std::string& name) {
  return static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), "UI/Decor/" + name));
}

class WidgetPictureTest : public Testing::DecorPictureTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the background below is stretched over its screen. A
    // failed assertion in here keeps the test body from running.
    DecorPictureTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(ContentTable("release_label")));
    Testing::StretchedUI("Background", screen->transform())->AddComponent<Engine::Image>()->setSprite(Art("home_background"));
  }
  // Places a template copy by its anchor (0..1 on each axis) and offset from it.
  Engine::SceneObject* MakeAt(const char* path, Engine::Vector2 anchor, Engine::Vector2 offset) {
    Engine::SceneObject* o = Make(path);
    auto* rt = static_cast<Engine::RectTransform*>(o->transform());
    // Equal minimum and maximum anchors pin the widget to one point of its parent, so the offset
    // means the same at each screen shape. Anchor (0, 1) with offset (330, -110), for example,
    // lies 330 right of and 110 below the top left corner.
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->setAnchoredPosition(offset);
    return o;
  }
};

TEST_P(WidgetPictureTest, ToggleSelectorWithAPageOnAndOneLocked) {
  auto* selector = MakeAt("UI/Decor/ToggleSelector", {0.5f, 0.5f}, {0, 160})->GetComponent<Lumeva::ToggleSelector>();
  ASSERT_EQ(selector->Toggles.size(), 3u);
  // No toggle has index -1, so a callback that never runs fails the check below.
  int reported = -1;
  selector->OnToggleChanged = [&reported](int index) { reported = index; };
  Frames();
  selector->Toggles[1].toggle->setIsOn(true);
  // Locking comes after page 1 is switched on. The variable keeps the last index reported, so the
  // check for 1 also fails if locking page 2 reports a change of its own.
  selector->Toggles[2].SetLock(true);
  Frames(2);
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(selector->Toggles[0].image->sprite()->name(), "UI/Decor/selector_tab");
  EXPECT_TRUE(Matches(Name("toggle_selector"), Drawn()));
}

TEST_P(WidgetPictureTest, SongTitleSlidingInItsPlate) {
  Engine::SceneObject* plate = MakeAt("UI/Decor/TextScroll", {0.5f, 0.5f}, {0, -60});
  auto* scroll = plate->GetComponentInChildren<Lumeva::TextScroll>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetTextAndUI("Starlight Parade<br>～ Encore under the Summer Sky ～", Lumeva::TextScroll::NewLineReplaceOption::ToSpace);
  Frames(90);  // 1.5 s into the slide
  // Only a bound: the title must have moved left past -50. The exact place is left to the picture,
  // and this line tells a title that never slid from one drawn differently.
  EXPECT_LT(Rt(scroll->TextMesh())->anchoredPosition().x, -50.0f);
  EXPECT_TRUE(Matches(Name("text_scroll"), Drawn()));
}

TEST_P(WidgetPictureTest, LocationBalloonOpenWithItsGuide) {
  // Both tables are in place before the balloon is made and opened.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SceneTitleMstTable>(ContentTable("scene_title")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NavigationMstTable>(ContentTable("navigation")));
  Engine::SceneObject* o = MakeAt("UI/Decor/LocationNavi", {0, 1}, {330, -110});
  // The animator gets a controller built by hand, with just the two states on layer 0 and a length
  // of 0.25 each.
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState(0, "Close", 0.25f);
  controller->AddState(0, "Open", 0.25f);
  o->GetComponent<Engine::Animator>()->setController(controller);
  auto* navi = o->GetComponent<Lumeva::LocationNavi>();
  Frames();
  bool opened = false;
  navi->Open([&opened] { opened = true; });
  // Thirty frames are 0.5 s at 60 a second, twice the length of the Open state, so the callback is
  // due before the checks. It writes to a local by reference, which is sound because these frames
  // run inside the same scope.
  Frames(30);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(navi->NavigationButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("location_navi"), Drawn()));
}

TEST_P(WidgetPictureTest, CardInformationOfABackground) {
  // The braced list is evaluated in full, left to right, before the loop body runs. All three
  // tables are therefore loaded first, and the loop then names the first one that failed.
  for (const auto& [name, ok] : {std::pair{"character", Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(ContentTable("character"))},
                                 std::pair{"card", Tarsk::MstTesting::WriteAndLoad<Tarsk::CardMstTable>(ContentTable("card"))},
                                 std::pair{"group", Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(ContentTable("group"))}})
    ASSERT_TRUE(ok) << name;
  // The template's own atlases and name colours: the card's rarity and type icons, the name in
  // its group's tint.
  Engine::SceneObject* o = MakeAt("UI/Decor/CharaInfoGroup", {0, 0}, {420, 170});
  auto* info = o->GetComponent<CharaInfoGroup>();
  info->SetUp("1002");
  Frames(2);
  // Stops here if the group is hidden, since the icon and name checks below would say little about
  // a card that is not shown.
  ASSERT_TRUE(info->sceneObject()->activeSelf());
  auto child = [o](const char* name) { return o->transform()->Find(name)->sceneObject(); };
  // These icons carry bare sprite names, unlike the selector tab above, whose name includes its
  // UI/Decor path.
  EXPECT_EQ(child("Rank")->GetComponent<Engine::Image>()->sprite()->name(), "common_icon_rarity_sr");
  EXPECT_EQ(child("Type")->GetComponent<Engine::Image>()->sprite()->name(), "cardUI_icon_type_2_c");
  const Engine::Material* nameLook = child("CharaName")->GetComponent<Engine::Text>()->material();
  // Asserted and not just expected, because the next line reads the name through this pointer.
  ASSERT_NE(nameLook, nullptr);
  EXPECT_EQ(nameLook->name(), "UI/Decor/chara_name_truv.mat");
  EXPECT_TRUE(Matches(Name("chara_info_group"), Drawn()));
}

// The refine settings of the friend save data, kept in memory.
class MemorySave final : public Tarsk::IFriendRefineSaveData {
 public:
  // Hands out the vector itself and not a copy, so changes made through the interface stay visible
  // to whoever holds this object.
  std::vector<Tarsk::FriendRefineBandSetting>& BandSettings() override { return bands; }
  std::vector<Tarsk::FriendRefineMemberSetting>& MemberSettings() override { return members; }
  // Nothing to write: the two vectors already are the store.
  void Save() override {}
  std::vector<Tarsk::FriendRefineBandSetting> bands;
  std::vector<Tarsk::FriendRefineMemberSetting> members;
};

TEST_P(WidgetPictureTest, FriendRefineDialogWithSavedChoices) {
  namespace fs = std::filesystem;
  Testing::CopyArt(fs::path(LUMEVA_DECOR_BUILT) / "UI" / "Menus", "UI/Menus", ".png");
  // Link the registrations of the layout components the template names.
  auto* scratch = Engine::SceneObject::CreateUI("Scratch");
  scratch->AddComponent<Engine::GridLayoutGroup>();
  scratch->AddComponent<Engine::ContentSizeFitter>();
  scratch->AddComponent<Engine::LayoutElement>();
  Engine::SceneObject::CreateUI("Scratch2")->AddComponent<Engine::VerticalLayoutGroup>();
  Engine::Object::DestroyImmediate(scratch);
  Tarsk::DialogShell::Set(std::make_shared<Tarsk::LocalDialogShell>());
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nSortDialog_FilteringTitle,絞り込み,Filter,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(ContentTable("group")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(ContentTable("character")));
  auto save = std::make_shared<MemorySave>();
  // One band and three members are switched on. The same ids are expected back from the dialog
  // below, in this order.
  save->bands = {{1, true}};
  save->members = {{102, true}, {104, true}, {203, true}};
  // Set before the dialog is made and opened, so that it finds the choices from the start.
  Tarsk::FriendListRefineDialog::SetSaveData(save);

  auto* dialog = Make("UI/Menus/FriendListRefineDialog")->GetComponent<Tarsk::FriendListRefineDialog>();
  ASSERT_NE(dialog, nullptr);
  // The argument true includes inactive children, so the filter is found even while the dialog has
  // not been opened.
  auto* filter = dialog->GetComponentInChildren<Tarsk::Scenes::FriendList::FriendListRefineFilter>(true);
  ASSERT_NE(filter, nullptr);
  dialog->SetFilter(Tarsk::Scenes::FriendList::FriendListRefineFilter::Port(filter));
  dialog->Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->GetRefineBandIds(), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(dialog->GetRefineMemberIds(), (std::vector<std::uint32_t>{102, 104, 203}));
  EXPECT_TRUE(dialog->SortAdaptionObj()->activeSelf());
  // Every name at the label's full size, inside its label, and the label clear of the box's edges.
  const auto boxes = dialog->GetComponentsInChildren<Tarsk::Scenes::FriendList::FriendListRefineFilterButton>();
  // Fixes the count first, as the loop below would pass without checking anything on an empty
  // list.
  ASSERT_EQ(boxes.size(), 13u);
  for (auto* box : boxes) {
    auto* label = box->GetComponentInChildren<Engine::Text>();
    ASSERT_NE(label, nullptr);
    const Engine::TextInfo& laid = label->textInfo();
    const Engine::Rect area = Rt(label)->rect();
    // A size equal to the maximum means that automatic sizing did not have to shrink this name to
    // make it fit.
    EXPECT_EQ(laid.fontSize, label->fontSizeMax()) << label->text();
    EXPECT_FALSE(laid.isOverflowing) << label->text();
    EXPECT_GE(laid.textBounds.xMin(), area.xMin()) << label->text();
    EXPECT_LE(laid.textBounds.xMax(), area.xMax()) << label->text();
    // The label's right edge seen from the box: its position plus the right end of its own area. A
    // label at 20 whose area ends at 70 gives 90, so the box must reach at least 102 to keep the
    // margin of 12.
    const float right = Rt(label)->anchoredPosition().x + area.xMax();
    EXPECT_LE(right, Rt(box)->rect().xMax() - 12.0f) << label->text();
  }
  // The mark clears the title's text; the rows fill the view without a band left under them.
  Engine::Transform* panel = dialog->sceneObject()->transform()->Find("Panel");
  auto rt = [panel](const char* path) { return static_cast<Engine::RectTransform*>(panel->Find(path)); };
  auto* title = rt("Title")->GetComponent<Engine::Text>();
  // The mark's left edge is compared with the end of the laid out text and not with the title's
  // rectangle, which can be wider than its words. Text ending at 100 puts the mark at 108 or
  // further right.
  EXPECT_GE(rt("Mark")->anchoredPosition().x + rt("Mark")->rect().xMin(),
            rt("Title")->anchoredPosition().x + title->textInfo().textBounds.xMax() + 8.0f);
  EXPECT_NEAR(rt("Filter/View/Content")->rect().height, rt("Filter/View")->rect().height, 2.0f);
  EXPECT_TRUE(Matches(Name("friend_refine"), Drawn()));
  // The static setter would otherwise keep this save for the cases that run later in the same
  // process.
  Tarsk::FriendListRefineDialog::SetSaveData(nullptr);
}

TEST_P(WidgetPictureTest, MessageWindowTypingALine) {
  auto* window = MakeAt("UI/Decor/SelfMessageUI", {0.5f, 0.0f}, {0, 180})->GetComponent<Tarsk::UI::SelfMessageUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->sceneObject()->activeSelf()) << "hidden until a line plays";
  // A sixteenth is a power of two, which float and double both hold without rounding. With steps
  // of 1/60 the sum could fall just short of a character's time and make the count below unsteady.
  window->SetInterval(1.0f / 16.0f);  // and frames as long: the elapsed time adds up exactly
  Frames(1, 1.0 / 16.0);
  window->Play("Good morning, producer! The new stage costumes arrived, shall we try them on before rehearsal?", true);
  // Interval and frame are equally long, so each frame adds one character. The expected count is
  // one ahead of the frames, 29 + 1 = 30, and the line is far longer, so it must still be playing.
  Frames(29, 1.0 / 16.0);  // 30 of the line's characters by now
  EXPECT_TRUE(window->IsPlaying());
  EXPECT_EQ(window->LastCharacterCount(), 30);
  EXPECT_TRUE(Matches(Name("message_window"), Drawn()));
}

// Serves the decorations' event banner art for any banner picture asked for.
class BannerArtSource final : public Tarsk::ISpriteSource {
 public:
  // Answers within the call itself, so no frame is spent waiting for art. Each path is noted in
  // order and repeats are kept, which lets the case count the requests.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    onLoaded.Call(Art("home_banner_event"));
  }
  std::vector<std::string> asked;
};

TEST_P(WidgetPictureTest, EventBannerOfARunningEvent) {
  using Tarsk::MstTesting::WriteAndLoad;
  ASSERT_TRUE(WriteAndLoad<Tarsk::EventMstTable>(ContentTable("event")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::HomeBannerMstTable>(ContentTable("home_banner")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::TextMstTable>(ContentTable("text")));
  auto source = std::make_shared<BannerArtSource>();
  // The source is installed before the banner is made. The local pointer stays, so that the paths
  // asked for can be read afterwards.
  Tarsk::SpriteLoader::SetSource(source);
  // A fixed base time keeps the picture from depending on the day the test is run.
  Fenlow::GameTime::SetBaseTime(Fenlow::GameTime::TryParseLocal("2027-01-10 12:00:00").UnixTime());
  // The banner is handed the address of this local, which therefore has to outlive the frames
  // below.
  Tarsk::EventData event(Tarsk::EventMstTable::Get(1));
  auto* banner = MakeAt("UI/Decor/EventBanner", {0.5f, 0.5f}, {0, 0})->GetComponent<Tarsk::Scripts::UI::Banner::EventBanner>();
  ASSERT_NE(banner, nullptr);
  bool complete = false;
  banner->SetUp(&event, [&complete] { complete = true; });
  Frames(2);
  EXPECT_TRUE(complete);
  // Exactly one request: a banner that loaded its picture twice would leave two entries.
  ASSERT_EQ(source->asked.size(), 1u);
  EXPECT_TRUE(Matches(Name("event_banner"), Drawn()));
  Tarsk::SpriteLoader::SetSource(nullptr);
}

// Runs every case above once for each screen in the list, with the name function telling the runs
// apart.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
