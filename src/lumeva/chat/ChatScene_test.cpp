// The chat screen against the game of the API test peer: a chapter played through its choices
// (one an unacquired stamp), a reward and a still, left in the middle and the chat save read
// again, then finished; the views' rules; and pictures of the talk list, a talk with a choice
// window, the image viewer and the stamp collection at 1920 x 1080, 2340 x 1080 and 1440 x 1080.
#include "lumeva/chat/ChatController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "GlParity.h"
#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprite.h"
#include "lumeva/boot/BootCanvas.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/chat/data/ChatLoader.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "engine/input/Input.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/masterdata/DialogButtonMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva::Chat;
using Lumeva::Chat::Talk::MainTalkList;

// Chat pictures from the built content, every other picture by its file name from the node art.
class ChatSceneSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path path = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (path.extension() != ".png") path += ".png";
    if (!assetPath.starts_with("BundleObjects/Chat/")) path = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (fs::path(assetPath).stem().string() + ".png");
    std::ifstream in(path, std::ios::binary);
    if (!in) return onLoaded.Call(nullptr);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    auto* texture = Engine::Texture2D::FromPng(png, path.stem().string());
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

// The chat pictures (those under `only` when it is set), held back while `hold` is set until
// `Release` hands them over, as bundle loads arrive frames later.
class HeldChatSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    if (!hold || !assetPath.starts_with(only)) return inner.Load(assetPath, std::move(onLoaded));
    held.emplace_back(assetPath, std::move(onLoaded));
  }
  void Release() {
    hold = false;
    auto loads = std::move(held);
    for (auto& [path, onLoaded] : loads) inner.Load(path, std::move(onLoaded));
  }
  bool hold = false;
  std::string only;
  ChatSceneSprites inner;
  std::vector<std::pair<std::string, System::Action<Engine::Sprite*>>> held;
};

class ChatScenePeerTest : public Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    using Tarsk::SampleTesting::ReadSource;
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatMstTable>(ReadSource("Mst/chat")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatRoomMstTable>(ReadSource("Mst/chat_room")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatChapterMstTable>(ReadSource("Mst/chat_chapter")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatCharacterMstTable>(ReadSource("Mst/chat_character")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatStampMstTable>(ReadSource("Mst/chat_stamp")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatAttachmentMstTable>(ReadSource("Mst/chat_attachment")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::ChatRewardMstTable>(ReadSource("Mst/chat_reward")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>(ReadSource("Mst/character")));
    ASSERT_TRUE(WriteAndLoad<Tarsk::GroupMstTable>(ReadSource("Mst/group")));
    Testing::Mission::UseMissionArt();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Chat", "UI/Chat");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "ScriptableData/Chat", "ScriptableData/Chat");
    Tarsk::SpriteLoader::SetSource(std::make_shared<ChatSceneSprites>());
    Tarsk::Loader::SetContentRoot(Engine::Application::resourcesPath());
    Tarsk::Loader::Construct();
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    std::ifstream uidb(fs::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::UIController::Initialize();
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject()->transform()->root()->sceneObject());
    Group::GroupTab::EncounterRead() = [](std::int32_t) { return true; };
    Engine::Log::AddMainThreadHandler(logged);
    // The talks play at five times the speed.
    Tarsk::MngSaveData::ChatSaveData().IsTalkSpeedUp(true);
  }
  void TearDown() override {
    Engine::Log::RemoveMainThreadHandler(logged);
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  Engine::Log::Handler logged = [](const std::string& message, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ADD_FAILURE() << message;
  };

  // The chat screen entered on group 1 and ready.
  ChatController* Open() {
    auto* root = Engine::SceneTemplate::Load("scenes/ChatScene")->Instantiate(nullptr);
    scene = root ? root->GetComponent<Lumeva::ChatScene>() : nullptr;
    if (!scene) return nullptr;
    bool loaded = false;
    scene->LoadScene(true, System::Action<>([&] { loaded = true; }));
    auto* controller = scene->Controller();
    if (!RunUntil([&] { return loaded && controller->IsReady(); }) || !Settle()) return nullptr;
    Tick(30);
    return controller;
  }
  MainTalkList* List(ChatController* c) { return c->Talk->Talk(); }
  // Taps the header's group chats tab and the first room.
  bool OpenLuminaRoom(ChatController* c) {
    c->Header->Tab()->Button(1)->Button()->SimulateClick();
    Tick(2);
    auto* row = c->Select->TalkList()->Row(0);
    if (!row) return false;
    row->Button()->SimulateClick();
    return RunUntil([&] { return List(c)->IsPlaying(); });
  }
  bool ChoiceOpen(ChatController* c) {
    auto* choice = List(c)->Choice();
    return RunUntil([&] { return choice->IsActiveChoise() && choice->Current()->sceneObject()->activeSelf() && !choice->IsInputEnd(); });
  }
  std::vector<std::string> Shown(ChatController* c) {
    std::vector<std::string> texts;
    for (auto* o : List(c)->TalkObjects())
      if (auto* frame = dynamic_cast<MainTalkFrame*>(o)) {
        if (!frame->CurrentElement) continue;
        texts.push_back(frame->CurrentElement->message_value);
      }
    return texts;
  }
  MainTalkFrame* RewardFrame(ChatController* c) {
    for (auto* o : List(c)->TalkObjects())
      if (auto* frame = dynamic_cast<MainTalkFrame*>(o); frame && frame->CurrentElement && frame->CurrentElement->message_type == MESSAGE::ITEM)
        return frame;
    return nullptr;
  }
  std::size_t Sent(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
  Lumeva::ChatScene* scene = nullptr;
};

TEST_F(ChatScenePeerTest, AChapterPlaysThroughChoicesARewardAndAStillStopsAndGoesOnFromTheSave) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  // The personal chats of group 1 first, then the group's rooms.
  ASSERT_EQ(c->Select->TalkList()->RoomList().size(), 1u);
  EXPECT_EQ(c->Select->TalkList()->RoomList()[0]->HashTag(), "#Aoi");
  ASSERT_TRUE(OpenLuminaRoom(c));
  ASSERT_EQ(c->Select->TalkList()->RoomList().size(), 2u);
  EXPECT_TRUE(c->IsWindowOpen());
  EXPECT_EQ(List(c)->Chapter()->ScriptKey(), "lumina_001");

  // The first choice: a text answer.
  ASSERT_TRUE(ChoiceOpen(c));
  auto* window = List(c)->Choice()->TalkWindow();
  ASSERT_EQ(List(c)->Choice()->Current(), window);
  EXPECT_EQ(window->Slot(0)->Label(), "ぐっすり眠れたよ！");
  EXPECT_FALSE(window->Slot(2)->sceneObject()->activeSelf());
  window->Slot(0)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return List(c)->CurrentTalkKey() == "t06"; }));
  EXPECT_EQ(Tarsk::MngSaveData::ChatSaveData().LoadTalkOptions(*List(c)->Chapter()), (std::vector<std::string>{"t05a"}));

  // Left in the middle: the window closes and the save is written.
  ASSERT_TRUE(RunUntil([&] { return Tarsk::MngSaveData::ChatSaveData().LoadProgress("lumina_001") == "t06"; }));
  c->OnClickTalkEnd();
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  Tarsk::MngSaveData::ReloadSaveData();
  Tarsk::MngSaveData::ChatSaveData().IsTalkSpeedUp(true);
  EXPECT_EQ(Tarsk::MngSaveData::ChatSaveData().LoadProgress("lumina_001"), "t06");
  EXPECT_EQ(Tarsk::MngSaveData::ChatSaveData().LoadTalkOptions("lumina_001"), (std::vector<std::string>{"t05a"}));

  // Opened again: what was read is rebuilt at once with the choice made, and the talk goes on.
  c->Select->TalkList()->Row(0)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return List(c)->IsPlaying(); }));
  const auto rebuilt = Shown(c);
  ASSERT_GE(rebuilt.size(), 5u);
  EXPECT_EQ(rebuilt[0], "ルミナのトークルームが開きました");
  EXPECT_EQ(rebuilt[3], "ぐっすり眠れたよ！");
  EXPECT_EQ(rebuilt[4], "その調子！学校の前に一緒に走ろう！");

  // The stamp choice: the second stamp is not the player's; the first is sent.
  ASSERT_TRUE(ChoiceOpen(c));
  auto* stamps = List(c)->Choice()->StampWindow();
  ASSERT_EQ(List(c)->Choice()->Current(), stamps);
  EXPECT_TRUE(stamps->Slot(0)->Acquired());
  EXPECT_FALSE(stamps->Slot(1)->Acquired());
  stamps->Slot(1)->Button()->SimulateClick();
  Tick(2);
  EXPECT_FALSE(List(c)->Choice()->IsInputEnd());
  ASSERT_NE(stamps->Dialog(), nullptr);
  EXPECT_EQ(stamps->Dialog()->Text(), "このスタンプはまだ持っていません");
  stamps->Slot(0)->Button()->SimulateClick();

  // The reward: received once through the server.
  ASSERT_TRUE(RunUntil([&] { return RewardFrame(c) != nullptr && RewardFrame(c)->Receive()->sceneObject()->activeSelf(); }));
  auto* reward = RewardFrame(c);
  EXPECT_FALSE(reward->Receive()->IsReceived());
  reward->Receive()->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return reward->Receive()->IsReceived(); }));
  EXPECT_EQ(Sent("chat_get_item"), 1u);
  EXPECT_NE(LastBody("chat_get_item").find(R"("reward_id":1)"), std::string::npos) << LastBody("chat_get_item");
  EXPECT_TRUE(MngChatData::GotItemIdList().contains(1));
  EXPECT_FALSE(reward->Receive()->Button()->enabled());

  // The still runs by itself, then the talk ends and is reported with the choices made.
  ASSERT_TRUE(RunUntil([&] { return ChatImageView::Object()->IsStillRunning(); }));
  EXPECT_TRUE(ChatImageView::Object()->sceneObject()->activeInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return List(c)->IsTalkEnd(); }, 3000));
  EXPECT_FALSE(ChatImageView::Object()->IsShowing());
  EXPECT_FALSE(ChatImageView::Object()->sceneObject()->activeInHierarchy()) << "the viewer's tap area stays over the talk";
  EXPECT_NE(LastBody("chat_talk_end").find(R"("select_talk_id_list":["t05a","t08"])"), std::string::npos) << LastBody("chat_talk_end");
  EXPECT_TRUE(MngChatData::IsOpenChapter(1, 1, 1));
  EXPECT_EQ(Tarsk::MngSaveData::ChatSaveData().LoadProgress("lumina_001"), "");
  const auto shown = Shown(c);
  EXPECT_EQ(shown.back(), "放課後の練習で会おうね！");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "stamp_002"), 1);
  // The next chapter of the room is released by the server at the next chat home.
  bool home = false;
  MngChatData::SendHome(System::Action<>([&] { home = true; }));
  ASSERT_TRUE(RunUntil([&] { return home; }));
  EXPECT_TRUE(MngChatData::IsReleased(2));
  EXPECT_EQ(MngChatData::GetCurrentChapter(1, 1), 2u);
}

