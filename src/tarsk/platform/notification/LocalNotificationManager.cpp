/*
 * Keeps one manager component and one notification service in a shared State and passes the game's
 * reminder between them. Init creates both on first use; SetLocalNotification, Send and Cancel
 * call it when no manager exists, so a live instance implies a service. The engine's pause event
 * reaches the held callback, which for StaminaReminder ends in Send or Cancel on the service. The
 * manager's frame update drives the service, and the desktop form uses it to find notifications
 * that have come due.
 */
#include "tarsk/platform/notification/LocalNotificationManager.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"
#include "tarsk/masterdata/TextMstTable.h"

extern char** environ;

namespace Tarsk {

namespace {

struct State {
  Engine::Ref<LocalNotificationManager> instance;
  std::shared_ptr<ILocalNotification> service;
  std::function<std::shared_ptr<ILocalNotification>()> factory;
  std::string productName = "Lumeva";
};

// Built on first use, so static objects of other files can call in here whatever order they are
// constructed in.
State& S() {
  static State state;
  return state;
}

// A fresh State also drops the installed factory and puts the default product name back.
const System::StaticReset s_localNotificationManagerReset([] { S() = State{}; });

void Say(const std::string& what) { Engine::Log::Message("lumeva: notifications: " + what); }

}  // namespace

// --- desktop ----------------------------------------------------------------------------------

void DesktopLocalNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                               const std::string& description) {
  Say("channel " + cannelId + " registered (" + title + ", " + description + ", high importance)");
}

void DesktopLocalNotification::AllClear() {
  Say("all scheduled and shown notifications cleared (" + std::to_string(m_Pending.size()) + " scheduled)");
  m_Pending.clear();
}

void DesktopLocalNotification::SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                               std::int64_t elapsedTime, const std::string& cannelId) {
  // The values follow the member order of Scheduled, where the channel comes before the badge. The
  // delay becomes a wall-clock time, so setting the system clock moves the moment it fires; a
  // delay of 0 is due at the next Update.
  m_Pending.push_back({title, message, cannelId, badgeCount, std::chrono::system_clock::now() + std::chrono::seconds(elapsedTime)});
  Say("\"" + title + "\" scheduled in " + std::to_string(elapsedTime) + " s on " + cannelId + " (badge " +
      std::to_string(badgeCount) + ")");
}

void DesktopLocalNotification::Update() {
  const auto now = std::chrono::system_clock::now();
  for (auto it = m_Pending.begin(); it != m_Pending.end();) {
    if (it->fireTime > now) {
      ++it;
      continue;
    }
    Show(*it);
    // erase gives the entry after the removed one, so the loop must not advance here; Show comes
    // first because it reads the entry.
    it = m_Pending.erase(it);
  }
}

