// The notebook widgets of the gacha lineup, built the way a hosting screen builds them: the
// logo selector with its centre entry, arrows and entry scaling, its entries, the tabs after
// the selected offer, the page and the animator bridge.
#include "lumeva/gacha/GachaNoteWidgets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva::Scenes::Gacha;

// Every asked picture is one small sprite; the asked paths are kept.
class OneSprite final : public Tarsk::ISpriteSource {
 public:
  // Calls onLoaded before returning, so a test can read the sprite straight after the call. The
  // texture is loaded on the first request and reused; if it cannot be loaded, the callback gets
  // null.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    if (!texture) texture = Engine::Texture2D::Load(fs::path(LUMEVA_NODES_ART) / "chara_101.png");
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                            static_cast<float>(texture->height())})
                          : nullptr);
  }
  // Keeps repeats in call order, so that a test can count how often the same logo was requested.
  std::vector<std::string> asked;
  Engine::Texture2D* texture = nullptr;
};

// Common ground for the tests: a fixed game time, the shipped tables and a picture source that
// answers from one local file.
class GachaNoteTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // A constant time, so that whatever depends on game time does not vary with the day of the
    // run.
    Fenlow::GameTime::SetBaseTime(1798459200);
    ::Testing::Gacha::LoadShippedTables();
    sprites = std::make_shared<OneSprite>();
    Tarsk::SpriteLoader::SetSource(sprites);
  }
  void TearDown() override {
    // The source is set through a static call and would outlast this test, so it is taken out
    // before the base fixture is torn down.
    Tarsk::SpriteLoader::SetSource(nullptr);
    ControlsTest::TearDown();
  }
  // Returns the first offer with this lottery id, or null when the tables have none; callers
  // assert the result before using it.
  static std::shared_ptr<Tarsk::IGachaData> Offer(std::uint32_t lotteryId) {
    for (const auto& offer : Tarsk::MngGachaData::List())
      if (offer->MasterLotteryId() == lotteryId) return offer;
    return nullptr;
  }
  // Builds the template under the test canvas and returns the component from its root object. The
  // result is null when the root has no T, so callers assert it first.
  template <class T>
  T* FromJson(const std::string& json) {
    auto* root = Engine::SceneTemplate::Parse(json, "note")->Instantiate(canvas->transform());
    return root->GetComponent<T>();
  }
  std::shared_ptr<OneSprite> sprites;
};

// ---- the selector ----

