#pragma once
// A content-delivery peer for tests and benchmarks: static GET over two roots ("server" and
// "remote") on 127.0.0.1 at an ephemeral port, with exact Content-Length, switchable
// content versions, per-path request counters and faults per path. It stops by itself after
// its lifetime, and every slow answer is bounded.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Parvelin::Testing {

enum class Fault {
  None,
  Stall,        // headers and a first block, then nothing until the peer stops (bounded)
  Trickle,      // the whole body, a few bytes at a time
  NotFound,     // 404
  ServerError,  // 500
  Truncate,     // full Content-Length, half the body, then the connection closes
  Reset,        // headers, then the connection closes before any body
  WrongLength,  // no Content-Length, one byte short
};

class CdnPeer {
 public:
  explicit CdnPeer(std::chrono::seconds lifetime = std::chrono::seconds(120));
  ~CdnPeer();
  CdnPeer(const CdnPeer&) = delete;
  CdnPeer& operator=(const CdnPeer&) = delete;

  int Port() const;
  // "http://127.0.0.1:<port>/<root>/"
  std::string Url(const std::string& root = "server") const;

  // Content of `path` under `root` in content version `version` ("" serves every version
  // that has no content of its own).
  void Put(const std::string& root, const std::string& path, std::vector<std::uint8_t> bytes,
           const std::string& version = "");
  void Put(const std::string& root, const std::string& path, const std::string& text, const std::string& version = "");
  void SetVersion(const std::string& version);

  // The fault answers the next `times` requests of "/<root>/<path>" (all of them when < 0).
  void SetFault(const std::string& root, const std::string& path, Fault fault, int times = -1);
  void ClearFaults();
  // Requests seen for "/<root>/<path>".
  int RequestCount(const std::string& root, const std::string& path) const;
  int TotalRequests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Parvelin::Testing
