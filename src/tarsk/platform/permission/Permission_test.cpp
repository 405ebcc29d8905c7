/*
 * Drives the permission flow and the listener beneath it with a scripted host activity and
 * scripted dialogs. Both answer inside the call that asks them, from queues and flags the test
 * sets, and record what they were asked. A request thus runs down to the host and back through the
 * ActivityListener's entry points before the asking call returns. The tests then compare the
 * recorded dialogs and host calls with the expected ones.
 */
#include <gtest/gtest.h>

#include <deque>

#include "EngineFixture.h"
#include "tarsk/platform/permission/PermissionTask.h"

namespace Tarsk {
namespace {

using OrrinLib::ActivityListener;
using OrrinLib::RequestPermission;

// The host activity as a test scripts it: answers are queued and sent when asked.
struct ScriptedHost final : OrrinLib::IPermissionHost {
  // One flag for every permission name, so a grant of CAMERA counts for MIC as well.
  bool granted = false;
  // Read after a refusal: true makes Request report CANCEL, false makes it report SHOULD.
  bool rationale = true;
  std::deque<bool> requestAnswers;  // granted or not, per request
  bool grantInSettings = false;
  std::vector<std::string> calls;
  bool HasPermission(const std::string&) override { return granted; }
  bool ShouldShowRequestPermission(const std::string&) override { return rationale; }
  void RequestPermission(const std::string& p) override {
    calls.push_back("request " + p);
    // An empty queue counts as a refusal, so {false} refuses the second request as well as the
    // first.
    const bool yes = !requestAnswers.empty() && requestAnswers.front();
    if (!requestAnswers.empty()) requestAnswers.pop_front();
    if (yes) granted = true;
    // Answers before returning, so the result handler must be in place before the request is made;
    // a grant is already stored when that handler runs.
    ActivityListener::OnRequestPermissionsResult(0, p, yes ? 0 : -1);
  }
  void OpenApplicationDetailsSettings() override {
    calls.push_back("settings");
    if (grantInSettings) granted = true;
    ActivityListener::OnActivityResult(1000, 0);
  }
  void SetListener() override { calls.push_back("SetListener"); }
};

struct ScriptedDialogs final : IPermissionDialogs {
  std::deque<int> results;  // result code per opening (1 when none is queued)
  std::vector<std::string> opened;
  void Open(const std::string& id, System::Action<int> onClosed) override {
    opened.push_back(id);
    const int code = results.empty() ? 1 : results.front();
    // Taken off the queue before the callback runs, since the callback may open the next dialog
    // from inside this call and must get the next code.
    if (!results.empty()) results.pop_front();
    onClosed.Call(code);
  }
};

class PermissionTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = std::make_shared<ScriptedHost>();
    dialogs = std::make_shared<ScriptedDialogs>();
    // Set before any handler is, because the first handler setter registers the listener with
    // whichever host is in place.
    ActivityListener::SetHost(host);
    PermissionTask::SetDialogs(dialogs);
  }
  int Run(std::vector<std::string> permissions) {
    PermissionTask::SetPermissionList(std::move(permissions));
    int done = 0;
    PermissionTask::Process([&] { ++done; });
    // Completion may come inside Process or some frames later; 0 is returned when 20 rounds pass
    // without it.
    for (int i = 0; i < 20 && done == 0; ++i) Frames();
    return done;
  }
  std::shared_ptr<ScriptedHost> host;
  std::shared_ptr<ScriptedDialogs> dialogs;
};

TEST_F(PermissionTest, EmptyListOrGrantedPermissionCompletesWithoutADialog) {
  PermissionTask::SetPermissionList({});
  int done = 0;
  PermissionTask::Process([&] { ++done; });
  EXPECT_EQ(done, 1);
  host->granted = true;
  EXPECT_EQ(Run({"CAMERA"}), 1);
  EXPECT_TRUE(dialogs->opened.empty());
}

TEST_F(PermissionTest, DismissalAndRefusalWithRationaleExplainAgain) {
  // Code 0 closes the dialog without a request. The first 1 leads to the refused request, after
  // which the explanation comes back, and the second 1 to the granted one: three dialogs, two
  // requests.
  dialogs->results = {0, 1, 1};
  host->requestAnswers = {false, true};
  EXPECT_EQ(Run({"CAMERA"}), 1);
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"AndroidPermission", "AndroidPermission", "AndroidPermission"}));
  // The first request's handler registered the listener.
  EXPECT_EQ(host->calls, (std::vector<std::string>{"SetListener", "request CAMERA", "request CAMERA"}));
}

