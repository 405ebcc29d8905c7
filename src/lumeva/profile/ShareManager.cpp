/*
 * Hands text, with or without a screenshot, to the currently installed share sheet and reports a
 * result code to the caller's callback. ShareManager's static calls find the scene's instance and
 * take an idle worker, or create one. A plain text share runs to its result within the call, while
 * a screenshot share is carried forward by Update over later frames. The sheet is shared by the
 * whole program and looked up only at the moment of sending, so it must be installed by then.
 */
#include "lumeva/profile/ShareManager.h"

#include <chrono>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "fenlow/text/Format.h"
#include "system/Statics.h"
#include "tarsk/screen/ScreenShot.h"

namespace Lumeva {
namespace {

// A function-local static is built on first use, so code running during static initialisation can
// reach it in any order.
std::shared_ptr<IShareSheet>& InstalledShareSheet() {
  static std::shared_ptr<IShareSheet> sheet;
  return sheet;
}
System::StaticReset s_shareManagerReset([] { InstalledShareSheet() = nullptr; });

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

std::filesystem::path DesktopShareSheet::DefaultFolder() {
  // An unset or empty HOME falls through to the app's data folder; HOME=/home/u gives
  // /home/u/Pictures/Lumeva.
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures" / "Lumeva";
  return Engine::Application::persistentDataPath() / "Shared";
}

bool DesktopShareSheet::Share(const std::string& text, const std::string& link, const std::filesystem::path& imagePath) {
  std::string saved;
  if (!imagePath.empty()) {
    std::error_code ec;
    // The error from this call is not tested here: copy_file overwrites ec, and a folder that
    // could not be made shows up as a failed copy.
    std::filesystem::create_directories(m_Folder, ec);
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The counter keeps two shares within one second apart: stamp 1700000000 with count 4 gives
    // lumeva_share_1700000000_004.png.
    const std::filesystem::path target = m_Folder / Fenlow::StringExtensions::AsFormat("lumeva_share_{0}_{1:D3}.png", stamp, m_Count++);
    std::filesystem::copy_file(imagePath, target, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      Engine::Log::Error("Share: the picture could not be kept in " + m_Folder.string() + ": " + ec.message());
      return false;
    }
    m_LastSaved = target;
    saved = " with the picture " + target.string();
  }
  Engine::Log::Message("Share: the desktop has no share sheet; \"" + text + "\"" + (link.empty() ? "" : " " + link) + saved);
  return true;
}

std::filesystem::path ShareSendWorkerObject::imagePath() { return Engine::Application::persistentDataPath() / imageName; }

bool ShareSendWorkerObject::Setup(System::Action<int> onResult) {
  // Use only on an idle worker: a callback still waiting here is replaced without being called.
  m_OnResult = std::move(onResult);
  m_IsBusy = true;
  return true;
}

void ShareSendWorkerObject::Send(const std::string& text, System::Action<int> onResult) {
  Setup(std::move(onResult));
  m_Text = text;
  // The callback has already run by the time this returns.
  SendNow(false);
}

void ShareSendWorkerObject::SendWithFullScreenShot(const std::string& text, System::Action<int> onResult) {
  Setup(std::move(onResult));
  Begin(text, Engine::Camera::main(), Engine::Screen::width(), Engine::Screen::height(), true);
}

void ShareSendWorkerObject::SendWithScreenShot(const std::string& text, Engine::Camera* camera, int width, int height,
                                              System::Action<int> onResult) {
  Setup(std::move(onResult));
  Begin(text, camera, width, height, false);
}

void ShareSendWorkerObject::Begin(const std::string& text, Engine::Camera* camera, int width, int height, bool fullScreen) {
  m_Text = text;
  m_Camera = camera;
  m_Width = width;
  m_Height = height;
  m_FullScreen = fullScreen;
  m_Timer = 0;
  std::error_code ec;
  // Update takes the file's existence as proof that the capture is done, so a picture left from an
  // earlier share must go first.
  std::filesystem::remove(imagePath(), ec);
  m_Step = 1;  // the capture follows next frame
}

void ShareSendWorkerObject::Update() {
  // Steps: 0 is idle, 1 means a capture is due, 2 means waiting for the file to appear.
  if (m_Step == 0) return;
  if (m_Step == 1) {
    try {
      // A null camera or a size such as 0x720 skips the capture; the share then ends as Failed
      // through the timeout, as it does after an exception.
      if (m_Camera && m_Width > 0 && m_Height > 0) Tarsk::ScreenShot::Capture(m_Camera, imagePath().string(), m_Width, m_Height);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Share: the screenshot failed: ") + e.what());
    }
    m_Step = 2;
    return;
  }
  // Unscaled time keeps the timeout running even when the game's time scale is zero.
  m_Timer += Engine::Time::unscaledDeltaTime();
  std::error_code ec;
  if (std::filesystem::exists(imagePath(), ec)) {
    // Cleared before sending because the callback may start a new share on this same worker;
    // clearing afterwards would wipe out its step 1.
    m_Step = 0;
    SendNow(true);
    return;
  }
  // Tested after the file check, so a picture that appears in the frame that reaches the limit is
  // still sent.
  if (m_Timer >= kScreenShotTimeOut) {
    m_Step = 0;
    Engine::Log::Warning("Share: no screenshot after five seconds; nothing was shared");
    OnCatchNativeResult("Failed");
  }
}

void ShareSendWorkerObject::SendNow(bool withImage) {
  IShareSheet* sheet = ShareManager::Sheet();
  if (!sheet) {
    Engine::Log::Error("Share: no share sheet is installed");
    return OnCatchNativeResult("Failed");
  }
  const bool taken = sheet->Share(m_Text, std::string(), withImage ? imagePath() : std::filesystem::path());
  OnCatchNativeResult(taken ? "Complete" : "Failed");
}

void ShareSendWorkerObject::OnCatchNativeResult(const std::string& result) {
  // Any string other than the two named here counts as Failed.
  const ShareManager::RESULT r = result == "Complete"   ? ShareManager::RESULT::Complete
                                 : result == "NotFound" ? ShareManager::RESULT::NotFound
                                                        : ShareManager::RESULT::Failed;
  // The worker is freed and its callback moved out before the call, so the callback can start
  // another share that reuses this worker and stores its own callback.
  m_IsBusy = false;
  std::exchange(m_OnResult, nullptr).Call(static_cast<int>(r));
}

void ShareManager::Awake() {
  // The first manager to wake keeps the role; a later one leaves it alone, and its OnDestroy does
  // not clear it.
  if (!ms_Instance) ms_Instance = this;
}
void ShareManager::OnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

ShareSendWorkerObject* ShareManager::SetupWorker() {
  // Overlapping shares get separate workers. The returned worker is not yet marked busy, so start
  // it before calling this again or the same one may come back.
  for (const auto& w : m_worker)
    if (w && !w->IsBusy()) return w.Get();
  // Entries are not removed here, so the list size gives the next number: 0000, then 0001.
  auto* object = Engine::SceneObject::Create(Fenlow::StringExtensions::AsFormat("ShareSendWorkerObject{0:0000}", m_worker.size()));
  object->transform()->SetParent(transform(), false);
  auto* worker = object->AddComponent<ShareSendWorkerObject>();
  m_worker.emplace_back(worker);
  return worker;
}

namespace {
System::Action<int> ToShareResult(ShareManager::ResultCallback onResult) {
  return System::Action<int>([onResult](int r) { onResult.Call(static_cast<ShareManager::RESULT>(r)); });
}
}  // namespace

void ShareManager::Send(const std::string& text, bool withScreenShot, ResultCallback onResult) {
  ShareManager* manager = Instance();
  if (!manager) {
    Engine::Log::Error("Share: no share manager in this scene");
    // Without a manager the callback runs at once, inside this call.
    return onResult.Call(RESULT::Failed);
  }
  ShareSendWorkerObject* worker = manager->SetupWorker();
  if (withScreenShot) worker->SendWithFullScreenShot(text, ToShareResult(std::move(onResult)));
  else worker->Send(text, ToShareResult(std::move(onResult)));
}

void ShareManager::SendWithScreenShot(const std::string& text, Engine::Camera* camera, int width, int height, ResultCallback onResult) {
  ShareManager* manager = Instance();
  if (!manager) {
    Engine::Log::Error("Share: no share manager in this scene");
    return onResult.Call(RESULT::Failed);
  }
  manager->SetupWorker()->SendWithScreenShot(text, camera, width, height, ToShareResult(std::move(onResult)));
}

void ShareManager::SetSheet(std::shared_ptr<IShareSheet> sheet) { InstalledShareSheet() = std::move(sheet); }
// The pointer is non-owning; do not hold it across SetSheet, which may destroy the old sheet.
IShareSheet* ShareManager::Sheet() { return InstalledShareSheet().get(); }
bool ShareManager::IsInstalled() { return Sheet() != nullptr; }
void ShareManager::InstallDesktop() { SetSheet(std::make_shared<DesktopShareSheet>(DesktopShareSheet::DefaultFolder())); }

LUMEVA_COMPONENT_DEFINE(ShareSendWorkerObject, "Lumeva.ShareSendWorkerObject");
LUMEVA_COMPONENT_DEFINE(ShareManager, "Lumeva.ShareManager");

}  // namespace Lumeva
