#include "parvelin/downloads/AssetManager.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Resources.h"
#include "parvelin/downloads/BuildMap.h"

namespace Parvelin::Downloads {

std::string ResourcesKey(const std::string& path) {
  std::string key = path;
  const auto slash = key.find_last_of('/');
  const auto dot = key.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < key.size()) {
    const std::string extension = key.substr(dot);
    for (auto at = key.find(extension); at != std::string::npos; at = key.find(extension, at)) key.erase(at, extension.size());
  }
  static constexpr std::string_view kFolder = "Resources/";
  for (auto at = key.find(kFolder, 1); at != std::string::npos; at = key.find(kFolder, at + 1)) {
    const char before = key[at - 1];
    if (before == '/' || std::isspace(static_cast<unsigned char>(before))) return key.substr(at + kFolder.size());
  }
  return key;
}

AssetLoadOperation::AssetLoadOperation(std::string path, Bundles::AssetType type, AssetData* asset, std::vector<Step> steps,
                                       bool preloadOnly)
    : m_Path(std::move(path)), m_Type(type), m_Asset(asset), m_Steps(std::move(steps)), m_PreloadOnly(preloadOnly) {
  if (m_Asset != nullptr && m_Asset->BundleData != nullptr && !m_PreloadOnly) m_Asset->BundleData->AddDeepRef();
}

namespace {
class OperationProcess final : public ILoadProcess {
 public:
  explicit OperationProcess(std::weak_ptr<AssetLoadOperation> op) : m_Op(std::move(op)) {}
  float Progress() const override { return IsCompleted() ? 1.0f : 0.0f; }
  bool IsRunning() const override { return true; }
  bool IsCompleted() const override {
    auto op = m_Op.lock();
    return op && op->IsCompleted();
  }
  bool IsFinish() const override { return IsCompleted(); }
  bool IsError() const override {
    auto op = m_Op.lock();
    return !op || op->IsError() || (op->IsDisposed() && !op->IsCompleted());
  }
  bool IsCanceled() const override { return false; }
  bool IsDisposed() const override { return m_Op.expired(); }
  void Dispose() override { m_Op.reset(); }

 private:
  std::weak_ptr<AssetLoadOperation> m_Op;
};
}  // namespace



AssetLoadOperation::~AssetLoadOperation() { Dispose(); }

void AssetLoadOperation::Fail(ResultCode code) {
  if (IsEnded()) return;
  m_IsError = true;
  OnCompleted = nullptr;
  auto callback = std::move(OnError);
  OnError = nullptr;
  callback.Call(std::move(code));
}

void AssetLoadOperation::Finish(Engine::EngineObject* asset) {
  if (IsEnded()) return;
  if (asset == nullptr) {
    Fail(ParvelinResult::LoadError("LoadAsset Error: " + m_Path, nullptr));
    return;
  }
  m_Content = asset->WeakId();
  m_IsCompleted = true;
  OnError = nullptr;
  auto callback = std::move(OnCompleted);
  OnCompleted = nullptr;
  callback.Call(asset);
}