// A 300 x 300 view, entries 100 high, the centre line 150 below the view's top.
class NoteSelectScrollTest : public GachaNoteTest {
 protected:
  // Builds the selector from code, the way a host without a template does: the entry and the
  // scroll first, then the arrows, and SetParts to join them.
  void SetUp() override {
    GachaNoteTest::SetUp();
    auto parts = MakeVerticalList(canvas->transform(), 300, 100);
    entry = parts.itemObject->AddComponent<NoteSelectScrollData>();
    scroll = parts.listObject->AddComponent<NoteSelectScroll>();
    scroll->Configure(parts.scroll, parts.content, entry, 100);
    view = Rt(parts.scroll);
    // A separate rect of zero height, so CentreOn can move the centre line without scrolling the
    // list.
    center = static_cast<Engine::RectTransform*>(Place("Center", parts.listObject->transform(), {0, 150, 300, 0})->transform());
    // Loops over the addresses of the two fields, so the body fills `up` and `down` themselves.
    for (auto* arrow : {&up, &down}) {
      // Beside the list, one above the other, where a finger reaches each.
      auto* o = Place(arrow == &up ? "Up" : "Down", canvas->transform(), {320, arrow == &up ? 260.0f : 0.0f, 40, 40});
      o->AddComponent<Engine::Image>();
      auto* button = o->AddComponent<Tarsk::ButtonEvent>();
      *arrow = o->AddComponent<NoteSelectScrollButton>();
      (*arrow)->Set(scroll, button, arrow == &up ? Tarsk::UI::ScrollDirection::UP : Tarsk::UI::ScrollDirection::DOWN, 800);
    }
    scroll->SetParts(view, 300, center, 100, {{0, 1.0f, -1, -1}, {1, 0.0f, -1, -1}}, up, down);
    // Switched on last, when the scroll has its entry, centre line and arrows.
    parts.listObject->SetActive(true);
  }
  // Resets the counter, so `completed` counts this build alone, and then runs a few frames for the
  // list to finish.
  void Create(int count, int start) {
    completed = 0;
    scroll->CreateScroll(count, start, [this] { ++completed; });
    Frames(3);
  }
  // Moves the centre line onto the holder of the entry at `index` and settles the centre.
  void CentreOn(int index) {
    for (const auto& holder : scroll->ScrollItemParents())
      for (const auto& item : scroll->ItemsOf(holder.Get()))
        if (item && item->Index() == index && item->sceneObject()->activeSelf()) {
          auto p = center->position();
          p.y = holder->transform()->position().y;
          center->setPosition(p);
        }
    // The arrows follow the centre item, so the centre has to be settled first.
    // ButtonActiveSettings ignores the call while the list is scrolling, so CentreOn is meant for
    // a list at rest.
    scroll->ButtonActiveSettings();
    scroll->SetScrollArrow();
  }
  NoteSelectScroll* scroll = nullptr;
  NoteSelectScrollData* entry = nullptr;
  NoteSelectScrollButton* up = nullptr;
  NoteSelectScrollButton* down = nullptr;
  Engine::RectTransform* view = nullptr;
  Engine::RectTransform* center = nullptr;
  int completed = 0;
};

TEST_F(NoteSelectScrollTest, NoEntriesHideTheSelectorAndCompleteAtOnce) {
  // No frame runs before the checks, so completion has to come from within the call itself.
  scroll->CreateScroll(0, 0, [this] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(scroll->sceneObject()->activeSelf());
  EXPECT_FALSE(scroll->IsCreating());
}

TEST_F(NoteSelectScrollTest, TheCentreEntryDecidesTheArrows) {
  Create(3, 0);
  ASSERT_EQ(completed, 1);
  EXPECT_FALSE(scroll->IsCreating());
  // The view is stretched to the full list during the build. Three entries of 100 also make 300,
  // so here the stretched and the restored height are equal.
  EXPECT_FLOAT_EQ(view->sizeDelta().y, 300) << "the view is back at its own height";
  struct Case {
    int centred;
    bool up, down;
  };
  // Index 1 of three has a neighbour on either side and shows both arrows. Index 0 fails the
  // `index > 0` test, which hides Down.
  for (const Case& c : {Case{1, true, true}, Case{0, true, false}}) {
    SCOPED_TRACE(c.centred);
    CentreOn(c.centred);
    ASSERT_NE(scroll->CenterItem(), nullptr);
    EXPECT_EQ(scroll->CenterItem()->Index(), c.centred);
    EXPECT_EQ(up->sceneObject()->activeSelf(), c.up);
    EXPECT_EQ(down->sceneObject()->activeSelf(), c.down);
  }
}

TEST_F(NoteSelectScrollTest, EntriesScaleByTheirDistanceFromTheCentreLine) {
  Create(3, 0);
  CentreOn(1);
  // Moving the line does not change any scale by itself; LateUpdate applies it on the next frame.
  Frames(1);
  // Start values outside the expected scales, so the first holder replaces both. `nearest` ends as
  // the largest scale found and `farthest` as the smallest.
  float nearest = -1, farthest = 2;
  for (const auto& holder : scroll->ScrollItemParents()) {
    // Holders without entries are scaled too, but they show nothing and would blur the comparison.
    if (!holder || scroll->ItemsOf(holder.Get()).empty()) continue;
    const auto s = holder->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, s.y);
    EXPECT_FLOAT_EQ(s.z, 1);
    nearest = std::max(nearest, s.x);
    farthest = std::min(farthest, s.x);
  }
  EXPECT_FLOAT_EQ(nearest, 1.0f) << "the centred entry at the curve's start";
  EXPECT_LT(farthest, 1.0f);
  // The entry one row (100) from the centre: a distance of exactly the smallest share counts,
  // just below it the entry scales as the centred one.
  struct Case {
    float maxHeight;
    float scale;
  };
  // 100 / 10000 is 0.01, which is not below the default threshold of 0.01, so the scale is 1 -
  // 0.01 = 0.99. 100 / 10100 is about 0.0099, which counts as 0 and gives 1.0.
  for (const Case& c : {Case{10000, 0.99f}, Case{10100, 1.0f}}) {
    SCOPED_TRACE(c.maxHeight);
    // Setting the parts again also drops the cached curve, so the following frame works with the
    // new length and a rebuilt curve.
    scroll->SetParts(view, 300, center, c.maxHeight, {{0, 1.0f, -1, -1}, {1, 0.0f, -1, -1}}, up, down);
    Frames(1);
    // Counts the holders that were compared, so the test cannot pass by skipping them all.
    int checked = 0;
    for (const auto& holder : scroll->ScrollItemParents()) {
      if (!holder || scroll->ItemsOf(holder.Get()).empty()) continue;
      // Picks the holders one row above or below the line, with a small tolerance for float
      // positions.
      if (std::abs(std::abs(holder->transform()->position().y - center->position().y) - 100) > 0.01f) continue;
      EXPECT_NEAR(holder->transform()->localScale().x, c.scale, 1e-4);
      ++checked;
    }
    EXPECT_EQ(checked, 2) << "the entries above and below the centred one";
  }
}