TEST_F(ChatScenePeerTest, SkipShowsTheRestAtOnceAndAReadChapterOpensWhole) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(OpenLuminaRoom(c));
  ASSERT_TRUE(ChoiceOpen(c));
  List(c)->Header()->SkipButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return List(c)->IsTalkEnd(); }));
  const auto shown = Shown(c);
  EXPECT_EQ(shown.back(), "放課後の練習で会おうね！");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "ぐっすり眠れたよ！"), 1);
  EXPECT_NE(LastBody("chat_talk_end").find("t05a"), std::string::npos);
  // Closed and opened again: read, so shown whole without a talk end.
  c->OnClickTalkEnd();
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  const auto ends = Sent("chat_talk_end");
  c->TalkStartNotAnim(Tarsk::ChatChapterMstTable::Get(1, 1, 1).get(), System::Action<>([] {}), System::Action<>([] {}));
  ASSERT_TRUE(RunUntil([&] { return Shown(c).size() >= shown.size() - 1; }));
  Settle();
  EXPECT_FALSE(List(c)->IsPlaying());
  EXPECT_EQ(Sent("chat_talk_end"), ends);
}

TEST_F(ChatScenePeerTest, RoomOrderChapterSummaryAndTheSortControls) {
  using Select::SelectTalkList;
  using P = MngChatData::ChatProgress;
  const std::vector<P> list = {{1, 1, 1, 1, 300}, {1, 2, 1, 0, 100}, {1, 1, 2, 0, 500}, {1, 1, 3, 0, 200}};
  MngChatData::UpdateProgressHash(list);
  MngChatData::UpdateProgress(list);
  const auto rooms = SelectTalkList::GetRooms(Select::SelectArea::GetMasterData(SELECT_VIEW::TEAM, 1));
  ASSERT_EQ(rooms.size(), 2u);
  const auto ids = [](const std::vector<Select::RoomPtr>& r) {
    std::vector<std::uint32_t> out;
    for (const auto& room : r) out.push_back(room->RoomId());
    return out;
  };
  EXPECT_EQ(ids(rooms), (std::vector<std::uint32_t>{1, 2}));
  Select::FilterSaveData filter;
  filter.m_Newest = true;
  EXPECT_EQ(ids(SelectTalkList::Filtering(rooms, filter)), (std::vector<std::uint32_t>{2, 1}));  // least recent first
  filter.m_Order = true;
  EXPECT_EQ(ids(SelectTalkList::Filtering(rooms, filter)), (std::vector<std::uint32_t>{1, 2}));
  filter.m_Newest = false;
  EXPECT_EQ(ids(SelectTalkList::Filtering(rooms, filter)), (std::vector<std::uint32_t>{2, 1}));  // progress order reversed

  const auto chapters = [](std::vector<ChapterPtr> rows) {
    std::vector<std::uint32_t> out;
    for (auto* c : rows) out.push_back(c->ChapterId());
    return out;
  };
  EXPECT_EQ(chapters(Talk::TalkAreaHeaderSummary::BuildList(1, 1, true, true)), (std::vector<std::uint32_t>{1, 2}));  // 3 has no row
  EXPECT_EQ(chapters(Talk::TalkAreaHeaderSummary::BuildList(1, 1, true, false)), (std::vector<std::uint32_t>{2, 1}));

  // The chapter list binds its cells to the chapters in view, the first one selected, and binds
  // them again when the order turns.
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  auto* summary = c->Talk->Talk()->Header()->Summary();
  ASSERT_NE(summary, nullptr);
  const auto shown = [&] {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < summary->Scroll()->DataCount(); ++i)
      if (auto* cell = summary->Cell(i)) out.push_back(cell->Chapter()->ChapterId());
    return out;
  };
  MngChatData::UpdateProgressHash(list);  // the chat home answered with the peer's own progress
  MngChatData::UpdateProgress(list);
  summary->UpdateList(1, 1);
  Tick(2);
  EXPECT_EQ(summary->Scroll()->DataCount(), 2);
  EXPECT_EQ(shown(), (std::vector<std::uint32_t>{1, 2}));
  ASSERT_NE(summary->Cell(0), nullptr);
  EXPECT_EQ(summary->SelectedIndex(), 0);
  summary->Menu()->OrderButton()->Click();
  Tick(2);
  EXPECT_EQ(shown(), (std::vector<std::uint32_t>{2, 1}));

  // The menu's sort button cycles its two labels and reports each click.
  auto* menu = c->Select->Header()->Menu();
  int sorts = 0;
  menu->Sort(System::Action<>([&] { ++sorts; }));
  auto label = [&] { return menu->SortButton()->sceneObject()->GetComponentInChildren<Engine::Text>()->text(); };
  EXPECT_EQ(label(), "到着順");
  menu->SortButton()->Click();
  EXPECT_EQ(label(), "新着順");
  menu->SortButton()->Click();
  EXPECT_EQ(label(), "到着順");
  EXPECT_EQ(sorts, 2);

  // The filter dialog shows the group's members and keeps the saved sort flags on apply.
  auto& saved = Tarsk::MngSaveData::ChatSaveData().Filter();
  saved.m_Newest = true;
  saved.m_CharacterList = {102};
  c->OpenFilterDialog();
  auto* dialog = c->SortDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && !dialog->IsBusy() && Tarsk::InputManager::LockCount() == 0; }));
  ASSERT_EQ(dialog->Icons().size(), 5u);
  EXPECT_FALSE(dialog->Icons()[0]->IsSelect());
  EXPECT_TRUE(dialog->Icons()[1]->IsSelect());
  dialog->NewToggle()->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->NewToggle()->IsOn(); }));
  dialog->OnAllSelect();
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed(); }));
  const auto& applied = Tarsk::MngSaveData::ChatSaveData().Filter();
  EXPECT_TRUE(applied.m_New);
  EXPECT_TRUE(applied.m_Newest);
  EXPECT_EQ(applied.m_CharacterList, (std::vector<std::uint32_t>{101, 102, 103, 104, 105}));
  EXPECT_TRUE(Lumeva::Scripts::Chat::ChatSaveData::Load().Filter().m_New);  // written
}

