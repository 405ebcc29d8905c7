// The story screens from their shipped templates, art and sample tables: the story top with
// the groups, a group's chapter list and a story's part list, each at 1920 x 1080, 19.5:9 and
// 4:3; then the lists' rules (focus, view states, tabs, locked parts) and the road of a chosen
// part into the adventure scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/adventure/AdventureScene.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "lumeva/story/StoryChapterListScene.h"
#include "lumeva/story/StoryTopScene.h"
#include "tarsk/ui/decor/Pendulum.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/testing/PeerTransportTest.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::StoryChapterListScene;
using Lumeva::StoryTopScene;
using Tarsk::ChapterType;
using ViewState = StoryChapterListScene::ViewState;

// Pictures by asset path from the built content.
class StoryBuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (file.extension() != ".png") file += ".png";
    // Icons the story's pictures do not hold: the shared icon art by file name.
    if (!fs::exists(file)) file = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (file.stem().string() + ".png");
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
};

class StoryScreensTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::CoroutineManager::Construct();
    ::Testing::Gacha::LoadShippedTables();
    // Part 101 is read: the next main part of Lumina is new.
    Tarsk::ProtocolData::Story read;
    read.master_story_id = 1;
    read.master_story_part_ids = {101};
    Tarsk::MngStoryData::UpdateReadStory({read});
    for (const char* folder : {"UI/Story", "UI/Nodes", "UI/Periphery"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") || path.starts_with("nodes/") ? content(path) : built(path);
    });
    Tarsk::SpriteLoader::SetSource(std::make_shared<StoryBuiltSprites>());
    screen->sceneObject()->SetActive(false);
    // The game server over the shipped content answers the screens' calls.
    ::Testing::ApiPeerOptions options;
    options.content = fs::path(LUMEVA_CONTENT_MST).parent_path();
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    Tarsk::Network::ClientInfo info;
    info.ClientVersion = "3.1.0";
    Tarsk::Network::ClientInfoPort::Set(info);
    peer->ExpectClientVersion("3.1.0");
    Tarsk::Protocol::Engine().SetServerUrl(peer->BaseUrl());
    Tarsk::Protocol::SetUserId(42);
  }
  void TearDown() override {
    peer->Release();
    Tarsk::Protocol::Cancel();
    peer.reset();
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Frames with the protocol stepped and time for the server to answer.
  void Pump(int count) {
    for (int i = 0; i < count; ++i) {
      Engine::WebRequest::WaitForActivity(2);
      Frames(1);
      Tarsk::Protocol::Update();
    }
  }
  std::unique_ptr<::Testing::ApiPeer> peer;
  template <class Scene>
  Scene* Open(const char* name, std::any input = {}) {
    auto* root = Engine::SceneTemplate::Load(std::string("scenes/") + name)->Instantiate(nullptr);
    auto* scene = root->GetComponent<Scene>();
    if (!scene) return nullptr;
    scene->SetSceneDataForward(1, scene->SceneType(), std::move(input));
    bool loaded = false, entered = false;
    scene->LoadScene(true, [&loaded] { loaded = true; });
    for (int i = 0; i < 300 && !loaded; ++i) Pump(1);
    scene->PostEnterScene(true, [&entered] { entered = true; });
    Pump(60);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(entered);
    return scene;
  }
  StoryChapterListScene* OpenChapters(std::uint32_t group, ChapterType type, std::uint32_t story = 0, std::uint32_t part = 0) {
    return Open<StoryChapterListScene>("StoryChapterListScene", StoryChapterListScene::CreateInput(group, type, story, part));
  }
  static std::string FocusedPartTitle(StoryChapterListScene* scene) {
    const auto& part = scene->storyController()->CurrentStoryPartData();
    return part ? part->Title() : std::string();
  }
};

TEST_P(StoryScreensTest, TheStoryTopListsTheGroupsWithTheirNewMarks) {
  auto* top = Open<StoryTopScene>("StoryTopScene");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(StoryTopScene::ListedGroups(), (std::vector<std::uint32_t>{1, 2}));
  ASSERT_EQ(top->scroll()->Count(), 2);
  EXPECT_FALSE(top->scroll()->Cells()[0]->newIcon()->activeSelf()) << "Lumina's part 2 waits for rank 2";
  EXPECT_TRUE(top->scroll()->Cells()[1]->newIcon()->activeSelf()) << "Starlit's first parts are unread";
  // Two groups fit in view: no arrow leads anywhere.
  EXPECT_FALSE(top->leftButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(top->rightButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("story_top"), Drawn()));
}

