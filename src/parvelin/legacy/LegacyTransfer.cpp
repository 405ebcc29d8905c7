/*
 * Downloads bundles and loads their assets step by step, driven by one manager's FrameStep.
 * Download and Load create a request that locks a handler; requests for the same key share one
 * handler, so the transfer is done once. Handlers move through two state machines, limited by the
 * slot lists for downloads and loads. They share an ErrorInterruptor: a failing request locks it
 * before its callback, and waiting steps hold until that request is disposed. The manager keeps
 * weak request pointers, so the caller must hold the request for its callbacks to come.
 */
#include "parvelin/legacy/LegacyTransfer.h"

#include <algorithm>
#include <chrono>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "parvelin/bundles/Caching.h"
#include "system/Statics.h"

namespace Mirq::Tov::LegacyAssetBundles {

namespace Bundles = Parvelin::Bundles;

namespace {

std::unique_ptr<AssetBundleManager> s_Manager;
Engine::Ref<Engine::SceneObject> s_ManagerObject;
// A function-local static, because other files register hooks while their own statics are
// initialised, possibly before those of this file.
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
// Hooks come first since the repositories they destroy may still stop routines on the manager. The
// hooks stay registered and serve later resets too.
System::StaticReset s_Reset([] {
  for (const auto& hook : ResetHooks()) hook();
  s_Manager.reset();
  s_ManagerObject = {};
});

// Runs the one manager's frame step in the frame's Update pass.
class AssetBundleManagerHost final : public Engine::Behaviour {
 protected:
  void Update() override {
    if (s_Manager) s_Manager->FrameStep();
  }
};

}  // namespace

bool ErrorInterruptor::Unlock(const IAssetBundleRequest* request) {
  const auto it = std::find(m_Requests.begin(), m_Requests.end(), request);
  if (it == m_Requests.end()) return false;
  m_Requests.erase(it);
  return true;
}

LegacyBundleException::LegacyBundleException(const char* type, std::string identifier, std::string url,
                                             std::string message, std::optional<std::int64_t> code)
    : System::Exception(message.empty() ? std::string(type) : message),
      m_Type(type),
      m_Identifier(std::move(identifier)),
      m_Url(std::move(url)),
      m_Code(code) {}

std::string LegacyBundleException::ToString() const {
  std::string text = m_Code ? std::to_string(*m_Code) + ":" : std::string();
  return text + m_Identifier + ":" + m_Url + ":" + m_Type + ": " + what();
}

// ---- handler ----

AssetBundleHandler::AssetBundleHandler(TransferSettings settings, std::string cacheFolder, std::string identifier,
                                       std::string url, Bundles::Hash128 hash, std::uint32_t crc)
    : m_S(std::move(settings)),
      m_CacheFolder(std::move(cacheFolder)),
      m_Key(KeyOf(url)),
      m_Identifier(std::move(identifier)),
      m_Url(std::move(url)),
      m_Hash(hash),
      m_Crc(crc) {}

AssetBundleHandler::~AssetBundleHandler() { Dispose(); }

bool AssetBundleHandler::Unlock(const IAsyncOperation* request) {
  const auto it = std::find(m_Holders.begin(), m_Holders.end(), request);
  if (it == m_Holders.end()) return false;
  m_Holders.erase(it);
  return true;
}

float AssetBundleHandler::downloadProgress() const {
  if (m_DownloadDone && m_Bundle) return 1.0f;
  return m_Request ? m_Request->progress() : 0.0f;
}

const std::vector<Engine::EngineObject*>* AssetBundleHandler::assetCollection() const {
  if (!m_LoadDone || m_Error) return nullptr;
  // Null stands for both unfinished and failed. The view is rebuilt from weak ids at each call,
  // which leaves out objects destroyed since; the next call or Dispose changes the vector behind
  // an earlier result.
  m_AssetView.clear();
  for (auto id : m_Assets)
    if (auto* object = Engine::ObjectDB::Resolve(id)) m_AssetView.push_back(object);
  return &m_AssetView;
}

// Needs m_Attempt below the number of time-outs. The cache folder is set through a static call
// shared with other handlers, so it is set again before the request is made. The stall detector
// starts afresh.
void AssetBundleHandler::StartAttempt() {
  if (!m_CacheFolder.empty()) Bundles::Caching::SetCacheFolder(m_CacheFolder);
  m_Request = Bundles::BundleWebRequest::Get(m_Url, m_Key, m_Hash, m_Crc, m_S.timeouts[m_Attempt]);
  m_Aborted = false;
  m_LastBytes = 0;
  m_StallStart.reset();
}

void AssetBundleHandler::FinishAttempt() {
  const auto& web = m_Request->webRequest();
  // Tested first, so an attempt cut off by the stall detector is reported as a forced time-out
  // even if the request also shows a network error.
  if (m_Aborted) {
    m_Error = std::make_shared<LegacyBundleException>("ForceTimeoutException", m_Identifier, m_Url, "");
  } else if (web && web->isHttpError()) {
    m_Error = std::make_shared<LegacyBundleException>("HttpErrorException", m_Identifier, m_Url, web->error(),
                                                      static_cast<std::int64_t>(web->responseCode()));
  } else if (web && web->isNetworkError()) {
    m_Error = std::make_shared<LegacyBundleException>("NetworkErrorException", m_Identifier, m_Url, web->error(),
                                                      static_cast<std::int64_t>(web->responseCode()));
  } else if (auto* bundle = m_Request->assetBundle()) {
    m_Bundle = Engine::Ref<Bundles::AssetBundle>(bundle);
    // Drops the error of an earlier attempt, so a retry that succeeds counts as a success.
    m_Error.reset();
  } else {
    m_Error = std::make_shared<LegacyBundleException>("UnknownErrorException", m_Identifier, m_Url, m_Request->error());
  }
  m_Request.reset();
}

// One step of the download: a slot in the pipeline, then one attempt per time-out with the
// stall detector, then a wait while a failure is unanswered.
void AssetBundleHandler::UpdateDownload() {
  // Can run more than once in a frame: from a request, from UpdateLoad and from the slot list. A
  // step must not assume that a frame has passed since the last one.
  if (!m_WantDownload || m_Step == Step::Done) {
    m_DownloadDone = m_Step == Step::Done;
    return;
  }
  switch (m_Step) {
    case Step::WaitCache: m_Step = Step::WaitSlot; [[fallthrough]];
    case Step::WaitSlot:
      // A full list refuses the handler, which then tries again at its next step. Contains keeps
      // it from taking a second slot.
      if (!m_S.downloads->Contains(this) && !m_S.downloads->Add(this)) break;
      m_Attempt = 0;
      if (m_S.timeouts.empty()) {
        m_Error = std::make_shared<LegacyBundleException>("UnknownErrorException", m_Identifier, m_Url, "");
        m_Step = Step::WaitInterruptor;
        break;
      }
      StartAttempt();
      m_Step = Step::Attempt;
      break;
    case Step::Attempt: {
      if (!m_Request->isDone()) {
        const double now = m_S.clock ? m_S.clock() : 0.0;
        const auto& web = m_Request->webRequest();
        const std::uint64_t bytes = web ? web->downloadedBytes() : 0;
        if (!m_Aborted) {
          if (bytes != m_LastBytes) {
            m_LastBytes = bytes;
            m_StallStart.reset();
          } else if (!m_StallStart) {
            m_StallStart = now;
          }
          // The stall clock starts at the first step without new bytes and is cleared by new ones.
          // With a limit of 5, bytes unchanged since a step at 12.0 abort the attempt at the first
          // step from 17.0 on. Negative limits count as 0, and 0 aborts at the first unfinished
          // step.
          const double elapsed = m_StallStart ? now - *m_StallStart : 0.0;
          const double limit = static_cast<double>(std::max(0, m_S.forceTimeoutInterval));
          if (elapsed >= limit) {
            m_Aborted = true;
            m_Request->Abort();
          }
        }
        // Abort may finish the request at once; if not, m_Aborted keeps it from being aborted
        // again while the handler waits for it to end.
        if (!m_Request->isDone()) break;
      }
      FinishAttempt();
      // With time-outs [10, 30] a first failure raises m_Attempt to 1 and starts the 30 second
      // try; a second raises it to 2, which ends the download with the last error. A success
      // leaves m_Attempt alone.
      if (m_Bundle || ++m_Attempt >= m_S.timeouts.size()) {
        m_Step = Step::WaitInterruptor;
      } else {
        StartAttempt();
      }
      break;
    }
    case Step::WaitInterruptor:
      // The slot stays taken during this wait, as FrameStep frees it once the download is done; an
      // unanswered failure thus also holds back handlers waiting for a slot.
      if (m_S.interruptor->isLocked()) break;
      m_Step = Step::Done;
      break;
    case Step::Done: break;
  }
  m_DownloadDone = m_Step == Step::Done;
}

void AssetBundleHandler::UpdateLoad() {
  if (!m_WantLoad || m_LoadStep == LoadStep::Done) {
    m_LoadDone = m_LoadStep == LoadStep::Done;
    return;
  }
  switch (m_LoadStep) {
    case LoadStep::WaitDownload:
      // Advances the download itself, so a load gets on even without a separate download request.
      UpdateDownload();
      if (!m_DownloadDone) break;
      if (!m_Bundle) {
        m_LoadStep = LoadStep::Done;
        break;
      }
      m_LoadStep = LoadStep::WaitSlot;
      [[fallthrough]];
    case LoadStep::WaitSlot:
      if (!m_S.loads->Contains(this) && !m_S.loads->Add(this)) break;
      m_LoadStep = LoadStep::Loading;
      [[fallthrough]];
    case LoadStep::Loading: {
      auto* bundle = m_Bundle.Get();
      if (bundle != nullptr) {
        // Loads the bundle's assets in one step. An asset whose type isn't found or that doesn't
        // load is skipped; the load fails when not one is left.
        for (const auto& path : bundle->GetAllAssetNames()) {
          Bundles::AssetType type{};
          if (!bundle->TryGetAssetType(path, type)) continue;
          if (auto* asset = bundle->LoadAsset(path, type)) m_Assets.push_back(asset->WeakId());
        }
      }
      if (bundle == nullptr || m_Assets.empty())
        m_Error = std::make_shared<LegacyBundleException>("LoadErrorException", m_Identifier, m_Url, "");
      m_LoadStep = LoadStep::WaitInterruptor;
      break;
    }
    case LoadStep::WaitInterruptor:
      if (m_S.interruptor->isLocked()) break;
      m_LoadStep = LoadStep::Done;
      break;
    case LoadStep::Done: break;
  }
  m_LoadDone = m_LoadStep == LoadStep::Done;
}

// Repeatable, since it empties what it releases. The steps are not set back, so a disposed handler
// can't start over.
void AssetBundleHandler::Dispose() {
  m_Assets.clear();
  m_AssetView.clear();
  if (auto* bundle = m_Bundle.Get()) bundle->Unload(true);
  m_Bundle = {};
  if (m_Request) m_Request->Abort();
  m_Request.reset();
}

// ---- requests ----

BundleRequest::BundleRequest(bool load, std::shared_ptr<ErrorInterruptor> interruptor, HandlerPtr handler,
                             Success onSuccess, Failure onFailed)
    : m_Load(load),
      m_Interruptor(std::move(interruptor)),
      m_Handler(std::move(handler)),
      m_OnSuccess(std::move(onSuccess)),
      m_OnFailed(std::move(onFailed)) {
  m_Handler->Lock(this);
  if (m_Load) m_Handler->EnsureLoad();
  else m_Handler->EnsureDownload();
}

BundleRequest::~BundleRequest() { Dispose(); }

float BundleRequest::progress() const {
  if (!m_Handler) return 0.0f;
  if (!m_Load) return m_Handler->downloadProgress();
  // A finished download with an unstarted load gives (1 + 0) / 2 = 0.5.
  return (m_Handler->downloadProgress() + m_Handler->loadProgress()) / 2.0f;
}

void BundleRequest::Update() {
  if (!m_Handler) return;
  if (m_Load) m_Handler->UpdateLoad();
  else m_Handler->UpdateDownload();
  if (m_IsDone) return;
  if (!(m_Load ? m_Handler->loadIsDone() : m_Handler->downloadIsDone())) return;
  // Another request's unanswered failure delays this report, successes included; it is tried again
  // next frame.
  if (m_Interruptor->isLocked()) return;
  m_IsDone = true;
  const bool ok = m_Load ? m_Handler->assetCollection() != nullptr : m_Handler->assetBundle() != nullptr;
  auto handler = m_Handler;  // a callback may dispose this request
  if (ok) {
    auto callback = std::move(m_OnSuccess);
    if (callback) callback(*handler);
  } else {
    // Locked before the callback, because the callback may answer by disposing the request, which
    // unlocks; the reverse order would leave a lock behind.
    m_Interruptor->Lock(this);
    auto callback = std::move(m_OnFailed);
    if (callback) callback(handler->exception());
  }
}

void BundleRequest::Dispose() {
  if (!m_Handler) return;
  m_Handler->Unlock(this);
  m_Handler.reset();
  if (m_Interruptor) m_Interruptor->Unlock(this);
}

// ---- manager ----

AssetBundleManager::AssetBundleManager(std::size_t downloadHandlerCount, std::size_t loadHandlerCount,
                                       std::vector<int> timeouts, int forceTimeoutInterval, std::function<double()> clock) {
  // Handlers copy m_S, but the lists and the interruptor are shared pointers, so the limits and
  // the lock apply across them all.
  m_S.downloads = std::make_shared<FixedList<AssetBundleHandler*>>(downloadHandlerCount);
  m_S.loads = std::make_shared<FixedList<AssetBundleHandler*>>(loadHandlerCount);
  m_S.interruptor = std::make_shared<ErrorInterruptor>();
  m_S.timeouts = std::move(timeouts);
  m_S.forceTimeoutInterval = forceTimeoutInterval;
  m_S.clock = clock ? std::move(clock) : [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

AssetBundleManager::~AssetBundleManager() = default;

AssetBundleManager& AssetBundleManager::Instantiate(std::size_t downloadHandlerCount, std::size_t loadHandlerCount,
                                                    std::vector<int> timeouts, int forceTimeoutInterval) {
  // Later arguments are ignored while a manager exists; the host object is tested apart, so one
  // that was destroyed is made again.
  if (!s_Manager)
    s_Manager = std::make_unique<AssetBundleManager>(downloadHandlerCount, loadHandlerCount, std::move(timeouts),
                                                     forceTimeoutInterval);
  if (!s_ManagerObject) {
    auto* object = Engine::SceneObject::Create("AssetBundleManager");
    Engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<AssetBundleManagerHost>();
    s_ManagerObject = Engine::Ref<Engine::SceneObject>(object);
  }
  return *s_Manager;
}

void AssetBundleManager::OnInstanceReset(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

AssetBundleManager* AssetBundleManager::instance() { return s_Manager.get(); }

std::uint64_t AssetBundleManager::StartRoutine(Routine step) {
  // Zero must stay unused, as Repository takes id 0 for no routine.
  const auto id = m_NextRoutine++;
  m_Routines.emplace_back(id, std::move(step));
  return id;
}

void AssetBundleManager::StopRoutine(std::uint64_t id) {
  std::erase_if(m_Routines, [id](const auto& r) { return r.first == id; });
}

BundleRequestPtr AssetBundleManager::Make(bool load, const std::string& cacheFolder, const std::string& identifier,
                                          const std::string& url, const Bundles::Hash128& hash, std::uint32_t crc,
                                          BundleRequest::Success onSuccess, BundleRequest::Failure onFailed) {
  const std::string key = AssetBundleHandler::KeyOf(url);
  HandlerPtr handler;
  // A handler found here keeps its own cache folder, identifier, hash and CRC, and those given to
  // this call are ignored.
  for (const auto& h : m_Handlers)
    if (h->key() == key) {
      handler = h;
      break;
    }
  if (!handler) {
    handler = std::make_shared<AssetBundleHandler>(m_S, cacheFolder, identifier, url, hash, crc);
    m_Handlers.push_back(handler);
  }
  auto request = std::make_shared<BundleRequest>(load, m_S.interruptor, handler, std::move(onSuccess), std::move(onFailed));
  m_Requests.push_back(request);
  return request;
}

BundleRequestPtr AssetBundleManager::Download(const std::string& cacheFolder, const std::string& identifier,
                                              const std::string& url, const Bundles::Hash128& hash, std::uint32_t crc,
                                              BundleRequest::Success onSuccess, BundleRequest::Failure onFailed) {
  return Make(false, cacheFolder, identifier, url, hash, crc, std::move(onSuccess), std::move(onFailed));
}

BundleRequestPtr AssetBundleManager::Load(const std::string& cacheFolder, const std::string& identifier,
                                          const std::string& url, const Bundles::Hash128& hash, std::uint32_t crc,
                                          BundleRequest::Success onSuccess, BundleRequest::Failure onFailed) {
  return Make(true, cacheFolder, identifier, url, hash, crc, std::move(onSuccess), std::move(onFailed));
}

bool AssetBundleManager::IsDownloading(const std::string& key) const {
  for (std::size_t i = 0; i < m_S.downloads->Count(); ++i)
    if ((*m_S.downloads)[i]->key() == key) return true;
  return false;
}

void AssetBundleManager::FrameStep() {
  // Routines started during this step first run in the next one.
  std::vector<std::uint64_t> ids;
  ids.reserve(m_Routines.size());
  for (const auto& r : m_Routines) ids.push_back(r.first);
  // Goes by index because a callback may add requests while the loop runs. A finished request
  // leaves the list but keeps its handler locked until it is disposed.
  for (std::size_t i = 0; i < m_Requests.size();) {
    auto request = m_Requests[i].lock();
    if (request) request->Update();
    if (!request || request->isDone() || request->isDisposed()) m_Requests.erase(m_Requests.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
  for (std::size_t i = 0; i < m_S.downloads->Count();) {
    auto* handler = (*m_S.downloads)[i];
    handler->UpdateDownload();
    if (handler->downloadIsDone()) m_S.downloads->RemoveAt(i);
    else ++i;
  }
  for (std::size_t i = 0; i < m_S.loads->Count();) {
    auto* handler = (*m_S.loads)[i];
    handler->UpdateLoad();
    if (handler->loadIsDone()) m_S.loads->RemoveAt(i);
    else ++i;
  }
  // The slot lists hold plain pointers, so a handler still in one must outlive its last request.
  std::erase_if(m_Handlers, [this](const HandlerPtr& h) {
    if (h->isLocked() || m_S.downloads->Contains(h.get()) || m_S.loads->Contains(h.get())) return false;
    h->Dispose();
    return true;
  });
  for (const auto id : ids) {
    // Looked up again, as a routine run earlier in this loop may have stopped this one.
    const auto it = std::find_if(m_Routines.begin(), m_Routines.end(), [id](const auto& r) { return r.first == id; });
    if (it == m_Routines.end()) continue;
    const Routine step = it->second;  // the step may start or stop routines
    // Removed by id, since the step may have changed m_Routines and made `it` invalid.
    if (!step || step()) StopRoutine(id);
  }
}

}  // namespace Mirq::Tov::LegacyAssetBundles
