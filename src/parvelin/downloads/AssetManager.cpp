/*
 * Runs one group's bundles by joining its databases, storage, downloads, loads and life cycles,
 * and funnels their failures into one error handler. A load looks its path up in the merged
 * databases, gets download and open steps for it, and is queued; DoUpdate then moves all stages on
 * once per frame. Operations and life cycles point straight at database records, so the code
 * detaches them through ReleaseRecords before a login or logout changes those records. Setup and
 * Login fill a group's database from a build map.
 */
#include "parvelin/downloads/AssetManager.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Resources.h"
#include "parvelin/downloads/BuildMap.h"

namespace Parvelin::Downloads {

namespace {
// The status of an operation as the unload provider polls it: completed, or failed once gone.
class OperationProcess final : public ILoadProcess {
 public:
  // Holds the load weakly, so polling its status does not keep alive an operation that everyone
  // else has dropped.
  explicit OperationProcess(std::weak_ptr<AssetLoadOperation> op) : m_Op(std::move(op)) {}
  float Progress() const override { return IsCompleted() ? 1.0f : 0.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override {
    auto op = m_Op.lock();
    return op && op->IsCompleted();
  }
  bool IsFinish() const override { return IsCompleted(); }
  // An operation that is gone counts as failed, even if it had completed before it was destroyed.
  // One that still exists but was disposed counts as failed only when it had not completed,
  // because loads from the resources folder dispose themselves right after delivery.
  bool IsError() const override {
    auto op = m_Op.lock();
    return !op || op->IsError() || (op->IsDisposed() && !op->IsCompleted());
  }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return m_Op.expired(); }
  // Lets go of the reference without disposing the load itself; from then on this process reads as
  // both disposed and failed.
  void Dispose() override { m_Op.reset(); }

