// Serial codes: pictures of the selection, the entry and the confirmation at 1920 x 1080,
// 2340 x 1080 and 1440 x 1080, the entry's character check, and codes sent to the game of the
// API test peer (accepted, confirmed and received, refused for each reason, locked).
#include "lumeva/serialcode/SerialCodeScene.h"

#include <gtest/gtest.h>

#include "engine/Renderers.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "system/Json.h"

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/ReadMarkSaveData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::SerialCodeConfirmDialog;
using Lumeva::SerialCodeInputDialog;
using Lumeva::SerialCodeScene;
using Lumeva::SerialCodeSelectDialog;

// Base time of the picture tests, set in their SetUp, so that whatever a dialog draws from the
// game time comes out the same on each run.
constexpr std::int64_t kSerialNow = 1797768000;  // 2026-12-20 12:00 UTC

// Copies the built art into the places the templates look it up. Both fixtures call it after their
// base SetUp; the decor and reward folders are needed because the issued-code list and the
// left-out rewards bring in screens from other features.
void UseSerialCodeArt() {
  Testing::Mission::UseMissionArt();
  ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/SerialCode", "UI/SerialCode");
  ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Decor", "UI/Decor");  // the location balloon's
  ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward");  // the single-reward dialog's
}

// Reads the string held by the Engine::Text on the label's own object. A null label or a missing
// component gives an empty string, so a failed lookup shows up as a text mismatch in the calling
// check instead of a crash.
std::string LabelText(Tarsk::TextMeshUI* label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// ---- pictures ----

class SerialCodePictureTest : public Testing::UiPictureTest {
 protected:
  // The services are constructed before a dialog is placed, and the template folder is set last
  // because Place loads by a name relative to it. If the table check fails, googletest skips the
  // test body but still runs TearDown.
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(kSerialNow);
    ASSERT_TRUE(Testing::Mission::LoadMissionTables());
    UseSerialCodeArt();
    Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
  }
  void TearDown() override {
    // The sprite source is static, so it is dropped here and does not carry over into the next
    // test.
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Instantiates serialcode/<name> under the test screen and returns its D component, without a
  // SerialCodeScene behind it. The result is null when there is no root or the root has no D,
  // which is why each caller asserts on it first.
  template <class D>
  D* Place(const char* name) {
    auto* root = Engine::SceneTemplate::Load(std::string("serialcode/") + name)->Instantiate(screen->transform());
    return root ? root->GetComponent<D>() : nullptr;
  }
  // Steps up to 60 single frames and stops early once the dialog reports open, then draws 4 more
  // so the picture is taken at rest. The state is read again at the end, so a dialog that leaves
  // the open state during those frames also fails.
  template <class D>
  bool Settled(D* dialog) {
    for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
    Frames(4);
    return dialog->IsOpened();
  }
};

TEST_P(SerialCodePictureTest, Selection) {
  auto* dialog = Place<SerialCodeSelectDialog>("SerialCodeSelectDialog");
  ASSERT_NE(dialog, nullptr);
  // The badge is turned on before opening so that the picture covers it; the dialog is used alone,
  // so nothing else would set it.
  dialog->SetBadge(true);
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  EXPECT_TRUE(Matches(Name("serialcode_select"), Drawn()));
}

TEST_P(SerialCodePictureTest, EntryEmptyAndTyped) {
  auto* dialog = Place<SerialCodeInputDialog>("SerialCodeInputDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Open();
  ASSERT_TRUE(Settled(dialog));
  EXPECT_TRUE(Matches(Name("serialcode_input_empty"), Drawn()));
  // Activating, setting and deactivating makes one whole edit. The end of the edit is what lets OK
  // be pressed, so the second picture shows the dialog as a player sees it after typing, not
  // merely a filled field.
  dialog->IdInput()->ActivateInputField();
  dialog->IdInput()->setText("STARLIGHT77");
  dialog->IdInput()->DeactivateInputField();
  Frames(2);
  EXPECT_TRUE(Matches(Name("serialcode_input_typed"), Drawn()));
}

TEST_P(SerialCodePictureTest, Confirmation) {
  auto* dialog = Place<SerialCodeConfirmDialog>("SerialCodeConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  using T = Tarsk::REWARD_TYPE;
  const auto direct = Tarsk::GIVE_TYPE::DIRECT;
  // Four rewards of different types fill the scroll, and the campaign name is passed bare: the
  // dialog itself sets it in the quotation brackets and the question checked below.
  dialog->Open({Tarsk::RewardData(T::GEM, 0, 50, 0, direct), Tarsk::RewardData(T::ITEM, 1, 3, 0, direct),
                Tarsk::RewardData(T::POINT, 1, 5000, 0, direct), Tarsk::RewardData(T::TITLE, 1, 1, 0, direct)},
               "スターライトキャンペーン");
  ASSERT_TRUE(Settled(dialog));
  EXPECT_EQ(LabelText(dialog->MessageText()), "「スターライトキャンペーン」の報酬を受け取りますか？");
  EXPECT_TRUE(Matches(Name("serialcode_confirm"), Drawn()));
}

// Runs each picture test once per screen size and uses the size in the test name. Without this
// line the TEST_P bodies would not run at all.
INSTANTIATE_TEST_SUITE_P(Screens, SerialCodePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

// ---- the character check ----

TEST(SerialCodeInputDialogCheck, FullWidthLettersAndDigitsAndWhiteSpaceAreRefused) {
  struct Case {
    char32_t c;
    bool refused;
  };
  // The cases sit on the edges of the refused ranges. U+FF20 comes just before full-width A and
  // U+FF5B just after full-width z, and both pass; the first and last letters and digits
  // themselves are refused. The full-width low line U+FF3F is refused too, although the half-width
  // one passes. White space includes the ideographic space U+3000 and the no-break space U+00A0.
  const Case cases[] = {
      {U'A', false},      {U'z', false},      {U'0', false},      {U'-', false},      {U'_', false},  {U'#', false},
      {U'あ', false},     {U'\uFF20', false}, {U'\uFF5B', false}, {U'\uFF21', true},  {U'\uFF3A', true},  // Ａ Ｚ
      {U'\uFF41', true},  {U'\uFF5A', true},  {U'\uFF3F', true},  {U'\uFF10', true},  {U'\uFF19', true},  // ａ ｚ ＿ ０ ９
      {U' ', true},       {U'\t', true},      {U'\n', true},      {U'\u3000', true},  {U'\u00A0', true},
  };
  // A refused character must come back as 0 and any other one unchanged. The failure message
  // prints the code point as a number, since several cases are invisible: U+3000, for example,
  // appears as 12288.
  for (const auto& c : cases)
    EXPECT_EQ(SerialCodeInputDialog::OnValidateInput("", 0, c.c), c.refused ? U'\0' : c.c) << static_cast<std::uint32_t>(c.c);
}

// ---- against the peer's game ----

class SerialCodePeerTest : public Testing::Mission::GamePeerTest {
 protected:
  // Brings up the UI against the peer in dependency order: art, dialog list, UI controller,
  // scenes, then the data the tests compare with. SetUp ends only after the home data has arrived
  // and things have settled, so that later route counts and waits are not disturbed by start-up
  // traffic.
  void SetUp() override {
    GamePeerTest::SetUp();
    UseSerialCodeArt();
    // The shipped dialog list, for the short messages, over the built templates it names.
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    std::ifstream uidb(std::filesystem::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    // The list has to be parsed while the built template folder is active, because the templates
    // it names are there. The folder is switched back straight afterwards, since the tests
    // themselves use the content folder.
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    Tarsk::UIController::Initialize();
    // The root object is kept, not just the controller's own, so that the whole UI hierarchy lives
    // through the scene loads that opening the overlay causes.
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject()->transform()->root()->sceneObject());
    Tarsk::SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    // From here on, an error or exception written to the log fails the running test, even if every
    // explicit check passes.
    Engine::Log::AddMainThreadHandler(logged);
    Tarsk::MngPresentBoxData::Init();
    bool home = false;
    // The callback writes to a local variable, so the wait below has to see it before SetUp goes
    // on.
    Tarsk::MngHomeData::SendGetHomeData(true, System::Action<>([&] { home = true; }));
    ASSERT_TRUE(RunUntil([&] { return home; }));
    ASSERT_TRUE(Settle());
  }
  void TearDown() override {
    // The handler is a member of this fixture, so it is taken out of the log before the fixture
    // goes away; messages logged by the rest of the teardown no longer count as failures.
    Engine::Log::RemoveMainThreadHandler(logged);
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  Engine::Log::Handler logged = [](const std::string& message, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ADD_FAILURE() << message;
  };
  // Counts the calls to one route over the whole list of routes, not since the last look. Tests
  // therefore compare with a number they keep themselves, such as the sent field.
  std::size_t Sent(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
  // Waits until no input lock is held. An open dialog is not enough to go on: the lock can outlast
  // the opening, so the tests wait for both before they click.
  bool Idle() { return RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }); }
  // Opens the overlay and its entry; none when either did not open.
  SerialCodeInputDialog* OpenEntry() {
    // Both callbacks only count, which lets a test tell a close that reaches the caller from one
    // that does not. Instance is checked for null in the wait below because the overlay may still
    // be loading.
    SerialCodeScene::Open(System::Action<>([this] { ++badgeRefreshes; }), System::Action<>([this] { ++closes; }));
    if (!RunUntil([] { return SerialCodeScene::Instance() && SerialCodeScene::Instance()->SelectDialog()->IsOpened(); }) || !Idle())
      return nullptr;
    SerialCodeScene::Instance()->SelectDialog()->InputButton()->SimulateClick();
    auto* entry = SerialCodeScene::Instance()->InputDialog();
    if (!RunUntil([entry] { return entry->IsOpened(); }) || !Idle()) return nullptr;
    return entry;
  }
  // Performs a complete edit. Setting the text alone leaves the OK button as it was; deactivating
  // the field ends the edit, which enables the button for a non-empty code and greys it out again
  // for an empty one.
  void Type(SerialCodeInputDialog* entry, const std::string& code) {
    entry->IdInput()->ActivateInputField();
    entry->IdInput()->setText(code);
    entry->IdInput()->DeactivateInputField();
  }
  // Types the code, presses OK and waits for the answer's message; the message shown.
  std::string Refusal(SerialCodeInputDialog* entry, const std::string& code) {
    // The last message has gone first.
    if (auto* last = SerialCodeScene::Instance()->ShortMessage(); last && !RunUntil([last] { return last->IsClosed() && !last->IsBusy(); }))
      return "(a message stays)";
    // By now the previous message has closed. The scene may show the next one in the same dialog
    // object, so without that wait an old message could be taken for the new answer.
    Type(entry, code);
    entry->OkButton()->SimulateClick();
    auto* scene = SerialCodeScene::Instance();
    // Waits for one call more than those already accounted for: with sent at 1 it needs a second
    // serial_code route. The answer must then be handled and the input released before the message
    // is read.
    if (!RunUntil([&] { return Sent("serial_code") > sent; }) || !Settle() || !Idle()) return "(no call)";
    ++sent;
    if (!scene->ShortMessage()) return "(no message)";
    // A message that has already closed is returned in brackets, like the other failure strings,
    // so it cannot equal an expected text but still tells in the test output what went wrong.
    return scene->ShortMessage()->IsOpened() ? scene->ShortMessage()->Text() : "(closed: " + scene->ShortMessage()->Text() + ")";
  }
  int badgeRefreshes = 0;
  // How often the selection's close callback has run. It stays 0 when the selection is closed as a
  // consequence of something else.
  int closes = 0;
  // The serial_code calls already accounted for. Refusal raises it after each answer; a test that
  // calls the protocol directly has to set it by hand, or the next Refusal would take the old call
  // for its own.
  std::size_t sent = 0;
};

TEST_F(SerialCodePeerTest, OkWaitsForATypedCodeAndEachRefusalIsToldWhileTheEntryStaysOpen) {
  SerialCodeInputDialog* entry = OpenEntry();
  ASSERT_NE(entry, nullptr);
  // Greyed out until an edit of a non-empty code has ended; an empty OK sends nothing.
  EXPECT_FALSE(entry->OkButton()->enabled());
  entry->IdInput()->ActivateInputField();
  entry->IdInput()->setText("LUMEVA2026");
  EXPECT_FALSE(entry->OkButton()->enabled()) << "only the end of the edit counts";
  entry->IdInput()->DeactivateInputField();
  EXPECT_TRUE(entry->OkButton()->enabled());
  Type(entry, "");
  EXPECT_FALSE(entry->OkButton()->enabled());
  // The button is greyed out at this point, so the event is raised directly to reach the handler
  // behind it. The ticks give an unwanted call time to appear in the routes.
  entry->OnClickOk.Call("");
  Tick(5);
  EXPECT_EQ(Sent("serial_code"), 0u);

  // Take the one reception of the first campaign from another device, then try each refusal.
  ASSERT_EQ(Sent("serial_code"), 0u);
  bool taken = false;
  // Sent past the scene with the receive flag at 1, so the campaign is used up without any dialog.
  // That is why sent is then set to 1.
  Tarsk::Protocol::send_serial_code("LUMEVA2026", 1, System::Action<>([&] { taken = true; }));
  ASSERT_TRUE(RunUntil([&] { return taken; }));
  sent = 1;
  struct Case {
    const char* code;
    const char* text;
  };
  // One code for each reason. The last differs from the first only in case and is refused as
  // unknown, not as used, which shows that the code is compared and sent exactly as typed.
  const Case cases[] = {
      {"LUMEVA2026", "SerialCode_ErrorMessageAlreadyUsed"}, {"LUMEVA2026-B", "SerialCode_ErrorMessageNotAvailable"},
      {"SPRING2025", "SerialCode_ErrorMessageExpired"},     {"VETERAN99", "SerialCode_ErrorMessageRankOutOfRange"},
      {"lumeva2026", "SerialCode_ErrorMessageNotUse"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Refusal(entry, c.code), Tarsk::TextMstTable::GetText(c.text)) << c.code;
    // The whole body is compared, so an extra field would fail as well. The flag of 0 shows that
    // the refusal came from the check and that no reception was tried.
    EXPECT_EQ(nlohmann::json::parse(LastBody("serial_code")), (nlohmann::json{{"input_code", c.code}, {"receive_flg", 0}})) << c.code;
    EXPECT_TRUE(entry->IsOpened()) << c.code;
    EXPECT_FALSE(SerialCodeScene::Instance()->ConfirmDialog()->IsOpened()) << c.code;
  }
  // Four more wrong entries lock the entry; the message names the time left: the peer's
  // 30 minutes from its answer, in whole minutes on the client's clock, which runs on from the
  // server's time (29 once a second has passed since the answer, as it may on a loaded machine).
  for (const char* code : {"NOPE-1", "NOPE-2", "NOPE-3"}) EXPECT_EQ(Refusal(entry, code), Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageNotUse"));
  // The lower-case code and NOPE-1 to NOPE-3 were four unknown codes with the ordinary message.
  // This fifth one brings the lock message instead.
  const std::string locked = Refusal(entry, "NOPE-4");
  EXPECT_TRUE(locked.find("30分") != std::string::npos || locked.find("29分") != std::string::npos) << locked;
  // Finding the text at position 0 makes this a test for how the message begins; the minutes that
  // follow are checked separately above.
  EXPECT_EQ(locked.rfind("入力を続けて間違えたため", 0), 0u) << locked;
  EXPECT_TRUE(entry->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(SerialCodePeerTest, AnAcceptedCodeIsConfirmedThenReceivedIntoThePresentBox) {
  SerialCodeInputDialog* entry = OpenEntry();
  ASSERT_NE(entry, nullptr);
  // Taken before the code is typed, so the size can be compared twice: unchanged after the check
  // and three larger after the reception.
  const std::size_t box = Tarsk::MngPresentBoxData::PresentBoxDataList().size();
  // Taken as typed, without trimming or a change of case.
  Type(entry, "STARLIGHT77");
  entry->OkButton()->SimulateClick();
  auto* scene = SerialCodeScene::Instance();
  auto* confirm = scene->ConfirmDialog();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(scene->InputCode(), "STARLIGHT77");
  EXPECT_EQ(LabelText(confirm->MessageText()), "「スターライトキャンペーン」の報酬を受け取りますか？");
  ASSERT_EQ(confirm->Rewards().size(), 4u);
  for (const auto& r : confirm->Rewards()) EXPECT_EQ(r.GiveType, Tarsk::GIVE_TYPE::DIRECT);
  EXPECT_EQ(confirm->Rewards()[0].RewardType, Tarsk::REWARD_TYPE::GEM);
  EXPECT_EQ(confirm->Rewards()[0].RewardAmount, 50);
  EXPECT_EQ(Tarsk::MngPresentBoxData::PresentBoxDataList().size(), box) << "the check gives nothing";

  // Confirming sends the same code to receive and closes the selection and the confirmation.
  confirm->OkButton()->SimulateClick();
  // The message pointer is tested first because the scene may not have made its short message
  // before this point in the test.
  ASSERT_TRUE(RunUntil([scene] { return scene->ShortMessage() && scene->ShortMessage()->IsOpened(); }));
  EXPECT_EQ(nlohmann::json::parse(LastBody("serial_code")), (nlohmann::json{{"input_code", "STARLIGHT77"}, {"receive_flg", 1}}));
  EXPECT_EQ(scene->ShortMessage()->Text(), Tarsk::TextMstTable::GetText("SerialCode_SuccessMessage"));
  ASSERT_TRUE(RunUntil([&] { return entry->IsClosed() && scene->SelectDialog()->IsClosed() && confirm->IsClosed(); }));
  EXPECT_GE(Sent("gift_get"), 1u);
  EXPECT_EQ(Tarsk::MngPresentBoxData::PresentBoxDataList().size(), box + 3) << "gems, an item and coins; the title came directly";
  // After a reception the selection closes on its own, which must not look to the caller like the
  // player leaving; the escape button, tested further down, does run the callback.
  EXPECT_EQ(closes, 0) << "the selection closed without its close callback";
  ASSERT_TRUE(Idle());
}

TEST_F(SerialCodePeerTest, ExcludedRewardsAreShownAfterTheSuccessMessageStartsClosing) {
  bool taken = false;
  // Receiving this campaign first gives the player its title. The second campaign contains a title
  // already held, so exactly one of its rewards is left out.
  Tarsk::Protocol::send_serial_code("STARLIGHT77", 1, System::Action<>([&] { taken = true; }));
  ASSERT_TRUE(RunUntil([&] { return taken; }));
  SerialCodeInputDialog* entry = OpenEntry();
  ASSERT_NE(entry, nullptr);
  Type(entry, "FANMEET-01");
  entry->OkButton()->SimulateClick();
  auto* scene = SerialCodeScene::Instance();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  ASSERT_TRUE(Idle());
  scene->ConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ShortMessage() && scene->ShortMessage()->IsOpened(); }));
  // The order matters: while the success message is up, the left-out reward must not cover it. The
  // dialog may not exist yet, so a null instance counts as not shown.
  EXPECT_TRUE(Lumeva::SingleRewardDialog::Instance() == nullptr || !Lumeva::SingleRewardDialog::Instance()->IsOpened());
  // The held title, the one reward left out, is reported by the single-reward dialog once the
  // message goes.
  ASSERT_TRUE(RunUntil([] { return Lumeva::SingleRewardDialog::Instance() && Lumeva::SingleRewardDialog::Instance()->IsOpened(); }, 600));
  // One left-out reward belongs in the single dialog; two or more go to the list dialog, as the
  // next test shows.
  EXPECT_TRUE(Lumeva::MultiRewardDialog::Instance() == nullptr || !Lumeva::MultiRewardDialog::Instance()->IsOpened());
  auto* excluded = Lumeva::SingleRewardDialog::Instance();
  EXPECT_EQ(LabelText(excluded->TitleText()), "受け取れなかった報酬");
  ASSERT_NE(excluded->FxRoot(), nullptr);
  EXPECT_TRUE(excluded->FxRoot()->activeSelf()) << "the dialog keeps its reward effect";
  excluded->Close();
  ASSERT_TRUE(RunUntil([excluded] { return excluded->IsClosed() && !excluded->IsBusy(); }));
  EXPECT_TRUE(entry->IsClosed());
  ASSERT_TRUE(Idle());
}

TEST_F(SerialCodePeerTest, SeveralExcludedRewardsAreListedAndTheStepEndsWhenTheListCloses) {
  ASSERT_NE(OpenEntry(), nullptr);
  using T = Tarsk::REWARD_TYPE;
  // Two different titles are handed straight to ExcludeRewardTask, so the list is reached without
  // a campaign that leaves out several rewards. The entry was opened only to have the scene
  // loaded.
  const std::vector<Tarsk::ProtocolData::Reward> left{{static_cast<std::int32_t>(T::TITLE), 1, 0, 1, {}, {}, 1},
                                                      {static_cast<std::int32_t>(T::TITLE), 2, 0, 1, {}, {}, 1}};
  // A counter instead of a flag, so that the checks tell apart a callback that came too early, one
  // that never came and one that came twice.
  int ended = 0;
  SerialCodeScene::Instance()->ExcludeRewardTask(left, System::Action<>([&] { ++ended; }));
  ASSERT_TRUE(RunUntil([] { return Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened(); }));
  EXPECT_TRUE(Lumeva::SingleRewardDialog::Instance() == nullptr || !Lumeva::SingleRewardDialog::Instance()->IsOpened());
  auto* list = Lumeva::MultiRewardDialog::Instance();
  EXPECT_EQ(LabelText(list->TitleText()), "受け取れなかった報酬");
  ASSERT_NE(list->FxRoot(), nullptr);
  EXPECT_TRUE(list->FxRoot()->activeSelf()) << "the list keeps its reward effect";
  EXPECT_EQ(ended, 0);
  list->Close();
  ASSERT_TRUE(RunUntil([list] { return list->IsClosed() && !list->IsBusy(); }));
  // The callback may follow the closing by some frames, and a second one would also show up within
  // these ticks.
  Tick(5);
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(Idle());
}

TEST_F(SerialCodePeerTest, ClosingTheSelectionCallsTheCallerAndCancelLeavesTheSelectionOpen) {
  SerialCodeInputDialog* entry = OpenEntry();
  ASSERT_NE(entry, nullptr);
  entry->CancelButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([entry] { return entry->IsClosed(); }));
  auto* select = SerialCodeScene::Instance()->SelectDialog();
  EXPECT_TRUE(select->IsOpened());
  EXPECT_EQ(closes, 0);
  // Escape on the selection is the player's own way out, so this close has to reach the caller's
  // callback. Cancelling the entry above closed only the entry and left the count at 0.
  select->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([select] { return select->IsClosed(); }));
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(Idle());
  // Reopened, the overlay is reused and a new caller's callback replaces the old one.
  auto* first = SerialCodeScene::Instance();
  int second = 0;
  // A null badge callback is accepted. The old closing callback must be gone after this call:
  // closes stays at 1 while second goes from 0 to 1.
  SerialCodeScene::Open(nullptr, System::Action<>([&] { ++second; }));
  ASSERT_TRUE(RunUntil([select] { return select->IsOpened(); }));
  EXPECT_EQ(SerialCodeScene::Instance(), first);
  select->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([select] { return select->IsClosed(); }));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(second, 1);
}

// ---- the issued-code list ----

// Opens the overlay and its issued-code list with the campaigns of `answer` (none when the
// fetch fails); the list once it is shown and input is back.
class SerialCodeDisplayTest : public SerialCodePeerTest {
 protected:
  Lumeva::SerialCodeDisplay* OpenList(const char* answer) {
    SerialCodeScene::Open(nullptr, System::Action<>([this] { ++closes; }));
    if (!RunUntil([] { return SerialCodeScene::Instance() && SerialCodeScene::Instance()->SelectDialog()->IsOpened(); }) || !Idle())
      return nullptr;
    // The answer or the failure is set up before the click, because the click on the display
    // button starts the fetch. A null answer stands for a failed fetch, not for an empty list.
    if (answer)
      Answer("serial_code_events", answer);
    else
      Fail("serial_code_events");
    SerialCodeScene::Instance()->SelectDialog()->DisplayButton()->SimulateClick();
    auto* list = SerialCodeScene::Instance()->Display();
    if (!list || !RunUntil([list] { return list->IsOpened(); }) || !Idle()) return nullptr;
    Tick(2);
    return list;
  }
  // Finds a row by its own Index, not by its place among the children. Null means that no such row
  // was found, which the failed-fetch test uses to show that the list is empty.
  static Lumeva::SerialCodeScrollItem* Row(Lumeva::SerialCodeDisplay* list, int index) {
    for (auto* row : list->sceneObject()->GetComponentsInChildren<Lumeva::SerialCodeScrollItem>(false))
      if (row->Index() == index) return row;
    return nullptr;
  }
  // Returns a copy, so a value taken here does not change with later updates of the save data.
  static Tarsk::Data::SaveData::ReadSaveData::IdSet Notified() { return Tarsk::MngSaveData::ReadSaveData().NotifiedSerialCodeIdHash(); }
};

// The fetched list forgets notified campaigns the server no longer lists and notes each cleared
// one as notified (saved); an uncleared row cannot be tapped.
TEST_F(SerialCodeDisplayTest, TheListKeepsTheNotifiedCampaignsInStepWithTheServer) {
  auto& read = Tarsk::MngSaveData::ReadSaveData();
  // Campaign 99 is missing from the answer below and must be forgotten. Campaign 5 is listed and
  // stays, 8 is cleared and is added, and 7 is not cleared and stays out, which leaves 5 and 8.
  read.NotifiedSerialCodeIdHash() = {5, 99};
  ASSERT_TRUE(read.Save());
  auto* list = OpenList(R"({"serial_code_list":[
      {"id":5,"name":"Spring","limit_date_time":1798761600,"display_conditions":"Clear 3 lives","display_conditions_progress":1,"serial_code":"SPRING-5"},
      {"id":7,"name":"Summer","limit_date_time":1798761600,"display_conditions":"Reach rank 20","display_conditions_progress":0,"serial_code":""},
      {"id":8,"name":"Autumn","limit_date_time":1798761600,"display_conditions":"Log in 7 days","display_conditions_progress":1,"serial_code":""}]})");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Sent("serial_code_events"), 1u);
  ASSERT_EQ(list->Campaigns().size(), 3u);
  EXPECT_EQ(Notified(), (Tarsk::Data::SaveData::ReadSaveData::IdSet{5, 8}));
  // Loads the save data afresh, so this checks what was written and not only the set in memory.
  EXPECT_EQ(Tarsk::Data::SaveData::ReadSaveData::Load().NotifiedSerialCodeIdHash(), (Tarsk::Data::SaveData::ReadSaveData::IdSet{5, 8}));
  auto* summer = Row(list, 1);
  ASSERT_NE(summer, nullptr);
  EXPECT_EQ(summer->TitleText()->GetText(), "Summer");
  EXPECT_EQ(summer->ConditionText()->GetText(), "Reach rank 20");
  EXPECT_FALSE(summer->IsClearShown());
  EXPECT_FALSE(summer->Button()->enabled());
  EXPECT_TRUE(Row(list, 0)->IsClearShown());
  EXPECT_TRUE(Row(list, 0)->Button()->enabled());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);

  // An empty list the next time forgets them all.
  list->Close();
  ASSERT_TRUE(RunUntil([list] { return list->IsClosed(); }));
  ASSERT_TRUE(Idle());
  list = OpenList(R"({"serial_code_list":[]})");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Notified().empty());
}