TEST_F(NoteSelectScrollTest, AnArrowThrowsTheListInItsDirection) {
  // Five entries of 100 are taller than the view of 300, which leaves the list room to move.
  Create(5, 0);
  ASSERT_EQ(completed, 1);
  up->Button()->SimulateClick();
  EXPECT_TRUE(scroll->IsScrolling());
  // Taken after the click but before a frame has run, so it is the position from which the throw
  // starts.
  const float first = scroll->VerticalNormalizedPosition();
  Frames(10);
  EXPECT_NE(scroll->VerticalNormalizedPosition(), first);
}

// An arrow's throw ends snapped to an entry: the centre is settled again and the host hears of it.
TEST_F(NoteSelectScrollTest, SnappingToAnEntryReportsTheNewCentre) {
  scroll->SetAutoFit(true, 200, 20);
  Create(8, 0);
  ASSERT_EQ(completed, 1);
  // Gives the selector a settled centre before the throw, which the assertion below confirms.
  CentreOn(1);
  const auto* before = scroll->CenterItem();
  ASSERT_NE(before, nullptr);
  int changes = 0;
  // Attached after the build and CentreOn, so the count covers the throw alone.
  scroll->OnChangeCenter = [&] { ++changes; };
  up->Button()->SimulateClick();
  // Runs until the change is reported and the list has come to rest. The limit of 300 frames turns
  // a missing report into a failed check instead of an endless loop.
  for (int i = 0; i < 300 && (changes == 0 || scroll->IsScrolling()); ++i) Frames(1);
  // At least one, since the list may fit to more than one entry before it rests.
  EXPECT_GE(changes, 1);
  ASSERT_NE(scroll->CenterItem(), nullptr);
  EXPECT_FALSE(scroll->IsScrolling());
}

// ---- an entry ----