 private:
  std::weak_ptr<AssetLoadOperation> m_Op;
};
}  // namespace

// The configuration is kept by reference and must outlive the manager. The callbacks set here
// capture this, so the manager must stay at its address while its providers can fire them.
AssetManager::AssetManager(const GroupConfig& config, Platform platform, std::string extension, int lines)
    : m_Config(config), m_Platform(std::move(platform)), m_Extension(std::move(extension)) {
  m_Databases.Add(m_Config.Identifier(), m_LoadDatabase);
  m_DownloadProvider = DownloadProvider::Build(m_Databases, m_StorageDatabase, lines);
  m_DownloadProvider->OnDownloadError = [this](ResultCode code) { m_ErrorHandler.Receive(std::move(code)); };
  m_AssetLoadProvider.SetOnError([this](ResultCode code) { m_ErrorHandler.Receive(std::move(code)); });
  // A finished download is saved to storage here; a failed save goes to the error handler like a
  // failed download does.
  m_DownloadProvider->OnDownloaded = [this](RuntimeBundleData* record, const FileInfo& file) {
    auto result = m_StorageProvider.Save(*record, file);
    if (!result.IsSuccess()) m_ErrorHandler.Receive(std::move(result));
  };
}

// The delegated constructor has already wired the providers, so this body swaps parts in place.
// Assigning into m_StorageDatabase keeps the object that m_StorageProvider was built with. A group
// that reads no build map gets an empty database registered under its own identifier.
AssetManager::AssetManager(const AssetBundleConfig& config, Platform platform, const RuntimeAssetManagerBuilder& builder)
    : AssetManager(config, std::move(platform), config.Extension(), builder.DownloadProvider().EngineNum()) {
  m_AssetLoadProvider.Container = builder.AssetProvider().Factory(m_Databases);
  m_StorageDatabase = StorageDatabase(builder.SaveBuilder().Build());
  m_BuildMapBuilder = config.Database().TableBuilder();
  m_LoadDatabase->SetPriority(config.Priority());
  if (!config.Database().ReadsBuildMap()) {
    m_ReadsBuildMap = false;
    m_Databases.Add(m_Config.Identifier(), std::make_shared<EmptyDatabase>());
  }
}

// Stop cancels what is still queued, while ReleaseRecords also reaches finished loads that callers
// still hold. Without the second call, disposing such a load later would release a reference on a
// record destroyed with the databases.
AssetManager::~AssetManager() {
  Stop();
  ReleaseRecords();
}

AssetLoadOperationPtr AssetManager::Track(AssetLoadOperationPtr op) {
  // Expired entries are pruned only when the list has doubled since the last pruning, plus 64,
  // which keeps the average cost per load small. The first pruning comes at 64 entries; if 40 of
  // them are alive, the next comes at 2 * 40 + 64 = 144.
  if (m_Issued.size() >= 2 * m_IssuedPruned + 64) {
    std::erase_if(m_Issued, [](const auto& weak) { return weak.expired(); });
    m_IssuedPruned = m_Issued.size();
  }
  m_Issued.push_back(op);
  return op;
}

void AssetManager::ReleaseRecords() {
  m_UnloadProvider.Clear();
  // Forgetting a load can call its OnError, and that handler may request another load. Moving the
  // list out first keeps Track from growing the vector while this loop walks it.
  auto issued = std::move(m_Issued);
  m_Issued.clear();
  m_IssuedPruned = 0;
  for (auto& weak : issued)
    if (auto op = weak.lock()) op->Forget();
  // Also disposes the queued preloads, which Track does not record, and with them any steps that
  // hold a record pointer.
  m_AssetLoadProvider.Cancel();
}

Engine::Coroutine AssetManager::Setup() {
  // The table has to be read before the flush, because the flush drops files that have no record
  // and would have nothing to compare them with.
  co_yield m_StorageDatabase.Initialize(m_Platform, m_Config, m_Extension);
  co_yield m_StorageDatabase.Flush();
}

// Filling a fresh database instead of the registered one lets Register discard a failed fill
// without harm to the present records.
std::shared_ptr<LoadDatabase> AssetManager::NewGroupDatabase(const GroupConfig& config) const {
  auto database = std::make_shared<LoadDatabase>();
  if (config.Identifier() == m_Config.Identifier()) database->SetPriority(m_LoadDatabase->Priority());
  return database;
}

void AssetManager::Register(const GroupConfig& config, std::shared_ptr<LoadDatabase> database) {
  // A failed fill leaves the group what it had; a group that holds nothing yet takes the
  // failed database, whose creation result tells what went wrong.
  const ILoadDatabase* registered = m_Databases.Get(config.Identifier());
  const bool holdsNothing = registered == nullptr || (registered->BundleList().empty() && registered->AssetPaths().empty());
  if (database->CreateResult().IsError() && !holdsNothing) return;
  // m_LoadDatabase has to follow the registered database, since Database() and the priority of the
  // next new database are read from it. It is set before the pointer is moved away below.
  if (config.Identifier() == m_Config.Identifier()) m_LoadDatabase = database;
  m_Databases.Add(config.Identifier(), std::move(database));
}

// Stores the result in the database as well as returning it: Register decides by the stored one,
// so this must run first.
ResultCode AssetManager::Fill(LoadDatabase& database, const IVersionManifest& manifest, const Platform& platform,
                              const GroupConfig& config) {
  const auto parser = m_BuildMapBuilder ? m_BuildMapBuilder->GetParser() : FileBuilder<BuildMapDataTable>::Parser(&BuildMapDataTable::FromJson);
  auto result = BuildMap::Read(database, manifest.RawData(), parser, platform, config, m_Extension,
                               RuntimeBundleDataCreater::Default(), this);
  database.SetCreateResult(result);
  return result;
}

// The loader and configuration are references and must live until the database is registered. The
// given platform applies to the build map, while the storage set-up uses the manager's own.
Engine::Coroutine AssetManager::Setup(Platform platform, const IManifestLoader& loader, const GroupConfig& config) {
  if (!m_ReadsBuildMap && config.Identifier() == m_Config.Identifier()) {
    co_yield Setup();
    co_return;
  }
  const auto manifest = loader.GetManifest(config.BuildMapName());
  auto database = NewGroupDatabase(config);
  // A missing manifest is noted in the database alone, whereas a map that fails to read also
  // reaches the error handler. In both cases the registration and the storage set-up still follow.
  if (!manifest || !manifest->IsValid()) {
    database->SetCreateResult(ParvelinResult::ClientError("BuildMap Get Error"));
  } else if (auto result = Fill(*database, *manifest, platform, config); result.IsError()) {
    m_ErrorHandler.Receive(std::move(result));
  }
  Register(config, std::move(database));
  co_yield Setup();
}

Engine::Coroutine AssetManager::Login(Platform platform, const IManifestLoader& loader, const GroupConfig& config) {
  const auto manifest = loader.GetManifest(config.BuildMapName());
  // Operations must let go of their records before the steps below reset the downloads and replace
  // the group's database.
  ReleaseRecords();
  m_DownloadProvider->Init();
  // Checked before the manifest, so a group that reads no build map reports no missing one.
  if (!m_ReadsBuildMap && config.Identifier() == m_Config.Identifier()) co_return;
  if (!manifest || !manifest->IsValid()) {
    m_ErrorHandler.Receive(ParvelinResult::ClientError("Manifest Load Error"));
    co_return;
  }
  auto database = NewGroupDatabase(config);
  if (auto result = Fill(*database, *manifest, platform, config); result.IsError()) m_ErrorHandler.Receive(std::move(result));
  Register(config, std::move(database));
}

// Reads into the present load database rather than a new one, and does not use m_BuildMapBuilder.
// A null pointer and an empty text count alike as a missing manifest. The error is copied to the
// handler because the caller gets it too.
ResultCode AssetManager::Login(const std::string* buildMap) {
  ReleaseRecords();
  m_DownloadProvider->Init();
  if (!m_ReadsBuildMap) return ParvelinResult::Success();
  auto result = buildMap != nullptr && !buildMap->empty()
                    ? BuildMap::Read(*m_LoadDatabase, *buildMap, m_Platform, m_Config, m_Extension, this)
                    : ParvelinResult::ClientError("Manifest Load Error");
  if (result.IsError()) m_ErrorHandler.Receive(result);
  return result;
}

// An unknown path, or an asset without a bundle, gives a skip process and not null, since a step
// that gives no process fails its load.
LoadProcessPtr AssetManager::Deep(const std::string& assetPath, bool download, bool isErrorSuppression) {
  auto* asset = m_Databases.GetAssetData(assetPath);
  if (asset == nullptr || asset->BundleData == nullptr) return SkipLoadProcess::Empty();
  return Deep(*asset->BundleData, download, isErrorSuppression);
}

// Makes one process for each record in the closure and joins them, so a closure of three records
// gives three processes that finish as one step. Error suppression applies to opening; downloads
// ignore it.
LoadProcessPtr AssetManager::Deep(RuntimeBundleData& record, bool download, bool isErrorSuppression) {
  std::vector<LoadProcessPtr> list;
  for (auto* r : record.Closure())
    list.push_back(download ? m_DownloadProvider->CacheOrDownload(r->Identifier())
                            : m_DownloadProvider->LoadFile(r->Identifier(), isErrorSuppression));
  return ToParallel(std::move(list));
}

LoadProcessPtr AssetManager::DeepDownload(const std::string& assetPath) { return Deep(assetPath, true, false); }

LoadProcessPtr AssetManager::DeepOpenFile(const std::string& assetPath, bool isErrorSuppression) {
  return Deep(assetPath, false, isErrorSuppression);
}

// Steps run later than this call, so they keep a copy of the path and look the record up again
// when they run. With downloads suppressed there is one step, the opening; otherwise there are
// two.
LoadSteps AssetManager::PreSteps(const std::string& path) {
  LoadSteps steps;
  if (!m_Databases.Contains(path)) return steps;
  // Download first (unless suppressed), then open; suppressed opens report no errors.
  if (!IsDownloadSuppression) steps.push_back([this, path] { return DeepDownload(path); });
  // Copied so that a change of the setting does not alter a load that is already queued.
  const bool suppress = IsDownloadSuppression;
  steps.push_back([this, path, suppress] { return DeepOpenFile(path, suppress); });
  return steps;
}

AssetLoadOperationPtr AssetManager::LoadAsset(const std::string& assetPath, Bundles::AssetType type) {
  return Track(m_AssetLoadProvider.LoadAsset(assetPath, type, PreSteps(assetPath)));
}

AssetLoadOperationPtr AssetManager::LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode) {
  AssetLoadOperationPtr op;
  try {
    op = m_AssetLoadProvider.LoadLevel(scenePath, mode, PreSteps(scenePath));
  } catch (const System::InvalidOperationException& e) {
    auto code = ParvelinResult::ClientError(e.what());
    m_ErrorHandler.Receive(code);
    // This stand-alone operation is not queued and has already failed when the caller gets it, so
    // the caller has to check its state: an OnError set afterwards comes too late. It needs no
    // tracking because it points at no asset, and its asset type goes unread in a scene load.
    op = std::make_shared<AssetLoadOperation>(scenePath, Bundles::AssetType::Binary, nullptr, LoadSteps{});
    op->SetScene(mode);
    op->Refuse(std::move(code));
    return op;
  }
  return Track(op);
}

