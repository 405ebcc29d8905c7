#pragma once
// The older bundle system's transfer engine. One manager shares work per bundle file in
// handlers (by the last segment of the URL); callers hold requests on handlers. Handlers pass
// a download pipeline and a load pipeline of fixed widths; a download is tried once per entry
// of the time-out list, and an attempt with no new byte for the stall interval is aborted.
// While a reported failure is not disposed, no other request completes. The manager's frame
// step (call it once per frame) drives it all on the main thread. Nothing in the game uses
// this system; its repositories and bundle objects say so.
//
// Departures on purpose, each so that a failure always reaches its caller with its cause:
// an empty time-out list fails the request with an UnknownErrorException (not an empty error
// a caller could take for none); an UnknownErrorException carries the request's own error
// text; a bundle whose load gives no asset at all, an empty set included, fails with a
// LoadErrorException; a handler's download progress stays 1 once its bundle has arrived,
// after the web request is forgotten.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/bundles/BundleWebRequest.h"
#include "parvelin/bundles/Hash128.h"
#include "system/Exceptions.h"

namespace Mirq::Tov::LegacyAssetBundles {

template <class T>
class FixedList {
 public:
  explicit FixedList(std::size_t size) : m_Size(size) {}
  bool Add(const T& item) {
    if (m_Items.size() >= m_Size) return false;
    m_Items.push_back(item);
    return true;
  }
  bool Remove(const T& item) {
    for (auto it = m_Items.begin(); it != m_Items.end(); ++it)
      if (*it == item) {
        m_Items.erase(it);
        return true;
      }
    return false;
  }
  void RemoveAt(std::size_t index) { m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(index)); }
  bool Contains(const T& item) const {
    for (const auto& i : m_Items)
      if (i == item) return true;
    return false;
  }
  std::size_t Count() const { return m_Items.size(); }
  const T& operator[](std::size_t index) const { return m_Items[index]; }

 private:
  std::size_t m_Size;
  std::vector<T> m_Items;
};

class IAssetBundleRequest;

class ErrorInterruptor {
 public:
  void Lock(const IAssetBundleRequest* request) { m_Requests.push_back(request); }
  bool Unlock(const IAssetBundleRequest* request);
  bool isLocked() const { return !m_Requests.empty(); }

 private:
  std::vector<const IAssetBundleRequest*> m_Requests;
};

// The failures, with the bundle's identifier and URL; the text form puts the code (when any),
// identifier and URL before the message.
class LegacyBundleException : public System::Exception {
 public:
  LegacyBundleException(const char* type, std::string identifier, std::string url, std::string message,
                        std::optional<std::int64_t> code = std::nullopt);
  const char* TypeName() const noexcept override { return m_Type; }
  const std::string& identifier() const { return m_Identifier; }
  const std::string& url() const { return m_Url; }
  std::optional<std::int64_t> code() const { return m_Code; }
  std::string ToString() const;

 private:
  const char* m_Type;
  std::string m_Identifier, m_Url;
  std::optional<std::int64_t> m_Code;
};
using LegacyErrorPtr = std::shared_ptr<const LegacyBundleException>;

class IAsyncOperation {
 public:
  virtual ~IAsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const = 0;
  virtual void Dispose() = 0;
};

class IAssetBundleRequest : public IAsyncOperation {
 public:
  virtual bool isDisposed() const = 0;
  virtual void Update() = 0;
};

class AssetBundleHandler;
using HandlerPtr = std::shared_ptr<AssetBundleHandler>;

struct TransferSettings {
  std::shared_ptr<FixedList<AssetBundleHandler*>> downloads, loads;
  std::shared_ptr<ErrorInterruptor> interruptor;
  std::vector<int> timeouts;  // whole seconds, one per attempt
  int forceTimeoutInterval = 0;
  // Real seconds since some start (the stall detector's clock).
  std::function<double()> clock;
};