// The filter button's dialog comes on the dialog stack once and is kept; each group's opening
// gives the background behind its logo and the members' selection frames that group's materials.
TEST_F(ChatScenePeerTest, TheSortDialogIsStackedOnceAndTakesEachGroupsMaterials) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  const int stacked = Tarsk::UIController::StackCount();
  const struct {
    std::int32_t group;
    const char* bg;
    const char* frame;
  } cases[] = {{1, "UI/Chat/sort_bg_truv.json", "UI/Chat/sort_frame_truv.json"},
               {2, "UI/Chat/sort_bg_plomre.json", "UI/Chat/sort_frame_plomre.json"}};
  for (const auto& v : cases) {
    SCOPED_TRACE(v.group);
    if (c->GroupIndex() != v.group) {
      c->Group->GetTabButton(v.group)->Button()->SimulateClick();
      ASSERT_TRUE(RunUntil([&] { return c->CurrentSelectIndex == v.group && Tarsk::InputManager::LockCount() == 0; }));
      Tick(10);
    }
    c->Select->Header()->Menu()->FilterButton()->SimulateClick();
    auto* dialog = c->SortDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && !dialog->IsBusy(); }));
    EXPECT_EQ(dialog->transform()->parent(), Tarsk::UIController::Instance()->MainCanvas()->transform());
    EXPECT_EQ(Tarsk::UIController::StackCount(), stacked + 1);
    EXPECT_FALSE(c->GetBackButton()->sceneObject()->activeSelf());
    ASSERT_NE(dialog->GroupBg()->material(), nullptr);
    EXPECT_EQ(dialog->GroupBg()->material()->name(), v.bg);
    ASSERT_FALSE(dialog->Icons().empty());
    for (const auto& icon : dialog->Icons()) {
      ASSERT_NE(icon->SelectFrame()->material(), nullptr);
      EXPECT_EQ(icon->SelectFrame()->material()->name(), v.frame);
    }
    dialog->Close();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed() && Tarsk::InputManager::LockCount() == 0; }));
    EXPECT_TRUE(c->GetBackButton()->sceneObject()->activeSelf());
  }
  // A group without an entry keeps the material the dialog had.
  std::vector<Select::TalkSortDialog::BgMaterialSetting> list(2);
  list[0].key = Tarsk::BAND_CATEGORY::PLOMRE;
  list[1].key = Tarsk::BAND_CATEGORY::TRUV;
  list[1].value = Engine::Material::Create("truv");
  EXPECT_EQ(Select::TalkSortDialog::MaterialOf(list, Tarsk::BAND_CATEGORY::TRUV), list[1].value.Get());
  EXPECT_EQ(Select::TalkSortDialog::MaterialOf(list, Tarsk::BAND_CATEGORY::PLOMRE), nullptr) << "its entry sets none";
  EXPECT_EQ(Select::TalkSortDialog::MaterialOf(list, Tarsk::BAND_CATEGORY::OTHER), nullptr);
}

// The window closed while a skip is still under way (its choice window closing, the pictures of the
// rest held back): the rest is dropped with the chapter, nothing of it lands in the window, and no
// talk end is sent.
TEST_F(ChatScenePeerTest, ClosingTheWindowDuringASkipDropsTheRest) {
  auto sprites = std::make_shared<HeldChatSprites>();
  Tarsk::SpriteLoader::SetSource(sprites);
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(OpenLuminaRoom(c));
  ASSERT_TRUE(ChoiceOpen(c));
  const auto ends = Sent("chat_talk_end");
  sprites->hold = true;
  List(c)->Header()->SkipButton()->SimulateClick();
  Tick(5);
  c->OnClickTalkEnd();
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  sprites->Release();
  Settle();
  Tick(30);
  EXPECT_TRUE(List(c)->TalkObjects().empty());
  EXPECT_FALSE(List(c)->IsPlaying());
  EXPECT_FALSE(List(c)->IsTalkEnd());
  EXPECT_EQ(Sent("chat_talk_end"), ends);
}