void AssetManager::DoUpdate() {
  // While the handler is in error, all stages below stand still, life cycle polling included;
  // Logout resets it through Init.
  if (m_ErrorHandler.IsError()) return;
  m_DownloadProvider->DoUpdate();
  m_StorageProvider.DoUpdate();
  m_AssetLoadProvider.DoUpdate();
  m_UnloadProvider.Poll();
  // Comes last so that errors received from the stages above are handled in the same frame.
  m_ErrorHandler.Update();
}

// The operation is a preload, so it takes no deep reference itself; keeping the bundles is left to
// the unload provider, which watches the operation through OperationProcess. An unknown path is
// accepted: its steps skip and the life cycle gets a null record.
AssetLoadOperationPtr AssetManager::AddLifeCycle(const std::string& assetPath, std::shared_ptr<ILifeCycle> cycle) {
  auto* asset = m_Databases.GetAssetData(assetPath);
  std::vector<AssetLoadOperation::Step> steps;
  steps.push_back([this, assetPath] { return DeepDownload(assetPath); });
  steps.push_back([this, assetPath] { return DeepOpenFile(assetPath, false); });
  auto op = Track(m_AssetLoadProvider.AddCueue(
      std::make_shared<AssetLoadOperation>(assetPath, Bundles::AssetType::Binary, asset, std::move(steps), true)));
  m_UnloadProvider.AddLifeCycle(std::make_shared<OperationProcess>(op), std::move(cycle),
                                asset != nullptr ? asset->BundleData : nullptr, true);
  return op;
}