class AssetBundleHandler {
 public:
  // The cache key of a bundle URL: its last path segment.
  static std::string KeyOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }

  AssetBundleHandler(TransferSettings settings, std::string cacheFolder, std::string identifier, std::string url,
                     Parvelin::Bundles::Hash128 hash, std::uint32_t crc);
  ~AssetBundleHandler();

  void Lock(const IAsyncOperation* request) { m_Holders.push_back(request); }
  bool Unlock(const IAsyncOperation* request);
  bool isLocked() const { return !m_Holders.empty(); }
  std::size_t referenceCount() const { return m_Holders.size(); }

  void EnsureDownload() { m_WantDownload = true; }
  void EnsureLoad() { m_WantDownload = m_WantLoad = true; }
  void UpdateDownload();
  void UpdateLoad();
  bool downloadIsDone() const { return m_DownloadDone; }
  bool loadIsDone() const { return m_LoadDone; }
  float downloadProgress() const;
  float loadProgress() const { return m_LoadDone && !m_Assets.empty() ? 1.0f : 0.0f; }

  const std::string& key() const { return m_Key; }
  const std::string& identifier() const { return m_Identifier; }
  const std::string& url() const { return m_Url; }
  Parvelin::Bundles::AssetBundle* assetBundle() const { return m_Bundle.Get(); }
  // The assets loaded (none before the load).
  const std::vector<Engine::EngineObject*>* assetCollection() const;
  const LegacyErrorPtr& exception() const { return m_Error; }
  // Unloads the bundle with every object loaded from it.
  void Dispose();

 private:
  enum class Step { WaitCache, WaitSlot, Attempt, WaitInterruptor, Done };
  enum class LoadStep { WaitDownload, WaitSlot, Loading, WaitInterruptor, Done };
  void StartAttempt();
  void FinishAttempt();

  TransferSettings m_S;
  std::string m_CacheFolder, m_Key, m_Identifier, m_Url;
  Parvelin::Bundles::Hash128 m_Hash;
  std::uint32_t m_Crc;
  std::vector<const IAsyncOperation*> m_Holders;
  bool m_WantDownload = false, m_WantLoad = false;
  Step m_Step = Step::WaitCache;
  LoadStep m_LoadStep = LoadStep::WaitDownload;
  std::size_t m_Attempt = 0;
  std::shared_ptr<Parvelin::Bundles::BundleWebRequest> m_Request;
  bool m_Aborted = false;
  std::uint64_t m_LastBytes = 0;
  std::optional<double> m_StallStart;
  Engine::Ref<Parvelin::Bundles::AssetBundle> m_Bundle;
  std::vector<Engine::ObjectId> m_Assets;
  mutable std::vector<Engine::EngineObject*> m_AssetView;
  LegacyErrorPtr m_Error;
  bool m_DownloadDone = false, m_LoadDone = false;
};

// A caller's hold on a handler: completes once (success with the handler, or failure with
// the handler's error) and releases the handler when disposed.
class BundleRequest : public IAssetBundleRequest {
 public:
  using Success = std::function<void(AssetBundleHandler&)>;
  using Failure = std::function<void(const LegacyErrorPtr&)>;
  BundleRequest(bool load, std::shared_ptr<ErrorInterruptor> interruptor, HandlerPtr handler, Success onSuccess,
                Failure onFailed);
  ~BundleRequest() override;
  bool isDone() const override { return m_IsDone; }
  bool isDisposed() const override { return !m_Handler; }
  float progress() const override;
  void Update() override;
  void Dispose() override;
  Parvelin::Bundles::AssetBundle* assetBundle() const { return m_Handler ? m_Handler->assetBundle() : nullptr; }
  const std::vector<Engine::EngineObject*>* assetCollection() const {
    return m_Handler ? m_Handler->assetCollection() : nullptr;
  }