void DesktopLocalNotification::Show(const Scheduled& n) {
  Say("\"" + n.title + "\" is due: " + n.message);
  // Without a session bus the log line above is all that a due notification leaves.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  // The desktop notification service on the session bus; the program is started without a
  // shell and its exit collected in the background.
  std::vector<std::string> args{"gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
                                "--object-path", "/org/freedesktop/Notifications", "--method",
                                "org.freedesktop.Notifications.Notify", "Lumeva", "0", "", n.title, n.message, "[]",
                                "{}", "-1"};
  // The pointers refer to the strings in args, which must stay unchanged until the spawn call has
  // returned; the list has to end with a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // A non-zero return means no child was started, so there is nothing to wait for.
  if (posix_spawnp(&pid, "gdbus", nullptr, nullptr, argv.data(), environ) != 0) return;
  // An ended child stays a zombie until it is waited for, and waiting here would hold up the
  // frame. The thread copies the pid because it outlives this call.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

// --- manager ----------------------------------------------------------------------------------

std::string LocalNotificationManager::TITLE() { return S().productName; }
void LocalNotificationManager::SetProductName(std::string name) { S().productName = std::move(name); }
void LocalNotificationManager::SetNotificationService(std::function<std::shared_ptr<ILocalNotification>()> factory) {
  S().factory = std::move(factory);
}
LocalNotificationManager* LocalNotificationManager::Instance() { return S().instance.Get(); }
ILocalNotification* LocalNotificationManager::Service() { return S().service.get(); }

void LocalNotificationManager::Init() {
  auto& s = S();
  if (!s.instance) {
    // The factory is asked only when a new manager is made, so installing another one leaves a
    // running manager's service as it is. No factory, or one that answers null, gives the desktop
    // service.
    s.service = s.factory ? s.factory() : nullptr;
    if (!s.service) s.service = std::make_shared<DesktopLocalNotification>();
    // Clears what an earlier run or manager left scheduled before the channel is registered.
    s.service->AllClear();
    s.service->RegisterChannel(CHANEL_ID, TITLE(), DESCRIPTION);
    auto* object = Engine::SceneObject::Create(kObjectName);
    auto* manager = object->GetComponent<LocalNotificationManager>();
    if (!manager) manager = object->AddComponent<LocalNotificationManager>();
    s.instance = manager;
    Engine::Object::DontDestroyOnLoad(object);
  }
  // Runs on repeated calls too: calling Init again leaves the service and its scheduled
  // notifications alone and just drops the pause callback.
  s.instance->m_OnPause = nullptr;
}

void LocalNotificationManager::SetLocalNotification(System::Action<bool> onPause) {
  // Init empties the callback, so it has to come before the assignment.
  if (!S().instance) Init();
  S().instance->m_OnPause = std::move(onPause);
}

bool LocalNotificationManager::HasLocalNotification() { return S().instance && S().instance->m_OnPause; }

void LocalNotificationManager::Send(std::int64_t time) {
  if (!S().instance) Init();
  const std::string title = TextMstTable::GetText("LocalNotification_Title");
  const std::string message = TextMstTable::GetText("LocalNotification_Message");
  (void)TextMstTable::GetText("LocalNotification_Ticker");
  S().service->SetNotification(title, message, 1, time, CHANEL_ID);
}

void LocalNotificationManager::Cancel() {
  // Without a manager Init already clears once, so the service then sees two clears with the
  // channel registration between them.
  if (!S().instance) Init();
  S().service->AllClear();
}

void LocalNotificationManager::Update() {
  if (auto* service = Service()) service->Update();
}

// The callback is empty from Init until a screen sets one, and Call is made on it then as well.
void LocalNotificationManager::OnApplicationPause(bool pauseStatus) { m_OnPause.Call(pauseStatus); }

void LocalNotificationManager::OnDestroy() {
  // A manager that is not the registered one must not unregister it. Once the instance is null,
  // the next Init makes a new manager and a new service.
  if (S().instance.Get() == this) S().instance = nullptr;
  m_OnPause = nullptr;
}

std::int64_t LocalNotificationManager::SecondsUntilFull(const StaminaSnapshot& stamina, std::int64_t recoverTime) {
  // The running point needs secondsToNextPoint and each further one the full recoverTime, hence
  // the minus 1: at 7 of 10 with 40 s left and 300 s a point it is 40 + 300 * 2 = 640. Stamina
  // must be below its maximum; at 10 of 10 with 0 s left the result would be -300.
  return stamina.secondsToNextPoint + recoverTime * static_cast<std::int64_t>(stamina.max - stamina.current - 1);
}

System::Action<bool> LocalNotificationManager::StaminaReminder(std::function<StaminaSnapshot()> stamina,
                                                               std::function<bool()> isOptionOn,
                                                               std::function<std::int64_t()> recoverTime) {
  return System::Action<bool>([stamina, isOptionOn, recoverTime](bool pause) {
    if (pause) {
      const auto now = stamina();
      // The comparison guards SecondsUntilFull against full stamina. Returning here keeps the
      // Cancel below from removing the notification just scheduled.
      if (now.current < now.max && isOptionOn()) return Send(SecondsUntilFull(now, recoverTime()));
    }
    Cancel();
  });
}

}  // namespace Tarsk