// The rows come in one after another: each waits hidden at the start of its entry until its
// turn, and input comes back once the last row's entry has started; the balloon names the screen.
TEST_F(SerialCodeDisplayTest, TheRowsComeInOneAfterAnotherUnderTheBalloonNamingTheScreen) {
  // The title table has to be loaded before the overlay opens, since the balloon's text is
  // compared with its entry at the end. OpenList is not used in this test because it returns only
  // after the input lock has gone, and the lock is part of what is checked.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SceneTitleMstTable>(Tarsk::SampleTesting::ReadSource("Mst/scene_title")));
  SerialCodeScene::Open(nullptr, System::Action<>([this] { ++closes; }));
  ASSERT_TRUE(RunUntil([] { return SerialCodeScene::Instance() && SerialCodeScene::Instance()->SelectDialog()->IsOpened(); }));
  ASSERT_TRUE(Idle());
  Answer("serial_code_events", R"({"serial_code_list":[
      {"id":5,"name":"Spring","limit_date_time":1798761600,"display_conditions":"a","display_conditions_progress":1,"serial_code":""},
      {"id":7,"name":"Summer","limit_date_time":1798761600,"display_conditions":"b","display_conditions_progress":0,"serial_code":""},
      {"id":8,"name":"Autumn","limit_date_time":1798761600,"display_conditions":"c","display_conditions_progress":1,"serial_code":""}]})");
  SerialCodeScene::Instance()->SelectDialog()->DisplayButton()->SimulateClick();
  auto* list = SerialCodeScene::Instance()->Display();
  ASSERT_NE(list, nullptr);
  // Each step of the lookup may give null, because this is polled before the rows exist.
  const auto body = [list](int index) -> Engine::CanvasGroup* {
    auto* row = Row(list, index);
    auto* found = row ? row->transform()->Find("Body") : nullptr;
    return found ? found->GetComponent<Engine::CanvasGroup>() : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return body(2) != nullptr && Row(list, 2)->sceneObject()->activeInHierarchy(); }));
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0) << "held while the rows come in";
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  // Input returns when the last row has only started its entry, so these ticks let it finish;
  // without them the alpha checks below could meet a row still fading in.
  Tick(40);
  // The balloon names the screen once the list has opened.
  ASSERT_NE(list->Navi(), nullptr);
  EXPECT_TRUE(list->Navi()->IsOpen());
  EXPECT_EQ(LabelText(list->Navi()->sceneObject()->transform()->Find("Location")->GetComponent<Tarsk::TextMeshUI>()),
            Tarsk::SceneTitleMstTable::Get("SerialCode")->MainTitle());
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(body(i), nullptr) << i;
    EXPECT_FLOAT_EQ(body(i)->alpha(), 1.0f) << i;
  }
}