 private:
  bool m_Load;
  std::shared_ptr<ErrorInterruptor> m_Interruptor;
  HandlerPtr m_Handler;
  Success m_OnSuccess;
  Failure m_OnFailed;
  bool m_IsDone = false;
};
using BundleRequestPtr = std::shared_ptr<BundleRequest>;
// A request made by AssetBundleManager::Download or ::Load.
using DownloadRequest = BundleRequest;
using LoadRequest = BundleRequest;

class ProgressMonitor;
class BundleObject;
class BundleObjectRequest;

class AssetBundleManager {
 public:
  // The one manager, driven once per frame by a scene object named "AssetBundleManager" kept
  // across loads. A second call returns the first manager unchanged (its sizes stay).
  static AssetBundleManager& Instantiate(std::size_t downloadHandlerCount, std::size_t loadHandlerCount,
                                         std::vector<int> timeouts, int forceTimeoutInterval);
  static AssetBundleManager* instance();
  // Runs before the one manager goes with the static state, so its holders let go first.
  static void OnInstanceReset(std::function<void()> hook);

  AssetBundleManager(std::size_t downloadHandlerCount, std::size_t loadHandlerCount, std::vector<int> timeouts,
                     int forceTimeoutInterval, std::function<double()> clock = {});
  ~AssetBundleManager();

  BundleRequestPtr Download(const std::string& cacheFolder, const std::string& identifier, const std::string& url,
                            const Parvelin::Bundles::Hash128& hash, std::uint32_t crc, BundleRequest::Success onSuccess,
                            BundleRequest::Failure onFailed);
  BundleRequestPtr Load(const std::string& cacheFolder, const std::string& identifier, const std::string& url,
                        const Parvelin::Bundles::Hash128& hash, std::uint32_t crc, BundleRequest::Success onSuccess,
                        BundleRequest::Failure onFailed);
  // Requests, then the download pipeline, then the load pipeline, then handlers nobody holds,
  // then one step of every routine.
  void FrameStep();

  // Work spread over frames: the step runs once per frame step, first in the frame step after
  // this call, until it returns true or is stopped. A step may start and stop routines.
  using Routine = std::function<bool()>;
  std::uint64_t StartRoutine(Routine step);
  void StopRoutine(std::uint64_t id);
  std::size_t RoutineCount() const { return m_Routines.size(); }
  // The stall detector's clock (real seconds).
  double Now() const { return m_S.clock(); }

  // Monitors in attach order (attaching twice lists one twice).
  void AttachProgressMonitor(std::shared_ptr<ProgressMonitor> monitor) { m_Monitors.push_back(std::move(monitor)); }
  void DetachProgressMonitor(const std::shared_ptr<ProgressMonitor>& monitor);
  // `onSuccess` followed by each attached monitor's completion callback for the request.
  std::function<void(BundleObject&)> RegisterDownloadProgressMonitor(BundleObject& bundle, const BundleObjectRequest& request,
                                                                     std::function<void(BundleObject&)> onSuccess);
  std::function<void(BundleObject&)> RegisterLoadProgressMonitor(BundleObject& bundle, const BundleObjectRequest& request,
                                                                 std::function<void(BundleObject&)> onSuccess);

  std::size_t HandlerCount() const { return m_Handlers.size(); }
  const ErrorInterruptor& Interruptor() const { return *m_S.interruptor; }
  bool IsDownloading(const std::string& key) const;

 private:
  BundleRequestPtr Make(bool load, const std::string& cacheFolder, const std::string& identifier, const std::string& url,
                        const Parvelin::Bundles::Hash128& hash, std::uint32_t crc, BundleRequest::Success onSuccess,
                        BundleRequest::Failure onFailed);
  TransferSettings m_S;
  std::vector<HandlerPtr> m_Handlers;
  std::vector<std::weak_ptr<BundleRequest>> m_Requests;
  std::vector<std::shared_ptr<ProgressMonitor>> m_Monitors;
  std::vector<std::pair<std::uint64_t, Routine>> m_Routines;
  std::uint64_t m_NextRoutine = 1;
};

}  // namespace Mirq::Tov::LegacyAssetBundles