// The chat screen keeps the screen header's back button hidden (it leaves through its own): an
// attachment seen in the viewer and put away does not bring the header's button back.
TEST_F(ChatScenePeerTest, AnAttachmentPutAwayLeavesTheHeadersBackButtonHidden) {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Shell", "UI/Shell");
  auto* shell = Engine::SceneTemplate::Load("shell/MainUI");
  ASSERT_NE(shell, nullptr);
  auto* ui = shell->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  auto* header = ui->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
  ASSERT_NE(header, nullptr);
  header->Initialize();
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(Tarsk::MainHeader::Object(), header);
  ASSERT_TRUE(header && header->BackButton());
  ASSERT_FALSE(header->BackButton()->sceneObject()->activeSelf());
  // The viewer's tap area spans the screen above everything of the chat: it is there only while
  // a picture is shown.
  EXPECT_FALSE(c->ImageViewer()->sceneObject()->activeInHierarchy());
  bool shown = false;
  ChatImageView::SetAttachment("chat_t_0002", System::Action<>([&] { shown = true; }));
  ASSERT_TRUE(RunUntil([&] { return shown; }));
  ASSERT_TRUE(c->ImageViewer()->IsShowing());
  c->ImageViewer()->Button()->SimulateClick();
  Tick(2);
  EXPECT_FALSE(c->ImageViewer()->IsShowing());
  EXPECT_FALSE(c->ImageViewer()->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(header->BackButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(c->GetBackButton()->sceneObject()->activeSelf());  // the chat's own
}

// The talk's ways out (the header's end button and the tap area around the window) once a talk
// has started: open to the player, but held shut by the first-run guide's lock until the guide's
// talk has ended.
class ChatSceneWayOutTest : public ChatScenePeerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChatSceneWayOutTest, TheTalksWayOutOpensWithTheTalkUnlessTheFirstRunGuideLocksIt) {
  const bool guided = GetParam();
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(guided ? Tarsk::LOCAL_TUTORIAL_PROGRESS::CHAT
                                                                      : Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  // What the guide's chat step does as its talk starts.
  if (guided) c->OnTalkStart(System::Action<>([c] { c->TutorialInputLock(); }));
  ASSERT_TRUE(OpenLuminaRoom(c));
  ASSERT_TRUE(ChoiceOpen(c));
  auto* end = List(c)->Header()->TalkEndButton();
  EXPECT_EQ(end->enabled(), !guided);
  EXPECT_EQ(List(c)->TalkBgMask()->enabled(), !guided);
  end->SimulateClick();
  List(c)->TalkBgMask()->SimulateClick();
  Tick(30);
  EXPECT_EQ(c->IsWindowOpen(), guided);
  EXPECT_EQ(List(c)->IsPlaying(), guided) << "the guide's talk closed half way";
}

INSTANTIATE_TEST_SUITE_P(Guide, ChatSceneWayOutTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InTheGuide" : "AfterTheGuide"; });

// A talk end action given to the controller (the first-run guide's) runs after the new marks are
// renewed: the room just read loses its mark.
TEST_F(ChatScenePeerTest, AGivenTalkEndActionRunsAfterTheNewMarksAreRenewed) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  int ends = 0;
  bool markAtEnd = true;
  c->OnTalkEnd(System::Action<>([&] {
    ++ends;
    markAtEnd = c->Select->TalkList()->Row(0)->IsNewShown();
  }));
  ASSERT_TRUE(OpenLuminaRoom(c));
  EXPECT_TRUE(c->Select->TalkList()->Row(0)->IsNewShown());
  ASSERT_TRUE(ChoiceOpen(c));
  List(c)->Header()->SkipButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return List(c)->IsTalkEnd(); }));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(markAtEnd);
  EXPECT_FALSE(c->Select->TalkList()->Row(0)->IsNewShown());
}

// A chapter chosen from a stamp in the collection opens on its own group and view: a group chat's
// chapter turns the header to the group chats tab and lists that group's group rooms.
TEST_F(ChatScenePeerTest, AStampsChapterOpensOnItsGroupAndViewWithTheHeaderTabFollowing) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->HeaderIndex(), static_cast<std::int32_t>(HEADER::CHARACTER));
  using P = MngChatData::ChatProgress;
  const std::vector<P> list = {{1, 1, 1, 0, 100}};  // only the group chat's first chapter, unread
  MngChatData::UpdateProgressHash(list);
  MngChatData::UpdateProgress(list);
  c->Group->GetTabButton(Group::GroupArea::COLLECTION)->Button()->SimulateClick();
  auto* collection = c->Select->CollectionView();
  ASSERT_TRUE(RunUntil([&] { return collection->sceneObject()->activeSelf() && !collection->Tiles().empty(); }));
  Tick(10);
  collection->Tiles().front()->Button()->SimulateClick();  // stamp_001, used by that chapter
  ASSERT_TRUE(RunUntil([&] { return collection->Dialog() && collection->Dialog()->List()->Row(0); }));
  Tick(10);
  collection->Dialog()->List()->Row(0)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return c->IsWindowOpen() && List(c)->IsPlaying(); }));
  EXPECT_EQ(c->HeaderIndex(), static_cast<std::int32_t>(HEADER::TEAM));
  EXPECT_TRUE(c->Header->Tab()->Button(1)->IsSelectedLook());
  EXPECT_FALSE(c->Header->Tab()->Button(0)->IsSelectedLook());
  EXPECT_EQ(c->GroupIndex(), static_cast<std::int32_t>(Tarsk::BAND_CATEGORY::TRUV));
  EXPECT_TRUE(c->Header->Tab()->Button(1)->IsNewShown());  // the unread group chat of that group
  EXPECT_FALSE(c->Header->Tab()->Button(0)->IsNewShown());
  const auto& rooms = c->Select->TalkList()->RoomList();
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(rooms.front()->MasterChatId(), 1u);
  // The talk closed, the screen stays on that view.
  c->OnClickTalkEnd();
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  EXPECT_EQ(c->HeaderIndex(), static_cast<std::int32_t>(HEADER::TEAM));
  EXPECT_EQ(c->Select->TalkList()->RoomList().size(), 1u);
}

// Entering the screen puts away a guide's balloon the screen before left running (it points at
// nothing here); leaving it withdraws the screen's multi-touch, writes the chat save and gives
// up the device back key.
TEST_F(ChatScenePeerTest, EnteringPutsARunningGuideAwayAndLeavingForbidsMultiTouch) {
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Tutorial", "UI/Tutorial", ".png");
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  auto* target = static_cast<Engine::RectTransform*>(c->GetBackButton()->transform());
  auto* parent = target->parent();
  Tarsk::Navigation::FocusBalloon(target, Tarsk::Navigation::BalloonAnchor::LEFT, "ここをタップ");
  ASSERT_TRUE(RunUntil([] { return Tarsk::Navigation::Instance() && Tarsk::Navigation::Instance()->IsSequenceRunning(); }));
  Tick(2);
  ASSERT_TRUE(Tarsk::Navigation::Instance()->Balloon()->sceneObject()->activeInHierarchy());
  bool entered = false;
  scene->PostEnterScene(true, System::Action<>([&] { entered = true; }));
  ASSERT_TRUE(RunUntil([&] { return entered; }));
  EXPECT_FALSE(Tarsk::Navigation::Instance()->IsSequenceRunning());
  EXPECT_FALSE(Tarsk::Navigation::Instance()->Balloon()->sceneObject()->activeInHierarchy());
  EXPECT_EQ(target->parent(), parent) << "the balloon's target is put back";

  Tarsk::InputManager::SetMultiTouch(scene, true);
  Tick(1);
  ASSERT_TRUE(Engine::Input::multiTouchEnabled());
  Tarsk::MngSaveData::ChatSaveData().PrevSelectGroup(Tarsk::BAND_CATEGORY::PLOMRE);
  bool left = false;
  scene->PreExitScene(true, System::Action<>([&] { left = true; }));
  ASSERT_TRUE(RunUntil([&] { return left; }));
  Tick(1);
  EXPECT_FALSE(Engine::Input::multiTouchEnabled());
  EXPECT_EQ(Lumeva::Scripts::Chat::ChatSaveData::Load().PrevSelectGroup(), Tarsk::BAND_CATEGORY::PLOMRE);  // written
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Tick(5);
  EXPECT_FALSE(c->IsWindowOpen());
}