PreloadOperationPtr AssetManager::AddLifeCycle(RuntimeBundleData& data, std::shared_ptr<ILifeCycle> cycle) {
  // The steps keep the record's address, so the record must live until they have run or been
  // dropped; ReleaseRecords cancels the queue for that reason. Here the operation is itself the
  // process that the unload provider polls.
  auto* record = &data;
  LoadSteps steps;
  steps.push_back([this, record] { return Deep(*record, true, false); });
  steps.push_back([this, record] { return Deep(*record, false, false); });
  auto op = m_AssetLoadProvider.Preload(data.Identifier(), std::move(steps));
  m_UnloadProvider.AddLifeCycle(op, std::move(cycle), record, true);
  return op;
}

Engine::Coroutine AssetManager::Unload(bool isForceUnloadAll) {
  return isForceUnloadAll ? m_UnloadProvider.ForceUnload() : m_UnloadProvider.UnloadUnusedAssets();
}

Engine::Coroutine AssetManager::Unload(std::vector<std::string> labels, bool isForceUnload) {
  return isForceUnload ? m_UnloadProvider.ForceUnload(std::move(labels)) : m_UnloadProvider.UnloadUnusedAssets(std::move(labels));
}

void AssetManager::Stop() {
  m_AssetLoadProvider.Cancel();
  m_DownloadProvider->Cancel();
  m_UnloadProvider.Clear();
}