TEST_F(GachaNoteTest, AnEntryShowsItsLogosAndMarksAndItsSelection) {
  // The references are paths from the template's root, even in nested components: the info panel
  // names its own child "Info/Time". "." is the root itself.
  auto* data = FromJson<NoteSelectScrollData>(R"({"name": "Entry", "rect": {}, "components": [
      {"type": "Lumeva.Scenes.Gacha.NoteSelectScrollData", "m_BannerImage": ["A", "B"], "m_UnSelectObjRoot": "Off",
       "m_SelectObjRoot": "On", "m_Grayout": ".", "m_InfoUIList": ["Info"], "m_Button": "."},
      {"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}, {"type": "Tarsk.GrayoutUI"}],
    "children": [
      {"name": "A", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
      {"name": "B", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
      {"name": "On", "rect": {}}, {"name": "Off", "rect": {}},
      {"name": "Info", "rect": {}, "components": [{"type": "Lumeva.Scenes.Gacha.GachaInfoUI", "m_RemainTimeTextRoot": "Info/Time",
         "m_RemainTimeText": "Info/Time/Text", "m_TicketIcon": "Info/Ticket"}], "children": [
        {"name": "Time", "rect": {}, "children": [{"name": "Text", "rect": {}, "components": [{"type": "CanvasRenderer"},
           {"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]},
        {"name": "Ticket", "rect": {}}]}]})");
  ASSERT_NE(data, nullptr);
  int done = 0;
  // Without an offer there is nothing to wait for, so completion is expected before any frame
  // runs.
  data->Setup(nullptr, false, [&] { ++done; });
  EXPECT_EQ(done, 1) << "no offer: at once";
  EXPECT_EQ(data->GachaInfo(), nullptr);
  const auto limited = Offer(2);
  // A limited offer is needed because the test later expects the remaining-time part to be
  // visible.
  ASSERT_TRUE(limited && limited->Info()->IsLimited());
  data->Setup(limited->Info(), true, [&] { ++done; });
  Frames(2);
  EXPECT_EQ(done, 2) << "once, when both logos have loaded";
  // Both images ask for the same logo, so the path must appear twice. Comparing by prefix leaves
  // the end of the path open.
  EXPECT_EQ(std::count_if(sprites->asked.begin(), sprites->asked.end(),
                          [&](const std::string& path) {
                            return path.starts_with("BundleObjects/Gacha/GachaLogo/" + limited->Info()->LogoName());
                          }),
            2)
      << ::testing::PrintToString(sprites->asked);
  for (const char* name : {"A", "B"})
    EXPECT_NE(data->transform()->Find(name)->GetComponent<Engine::Image>()->sprite(), nullptr) << name;
  EXPECT_TRUE(data->transform()->Find("Info/Ticket")->sceneObject()->activeSelf());
  EXPECT_TRUE(data->transform()->Find("Info/Time")->sceneObject()->activeSelf());
  ASSERT_NE(data->GachaInfo(), nullptr);
  // Compared by name, because the entry holds a copy and the pointers differ.
  EXPECT_EQ(data->GachaInfo()->Name(), limited->Info()->Name());
  data->SetFit(true);
  EXPECT_TRUE(data->transform()->Find("On")->sceneObject()->activeSelf());
  EXPECT_FALSE(data->transform()->Find("Off")->sceneObject()->activeSelf());
  EXPECT_FALSE(data->GetComponent<Tarsk::GrayoutUI>()->IsGrayout());
  // Both directions are checked, so the result cannot come from the state in which the template
  // starts.
  data->SetFit(false);
  EXPECT_FALSE(data->transform()->Find("On")->sceneObject()->activeSelf());
  EXPECT_TRUE(data->transform()->Find("Off")->sceneObject()->activeSelf());
  EXPECT_TRUE(data->GetComponent<Tarsk::GrayoutUI>()->IsGrayout());
  int clicks = 0;
  data->Button()->SimulateClick();  // no click action: nothing
  data->OnClick = [&] { ++clicks; };
  data->Button()->SimulateClick();
  EXPECT_EQ(clicks, 1);
}

// ---- the tabs ----

TEST_F(GachaNoteTest, TheTabsShowTheOffersAfterTheSelectedOne) {
  std::string tabs;
  // The tabs side by side, each where a finger reaches it.
  int x = -150;
  for (const char* name : {"First", "Second", "Third"}) {
    // Centres 150 apart with a width of 100 leave gaps of 50, so no tab covers another.
    tabs += std::string(tabs.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" +
            std::to_string(x) + R"(, 0], "sizeDelta": [100, 60]}, "components": [
        {"type": "Lumeva.Scenes.Gacha.NoteTabButton", "m_image": ")" + name + R"(/Logo", "m_timeIconImage": ")" + name +
            R"(/Clock", "m_button": ")" + name + R"("}, {"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}],
      "children": [{"name": "Logo", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
                   {"name": "Clock", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]}]})";
    x += 150;
  }
  auto* tab = FromJson<NoteTab>(R"({"name": "Tabs", "rect": {}, "components": [{"type": "Lumeva.Scenes.Gacha.NoteTab",
      "m_FirstTab": "First", "m_SecondTab": "Second", "m_ThirdTab": "Third"}], "children": [)" + tabs + "]}");
  ASSERT_NE(tab, nullptr);
  // Limited, limited, unlimited, and a fourth.
  NoteTab::GachaList list{Offer(1), Offer(2), Offer(3), Offer(1)};
  // SelectIndex hides a tab whose offer is null, so a missing offer is caught here and not as a
  // puzzling hidden tab.
  for (const auto& o : list) ASSERT_TRUE(o);
  int created = 0;
  tab->Setup(list, [&] { ++created; });
  EXPECT_EQ(created, 1);
  std::vector<int> selected;
  tab->OnSelected = [&](int position) { selected.push_back(position); };
  // Index 0 puts positions 1, 2 and 3 on the tabs.
  tab->SelectIndex(0);
  Frames(2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* button = tab->Tab(i);
    ASSERT_TRUE(button->sceneObject()->activeSelf());
    EXPECT_NE(button->Logo()->sprite(), nullptr);
    // Tab i shows list entry i + 1, so the clock is expected on the first and third tabs and not
    // on the second, whose offer is unlimited.
    EXPECT_EQ(button->TimeIcon()->sceneObject()->activeSelf(), list[static_cast<std::size_t>(i + 1)]->Info()->IsLimited());
    button->Button()->SimulateClick();
  }
  EXPECT_EQ(selected, (std::vector<int>{1, 2, 3}));
  // The second-to-last offer: one tab left.
  tab->SelectIndex(2);
  EXPECT_TRUE(tab->Tab(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->Tab(1)->sceneObject()->activeSelf());
  EXPECT_FALSE(tab->Tab(2)->sceneObject()->activeSelf());
  selected.clear();
  // The same tab reported 1 before and must now report 3, and just once: the new binding has
  // replaced the old one.
  tab->Tab(0)->Button()->SimulateClick();
  EXPECT_EQ(selected, (std::vector<int>{3}));
  // The last offer has none after it: the first tab would need position 4 in a list of four.
  tab->SelectIndex(3);
  EXPECT_FALSE(tab->Tab(0)->sceneObject()->activeSelf());
}

// ---- the page and the animator ----

TEST_F(GachaNoteTest, APageWithoutAnIllustrationSwitchesItsCanvasOff) {
  auto* root = Engine::SceneObject::CreateUI("Pages");
  root->transform()->SetParent(canvas->transform(), false);
  auto* other = Engine::SceneObject::CreateUI("Other");
  auto* page = FromJson<GachaItemPageUI>(R"({"name": "Page", "rect": {}, "components": [
      {"type": "Lumeva.Scenes.Gacha.GachaItemPageUI", "m_image": ".", "m_canvas": "."}, {"type": "Canvas"},
      {"type": "CanvasRenderer"}, {"type": "RawImage"}, {"type": "Tarsk.ClipRawImageUI"}]})");
  ASSERT_NE(page, nullptr);
  page->transform()->SetParent(root->transform(), false);
  // Joins after the page, so the page starts at index 0 and, with two children, index 1 is the
  // front.
  other->transform()->SetParent(root->transform(), false);
  auto* pageCanvas = page->GetComponent<Engine::Canvas>();
  page->SetIlust(nullptr);
  EXPECT_FALSE(pageCanvas->enabled());
  Engine::Sprite* sprite = nullptr;
  // Asks the fixture's source directly, which answers before the next line.
  sprites->Load("page", [&](Engine::Sprite* s) { sprite = s; });
  ASSERT_NE(sprite, nullptr);
  page->SetIlust(sprite);
  EXPECT_TRUE(pageCanvas->enabled());
  EXPECT_EQ(page->GetComponent<Engine::RawImage>()->texture(), sprite->texture());
  // To the front first: the page starts at the back, so BackPage on its own would show no change.
  page->TopPage();
  EXPECT_EQ(page->transform()->GetSiblingIndex(), 1);
  page->BackPage();
  EXPECT_EQ(page->transform()->GetSiblingIndex(), 0);
}

TEST_F(GachaNoteTest, TheNotebookAnimatorSetsItsParametersAndRaisesItsEvents) {
  auto* note = FromJson<NoteAnimtion>(R"({"name": "Note", "rect": {}, "components": [
      {"type": "Animator"}, {"type": "Lumeva.Scenes.Gacha.EventReceiver"},
      {"type": "Lumeva.Scenes.Gacha.NoteAnimtion", "m_animator": ".", "m_receiver": "."}]})");
  ASSERT_NE(note, nullptr);
  auto controller = std::make_shared<Engine::AnimatorController>();
  const int layer = 0;  // the base layer
  controller->AddState(layer, "Entry", 1.0f);
  controller->AddState(layer, "Open", 1.0f);
  controller->AddParameter(NoteAnimtion::PARAM_EXCHANGE_TRIGGER, Engine::AnimatorControllerParameterType::Bool);
  controller->AddParameter(NoteAnimtion::PARAM_PAGE_NUM, Engine::AnimatorControllerParameterType::Int);
  controller->AddParameter(NoteAnimtion::PARAM_RARITY, Engine::AnimatorControllerParameterType::Int);
  controller->AddParameter(NoteAnimtion::PARAM_MOVIE_FINISHED_TRIGGER, Engine::AnimatorControllerParameterType::Bool);
  auto* animator = note->GetComponent<Engine::Animator>();
  animator->setController(controller);
  // Starts from another state with the exchange flag on, so that Ready has something to undo and
  // the checks below cannot pass on default values.
  animator->Play("Open");
  animator->SetBool(NoteAnimtion::PARAM_EXCHANGE_TRIGGER, true);
  note->Ready(10);
  // Gives the animator a frame to enter the state requested by Play.
  Frames(1);
  // Parameter names are written out here, so a changed constant in the class fails the test.
  EXPECT_FALSE(animator->GetBool("IsExchange"));
  EXPECT_EQ(animator->GetInteger("CardNum"), 10);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Entry")) << animator->GetCurrentAnimatorStateInfo(0).name;
  note->TriggerExchange();
  EXPECT_TRUE(animator->GetBool("IsExchange"));
  note->SetRarity(4);
  EXPECT_EQ(animator->GetInteger("Rarity"), 4);
  EXPECT_FALSE(animator->GetBool("IsMovieFinished"));
  note->TriggerMovieFinished();
  EXPECT_TRUE(animator->GetBool("IsMovieFinished"));

  auto* receiver = note->GetComponent<EventReceiver>();
  std::vector<std::string> raised;
  // Awake has already registered the handlers, so the event reaches an empty callback and must
  // pass without effect.
  receiver->OnAnimationEvent("Sort");  // nothing bound yet
  // Assigned well after Awake, which works because the handlers look up the member when the event
  // fires.
  note->OnStartAnimation = [&] { raised.push_back("start"); };
  note->OnExchange = [&] { raised.push_back("exchange"); };
  note->OnReverted = [&] { raised.push_back("revert"); };
  note->OnSort = [&] { raised.push_back("sort"); };
  for (const char* e : {"StartAnimation", "Exchange", "Revert", "Sort"}) receiver->OnAnimationEvent(e);
  // The recorded order shows that every event name reaches its own callback; two swapped
  // registrations would change it.
  EXPECT_EQ(raised, (std::vector<std::string>{"start", "exchange", "revert", "sort"}));
}

}  // namespace