// The chat's back button leaves the screen and remembers the group shown, which the next visit
// starts on; from the collection tab the group remembered before stays.
TEST_F(ChatScenePeerTest, LeavingRemembersTheGroupShownButNotTheCollection) {
  const struct {
    Tarsk::BAND_CATEGORY before;
    std::int32_t tab;
    Tarsk::BAND_CATEGORY after;
  } cases[] = {
      {Tarsk::BAND_CATEGORY::TRUV, 2, Tarsk::BAND_CATEGORY::PLOMRE},
      {Tarsk::BAND_CATEGORY::PLOMRE, 1, Tarsk::BAND_CATEGORY::TRUV},
      {Tarsk::BAND_CATEGORY::PLOMRE, Group::GroupArea::COLLECTION, Tarsk::BAND_CATEGORY::PLOMRE},
  };
  for (const auto& v : cases) {
    SCOPED_TRACE(v.tab);
    Tarsk::MngSaveData::ChatSaveData().PrevSelectGroup(v.before);
    ASSERT_TRUE(Tarsk::MngSaveData::ChatSaveData().Save());
    auto* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GroupIndex(), static_cast<std::int32_t>(v.before)) << "the visit starts on the group remembered";
    bool popped = false;
    scene->RequestPopScene = Tarsk::SceneBase::Action([&] { popped = true; });
    c->Group->GetTabButton(v.tab)->Button()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return c->GroupIndex() == v.tab; }));
    Tick(10);
    c->GetBackButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return popped; }));
    EXPECT_EQ(Tarsk::MngSaveData::ChatSaveData().PrevSelectGroup(), v.after);
    EXPECT_EQ(Lumeva::Scripts::Chat::ChatSaveData::Load().PrevSelectGroup(), v.after);
    Engine::Object::DestroyImmediate(scene->sceneObject());
    scene = nullptr;
    Tarsk::MngSaveData::ReloadSaveData();
    Tick(2);
  }
}

// The device back key with the chapter list open closes only the list; the next press closes
// the talk, the one after leaves the screen.
TEST_F(ChatScenePeerTest, TheBackKeyClosesTheChapterListFirstThenTheTalkThenTheScreen) {
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  bool entered = false;
  scene->PostEnterScene(true, System::Action<>([&] { entered = true; }));
  ASSERT_TRUE(RunUntil([&] { return entered; }));
  bool popped = false;
  scene->RequestPopScene = Tarsk::SceneBase::Action([&] { popped = true; });
  ASSERT_TRUE(OpenLuminaRoom(c));
  auto* header = List(c)->Header();
  header->ListButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return header->IsOpenTalkSummary() && Tarsk::InputManager::LockCount() == 0; }));
  const auto press = [this] {
    Tarsk::BackKeyManager::Object()->OnBackKey();
    return RunUntil([] { return Tarsk::InputManager::LockCount() == 0; });
  };
  ASSERT_TRUE(press());
  Tick(30);
  EXPECT_FALSE(header->IsOpenTalkSummary());
  EXPECT_TRUE(c->IsWindowOpen());
  EXPECT_FALSE(popped);
  ASSERT_TRUE(press());
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  EXPECT_FALSE(popped);
  ASSERT_TRUE(press());
  EXPECT_TRUE(RunUntil([&] { return popped; }));
}

// The talk window's background follows the chat opened: the chat's colour, and the patterns
// show the group's logo for a group chat and the partner's icon for a personal chat; the other
// characters' group and an unknown chat have no picture.
TEST_F(ChatScenePeerTest, TheTalkBackgroundTakesTheChatsColourAndPicture) {
  class Recording final : public Tarsk::ISpriteSource {
   public:
    void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
      asked.push_back(assetPath);
      if (!assetPath.starts_with("BundleObjects/UnitLogo/") && !assetPath.starts_with("BundleObjects/Character2/"))
        return inner.Load(assetPath, std::move(onLoaded));
      onLoaded.Call(Engine::Sprite::Create(Engine::Texture2D::Create(4, 4), {0, 0, 4, 4}));
    }
    std::vector<std::string> asked;
    ChatSceneSprites inner;
  };
  std::string chats = Tarsk::SampleTesting::ReadSource("Mst/chat");
  if (!chats.ends_with('\n')) chats += '\n';
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ChatMstTable>(chats + "3,Guests,1,OTHER,0,FFFFFF,333333,1\n"));
  const struct {
    std::uint32_t chat;
    const char* path;
  } paths[] = {{1, "BundleObjects/UnitLogo/unit_1"}, {2, "BundleObjects/UnitLogo/unit_2"},
               {101, "BundleObjects/Character2/Icon/icon_00101"}, {3, ""}, {77, ""}};
  for (const auto& v : paths) EXPECT_EQ(Talk::TalkArea::BgPath(v.chat), v.path) << v.chat;

  auto sprites = std::make_shared<Recording>();
  Tarsk::SpriteLoader::SetSource(sprites);
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  const auto patternsShown = [&] {
    for (const auto& p : c->Talk->BgPatterns())
      if (!p || !p->sceneObject()->activeSelf() || !p->sprite()) return false;
    return !c->Talk->BgPatterns().empty();
  };
  // The personal chat of group 1, then the group chat.
  c->Select->TalkList()->Row(0)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return c->IsWindowOpen() && patternsShown(); }));
  EXPECT_EQ(c->Talk->Bg()->color(), Tarsk::ChatMstTable::Get(101)->BgColor());
  EXPECT_EQ(std::count(sprites->asked.begin(), sprites->asked.end(), "BundleObjects/Character2/Icon/icon_00101.png"), 1);
  c->OnClickTalkEnd();
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  ASSERT_TRUE(OpenLuminaRoom(c));
  ASSERT_TRUE(RunUntil([&] { return patternsShown(); }));
  EXPECT_EQ(c->Talk->Bg()->color(), Tarsk::ChatMstTable::Get(1)->BgColor());
  EXPECT_EQ(std::count(sprites->asked.begin(), sprites->asked.end(), "BundleObjects/UnitLogo/unit_1.png"), 1);
}