LoadProcessPtr AssetManager::SingleDownload(const std::string& abName) {
  auto* record = m_Databases.GetBundleData(abName);
  return record == nullptr ? SkipLoadProcess::Empty() : m_DownloadProvider->CacheOrDownload(record->Identifier());
}

LoadProcessPtr AssetManager::SingleOpenFile(const std::string& abName, bool isErrorSuppression) {
  auto* record = m_Databases.GetBundleData(abName);
  return record == nullptr ? SkipLoadProcess::Empty() : m_DownloadProvider->LoadFile(record->Identifier(), isErrorSuppression);
}

Engine::Coroutine AssetManager::Flush() { return m_StorageProvider.Flush(); }

Engine::Coroutine AssetManager::StorageClear() {
  // Unloading comes first so that no bundle is still open when its cached file is deleted.
  co_yield Unload(true);
  co_yield m_StorageProvider.AllClear();
}

Engine::Coroutine AssetManager::Logout() {
  m_ErrorHandler.Init();
  m_DownloadProvider->Cancel();
  m_AssetLoadProvider.Cancel();
  // The forced unload works on the records, so it must come before they are released and cleared.
  // It may take several frames, and ReleaseRecords after it also detaches loads requested in the
  // meantime.
  co_yield m_UnloadProvider.ForceUnload();
  ReleaseRecords();
  m_Databases.Clear();
  co_yield nullptr;
}

bool AssetManager::HasCachedBundle(const std::string& identifier) {
  auto* record = m_Databases.GetBundleData(identifier);
  if (record == nullptr) return false;
  // A record without a URL is not treated as local and is looked up in storage.
  if (record->Url() && record->Url()->IsLocal()) return true;
  return m_StorageDatabase.HasStorage(record->Cachable());
}

ResultCode AssetManager::Delete(const std::string& abName) {
  auto* record = m_Databases.GetBundleData(abName);
  if (record == nullptr) return ParvelinResult::NotFoundIdentifier(abName);
  return m_StorageProvider.Delete(*record);
}

std::vector<RuntimeBundleData*> AssetManager::GetNeedDownloadList() const { return m_StorageProvider.GetNeedUpdateList(); }

}  // namespace Parvelin::Downloads

namespace Parvelin::Downloads {

std::vector<std::string> AssetManager::SearchFileList(const std::string& searchKey) const {
  auto paths = m_Databases.AssetPaths();
  if (searchKey.empty()) return paths;
  // The key is the caller's text, never a pattern: "*" matches any run of characters, and the
  // pieces between must follow one another somewhere in the path.
  std::vector<std::string> pieces(1);
  // The key "ui*icon" splits into "ui" and "icon". A star at either end, or two in a row, adds an
  // empty piece, which matches wherever the search stands and so changes nothing.
  for (char c : searchKey) {
    if (c == '*') pieces.emplace_back();
    else pieces.back() += c;
  }
  std::erase_if(paths, [&](const std::string& path) {
    std::size_t at = 0;
    for (const auto& piece : pieces) {
      // Taking the earliest match leaves the most room for later pieces. For "ui*icon", the path
      // "ui/shop/icon.png" matches "ui" at 0 and then "icon" at 8, so it stays; in "icon/ui.png"
      // the search for "icon" starts at 7, after "ui", and fails, so the path is removed.
      const auto found = path.find(piece, at);
      if (found == std::string::npos) return true;
      at = found + piece.size();
    }
    return false;
  });
  return paths;
}

}  // namespace Parvelin::Downloads