// A code shown as issued opens at once; one not issued yet is allocated on every tap; the copy
// button copies it; a failed fetch shows an empty list; closing the list closes the selection.
TEST_F(SerialCodeDisplayTest, ARowOpensItsCodeAllocatingItWhenNeeded) {
  auto* list = OpenList(R"({"serial_code_list":[
      {"id":5,"name":"Spring","limit_date_time":1798761600,"display_conditions":"Clear 3 lives","display_conditions_progress":1,"serial_code":"SPRING-5"},
      {"id":8,"name":"Autumn","limit_date_time":1798761600,"display_conditions":"Log in 7 days","display_conditions_progress":1,"serial_code":""}]})");
  ASSERT_NE(list, nullptr);
  auto* code = list->DisplayDialog();
  ASSERT_NE(code, nullptr);
  Row(list, 0)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([code] { return code->IsOpened(); }));
  EXPECT_EQ(code->CodeText()->GetText(), "SPRING-5");
  // The first row arrived with its code, so opening it must not ask the server for one.
  EXPECT_EQ(Sent("serial_code_allocate"), 0u);
  Tick(2);
  code->CopyButton()->SimulateClick();
  auto* message = SerialCodeScene::Instance()->ShortMessage();
  ASSERT_TRUE(RunUntil([&] { return message && message->IsOpened(); }));
  EXPECT_EQ(message->Text(), "シリアルコードをコピーしました");
  code->Close();
  ASSERT_TRUE(RunUntil([code] { return code->IsClosed(); }));

  Answer("serial_code_allocate", R"({"serial_code":"AUTUMN-8","result_code":0})");
  Row(list, 1)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([code] { return code->IsOpened(); }));
  EXPECT_EQ(code->CodeText()->GetText(), "AUTUMN-8");
  EXPECT_EQ(nlohmann::json::parse(LastBody("serial_code_allocate")), (nlohmann::json{{"id", 8}}));
  code->Close();
  ASSERT_TRUE(RunUntil([code] { return code->IsClosed(); }));
  // The next part waits for this same message object to open. The copy message must therefore be
  // gone first, or that wait could end on the old text.
  ASSERT_TRUE(RunUntil([message] { return message->IsClosed() && !message->IsBusy(); }));
  // An empty code with a result other than 0 means that nothing could be allocated: the message
  // opens in place of the code dialog. The row asks again although it got a code before, hence the
  // count of 2.
  Answer("serial_code_allocate", R"({"serial_code":"","result_code":2})");
  Row(list, 1)->Button()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("serial_code_allocate") == 2u && message->IsOpened(); }));
  EXPECT_EQ(message->Text(), Tarsk::TextMstTable::GetText("SerialCode_NoAllocatableCode"));
  EXPECT_FALSE(code->IsOpened());

  auto* select = SerialCodeScene::Instance()->SelectDialog();
  list->Close();
  ASSERT_TRUE(RunUntil([&] { return list->IsClosed() && select->IsClosed(); }));
  EXPECT_EQ(closes, 0);
  ASSERT_TRUE(Idle());

  // After a failed fetch the list still opens, with no campaigns and no rows, and the input lock
  // is released, so the player can leave the screen.
  list = OpenList(nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Campaigns().empty());
  EXPECT_EQ(Row(list, 0), nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

}  // namespace