// A stamp's tile asks for the stamp's picture at once and fills the dialog, made once on the
// dialog stack, a frame later with the opened chapters that use the stamp; a second stamp reuses
// the dialog with its own chapters; a stamp no opened chapter uses shows the not-yet message and
// makes no dialog.
TEST_F(ChatScenePeerTest, AStampTileFillsTheStackedDialogAFrameLaterWithTheChaptersUsingIt) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  using P = MngChatData::ChatProgress;
  const std::vector<P> list = {{1, 1, 1, 0, 100}, {101, 1, 1, 0, 200}};
  MngChatData::UpdateProgressHash(list);
  MngChatData::UpdateProgress(list);
  c->Group->GetTabButton(Group::GroupArea::COLLECTION)->Button()->SimulateClick();
  auto* collection = c->Select->CollectionView();
  ASSERT_TRUE(RunUntil([&] { return collection->sceneObject()->activeSelf() && collection->Tiles().size() == 3u; }));
  Tick(10);
  const auto tile = [&](const std::string& name) -> Tarsk::ButtonEvent* {
    for (const auto& t : collection->Tiles())
      if (t && t->Name == name) return t->Button();
    return nullptr;
  };
  const auto chapters = [&] {
    std::vector<std::uint32_t> ids;
    for (auto* chapter : collection->Dialog()->List()->ChapterList()) ids.push_back(chapter->Id());
    return ids;
  };
  ASSERT_TRUE(tile("stamp_004") && tile("stamp_001") && tile("stamp_002"));
  const int stacked = Tarsk::UIController::StackCount();

  tile("stamp_004")->SimulateClick();  // used by the chapters of group 2, none opened
  Tick(2);
  EXPECT_EQ(collection->Dialog(), nullptr);
  ASSERT_NE(collection->ShortMessage(), nullptr);
  EXPECT_EQ(collection->ShortMessage()->Text(), Tarsk::TextMstTable::GetText("Chat_NotYetAvailable"));
  ASSERT_TRUE(RunUntil([&] { return collection->ShortMessage()->IsClosed() && Tarsk::InputManager::LockCount() == 0; }, 600));

  tile("stamp_001")->SimulateClick();
  auto* dialog = collection->Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(chapters().empty()) << "filled a frame later";
  EXPECT_FALSE(c->GetBackButton()->sceneObject()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return chapters().size() == 2u && dialog->IsOpened() && !dialog->IsBusy(); }));
  EXPECT_EQ(chapters(), (std::vector<std::uint32_t>{1, 5}));
  EXPECT_EQ(dialog->transform()->parent(), Tarsk::UIController::Instance()->MainCanvas()->transform());
  EXPECT_EQ(Tarsk::UIController::StackCount(), stacked + 2);  // the message, then the dialog
  dialog->Close();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_TRUE(c->GetBackButton()->sceneObject()->activeSelf());

  tile("stamp_002")->SimulateClick();
  EXPECT_EQ(collection->Dialog(), dialog);
  EXPECT_EQ(chapters(), (std::vector<std::uint32_t>{1, 5})) << "the chapters change a frame later";
  ASSERT_TRUE(RunUntil([&] { return chapters().size() == 1u && dialog->IsOpened() && !dialog->IsBusy(); }));
  EXPECT_EQ(chapters(), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(Tarsk::UIController::StackCount(), stacked + 2);
}

// ---- rules of the parts ----

TEST(ChatRulesTest, ImageSizesInTheViewerAndInFrames) {
  const struct {
    Engine::Vector2 box;
    float w, h;
    Engine::Vector2 out;
  } viewer[] = {
      {{1080, 1920}, 540, 960, {1080, 1920}},   // same proportions: fills the viewer
      {{1080, 1920}, 1920, 1080, {1080, 607.5f}},  // wider than the viewer: bounded by the width
      {{1920, 1080}, 1080, 1920, {607.5f, 1080}},  // taller than the viewer: bounded by the height
      {{1920, 1080}, 2000, 1000, {1920, 960}},     // a little wider: still inside on both axes
      {{1000, 1000}, 1000, 500, {1000, 500}},      // one side equal to the viewer's
      {{1000, 1000}, 0, 500, {1000, 1000}},        // no picture size: the default size
  };
  for (const auto& v : viewer) {
    const auto s = ChatImageViewObject::FitSize(v.box, v.w, v.h);
    EXPECT_NEAR(s.x * 0.9f, v.out.x * 0.9f, 0.5f) << v.w << "x" << v.h;
    EXPECT_NEAR(s.y * 0.9f, v.out.y * 0.9f, 0.5f) << v.w << "x" << v.h;
    EXPECT_LE(s.x, v.box.x + 0.01f);
    EXPECT_LE(s.y, v.box.y + 0.01f);
  }
  const auto wide = MainTalkFrame::AttachmentSize({768, 432}, 1000, 500);
  EXPECT_NEAR(wide.x * 0.9f, 691.2f, 0.01f);
  EXPECT_NEAR(wide.y * 0.9f, 345.6f, 0.01f);
  const auto high = MainTalkFrame::AttachmentSize({768, 432}, 400, 800);
  EXPECT_NEAR(high.x * 0.9f, 194.4f, 0.01f);
  EXPECT_NEAR(high.y * 0.9f, 388.8f, 0.01f);
}

TEST(ChatRulesTest, ScrollAnimationNamesByContentHeight) {
  const std::pair<float, const char*> cases[] = {{-200, "TalkScroll_HarfOpen"}, {-50, "TalkScroll_Open"}, {-110, "TalkScroll_Stay"}, {-300, "TalkScroll_Stay"}};
  for (const auto& [y, name] : cases) EXPECT_EQ(TalkChoiceBase::DialogAnimation(y, "Open"), name) << y;
}

TEST(ChatRulesTest, PastTalkTakesTheChosenAnswersAndStopsBeforeTheEndKey) {
  const auto mst = ChatTalkMst::Parse(R"({"talks":[
    {"talk_key":"a","speaker":2,"message_value":"A"},
    {"talk_key":"b","speaker":1,"message_value":"B1","next_talk_key":"c1"},
    {"talk_key":"b","speaker":1,"message_value":"B2","next_talk_key":"c2"},
    {"talk_key":"c1","speaker":2,"message_value":"C1","next_talk_key":"d"},
    {"talk_key":"c2","speaker":2,"message_value":"C2","next_talk_key":"d"},
    {"talk_key":"d","speaker":0,"message_value":"D"}]})");
  auto dict = ChatTalkMstTable::CreateScriptDict(mst.List);
  const auto groups = Talk::MainTalkListUtil::CreatePastTalkList(*dict, "", "d", {"c2"});
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].size(), 2u);
  EXPECT_EQ(Talk::MainTalkListUtil::GetPrevElement(groups[1], {"c2"})->message_value, "B2");
  EXPECT_EQ(groups[2].front()->message_value, "C2");
  EXPECT_NE(dict->Find("d"), nullptr);     // the end group stays
  EXPECT_EQ(dict->Find("c2"), nullptr);    // taken keys go
  EXPECT_EQ(Talk::MainTalkListUtil::GetPrevElement(groups[1], {"zz"})->message_value, "B1");
  EXPECT_EQ(Select::SelectScrollElement::ParticipantLine({"A", "B", "C"}, 5), "A, B, C  +2");
  EXPECT_EQ(Select::SelectScrollElement::ParticipantLine({"A", "B"}, 2), "A, B");
}

