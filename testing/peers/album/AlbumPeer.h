#pragma once
// The album content server as a test peer on 127.0.0.1: serves the album's archives from a
// folder laid out as the server's (GroupThumbnail/, CardThumbnail/, Card/), each request
// checked for a valid access token in "__gda__" (403 without one), and faults per file.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Testing {

class AlbumPeer {
 public:
  enum class Fault {
    None,
    Forbidden,      // 403
    NotFound,       // 404
    ServerError,    // 503
    Slow,           // the archive after slowMilliseconds
    Hang,           // no answer until the peer stops (at most 30 s)
    Drop,           // half the announced body, then the connection closes
    Truncated,      // a complete answer with half the archive
    Damaged,        // the archive with bytes overwritten in the middle
    WrongPassword,  // another archive made under a different password
  };

  // `folder`: the archives; `key`: the token key (hexadecimal digits).
  AlbumPeer(std::filesystem::path folder, std::string key);
  ~AlbumPeer();
  AlbumPeer(const AlbumPeer&) = delete;
  AlbumPeer& operator=(const AlbumPeer&) = delete;

  // "http://127.0.0.1:<port>/", the album content root.
  std::string Root() const;
  // `path` relative to the root, e.g. "Card/101.zip".
  void SetFault(const std::string& path, Fault fault);
  void ClearFaults();
  int slowMilliseconds = 300;
  // Requests received for `path` (with any token), and in all.
  int Requests(const std::string& path) const;
  int TotalRequests() const;
  // Query texts received, in order (to check what the client sent).
  std::vector<std::string> Queries() const;

 private:
  void Serve(const std::string& path, const std::string& token, void* response);

  std::filesystem::path m_Folder;
  std::string m_Key;
  std::unique_ptr<httplib::Server> m_Server;
  std::thread m_Thread;
  int m_Port = 0;
  std::atomic<bool> m_Stopping{false};
  mutable std::mutex m_Mutex;
  std::map<std::string, Fault> m_Faults;
  std::map<std::string, int> m_Requests;
  std::vector<std::string> m_Queries;
};

}  // namespace Testing