void AssetLoadOperation::Update() {
  if (IsEnded()) return;
  // The steps: each process must end before the next starts.
  while (m_Current || m_Next < m_Steps.size()) {
    if (!m_Current) m_Current = m_Steps[m_Next++]();
    if (m_Current->IsError()) {
      Fail(ParvelinResult::LoadError("LoadAsset Error: " + m_Path + " (" + m_Current->ToString() + ")", nullptr));
      return;
    }
    if (!m_Current->IsCompleted()) return;
    m_Current = nullptr;
  }
  if (m_Scene) {
    if (!m_SceneLoad) {
      if (m_Asset != nullptr) {
        auto* bundle = m_Asset->BundleData != nullptr ? m_Asset->BundleData->Bundle() : nullptr;
        const auto scenes = bundle != nullptr ? bundle->GetAllScenePaths() : std::vector<std::string>{};
        if (std::find(scenes.begin(), scenes.end(), m_Path) == scenes.end()) {
          Fail(ParvelinResult::LoadError("LoadLevel Error: " + m_Path + " (bundle not in memory)", nullptr));
          return;
        }
      }
      m_SceneLoad = Engine::SceneManager::LoadSceneAsync(std::filesystem::path(m_Path).stem().string(), *m_Scene);
      if (!m_SceneLoad) {
        Fail(ParvelinResult::LoadError("LoadLevel Error: " + m_Path, nullptr));
        return;
      }
    }
    if (!m_SceneLoad->isDone()) return;
    m_PreloadOnly = true;  // completes without an asset
  }
  if (m_PreloadOnly) {
    m_IsCompleted = true;
    OnError = nullptr;
    auto callback = std::move(OnCompleted);
    OnCompleted = nullptr;
    callback.Call(nullptr);
    return;
  }
  if (m_Asset == nullptr) {
    // Not in any bundle: the resources folder, in this frame.
    Finish(Engine::Resources::LoadTextAsset(ResourcesKey(m_Path)));
    return;
  }
  if (!m_Started) {
    m_Started = true;
    auto* bundle = m_Asset->BundleData != nullptr ? m_Asset->BundleData->Bundle() : nullptr;
    if (bundle == nullptr) {
      Fail(ParvelinResult::LoadError("LoadAsset Error: " + m_Path + " (bundle not in memory)", nullptr));
      return;
    }
    m_Request = bundle->LoadAssetAsync(m_Path, m_Type);
  }
  if (m_Request && m_Request->isDone()) Finish(m_Request->asset());
}

void AssetLoadOperation::Dispose() {
  if (m_IsDisposed) return;
  if (!m_IsCompleted && !m_IsError) Fail(ParvelinResult::ClientError("LoadAsset Canceled: " + m_Path));
  m_IsDisposed = true;
  if (m_Current) m_Current = nullptr;
  if (m_Asset != nullptr && m_Asset->BundleData != nullptr && !m_PreloadOnly) m_Asset->BundleData->ReleaseDeepRef();
  m_Asset = nullptr;
}

AssetManager::AssetManager(const GroupConfig& config, Platform platform, std::string extension, int lines)
    : m_Config(config), m_Platform(std::move(platform)), m_Extension(std::move(extension)) {
  m_Databases.Add(m_Config.Identifier(), m_LoadDatabase);
  m_DownloadProvider = DownloadProvider::Build(m_Databases, m_StorageDatabase, lines);
  m_DownloadProvider->OnDownloadError = [this](ResultCode code) { m_ErrorHandler.Receive(std::move(code)); };
  m_DownloadProvider->OnDownloaded = [this](RuntimeBundleData* record, const FileInfo& file) {
    auto result = m_StorageDatabase.Save(file, record->Cachable());
    if (!result.IsSuccess()) m_ErrorHandler.Receive(std::move(result));
  };
}

AssetManager::~AssetManager() {
  Stop();
  ReleaseRecords();
}

AssetLoadOperationPtr AssetManager::Track(AssetLoadOperationPtr op) {
  if (m_Issued.size() >= 2 * m_IssuedPruned + 64) {
    std::erase_if(m_Issued, [](const auto& weak) { return weak.expired(); });
    m_IssuedPruned = m_Issued.size();
  }
  m_Issued.push_back(op);
  return op;
}

void AssetManager::ReleaseRecords() {
  m_UnloadProvider.Clear();
  auto issued = std::move(m_Issued);
  m_Issued.clear();
  m_IssuedPruned = 0;
  for (auto& weak : issued)
    if (auto op = weak.lock()) op->Forget();
}

Engine::Coroutine AssetManager::Setup() {
  co_yield m_StorageDatabase.Initialize(m_Platform, m_Config, m_Extension);
  co_yield m_StorageDatabase.Flush();
}