// ---- pictures ----

// ---- group tabs ----

// Chats of the bands 1, 2 and 6: a group button each in that order, then the collection button
// in its own area. The band without icon art keeps its button without picture.
TEST_F(ChatScenePeerTest, TheGroupTabsFollowTheChatBandsInOrderAndTheCollectionComesApart) {
  using Tarsk::SampleTesting::ReadSource;
  std::string chats = ReadSource("Mst/chat");
  if (!chats.ends_with('\n')) chats += '\n';
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ChatMstTable>("id,title,type,category,chat_chara_id,bg_color_code,header_color_code,master_release_label_id\n"
                                                                   "3,Guests,1,OTHER,0,FFFFFF,333333,1\n" +
                                                                   chats.substr(chats.find('\n') + 1)));
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->Group->IsInitialized());
  std::vector<Group::GroupTabButton*> groups;
  for (const auto& [category, button] : c->Group->Tab()->ButtonDict())
    if (button && category != Group::GroupArea::COLLECTION) groups.push_back(button.Get());
  ASSERT_EQ(groups.size(), 3u);
  std::sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex(); });
  std::vector<std::int32_t> order;
  for (auto* b : groups) order.push_back(b->Category());
  EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 6}));
  for (auto* b : groups) EXPECT_EQ(b->transform()->parent(), groups[0]->transform()->parent());
  auto* collection = c->Group->GetTabButton(Group::GroupArea::COLLECTION);
  ASSERT_NE(collection, nullptr);
  EXPECT_NE(collection->transform()->parent(), groups[0]->transform()->parent());
  EXPECT_TRUE(groups[0]->ButtonImage()->sceneObject()->activeSelf());
  EXPECT_FALSE(groups[2]->ButtonImage()->sceneObject()->activeSelf()) << "no icons for band 6";
}

// Group icons that arrive after the start group was selected: the selected group shows its
// selected icon, the others their unselected one; no button shows an image before its icons.
TEST_F(ChatScenePeerTest, GroupIconsArrivingAfterTheSelectionKeepTheSelectedGroupsLook) {
  auto sprites = std::make_shared<HeldChatSprites>();
  sprites->hold = true;
  sprites->only = "BundleObjects/Chat/Group/";
  Tarsk::SpriteLoader::SetSource(sprites);
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  auto* lumina = c->Group->GetTabButton(1);
  auto* starlit = c->Group->GetTabButton(2);
  ASSERT_TRUE(lumina && starlit);
  ASSERT_EQ(c->GroupIndex(), 1);
  ASSERT_FALSE(sprites->held.empty());
  EXPECT_FALSE(lumina->ButtonImage()->sceneObject()->activeSelf());
  sprites->Release();
  Tick(2);
  const auto shown = [](Group::GroupTabButton* b) {
    auto* sprite = b->ButtonImage()->sprite();
    return b->ButtonImage()->sceneObject()->activeSelf() && sprite && sprite->texture() ? sprite->texture()->name() : std::string();
  };
  EXPECT_TRUE(lumina->IsSelectedLook());
  EXPECT_EQ(shown(lumina), "chat_btn_sidenavi_1_on");
  EXPECT_EQ(shown(starlit), "chat_btn_sidenavi_2_off");
}

// Taps on the group tabs: the selected one reports nothing, the collection never asks for an
// encounter story, a newly unread group chat marks its group, and a group whose encounter story
// is unread opens that story's dialog while the list stays as it was.
TEST_F(ChatScenePeerTest, GroupTabTapsReportOnlyNewGroupsAndAnUnreadEncounterOpensItsDialog) {
  using Tarsk::SampleTesting::ReadSource;
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(ReadSource("Mst/dialog_button")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(ReadSource("Mst/dialog")));
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  auto* system = Engine::SceneTemplate::Load("dialogs/SystemDialog")
                     ->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform())
                     ->GetComponentInChildren<Tarsk::SystemDialogObject>(true);
  ASSERT_NE(system, nullptr);
  Tarsk::SystemDialog::SetObject(system);
  std::vector<std::int32_t> reports;
  auto* tab = c->Group->Tab();
  const auto controllerHandler = tab->OnClick_Select;
  tab->OnClick_Select = System::Action<std::int32_t>([&reports, controllerHandler](std::int32_t index) {
    reports.push_back(index);
    controllerHandler.Call(index);
  });
  std::vector<std::int32_t> asked;
  Group::GroupTab::EncounterRead() = [&asked](std::int32_t band) {
    asked.push_back(band);
    return band != 2;
  };
  auto* lumina = c->Group->GetTabButton(1);
  auto* starlit = c->Group->GetTabButton(2);
  ASSERT_TRUE(lumina && starlit);
  ASSERT_EQ(c->GroupIndex(), 1);
  ASSERT_TRUE(lumina->IsSelectedLook());

  lumina->Button()->SimulateClick();
  Tick(10);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(lumina->IsSelectedLook());
  EXPECT_FALSE(starlit->IsSelectedLook());
  EXPECT_TRUE(asked.empty());

  // Every chapter read, then only the group chat of band 2 unread: its button's mark follows at
  // the next switch of group.
  const auto switchAway = [&] {
    c->Group->GetTabButton(Group::GroupArea::COLLECTION)->Button()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return c->Select->CollectionView()->sceneObject()->activeSelf(); }));
    EXPECT_EQ(reports.back(), Group::GroupArea::COLLECTION);
    lumina->Button()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return reports.back() == 1; }));
    Tick(10);
  };
  const auto setProgress = [](bool unreadGroupChat) {
    std::vector<MngChatData::ChatProgress> progress;
    for (const auto& p : MngChatData::ProgressList()) {
      auto read = p;
      read.is_read = 1;
      if (!(read.chat_id == 2 && read.room_id == 1 && read.chapter_id == 1)) progress.push_back(read);
    }
    MngChatData::ChatProgress groupChat;
    groupChat.chat_id = 2;
    groupChat.room_id = 1;
    groupChat.chapter_id = 1;
    groupChat.is_read = unreadGroupChat ? 0 : 1;
    progress.push_back(groupChat);
    MngChatData::UpdateProgressHash(progress);
    MngChatData::UpdateProgress(progress);
  };
  setProgress(false);
  switchAway();
  EXPECT_FALSE(starlit->IsNewShown());
  setProgress(true);
  switchAway();
  EXPECT_TRUE(starlit->IsNewShown());
  EXPECT_EQ(std::count(asked.begin(), asked.end(), 2), 0) << "neither the collection nor band 1 asks for band 2's story";
  EXPECT_EQ(std::count(asked.begin(), asked.end(), Group::GroupArea::COLLECTION), 0) << "the collection has no encounter story";
  asked.clear();
  const auto reported = reports.size();

  const auto rowsBefore = c->Select->TalkList()->Rows().size();
  const auto selectedBefore = c->CurrentSelectIndex;
  starlit->Button()->SimulateClick();
  Tick(10);
  EXPECT_EQ(asked, std::vector<std::int32_t>{2});
  EXPECT_TRUE(system->IsOpened());
  EXPECT_EQ(reports.size(), reported);
  EXPECT_EQ(c->CurrentSelectIndex, selectedBefore);
  EXPECT_EQ(c->Select->TalkList()->Rows().size(), rowsBefore);
  // The same button again is the selected one now: nothing is asked or reported.
  starlit->Button()->SimulateClick();
  Tick(2);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(reports.size(), reported);
}

