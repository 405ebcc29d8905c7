/*
 * Replaces the platform around the transfer overlays with recorders and scripted answers, and
 * drives frames until a condition holds. SetUp loads the tables and content first, then installs
 * the doubles in their global ports and keeps shared pointers to them for the tests to script and
 * read. The waiting helpers go through the virtual Step, so the fixture with a server adds network
 * work to them by overriding that one method. TearDown takes global hooks out before the base
 * fixture ends.
 */
#pragma once
// Test support of the account-transfer overlays: the shipped texts and dialogs, the built
// templates and art, the scenes from the content, the shared text and system dialogs built in
// code, the scriptable platform library with a recording social kit, a recording clipboard,
// and frames that also run the library's answers.

#include <memory>
#include <string>
#include <vector>

#include "engine/controls/InputField.h"
#include "engine/net/WebRequest.h"
#include "lumeva/help/testing/BrowserTesting.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "mirqgamelib/DesktopGameLib.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/network/testing/TransportTest.h"
#include "tarsk/network/testing/RecordingSystemDialog.h"
#include "tarsk/platform/orrin/OrrinLib.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"
#include "tarsk/ui/webview/WebViewWrapper.h"

namespace Testing {

// Answers inside the Login call itself, so a test sees the result without running a frame.
// Platform 2, for example, logs "login 2" and signs in as "account-2".
struct RecordingKit final : Tarsk::MGL::ISocialKit {
  std::vector<std::string> log;
  std::optional<std::int32_t> failure;  // every sign-in fails with this code
  void Init() override {}
  void Login(Tarsk::MGL::SocialPlatform platform, System::Action<const Tarsk::MGL::SocialUserAccount&> ok,
             System::Action<std::int32_t, const std::string&> fail) override {
    log.push_back("login " + std::to_string(static_cast<int>(platform)));
    // The attempt is logged before this branch, so a failed sign-in shows in `log` as well.
    if (failure) return fail.Invoke(*failure, "Login Failed");
    ok.Invoke({"account-" + std::to_string(static_cast<int>(platform)), "token"});
  }
  void Logout(Tarsk::MGL::SocialPlatform platform) override { log.push_back("logout " + std::to_string(static_cast<int>(platform))); }
};

// Keeps each copied text in order; the other calls do nothing or return fixed values.
struct RecordingClipboard final : OrrinLib::IUtilityPlugin {
  std::vector<std::string> texts;
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::optional<std::string> VersionCode() override { return "1"; }
  std::int64_t StorageFreeSpace() override { return 0; }
  std::int64_t UsedMemory() override { return 0; }
  void MessageShare(const std::string&) override {}
  void SendLocalNotification(std::int32_t, std::int32_t, const std::string&, const std::string&, const std::string&,
                             const std::string&) override {}
  void ClearNotification(std::int32_t) override {}
};

inline std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes and line ends as they are on disk. A file that cannot be opened
  // gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Shared by the picture tests and TransferTest, so both show the same scenes and art. The input
// manager is constructed here because loading an overlay takes a lock from it.
inline void UseTransferContent() {
  UseTitleContent();
  CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Transfer", "UI/Transfer", ".png");
  Tarsk::InputManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
}

class TransferTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(LoadShippedDialogs());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UrlMstTable>(ReadShipped("url.csv")));
    // A fixed root makes the built addresses predictable; TearDown removes the source again.
    Tarsk::UrlMstTable::SetApiRootSource([] { return std::string("https://api.game.example/"); });
    // A small table written in place, with two codes that both have the stay flag set.
    // UseDesktopPlatform loads the shipped table over it.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GamelibResultCodeMstTable>(
        "result_code,master_dialog_id,stay_flag,silent_flag\n1000,NetworkError,1,0\n5555,StayOther,1,0\n"));
    UseTransferContent();
    lib = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
    // The port and the fixture share the same object, so what a test scripts on `lib` is what the
    // client gets.
    MirqGameLib::Payment::SetImplementation(lib);
    MirqGameLib::MGLUIThreadInvoker::Init();
    kit = std::make_shared<RecordingKit>();
    Tarsk::MGL::SocialKitPort::Set(kit);
    clipboard = std::make_shared<RecordingClipboard>();
    OrrinLib::SetUtilityPlugin(clipboard);
    libDialog = std::make_shared<Tarsk::Network::Doubles::RecordingSystemDialog>();
    Tarsk::Network::SystemDialog::Set(libDialog);
    // The dialogs are built in code and registered as the shared ones, so a message opened by the
    // client lands in objects the test can read and press.
    textDialog = MakeDialog<Tarsk::TextDialogObject>("TextDialog");
    Tarsk::TextDialog::SetObject(textDialog);
    systemDialog = MakeDialog<Tarsk::SystemDialogObject>("SystemDialog");
    Tarsk::SystemDialog::SetObject(systemDialog);
    webView = std::make_shared<ScriptedWebViewPort>();
    WebView::WebViewWrapper::SetPort(webView);
    // The handler captures this fixture, which is why it is kept in `logs`: TearDown needs the
    // same handler to take it out.
    logs = Engine::Log::Handler([this](const std::string& message, const std::string&, Engine::LogType) { logLines.push_back(message); });
    Engine::Log::AddAllThreadsHandler(logs);
  }
  void TearDown() override {
    // Removed first, so that messages from the rest of the teardown no longer reach the fixture's
    // list.
    Engine::Log::RemoveAllThreadsHandler(logs);
    WebView::WebViewWrapper::SetPort(nullptr);
    OrrinLib::SetUtilityPlugin(nullptr);
    MirqGameLib::Payment::SetImplementation(nullptr);
    Tarsk::UrlMstTable::SetApiRootSource(nullptr);
    DialogTest::TearDown();
  }

  // The library as the client runs it on a desktop, with the shipped platform result codes and
  // the error dialog the client installs at boot.
  void UseDesktopPlatform() {
    // From here the client no longer talks to the scripted library; `lib` still exists, but
    // scripting it has no effect on the client.
    MirqGameLib::Payment::SetImplementation(std::make_shared<MirqGameLib::DesktopGameLib>());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GamelibResultCodeMstTable>(ReadShipped("gamelib_result_code.csv")));
    Tarsk::SystemDialog::InstallTransportPort();
  }
  // The shown error dialog says `message`; closed as a player would.
  void ExpectErrorAndClose(const char* message = MirqGameLib::DesktopGameLib::NoMigrationServerMessage) {
    // A failed ASSERT leaves this helper only, and the calling test goes on after it.
    ASSERT_TRUE(RunUntil([&] { return systemDialog->IsOpened(); }));
    EXPECT_EQ(systemDialog->Row()->Id(), "ErrorStay");
    // The message is searched for as a part, so text around it does not matter; the full text is
    // printed on a mismatch.
    EXPECT_NE(systemDialog->MessageText().find(message), std::string::npos) << systemDialog->MessageText();
    Settle();
    PressShown(systemDialog);
    EXPECT_FALSE(systemDialog->IsOpened());
  }

  // A frame with the library's answers run.
  virtual void Step() {
    // The queued answers run before the frame, so the frame already works with their results.
    if (auto* invoker = MirqGameLib::MGLUIThreadInvoker::Instance()) invoker->ProcessQueue();
    Frames();
  }
  template <class F>
  bool RunUntil(F done, int frames = 200) {
    // The condition is checked before each step, so one that already holds costs no frame. It is
    // evaluated once more for the result and should therefore have no side effects.
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }
  void Settle(int frames = 12) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // True when no lock or loading indicator is left over, on the network side or in the input
  // manager; a flow that ended properly gives all of them back.
  static bool Idle() {
    return Tarsk::Network::InputLock::Count() == 0 && Tarsk::Network::LoadingIndicator::Count() == 0 &&
           Tarsk::InputManager::LockCount() == 0;
  }
  static void Type(Engine::InputField* field, const std::string& text) { field->setText(text); }
  // The text dialog closed as by its slot `index` (0 the escape).
  void PressText(int index) {
    textDialog->CallAction(index);
    Settle();
  }
  // The dialog closed by the first button it shows, as a player would.
  void PressShown(Tarsk::TextDialogObject* dialog) {
    // Slots 0 to 3 are tried in order and the first one shown is pressed. With none shown the
    // dialog stays as it is and only the frames run.
    for (int i = 0; i < 4; ++i) {
      if (!dialog->IsSlotShown(i)) continue;
      dialog->CallAction(i);
      break;
    }
    Settle();
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<MirqGameLib::Testing::ScriptedGameLib> lib;
  std::shared_ptr<RecordingKit> kit;
  std::shared_ptr<RecordingClipboard> clipboard;
  std::shared_ptr<Tarsk::Network::Doubles::RecordingSystemDialog> libDialog;
  std::shared_ptr<ScriptedWebViewPort> webView;
  Tarsk::TextDialogObject* textDialog = nullptr;
  Tarsk::SystemDialogObject* systemDialog = nullptr;
  Engine::Log::Handler logs;
  std::vector<std::string> logLines;
};