ResultCode AssetManager::Login(const std::string* buildMap) {
  ReleaseRecords();
  m_DownloadProvider->Init();
  auto result = buildMap != nullptr && !buildMap->empty()
                    ? BuildMap::Read(*m_LoadDatabase, *buildMap, m_Platform, m_Config, m_Extension)
                    : ParvelinResult::ClientError("Manifest Load Error");
  if (result.IsError()) m_ErrorHandler.Receive(result);
  return result;
}

LoadProcessPtr AssetManager::Deep(const std::string& assetPath, bool download, bool isErrorSuppression) {
  auto* asset = m_Databases.GetAssetData(assetPath);
  if (asset == nullptr || asset->BundleData == nullptr) return SkipLoadProcess::Empty();
  std::vector<LoadProcessPtr> list;
  for (auto* record : asset->BundleData->Closure())
    list.push_back(download ? m_DownloadProvider->CacheOrDownload(record->Identifier())
                            : m_DownloadProvider->LoadFile(record->Identifier(), isErrorSuppression));
  return ToParallel(std::move(list));
}

LoadProcessPtr AssetManager::DeepDownload(const std::string& assetPath) { return Deep(assetPath, true, false); }

LoadProcessPtr AssetManager::DeepOpenFile(const std::string& assetPath, bool isErrorSuppression) {
  return Deep(assetPath, false, isErrorSuppression);
}

LoadSteps AssetManager::PreSteps(const std::string& path) {
  LoadSteps steps;
  if (!m_Databases.Contains(path)) return steps;
  // Download first (unless suppressed), then open; suppressed opens report no errors.
  if (!IsDownloadSuppression) steps.push_back([this, path] { return DeepDownload(path); });
  const bool suppress = IsDownloadSuppression;
  steps.push_back([this, path, suppress] { return DeepOpenFile(path, suppress); });
  return steps;
}

AssetLoadOperationPtr AssetManager::LoadAsset(const std::string& assetPath, Bundles::AssetType type) {
  auto op = m_Factories.GetFromAsset(assetPath).Create(assetPath, type, PreSteps(assetPath));
  m_Operations.push_back(Track(op));
  return op;
}

AssetLoadOperationPtr AssetManager::LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode) {
  AssetLoadOperationPtr op;
  try {
    op = m_Factories.GetFromScene(scenePath).Create(scenePath, mode, PreSteps(scenePath));
  } catch (const System::InvalidOperationException& e) {
    auto code = ParvelinResult::ClientError(e.what());
    m_ErrorHandler.Receive(code);
    op = std::make_shared<AssetLoadOperation>(scenePath, Bundles::AssetType::Binary, nullptr, LoadSteps{});
    op->SetScene(mode);
    op->Refuse(std::move(code));
    return op;
  }
  m_Operations.push_back(Track(op));
  return op;
}

void AssetManager::DoUpdate() {
  m_DownloadProvider->DoUpdate();
  auto operations = m_Operations;
  for (auto& op : operations) {
    const bool ended = op->IsEnded();
    op->Update();
    if (!ended && op->IsError()) m_ErrorHandler.Receive(ParvelinResult::LoadError("LoadAsset Error: " + op->Path(), nullptr));
  }
  m_UnloadProvider.Poll();
  std::erase_if(m_Operations, [](const auto& op) { return op->IsEnded(); });
  m_ErrorHandler.Update();
}

AssetLoadOperationPtr AssetManager::AddLifeCycle(const std::string& assetPath, std::shared_ptr<ILifeCycle> cycle) {
  auto* asset = m_Databases.GetAssetData(assetPath);
  std::vector<AssetLoadOperation::Step> steps;
  steps.push_back([this, assetPath] { return DeepDownload(assetPath); });
  steps.push_back([this, assetPath] { return DeepOpenFile(assetPath, false); });
  auto op = std::make_shared<AssetLoadOperation>(assetPath, Bundles::AssetType::Binary, asset, std::move(steps), true);
  m_Operations.push_back(Track(op));
  m_UnloadProvider.AddLifeCycle(std::make_shared<OperationProcess>(op), std::move(cycle),
                                asset != nullptr ? asset->BundleData : nullptr, true);
  return op;
}

