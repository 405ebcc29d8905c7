#include "parvelin/bundles/BundleWebRequest.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "parvelin/base/Background.h"
#include "parvelin/bundles/Caching.h"

namespace Parvelin::Bundles {

namespace fs = std::filesystem;

std::shared_ptr<BundleWebRequest> BundleWebRequest::Get(std::string url, std::string name, Hash128 hash, std::uint32_t crc,
                                                         int timeoutSeconds) {
  std::shared_ptr<BundleWebRequest> request(new BundleWebRequest());
  request->m_Url = std::move(url);
  request->m_Name = std::move(name);
  request->m_Hash = hash;
  request->m_Crc = crc;
  request->m_TimeoutSeconds = std::max(0, timeoutSeconds);
  request->Start();
  return request;
}

void BundleWebRequest::Fail(std::string error) {
  if (isDone()) return;
  m_Error = std::move(error);
  Complete();
}

void BundleWebRequest::Start() {
  const auto file = Caching::VersionFile(m_Name, m_Hash);
  if (!file) {
    // Refused in the next poll of the worker hand-back, never inside Get.
    auto self = shared_from_this();
    Background::Post([] {}, [self] { self->Fail("Refused bundle name or hash: " + self->m_Name); });
    return;
  }
  if (Caching::IsVersionCached(m_Name, m_Hash)) {
    m_FromCache = true;
    Open(file->string());
    return;
  }
  Download(*file);
}

void BundleWebRequest::Download(const fs::path& file) {
  const auto part = fs::path(file.string() + ".part");
  m_Request = Engine::WebRequest::Create(m_Url, Engine::WebRequest::kHttpVerbGET);
  m_Request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerFile>(part));
  m_Request->timeout = m_TimeoutSeconds;
  std::weak_ptr<BundleWebRequest> weak = shared_from_this();
  m_Request->SendWebRequest().AddCompleted([weak, part, target = file](Engine::AsyncOperation*) {
    auto self = weak.lock();
    if (!self || self->isDone()) return;
    if (self->m_Request->result() != Engine::WebRequest::Result::Success) {
      self->Fail(self->m_Request->error());
      return;
    }
    // The CRC of the whole file is computed off the main thread.
    Background::Run<std::uint32_t>([part] { return AssetBundle::FileCrc(part); },
                                   [weak, part, target](std::optional<std::uint32_t> crc, std::exception_ptr) {
                                     auto self = weak.lock();
                                     std::error_code ec;
                                     if (!self || self->isDone()) {
                                       fs::remove(part, ec);
                                       return;
                                     }
                                     if (self->m_Crc != 0 && (!crc || *crc != self->m_Crc)) {
                                       fs::remove(part, ec);
                                       self->Fail("CRC mismatch for " + self->m_Url);
                                       return;
                                     }
                                     fs::rename(part, target, ec);
                                     if (ec) {
                                       fs::remove(part, ec);
                                       self->Fail("Cannot store " + target.string());
                                       return;
                                     }
                                     self->Open(target.string());
                                   });
  });
}

void BundleWebRequest::Open(const std::string& path) {
  // The file in the cache is checked whole before it is trusted. A cached copy that fails goes,
  // and the file is fetched again from its source as if it had never been cached; a download
  // that fails goes too, and the request fails.
  const bool cached = m_FromCache;
  m_Open = AssetBundle::LoadFromFileAsync(path, m_Crc, true);
  std::weak_ptr<BundleWebRequest> weak = shared_from_this();
  m_Open->AddCompleted([weak, path, cached](Engine::AsyncOperation* op) {
    auto self = weak.lock();
    if (!self || self->isDone()) {
      // Aborted (or dropped) while the file was opening: nobody takes the bundle.
      if (auto* bundle = static_cast<AssetBundleCreateRequest*>(op)->assetBundle()) bundle->Unload(true);
      return;
    }
    self->m_Bundle = self->m_Open->assetBundle();
    if (!self->m_Bundle && cached && self->m_Open->fileFailed()) {
      Engine::Log::Warning("Removed the damaged cached bundle " + path + " (" + self->m_Open->error() + "); fetching it again");
      Caching::ClearCachedVersion(self->m_Name, self->m_Hash);
      self->m_FromCache = false;
      self->Download(path);
      return;
    }
    if (!self->m_Bundle) {
      // A download that arrived damaged is not kept either.
      if (self->m_Open->fileFailed()) Caching::ClearCachedVersion(self->m_Name, self->m_Hash);
      self->Fail(self->m_Open->error());
      return;
    }
    self->Complete();
  });
}

void BundleWebRequest::Abort() {
  if (isDone()) return;
  if (m_Request) m_Request->Abort();
  Fail("Request aborted");
}

}  // namespace Parvelin::Bundles
