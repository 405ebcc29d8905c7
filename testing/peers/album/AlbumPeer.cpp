/*
 * Serves zip archives over HTTP on a loopback port from a background thread that the constructor
 * starts and the destructor joins. The handler logs each matching request first, then Serve checks
 * its token, looks up the fault set for its path and sends, alters or withholds the archive. Test
 * and server threads share the fault and request records under m_Mutex.
 */
#include "peers/album/AlbumPeer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "lumeva/album/CdnToken.h"

namespace Testing {

namespace {

// An unreadable file gives an empty string, which Serve answers with 404.
std::string AlbumPeerRead(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

AlbumPeer::AlbumPeer(std::filesystem::path folder, std::string key)
    : m_Folder(std::move(folder)), m_Key(std::move(key)), m_Server(std::make_unique<httplib::Server>()) {
  m_Server->Get(R"(/(GroupThumbnail|CardThumbnail|Card)/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.matches[1].str() + "/" + request.matches[2].str();
    // The token holds '=' and '~' as they stand: read it from the raw query.
    const auto mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
    std::string token;
    // The token counts only as the first parameter: "__gda__=abc&x=1" has '&' at 11, so 11 - 8 = 3
    // characters are taken, "abc".
    if (query.rfind("__gda__=", 0) == 0) token = query.substr(8, query.find('&') == std::string::npos ? std::string::npos : query.find('&') - 8);
    {
      // Counted before the token check, so refused requests show up too. The lock must end before
      // Serve, which takes the same non-recursive mutex.
      std::lock_guard lock(m_Mutex);
      ++m_Requests[path];
      m_Queries.push_back(query);
    }
    Serve(path, token, &response);
  });
  // One request per connection, so that stopping never waits on an idle kept-alive one.
  m_Server->set_keep_alive_max_count(1);
  m_Port = m_Server->bind_to_any_port("127.0.0.1");
  m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
  for (int i = 0; i < 500 && !m_Server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

AlbumPeer::~AlbumPeer() {
  // Set before the join, since a handler in Hang polls it and would otherwise hold the server
  // thread for up to 30 s.
  m_Stopping = true;
  m_Server->stop();
  if (m_Thread.joinable()) m_Thread.join();
}

std::string AlbumPeer::Root() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }

void AlbumPeer::SetFault(const std::string& path, Fault fault) {
  std::lock_guard lock(m_Mutex);
  m_Faults[path] = fault;
}

void AlbumPeer::ClearFaults() {
  std::lock_guard lock(m_Mutex);
  m_Faults.clear();
}

int AlbumPeer::Requests(const std::string& path) const {
  std::lock_guard lock(m_Mutex);
  const auto it = m_Requests.find(path);
  return it == m_Requests.end() ? 0 : it->second;
}

int AlbumPeer::TotalRequests() const {
  std::lock_guard lock(m_Mutex);
  int total = 0;
  for (const auto& [path, count] : m_Requests) total += count;
  return total;
}

std::vector<std::string> AlbumPeer::Queries() const {
  std::lock_guard lock(m_Mutex);
  return m_Queries;
}

void AlbumPeer::Serve(const std::string& path, const std::string& token, void* out) {
  auto& response = *static_cast<httplib::Response*>(out);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // Comes before the faults: a bad token gets 403 whatever fault is set.
  if (!Lumeva::CdnTokenGenerator::Verify(token, m_Key, now, 2)) {
    response.status = 403;
    return;
  }
  Fault fault = Fault::None;
  {
    // Copied out so that Slow and Hang sleep without holding the mutex.
    std::lock_guard lock(m_Mutex);
    if (const auto it = m_Faults.find(path); it != m_Faults.end()) fault = it->second;
  }
  std::string body = AlbumPeerRead(m_Folder / path);
  switch (fault) {
    case Fault::Forbidden: response.status = 403; return;
    case Fault::NotFound: response.status = 404; return;
    case Fault::ServerError: response.status = 503; return;
    case Fault::Hang:
      for (int i = 0; i < 300 && !m_Stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      response.status = 504;
      return;
    case Fault::Slow: std::this_thread::sleep_for(std::chrono::milliseconds(slowMilliseconds)); break;
    case Fault::Truncated: body.resize(body.size() / 2); break;
    case Fault::Damaged:
      // Inverts some bits of up to 64 bytes and keeps the length: a 300-byte archive changes at
      // 100 to 163.
      for (std::size_t i = body.size() / 3; i < body.size() / 3 + 64 && i < body.size(); ++i) body[i] = static_cast<char>(body[i] ^ 0x5A);
      break;
    case Fault::WrongPassword: body = AlbumPeerRead(m_Folder / "faults" / "wrong-password.zip"); break;
    case Fault::Drop: {
      if (body.empty()) break;
      // The provider runs after Serve has returned, so it shares ownership of the bytes.
      auto shared = std::make_shared<std::string>(std::move(body));
      response.set_content_provider(shared->size(), "application/zip",
                                    [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The full size is announced, but the second call ends the
                                      // transfer: of 10 bytes, 5 are sent.
                                      if (offset >= shared->size() / 2) return false;  // cut the connection
                                      sink.write(shared->data(), shared->size() / 2);
                                      return true;
                                    });
      return;
    }
    case Fault::None: break;
  }
  if (body.empty()) {
    response.status = 404;
    return;
  }
  response.set_content(body, "application/zip");
}

}  // namespace Testing