Engine::Coroutine AssetManager::Unload(bool isForceUnloadAll) {
  return isForceUnloadAll ? m_UnloadProvider.ForceUnload() : m_UnloadProvider.UnloadUnusedAssets();
}

Engine::Coroutine AssetManager::Unload(std::vector<std::string> labels, bool isForceUnload) {
  return isForceUnload ? m_UnloadProvider.ForceUnload(std::move(labels)) : m_UnloadProvider.UnloadUnusedAssets(std::move(labels));
}

void AssetManager::Stop() {
  m_DownloadProvider->Cancel();
  m_UnloadProvider.Clear();
  auto operations = std::move(m_Operations);
  m_Operations.clear();
  for (auto& op : operations) op->Dispose();
}

LoadProcessPtr AssetManager::SingleDownload(const std::string& abName) {
  auto* record = m_Databases.GetBundleData(abName);
  return record == nullptr ? SkipLoadProcess::Empty() : m_DownloadProvider->CacheOrDownload(record->Identifier());
}

LoadProcessPtr AssetManager::SingleOpenFile(const std::string& abName, bool isErrorSuppression) {
  auto* record = m_Databases.GetBundleData(abName);
  return record == nullptr ? SkipLoadProcess::Empty() : m_DownloadProvider->LoadFile(record->Identifier(), isErrorSuppression);
}

Engine::Coroutine AssetManager::Flush() { return m_StorageDatabase.Flush(); }

Engine::Coroutine AssetManager::StorageClear() {
  co_yield Unload(true);
  m_StorageDatabase.CleanUp();
}

Engine::Coroutine AssetManager::Logout() {
  m_ErrorHandler.Init();
  m_DownloadProvider->Cancel();
  auto operations = std::move(m_Operations);
  m_Operations.clear();
  for (auto& op : operations) op->Dispose();
  co_yield m_UnloadProvider.ForceUnload();
  ReleaseRecords();
  m_Databases.Clear();
  co_yield nullptr;
}

bool AssetManager::HasCachedBundle(const std::string& identifier) {
  auto* record = m_Databases.GetBundleData(identifier);
  if (record == nullptr) return false;
  if (record->Url() && record->Url()->IsLocal()) return true;
  return m_StorageDatabase.HasStorage(record->Cachable());
}

ResultCode AssetManager::Delete(const std::string& abName) {
  auto* record = m_Databases.GetBundleData(abName);
  if (record == nullptr) return ParvelinResult::NotFoundIdentifier(abName);
  return m_StorageDatabase.Delete(record->Cachable());
}

std::vector<RuntimeBundleData*> AssetManager::GetNeedDownloadList() const {
  std::vector<RuntimeBundleData*> list;
  for (auto* record : m_Databases.BundleList())
    if (!m_StorageDatabase.HasStorage(record->Cachable())) list.push_back(record);
  return list;
}

}  // namespace Parvelin::Downloads

namespace Parvelin::Downloads {

std::vector<std::string> AssetManager::SearchFileList(const std::string& searchKey) const {
  auto paths = m_Databases.AssetPaths();
  if (searchKey.empty()) return paths;
  // The key is the caller's text, never a pattern: "*" matches any run of characters, and the
  // pieces between must follow one another somewhere in the path.
  std::vector<std::string> pieces(1);
  for (char c : searchKey) {
    if (c == '*') pieces.emplace_back();
    else pieces.back() += c;
  }
  std::erase_if(paths, [&](const std::string& path) {
    std::size_t at = 0;
    for (const auto& piece : pieces) {
      const auto found = path.find(piece, at);
      if (found == std::string::npos) return true;
      at = found + piece.size();
    }
    return false;
  });
  return paths;
}

}  // namespace Parvelin::Downloads