// The hanging decorations swing when tapped, with their sound, and come to rest.
TEST_P(StoryScreensTest, TheStoryTopsDecorationsSwingWhenTapped) {
  auto* top = Open<StoryTopScene>("StoryTopScene");
  ASSERT_NE(top, nullptr);
  const auto decorations = top->GetComponentsInChildren<Tarsk::PendulamDecoration>(true);
  ASSERT_EQ(decorations.size(), 2u);
  for (Tarsk::PendulamDecoration* deco : decorations) {
    sounds.clear();
    TapAt(ScreenMiddle(deco));
    EXPECT_TRUE(deco->IsPlaying()) << deco->name();
    EXPECT_EQ(sounds, std::vector<std::string>{Tarsk::PendulamDecoration::kDecoSound}) << deco->name();
    Frames(10);
    EXPECT_NE(deco->transform()->localRotation().eulerAngles().z, 0.0f) << deco->name();
    for (int i = 0; i < 600 && deco->IsPlaying(); ++i) Frames();
    EXPECT_FALSE(deco->IsPlaying()) << deco->name();
  }
}

// Eight groups: four in view, the arrows lead where there is more, and their new marks tell of
// a group out of view with a part to read (only Starlit, group 2, has one).
TEST_P(StoryScreensTest, TheStoryTopArrowsMoveTheRowByOneGroupAndMarkNewGroupsOutOfView) {
  auto* top = Open<StoryTopScene>("StoryTopScene");
  ASSERT_NE(top, nullptr);
  auto* row = top->scroll();
  row->UpdateData({{1}, {10}, {11}, {12}, {13}, {14}, {15}, {2}}, true);
  row->ResetPosition();
  row->UpdateSelection(0);
  EXPECT_FALSE(top->leftButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(top->rightButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(top->newRight()->activeSelf()) << "group 2 lies beyond the view";
  EXPECT_FALSE(top->newLeft()->activeSelf());
  // Only the four cells in view take a tap: a tap on one of them chooses its group, a tap on
  // the part of one out of view that shows does nothing.
  for (float position : {0.0f, 1.5f, 3.0f}) EXPECT_TRUE(row->CheckClickable(position)) << position;
  for (float position : {-0.5f, 3.5f, 4.0f}) EXPECT_FALSE(row->CheckClickable(position)) << position;
  std::vector<std::uint32_t> chosen;
  row->OnSelect = [&chosen](std::uint32_t group) { chosen.push_back(group); };
  // The fifth group's cell shows at the screen's right edge, beyond the right arrow, once a
  // frame has drawn the row.
  auto* fifth = row->Cells()[4]->button();
  int pressed = 0;
  fifth->SetOnPressDown([&pressed] { ++pressed; });
  Frames(1);
  TapAt({static_cast<float>(Engine::Screen::width()) - 10, ScreenMiddle(fifth).y});
  EXPECT_EQ(pressed, 1) << "the finger is on the fifth cell";
  EXPECT_TRUE(chosen.empty());
  row->Cells()[1]->button()->SimulateClick();
  EXPECT_EQ(chosen, std::vector<std::uint32_t>{10});

  // From between groups 2 and 3 the right arrow goes to group 3; from between 3 and 2 the left
  // one goes to group 1.
  row->scroller()->JumpTo(2);
  row->ScrollTo(3, 1.0f);
  Frames(1, 0.1);
  ASSERT_GT(row->Position(), 2.0f);
  ASSERT_LT(row->Position(), 2.5f);
  top->rightButton()->SimulateClick();
  EXPECT_EQ(row->SelectedIndex(), 3);
  EXPECT_TRUE(top->leftButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(top->rightButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(top->newLeft()->activeSelf()) << "groups 1, 10 and 11 have nothing new";
  EXPECT_TRUE(top->newRight()->activeSelf());
  Frames(10, 0.1);
  EXPECT_NEAR(row->Position(), 3.0f, 1e-3);
  row->ScrollTo(2, 1.0f);
  Frames(1, 0.1);
  ASSERT_GT(row->Position(), 2.5f);
  ASSERT_LT(row->Position(), 3.0f);
  top->leftButton()->SimulateClick();
  EXPECT_EQ(row->SelectedIndex(), 1);
  EXPECT_TRUE(top->leftButton()->sceneObject()->activeSelf());

  // Between the first and the second group the left arrow asks for index -1: the selection goes
  // to -1 and the arrows keep their state.
  Frames(10, 0.1);
  row->ScrollTo(0, 1.0f);
  Frames(1, 0.1);
  ASSERT_GT(row->Position(), 0.5f);
  ASSERT_LT(row->Position(), 1.0f);
  top->leftButton()->SimulateClick();
  EXPECT_EQ(row->SelectedIndex(), -1);
  EXPECT_TRUE(top->leftButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(top->rightButton()->sceneObject()->activeSelf());

  // A new group before the view marks the left arrow; at the last view the right arrow goes.
  row->UpdateData({{2}, {10}, {11}, {12}, {13}}, true);
  row->UpdateSelection(1);
  EXPECT_TRUE(top->leftButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(top->newLeft()->activeSelf());
  EXPECT_FALSE(top->rightButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(top->newRight()->activeSelf());
}

TEST_P(StoryScreensTest, AGroupsChapterListFocusesTheLastStoryWithANewPart) {
  auto* scene = OpenChapters(1, ChapterType::Everyday);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Transition(), std::vector<ViewState>{ViewState::Chapter});
  const auto& listed = scene->chapterController()->StoryDataList();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(scene->chapterController()->BeginningStoryData()->StoryId(), 2u) << "the last story with a new part";
  EXPECT_EQ(scene->chapterController()->SummaryText(), "Lumina prepares for its first parade stage.");
  EXPECT_TRUE(Matches(Name("story_chapters"), Drawn()));
}

TEST_P(StoryScreensTest, AStoryOpenedDirectlyShowsItsPartsOnTheBook) {
  auto* scene = OpenChapters(1, ChapterType::Everyday, 1);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Transition(), std::vector<ViewState>{ViewState::Section}) << "opened from elsewhere: back leaves at once";
  EXPECT_EQ(FocusedPartTitle(scene), "Part 1: A Morning Run") << "the last part that is open: part 2 waits for rank 2";
  EXPECT_FALSE(scene->chapterTab()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("story_parts"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryScreensTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

class StoryRoadTest : public StoryScreensTest {};

TEST_P(StoryRoadTest, ChoosingAChapterStacksThePartListAndBackReturnsToTheTabs) {
  auto* scene = OpenChapters(1, ChapterType::Everyday);
  ASSERT_NE(scene, nullptr);
  auto* chapters = scene->chapterController();
  ASSERT_EQ(chapters->StoryDataList().size(), 2u);
  // Both tabs: the group has main stories and an event story.
  EXPECT_TRUE(scene->chapterTab()->GetTab(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->chapterTab()->GetTab(1)->sceneObject()->activeSelf());
  const int focused = chapters->scroll()->SelectedIndex();
  // A tap on another story only moves the focus; a tap on the focused one chooses it.
  const int other = focused == 0 ? 1 : 0;
  chapters->scroll()->SelectCell(other, false);
  Frames(60);
  EXPECT_EQ(chapters->scroll()->SelectedIndex(), other);
  EXPECT_EQ(scene->Transition(), std::vector<ViewState>{ViewState::Chapter});
  EXPECT_FALSE(Tarsk::InputManager::Locks()) << "the book turned and let go of input";
  chapters->scroll()->SelectCell(other, false);
  Frames(60);
  EXPECT_EQ(scene->Transition(), (std::vector<ViewState>{ViewState::Chapter, ViewState::Section}));
  EXPECT_TRUE(scene->storyController()->root()->activeSelf());
  EXPECT_FALSE(scene->chapterController()->root()->activeSelf());
  EXPECT_FALSE(Tarsk::InputManager::Locks());
  scene->Back();
  Frames(60);
  EXPECT_EQ(scene->Transition(), std::vector<ViewState>{ViewState::Chapter});
  EXPECT_TRUE(scene->chapterTab()->sceneObject()->activeSelf());
  EXPECT_TRUE(scene->chapterController()->root()->activeSelf());
  EXPECT_FALSE(Tarsk::InputManager::Locks());
  EXPECT_FALSE(scene->PopViewState()) << "one state left: the back button pops the scene";
}

// A tap on the other tab closes the list, fills it with that tab's stories and opens it again,
// and lets go of input at the end.
TEST_P(StoryRoadTest, ATabTapListsThatTabsStoriesOfTheGroup) {
  auto* scene = OpenChapters(2, ChapterType::Everyday);
  ASSERT_NE(scene, nullptr);
  auto* chapters = scene->chapterController();
  ASSERT_EQ(chapters->CurrentChapterType(), ChapterType::Everyday);
  auto ids = [chapters] {
    std::vector<std::uint32_t> listed;
    for (const auto& story : chapters->StoryDataList()) listed.push_back(story->StoryId());
    return listed;
  };
  const auto everyday = ids();
  ASSERT_FALSE(everyday.empty());
  EXPECT_EQ(std::find(everyday.begin(), everyday.end(), 5u), everyday.end()) << "the side story is not an everyday one";
  auto* storyTab = scene->chapterTab()->GetTab(0);
  ASSERT_NE(storyTab, nullptr);
  storyTab->Button()->SimulateClick();
  Pump(90);
  EXPECT_EQ(chapters->CurrentChapterType(), ChapterType::Story);
  EXPECT_EQ(ids(), std::vector<std::uint32_t>{5});
  EXPECT_TRUE(chapters->root()->activeSelf());
  EXPECT_EQ(scene->Transition(), std::vector<ViewState>{ViewState::Chapter});
  EXPECT_FALSE(Tarsk::InputManager::Locks());
  scene->chapterTab()->GetTab(1)->Button()->SimulateClick();
  Pump(90);
  EXPECT_EQ(chapters->CurrentChapterType(), ChapterType::Everyday);
  EXPECT_EQ(ids(), everyday);
  EXPECT_FALSE(Tarsk::InputManager::Locks());
}

TEST_P(StoryRoadTest, TheStoryTabListsOnlyStoriesWithAReleasedPart) {
  auto* scene = OpenChapters(2, ChapterType::Story);
  ASSERT_NE(scene, nullptr);
  std::vector<std::uint32_t> ids;
  for (const auto& story : scene->chapterController()->StoryDataList()) ids.push_back(story->StoryId());
  EXPECT_EQ(ids, std::vector<std::uint32_t>{5});
}

TEST_P(StoryRoadTest, ALockedPartOnlySaysWhatItWaitsFor) {
  // Nothing read yet: part 1 of Lumina is open and unread.
  Tarsk::MngStoryData::Init();
  Tarsk::MngStoryData::CreateWithMst();
  struct Case {
    std::uint32_t part;
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {102, "StoryPart_NotRelease_ReadPrevious", "the part before is open and unread"},
      {103, "StoryPart_NotRelease", "the part before is locked itself"},
      {202, "StoryPart_NotRelease", "every part before is locked too"},
  };
  for (const auto& c : cases) {
    const auto part = Tarsk::MngStoryData::GetStoryPartData(c.part);
    ASSERT_NE(part, nullptr) << c.part;
    ASSERT_FALSE(part->IsReleased() && part->IsReadable()) << c.part;
    EXPECT_EQ(StoryChapterListScene::NotReleaseMessage(*part), Tarsk::TextMstTable::GetText(c.text)) << c.why;
  }
}

// Moving the focus turns the book's page by the part numbers: away from part 1 the turn from
// the first page, back to part 1 the turn to the first page, otherwise the plain next or
// previous turn. Each turn lets go of input when it ends.
TEST_P(StoryRoadTest, MovingTheFocusTurnsTheBooksPageByThePartNumbers) {
  auto* scene = OpenChapters(1, ChapterType::Everyday, 1);
  ASSERT_NE(scene, nullptr);
  auto* list = scene->storyController();
  auto* album = list->album();
  ASSERT_NE(album, nullptr);
  ASSERT_EQ(list->Parts().size(), 3u);
  ASSERT_EQ(list->scroll()->SelectedIndex(), 0) << "part 1 is the last open part";
  struct Case {
    int index;
    const char* state;
    const char* why;
  };
  const Case cases[] = {
      {2, Lumeva::Story::StoryAlbum::kNextFromFirst, "from part 1 to part 3: the turn from the first page"},
      {1, Lumeva::Story::StoryAlbum::kPrev, "from part 3 to part 2: the previous page"},
      {2, Lumeva::Story::StoryAlbum::kNext, "from part 2 to part 3: the next page"},
      {0, Lumeva::Story::StoryAlbum::kPrevToFirst, "from part 3 to part 1: the turn back to the first page"},
  };
  for (const auto& c : cases) {
    list->scroll()->SelectCell(c.index, false);
    bool turned = false;
    for (int i = 0; i < 30 && !turned; ++i) {
      turned = album->PosedState() == c.state;
      if (!turned) Frames(1);
    }
    EXPECT_TRUE(turned) << c.why << " (posed: " << album->PosedState() << ")";
    Frames(90);
    EXPECT_EQ(list->CurrentStoryPartData(), list->Parts()[static_cast<std::size_t>(c.index)]) << c.why;
    EXPECT_EQ(list->scroll()->SelectedIndex(), c.index) << c.why;
    EXPECT_FALSE(Tarsk::InputManager::Locks()) << c.why;
  }
}

// A part's reward shows until the part is read, greyed out while the part is locked.
TEST_P(StoryRoadTest, APartsRewardShowsUntilItIsReadAndIsGreyWhileLocked) {
  auto* scene = OpenChapters(1, ChapterType::Everyday, 1);
  ASSERT_NE(scene, nullptr);
  const auto& cells = scene->storyController()->scroll()->Cells();
  ASSERT_GE(cells.size(), 3u);
  auto grey = [](Tarsk::RewardIcon* icon) {
    const auto marks = icon->sceneObject()->GetComponentsInChildren<Tarsk::GrayoutUI>(true);
    return !marks.empty() && marks[0]->IsGrayout();
  };
  ASSERT_NE(cells[0]->rewardIcon(), nullptr);
  EXPECT_FALSE(cells[0]->rewardIcon()->sceneObject()->activeSelf()) << "part 1 is read";
  for (std::size_t i : {1u, 2u}) {
    auto* icon = cells[i]->rewardIcon();
    EXPECT_TRUE(icon->sceneObject()->activeSelf()) << "part " << i + 1 << " is unread";
    bool greyed = false;
    for (int f = 0; f < 30 && !greyed; ++f) {
      greyed = grey(icon);
      if (!greyed) Frames(1);
    }
    EXPECT_TRUE(greyed) << "part " << i + 1 << " is locked";
  }
}

TEST_P(StoryRoadTest, TheFocusedPartTappedAgainIsConfirmedPlayedAndReportedReadOnTheWayBack) {
  Tarsk::TextDialog::SetObject(MakeDialog<Tarsk::TextDialogObject>("TextDialog"));
  Tarsk::MngStoryData::Init();
  Tarsk::MngStoryData::CreateWithMst();
  auto* scene = OpenChapters(1, ChapterType::Everyday, 1);
  ASSERT_NE(scene, nullptr);
  auto* list = scene->storyController()->scroll();
  const int focused = list->SelectedIndex();
  list->SelectCell(focused, false);
  Frames(20);
  ASSERT_TRUE(Tarsk::TextDialog::Object()->IsOpened());
  // The first appended button plays the part.
  Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();
  Frames(60);
  const auto save = scene->Save();
  EXPECT_TRUE(save.HasRead);
  EXPECT_FALSE(save.StoryIsRead);
  EXPECT_EQ(save.StoryId, 1u);
  EXPECT_EQ(save.StoryPartId, 101u);
  EXPECT_EQ(save.ChapterType, ChapterType::Everyday);
  EXPECT_FALSE(Tarsk::InputManager::Locks()) << "the lock of the push is let go";
  // Back from the story: the reading goes to the server, the first reading's rewards wait for
  // their announcement, the part is read and the next one takes the focus.
  scene->SetSceneDataBackward(1, scene->SceneType(), {}, std::any(save), Tarsk::SceneType::AdventureScene, {});
  bool reloaded = false;
  scene->ReloadScene(false, [&reloaded] { reloaded = true; });
  for (int i = 0; i < 300 && !reloaded; ++i) Pump(1);
  ASSERT_TRUE(reloaded);
  const auto attempts = peer->Attempts();
  EXPECT_TRUE(std::any_of(attempts.begin(), attempts.end(), [](const auto& a) { return a.route == "story_read"; }));
  EXPECT_TRUE(Tarsk::MngStoryData::GetStoryPartData(101)->IsRead());
  EXPECT_TRUE(scene->ExistsReward());
  EXPECT_EQ(scene->ReviewStoryPartId(), 101u);
  EXPECT_EQ(scene->Transition(), std::vector<ViewState>{ViewState::Section});
  EXPECT_FALSE(Tarsk::InputManager::Locks());
}

TEST_P(StoryRoadTest, AMovieOnlyPartPlaysItsMoviesAsCommandsAtTheirPlaces) {
  const auto part = Tarsk::MngStoryData::GetStoryPartData(302);
  ASSERT_NE(part, nullptr);
  const auto input = StoryChapterListScene::CreateAdventureInput(*part);
  const auto* adventure = std::any_cast<Lumeva::AdventureScene::MyInput>(&input);
  ASSERT_NE(adventure, nullptr);
  ASSERT_EQ(adventure->DirectCommandDatas.size(), 1u);
  EXPECT_EQ(adventure->DirectCommandDatas[0]->LineNum(), 1);
  EXPECT_EQ(adventure->DirectCommandDatas[0]->CommandType(), Tarsk::Scenes::Adventure::CommandType::ShowMovie);
  EXPECT_EQ(adventure->DirectCommandDatas[0]->GetUintParam(0), 102u);
}

// A movie cache whose files are all missing, or all there.
class StoryMovieStorage final : public Tarsk::IMovieStorage {
 public:
  bool missing = false;
  std::string PlayableFilePath(const std::string&, const std::filesystem::path&) override { return {}; }
  bool NeedsMovieCacheDownload(const std::string&) override { return missing; }
};

// Records the chat notices the story screens push.
class StoryChatChannel final : public Fenlow::FenlowBehaviour, public Tarsk::Notice::INoticeChannel {
 public:
  std::vector<std::vector<std::uint32_t>> shown;  // chapter row ids of each notice
  bool IsIdle() const override { return true; }
  Tarsk::NoticeChannelName ChannelName() const override { return Tarsk::NoticeChannelName::ChatNotice; }
  void Initialize() override {}
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<>, System::Action<> onComplete) override {
    std::vector<std::uint32_t> ids;
    if (const auto* input = std::any_cast<Tarsk::Notice::ChatNoticeChannel::InputPtr>(&arg)) {
      for (const auto& chapter : (*input)->ChatChapterList) ids.push_back(chapter ? chapter->Id() : 0);
    }
    shown.push_back(ids);
    onComplete.Call();
  }
  void Skip() override {}
};

TEST_P(StoryRoadTest, ABandsEncounterStoryReadTheFirstTimeAnnouncesTheChatChapterAfterIt) {
  auto settings = std::make_unique<Tarsk::TutorialSettings>();
  settings->m_Scenario_Encounter_ADV = {{Tarsk::BAND_CATEGORY::TRUV, "101"}};
  settings->m_EncounterAfter_Chat = {{Tarsk::BAND_CATEGORY::TRUV, "4"}};
  Tarsk::TutorialSettings::SetInstance(std::move(settings));
  auto* noticeObject = Engine::SceneObject::Create("Notice");
  auto* channel = noticeObject->AddComponent<StoryChatChannel>();
  noticeObject->AddComponent<Tarsk::NoticeManager>()->SetChannels({channel});
  auto* scene = OpenChapters(1, ChapterType::Everyday, 1);
  ASSERT_NE(scene, nullptr);
  const auto chapter = Tarsk::ChatChapterMstTable::Get(4);
  ASSERT_NE(chapter, nullptr);
  auto comeBack = [&](std::uint32_t part) {
    StoryChapterListScene::MySave save;
    save.GroupId = 1;
    save.ChapterType = ChapterType::Everyday;
    save.StoryId = 1;
    save.StoryPartId = part;
    save.HasRead = true;
    scene->SetSceneDataBackward(1, scene->SceneType(), {}, std::any(save), Tarsk::SceneType::AdventureScene, {});
    bool reloaded = false;
    scene->ReloadScene(false, [&reloaded] { reloaded = true; });
    for (int i = 0; i < 300 && !reloaded; ++i) Pump(1);
    EXPECT_TRUE(reloaded);
  };
  struct Case {
    std::uint32_t part;
    bool unread, chapterOpen;
    std::size_t notices;
    const char* why;
  };
  const Case cases[] = {
      {102, true, false, 0, "not an encounter story"},
      {101, false, false, 0, "read before: no first encounter"},
      {101, true, true, 0, "the chat chapter is open already"},
      {101, true, false, 1, "a first encounter: the chapter after it"},
  };
  for (const auto& c : cases) {
    Tarsk::MngStoryData::Init();
    Tarsk::MngStoryData::CreateWithMst();
    if (!c.unread) {
      Tarsk::ProtocolData::Story read;
      read.master_story_id = 1;
      read.master_story_part_ids = {101};
      Tarsk::MngStoryData::UpdateReadStory({read});
    }
    Tarsk::ProtocolData::ChatProgress progress;
    progress.chat_id = chapter->MasterChatId();
    progress.room_id = chapter->RoomId();
    progress.chapter_id = chapter->ChapterId();
    Lumeva::Chat::MngChatData::UpdateProgressHash(c.chapterOpen ? std::vector<Tarsk::ProtocolData::ChatProgress>{progress}
                                                           : std::vector<Tarsk::ProtocolData::ChatProgress>{});
    channel->shown.clear();
    comeBack(c.part);
    ASSERT_EQ(channel->shown.size(), c.notices) << c.why;
    if (c.notices) {
      EXPECT_EQ(channel->shown[0], std::vector<std::uint32_t>{4}) << c.why;
    }
  }
  EXPECT_FALSE(Tarsk::InputManager::Locks());
}

TEST_P(StoryRoadTest, APartWhoseMoviesAreMissingAsksForTheDownloadFirst) {
  auto* system = MakeDialog<Tarsk::SystemDialogObject>("System");
  Tarsk::SystemDialog::SetObject(system);
  Tarsk::TextDialog::SetObject(MakeDialog<Tarsk::TextDialogObject>("TextDialog"));
  auto movies = std::make_shared<StoryMovieStorage>();
  Tarsk::MovieManager::SetStorage(movies);
  Engine::SceneObject::Create("MovieManager")->AddComponent<Tarsk::MovieManager>();
  Frames(1);
  Tarsk::MovieManager::AddLocalMstData();
  const auto part = Tarsk::MngStoryData::GetStoryPartData(302);
  ASSERT_NE(part, nullptr);
  ASSERT_FALSE(part->MovieIds().empty());
  auto* scene = OpenChapters(1, ChapterType::Everyday, 1);
  ASSERT_NE(scene, nullptr);
  // Missing: the download confirmation names the part; declining leaves everything as it was.
  movies->missing = true;
  scene->OpenPlayStoryDialog(part);
  Frames(5);
  EXPECT_FALSE(Tarsk::TextDialog::Object()->IsOpened()) << "not the plain play confirmation";
  ASSERT_TRUE(system->IsOpened());
  EXPECT_NE(system->MessageText().find(part->StoryPartMst()->Name()), std::string::npos) << system->MessageText();
  system->CallAction(0);
  Frames(10);
  EXPECT_FALSE(scene->Save().HasRead);
  EXPECT_TRUE(Tarsk::MngSaveData::MovieSaveData().MovieViewHistory().empty()) << "nothing recorded without playing";
  EXPECT_FALSE(Tarsk::InputManager::Locks());
  // In the cache: the plain confirmation.
  movies->missing = false;
  scene->OpenPlayStoryDialog(part);
  Frames(5);
  ASSERT_TRUE(Tarsk::TextDialog::Object()->IsOpened());
  // Played: the movies go into the view history under their storage keys.
  Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();
  Frames(60);
  EXPECT_TRUE(scene->Save().HasRead);
  const auto& history = Tarsk::MngSaveData::MovieSaveData().MovieViewHistory();
  ASSERT_EQ(history.size(), 1u);
  const auto movie = Tarsk::MovieManager::GetMstData(part->MovieIds()[0]);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(history.begin()->first, movie->FolderPath() + movie->FileName()) << "its folder ends in a slash";
  EXPECT_EQ(history.begin()->second.Id(), movie->Id());
  EXPECT_FALSE(Tarsk::InputManager::Locks());
  Tarsk::MovieManager::SetStorage(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryRoadTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