TEST_F(PermissionTest, PermanentRefusalOffersTheSettingsPageAtMostTwice) {
  host->rationale = false;
  // This refusal leads to the detail dialog; its default code 1 opens the settings page, which
  // grants the permission, so one visit is enough.
  host->requestAnswers = {false};
  host->grantInSettings = true;
  EXPECT_EQ(Run({"CAMERA"}), 1);
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"AndroidPermission", "AndroidPermissionDetail"}));

  host->granted = false;
  host->grantInSettings = false;
  host->requestAnswers = {false};
  dialogs->opened.clear();
  host->calls.clear();
  EXPECT_EQ(Run({"CAMERA", "MIC"}), 1);
  // Each permission: the explanation, then the settings page twice, then the next one.
  EXPECT_EQ(std::count(dialogs->opened.begin(), dialogs->opened.end(), "AndroidPermissionDetail"), 4);
  // Two visits for each of two permissions: 2 * 2 = 4.
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "settings"), 4);
}

TEST_F(PermissionTest, RequestAndSettingsHandlersFollowTheirCodes) {
  std::vector<RequestPermission::REQUEST_RESULT> results;
  host->granted = true;
  RequestPermission::Request("A", [&](RequestPermission::REQUEST_RESULT r) { results.push_back(r); });
  EXPECT_TRUE(host->calls.empty());
  int first = 0, second = 0;
  OrrinLib::ApplicationDetailSettings::OpenApplicationDetailSettings([&] { ++first; });
  OrrinLib::ApplicationDetailSettings::OpenApplicationDetailSettings([&] { ++second; });
  // Result code 1 and request code 999 are each ignored. Only the third call passes both
  // conditions, and it reaches the second handler, which replaced the first.
  ActivityListener::OnActivityResult(1000, 1);
  ActivityListener::OnActivityResult(999, 0);
  ActivityListener::OnActivityResult(1000, -1);
  EXPECT_EQ(first, 1);  // the one answer its own page gave before the second request
  EXPECT_EQ(second, 2);  // its own page and the later result with code -1
  EXPECT_EQ(results, std::vector<RequestPermission::REQUEST_RESULT>{RequestPermission::REQUEST_RESULT::SUCCESS});
}

TEST_F(PermissionTest, ListenerRegistersOnceAndForwardsToTheLatestHandler) {
  ActivityListener::Init();
  ActivityListener::Init();
  EXPECT_EQ(host->calls, std::vector<std::string>{"SetListener"});
  std::vector<bool> focus;
  ActivityListener::SetOnWindowFocusChangedEvent([&](bool f) { focus.push_back(f); });
  ActivityListener::OnWindowFocusChanged(true);
  ActivityListener::Release();
  // Release cleared the focus handler, and none was set for the system UI, so neither event adds
  // an entry.
  ActivityListener::OnWindowFocusChanged(false);
  ActivityListener::OnSystemUiVisibilityChange(4);
  EXPECT_EQ(focus, std::vector<bool>{true});
}

TEST_F(PermissionTest, TheFirstHandlerSetRegistersTheListenerOnce) {
  std::vector<bool> focus;
  ActivityListener::SetOnWindowFocusChangedEvent([&](bool f) { focus.push_back(f); });
  EXPECT_EQ(host->calls, std::vector<std::string>{"SetListener"});
  ActivityListener::OnWindowFocusChanged(true);
  ActivityListener::Init();
  ActivityListener::SetOnActivityResultEvent(nullptr);
  EXPECT_EQ(host->calls, std::vector<std::string>{"SetListener"});
  EXPECT_EQ(focus, std::vector<bool>{true});
}

TEST_F(PermissionTest, DesktopHostGrantsAndLogs) {
  // Without a host, Host() creates the desktop one, whose HasPermission logs the name and returns
  // true.
  ActivityListener::SetHost(nullptr);
  EXPECT_EQ(Run({"POST_NOTIFICATIONS"}), 1);
  EXPECT_TRUE(dialogs->opened.empty());
  bool logged = false;
  for (const auto& e : logs) logged = logged || e.message.find("POST_NOTIFICATIONS is granted") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Tarsk
