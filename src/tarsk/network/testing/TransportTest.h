#pragma once
// Fixture of the transport's tests: a manual clock and application root (EngineTest), the
// recording system dialog, a reset counter, the result-code and URL tables of the tests, and
// the log watch that checks the whole run for secrets.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/network/testing/RecordingSystemDialog.h"

namespace Tarsk::Network::Doubles {

// Every log line written while a transport test ran (checked for secrets at the end).
class LogWatch {
 public:
  static void Add(const std::string& line) {
    std::lock_guard lock(Mutex());
    Lines().push_back(line);
  }
  static std::vector<std::string> All() {
    std::lock_guard lock(Mutex());
    return Lines();
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
};

// The request headers in the order the server expects them.
inline const std::vector<std::string>& HeaderOrder = ::Testing::ApiHeaderOrder;

inline constexpr const char* TestResultCodes =
    "result_code,master_dialog_id,reset_flag,silent_flag,master_release_label_id\n"
    "ERROR_FORBIDDEN,Error_BanUser,1,0,1\n"
    "ERROR_MAINTENANCE,Error_Maintenance,1,0,1\n"
    "ERROR_GAME_VERSION_UPDATED,Error_VersionUpdate,1,0,1\n"
    "ERROR_FUNCTION_LOCK,Error_FunctionLock,0,0,1\n"
    "ERROR_SESSION,Error_Session,1,0,1\n"
    "ERROR_USER_STAMINA_SHORTAGE,Error_StaminaShortage,0,1,1\n";

inline constexpr const char* TestUrls =
    "id,url,master_release_label_id\n"
    "GameUpdate_GooglePlay,https://play.example.com/store/apps/lumeva,1\n"
    "Web_Official,https://www.example.com/,1\n";

class TransportTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    watch = Engine::Log::Handler(
        [](const std::string& message, const std::string& stack, Engine::LogType) { LogWatch::Add(message + "\n" + stack); });
    Engine::Log::AddAllThreadsHandler(watch);
    dialog = std::make_shared<RecordingSystemDialog>();
    SystemDialog::Set(dialog);
    ApplicationPorts::SetResetApplication([this] {
      ++resets;
      Protocol::Init();
    });
    ApplicationPorts::SetOpenURL([this](const std::string& url) { openedUrls.push_back(url); });
    ASSERT_TRUE(MstTesting::WriteAndLoad<ResultCodeMstTable>(TestResultCodes));
    ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(TestUrls));
    Protocol::Create();
  }
  void TearDown() override {
    Engine::Log::RemoveAllThreadsHandler(watch);
    EngineTest::TearDown();
  }

  // One frame of the game: the engine's frame, then the gateway's tick.
  void Tick(int count = 1, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
      Frames(1, seconds);
      Protocol::Update();
    }
  }

  NetworkStateType State() const { return Protocol::Engine().StateType(); }

  std::shared_ptr<RecordingSystemDialog> dialog;
  int resets = 0;
  std::vector<std::string> openedUrls;
  Engine::Log::Handler watch;
};

}  // namespace Tarsk::Network::Doubles
