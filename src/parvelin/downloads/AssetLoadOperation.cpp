#include "parvelin/downloads/AssetLoadOperation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/Resources.h"
#include "system/Exceptions.h"

namespace Parvelin::Downloads {

namespace {

// A failure of the load itself, with the whole message of its result code.
struct LoadFailure : System::Exception {
  using System::Exception::Exception;
};

}  // namespace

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
    : PreDownloadOperation(std::move(path), std::move(steps)),
      m_Type(type),
      m_Asset(asset),
      m_PreloadOnly(preloadOnly),
      m_FromBundle(asset != nullptr) {
  if (m_Asset != nullptr && m_Asset->BundleData != nullptr && !m_PreloadOnly) {
    m_Asset->BundleData->AddDeepRef();
    m_Referenced = true;
  }
}

AssetLoadOperation::~AssetLoadOperation() { Dispose(); }

void AssetLoadOperation::DoRun() {
  PreDownloadOperation::DoRun();
  if (!HasPreProcess()) SkipToMainProcess();
}

void AssetLoadOperation::UpdateMainProcess() {
  if (m_MainDone) return;
  if (m_Scene) {
    if (!m_SceneLoad) {
      if (m_Asset != nullptr) {
        auto* bundle = m_Asset->BundleData != nullptr ? m_Asset->BundleData->Bundle() : nullptr;
        const auto scenes = bundle != nullptr ? bundle->GetAllScenePaths() : std::vector<std::string>{};
        if (std::find(scenes.begin(), scenes.end(), Path()) == scenes.end())
          throw LoadFailure("LoadLevel Error: " + Path() + " (bundle not in memory)");
      }
      m_SceneLoad = Engine::SceneManager::LoadSceneAsync(std::filesystem::path(Path()).stem().string(), *m_Scene);
      if (!m_SceneLoad) throw LoadFailure("LoadLevel Error: " + Path());
    }
    m_MainDone = m_SceneLoad->isDone();
    return;
  }
  if (m_PreloadOnly) {
    m_MainDone = true;
    return;
  }
  if (!m_FromBundle) {
    // Not in any bundle: the resources folder, in this frame. A key the folder does not hold
    // gives no content.
    if (auto* asset = Engine::Resources::LoadTextAsset(ResourcesKey(Path()))) m_Content = asset->WeakId();
    m_MainDone = true;
    return;
  }
  if (!m_Started) {
    m_Started = true;
    // A bundle that is not in memory when the load starts (none cached to open while downloads
    // are suppressed) answers no request: the load completes with no content.
    if (m_Asset != nullptr && m_Asset->BundleData != nullptr && m_Asset->BundleData->IsOnMemory())
      m_Request = m_Asset->LoadAsync(m_Type);
    if (!m_Request) {
      m_MainDone = true;
      return;
    }
  }
  if (m_Request->isDone()) {
    // An asset the bundle does not hold as the requested type gives no content.
    if (auto* asset = m_Request->asset()) m_Content = asset->WeakId();
    m_MainDone = true;
  }
}

float AssetLoadOperation::GetProgress() const {
  if (m_MainDone) return 1.0f;
  if (m_SceneLoad) return m_SceneLoad->progress();
  return 0.0f;
}

void AssetLoadOperation::DoComplete() {
  OnError = nullptr;
  auto callback = std::move(OnCompleted);
  OnCompleted = nullptr;
  callback.Call(m_Scene || m_PreloadOnly ? nullptr : Content());
  // Loads from the resources folder and of built-in scenes hold nothing: they end with their
  // delivery. Bundle loads keep their bundle until their owner disposes them.
  if (!m_FromBundle && !m_PreloadOnly) Dispose();
}

void AssetLoadOperation::DoCancel() {
  if (IsError()) return;
  DoFailed(ParvelinResult::ClientError("LoadAsset Canceled: " + Path()));
}

void AssetLoadOperation::DoFailed(const ResultCode& code) {
  OnCompleted = nullptr;
  auto callback = std::move(OnError);
  OnError = nullptr;
  callback.Call(code);
}

void AssetLoadOperation::DoDispose() {
  PreDownloadOperation::DoDispose();
  if (m_Referenced && m_Asset != nullptr && m_Asset->BundleData != nullptr) m_Asset->BundleData->ReleaseDeepRef();
  m_Referenced = false;
  m_Asset = nullptr;
  m_Request = nullptr;
  m_SceneLoad = nullptr;
}

ResultCode AssetLoadOperation::DoError(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const LoadFailure& failure) {
    return ParvelinResult::LoadError(failure.what(), nullptr);
  } catch (...) {
  }
  if (m_Scene || m_PreloadOnly) return ParvelinResult::LoadError(ToString(), exception);
  if (m_FromBundle) return ParvelinResult::LoadError("AssetBundle Assets Load Error :: " + Path(), exception);
  return ParvelinResult::LoadError("Resources Assets Load Error :: " + ResourcesKey(Path()), exception);
}

}  // namespace Parvelin::Downloads
