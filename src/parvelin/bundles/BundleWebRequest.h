#pragma once
// A bundle fetched through the versioned cache: a cached version (name, 128-bit hash) opens
// from the cache; otherwise the file is downloaded beside its cache place, checked against the
// CRC-32 (when non-zero), moved into the cache and opened. Completes once, on the main
// thread, with the bundle or an error; a failed download leaves nothing in the cache. A cached
// version that fails its check (the whole file's CRC, or with none every entry's) is removed
// with one warning and downloaded again.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/net/WebRequest.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/bundles/Hash128.h"

namespace Parvelin::Bundles {

class BundleWebRequest final : public Engine::AsyncOperation, public std::enable_shared_from_this<BundleWebRequest> {
 public:
  // `timeoutSeconds` bounds the whole transfer (0: no bound); a transfer that runs past it ends
  // with the web request's network error "Request timeout".
  static std::shared_ptr<BundleWebRequest> Get(std::string url, std::string name, Hash128 hash, std::uint32_t crc = 0,
                                               int timeoutSeconds = 0);

  AssetBundle* assetBundle() const { return m_Bundle.Get(); }
  bool fromCache() const { return m_FromCache; }
  // Empty on success.
  const std::string& error() const { return m_Error; }
  // The transfer's outcome (none when the bundle came from the cache).
  const std::shared_ptr<Engine::WebRequest>& webRequest() const { return m_Request; }
  void Abort();

 private:
  BundleWebRequest() = default;
  void Start();
  void Download(const std::filesystem::path& file);
  void Open(const std::string& path);
  void Fail(std::string error);

  std::string m_Url, m_Name;
  int m_TimeoutSeconds = 0;
  Hash128 m_Hash;
  std::uint32_t m_Crc = 0;
  bool m_FromCache = false;
  std::string m_Error;
  std::shared_ptr<Engine::WebRequest> m_Request;
  std::shared_ptr<AssetBundleCreateRequest> m_Open;
  Engine::Ref<AssetBundle> m_Bundle;
};

}  // namespace Parvelin::Bundles