class ChatScenePictureTest : public ChatScenePeerTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ChatScenePeerTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name) {
    return ::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
};

TEST_P(ChatScenePictureTest, TalkListTalkWithAChoiceImageViewerAndStampCollection) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  c->Header->Tab()->Button(1)->Button()->SimulateClick();
  Tick(40);
  EXPECT_TRUE(Matches(Name("chat_talk_list")));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));

  c->Select->TalkList()->Row(0)->Button()->SimulateClick();
  ASSERT_TRUE(ChoiceOpen(c));
  Tick(30);
  EXPECT_TRUE(Matches(Name("chat_room_choice")));

  c->OnClickTalkEnd();
  ASSERT_TRUE(RunUntil([&] { return !c->IsWindowOpen(); }));
  bool shown = false;
  ChatImageView::SetAttachment("chat_t_0002", System::Action<>([&] { shown = true; }));
  ASSERT_TRUE(RunUntil([&] { return shown; }));
  Tick(10);
  EXPECT_TRUE(Matches(Name("chat_image_viewer")));
  c->ImageViewer()->Button()->SimulateClick();
  Tick(2);
  EXPECT_FALSE(c->ImageViewer()->IsShowing());

  c->Group->GetTabButton(Group::GroupArea::COLLECTION)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return c->Select->CollectionView()->sceneObject()->activeSelf(); }));
  Tick(40);
  EXPECT_EQ(c->Select->CollectionView()->Tiles().size(), 3u);  // the stamps every player starts with
  EXPECT_TRUE(Matches(Name("chat_stamp_collection")));
}

// The character rows in place of the room list: faces, names, new marks, taps and the lock.
TEST_P(ChatScenePictureTest, CharacterRowsShowTheirFaceNameAndNewMarkAndTakeTapsUnlessLocked) {
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  auto* list = c->Select->TalkList();
  auto* holder = Engine::SceneObject::CreateUI("CharaRows");
  holder->transform()->SetParent(list->transform(), false);
  for (auto* child : list->transform()->children())
    if (child != holder->transform() && child->name() == "View") child->sceneObject()->SetActive(false);
  std::vector<Select::CharaTalkElement*> rows;
  int taps = 0;
  const std::uint32_t ids[] = {101, 102, 103};
  for (int i = 0; i < 3; ++i) {
    auto* row = Engine::SceneTemplate::Load("chat/CharaTalkElement")->Instantiate(holder->transform())->GetComponent<Select::CharaTalkElement>();
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->IsNewShown()) << "the mark is hidden when the row wakes";
    static_cast<Engine::RectTransform*>(row->transform())->setAnchoredPosition({0, 170.0f - 170.0f * static_cast<float>(i)});
    const auto chara = Tarsk::ChatCharacterMstTable::GetChara(ids[i]);
    ASSERT_NE(chara, nullptr);
    row->CharaName(chara->Name());
    row->EnableNew(i == 0);
    row->OnClick(System::Action<>([&taps] { ++taps; }));
    Engine::Ref<Engine::Image> face(row->FaceImage());
    ChatLoader::LoadIcon(row, ids[i], 0, ChatLoader::OnLoaded([face](Engine::Sprite* sprite) {
                           if (face) face->setSprite(sprite);
                         }));
    rows.push_back(row);
  }
  rows[2]->InputLock(true);
  Tick(10);
  EXPECT_EQ(rows[1]->Name(), "Rin Takamiya");
  EXPECT_TRUE(rows[0]->IsNewShown());
  ASSERT_NE(rows[0]->FaceImage()->sprite(), nullptr);
  rows[0]->Button()->SimulateClick();
  rows[2]->Button()->SimulateClick();
  EXPECT_EQ(taps, 1) << "a locked row takes no tap";
  rows[2]->InputLock(false);
  rows[2]->Button()->SimulateClick();
  EXPECT_EQ(taps, 2);
  // The wide shape's picture is stored (the other shapes were looked at when the row was made).
  if (GetParam().width == 1920) {
    EXPECT_TRUE(Matches(Name("chat_chara_rows")));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatScenePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// The open talk window under the screen header as the client shows it (the main UI's own canvas):
// the window's title bar comes below the header's lower edge and the window ends inside the
// screen, in the desktop window's size and every shape.
class ChatSceneLayoutTest : public ChatScenePeerTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  // The lowest and highest screen row of a rectangle as drawn.
  static std::pair<float, float> Rows(Engine::RectTransform* rect) {
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const auto* canvas = Engine::Canvas::Of(rect)->rootCanvas();
    return {canvas->WorldToScreenPoint(corners[0]).y, canvas->WorldToScreenPoint(corners[2]).y};
  }
};

TEST_P(ChatSceneLayoutTest, TheTalkWindowsTitleBarSitsBelowTheScreenHeader) {
  Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Shell", "UI/Shell");
  Engine::SceneObject* shell = nullptr;
  Lumeva::MakeBootCanvas("MainUIScene", Lumeva::MainUIScene::kSortingOrder, "shell/MainUI", &shell);
  ASSERT_NE(shell, nullptr);
  auto* header = shell->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
  ASSERT_NE(header, nullptr);
  header->Initialize();
  auto* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(OpenLuminaRoom(c));
  ASSERT_TRUE(ChoiceOpen(c));
  Tick(30);
  ASSERT_TRUE(header->sceneObject()->activeInHierarchy());
  const auto headerRows = Rows(static_cast<Engine::RectTransform*>(header->transform()));
  EXPECT_FLOAT_EQ(headerRows.second, static_cast<float>(GetParam().height)) << "the header stands at the top";
  auto* bar = List(c)->Header()->TitleBg();
  ASSERT_NE(bar, nullptr);
  const auto barRows = Rows(static_cast<Engine::RectTransform*>(bar->transform()));
  EXPECT_LE(barRows.second, headerRows.first + 0.5f) << "the title bar runs under the header";
  const auto windowRows = Rows(static_cast<Engine::RectTransform*>(c->Talk->transform()));
  EXPECT_GE(windowRows.first, -0.5f) << "the window runs off the screen's lower edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatSceneLayoutTest,
                         ::testing::Values(::Testing::ScreenSize{"window_1280x720", 1280, 720}, ::Testing::ScreenSize{"1920x1080", 1920, 1080},
                                           ::Testing::ScreenSize{"4x3_1440x1080", 1440, 1080},
                                           ::Testing::ScreenSize{"tall_2340x1080", 2340, 1080}),
                         [](const ::testing::TestParamInfo<::Testing::ScreenSize>& info) {
                           return info.param.width == 1280 ? std::string("Window") : ::Testing::UiPictureScreenName(info);
                         });

}  // namespace