// With the game server: the API test peer behind the login server configuration.
class PeerTransferTest : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ResultCodeMstTable>(Tarsk::Network::Doubles::TestResultCodes));
    // The peer gets the same body key, signature secret and signing key as the client, so that
    // each side can read what the other sends.
    peer = std::make_unique<ApiPeer>(ApiPeerKeys{std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                                                 std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                                                 MirqGameLib::SigningSettings::Key()});
    Tarsk::Network::ClientInfo info;
    info.ClientVersion = "3.1.0";
    Tarsk::Network::ClientInfoPort::Set(info);
    // Must match the version given to the client just above.
    peer->ExpectClientVersion("3.1.0");
    Tarsk::Protocol::Create();
    auto config = std::make_shared<TestServerConfig>();
    // The address comes from the running peer, so the peer is made before the configuration that
    // points to it.
    config->api = peer->BaseUrl();
    Tarsk::MngLoginData::SetServerType(config);
    Tarsk::Protocol::SetServerType(*config);
    Tarsk::Protocol::SetUserId(42);
    Tarsk::MngSaveData::ReloadSaveData();
  }
  void TearDown() override {
    // The peer lets go before the protocol is cancelled, and it is destroyed before the base
    // fixture removes the ports.
    peer->Release();
    Tarsk::Protocol::Cancel();
    peer.reset();
    TransferTest::TearDown();
  }
  void Step() override {
    // The peer answers over real requests, so each step first gives the network a short wait.
    // Without it the frame loops could use up their rounds before a reply arrives.
    Engine::WebRequest::WaitForActivity(2);
    TransferTest::Step();
    Tarsk::Protocol::Update();
  }
  // One entry per attempt in the order they came, so a request sent twice appears twice.
  std::vector<std::string> Routes() const {
    std::vector<std::string> routes;
    for (const auto& attempt : peer->Attempts()) routes.push_back(attempt.route);
    return routes;
  }

  std::unique_ptr<ApiPeer> peer;
};

}  // namespace Testing
