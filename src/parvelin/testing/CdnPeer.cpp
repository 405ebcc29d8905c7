/*
 * Serves in-memory byte arrays over HTTP and, on request, spoils the answers in chosen ways. One
 * thread runs the server and a second acts as watchdog; both work on a heap-held state, whose
 * mutex guards content, faults, counters and the stop flag. A request is counted, matched with a
 * fault and given its own copy of the bytes under that mutex, then answered without it. The
 * destructor or the watchdog may stop the server, whichever comes first, and the destructor joins
 * both threads before the state goes away.
 */
#include "parvelin/testing/CdnPeer.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Parvelin::Testing {

namespace {
constexpr auto kStallLimit = std::chrono::seconds(20);
constexpr std::size_t kTrickleBlock = 64;
constexpr auto kTrickleDelay = std::chrono::milliseconds(2);
}  // namespace

struct CdnPeer::Impl {
  httplib::Server server;
  std::thread thread;
  std::thread watchdog;
  int port = 0;
  mutable std::mutex mutex;
  // Wakes the sleeping answers and the watchdog; the flag they test is `stopping`, under `mutex`.
  std::condition_variable stopped;
  bool stopping = false;
  std::string version;
  std::map<std::string, std::map<std::string, std::vector<std::uint8_t>>> content;  // key -> version -> bytes
  struct FaultEntry {
    Fault fault;
    // Answers left to spoil: counted down while positive, spent at 0, unlimited when negative.
    int times;
  };
  std::map<std::string, FaultEntry> faults;
  std::map<std::string, int> counts;
  int total = 0;

  // Waits until the peer stops or `d` passed; false when stopping.
  bool Sleep(std::chrono::milliseconds d) {
    std::unique_lock lock(mutex);
    // wait_for returns the predicate's value, so waking because of a stop gives true, negated here
    // to false.
    return !stopped.wait_for(lock, d, [this] { return stopping; });
  }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      // Later calls return here, so the watchdog and the destructor can both call Stop.
      if (stopping) return;
      stopping = true;
    }
    stopped.notify_all();
    server.stop();
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    const std::string key = req.path;
    Fault fault = Fault::None;
    std::shared_ptr<const std::vector<std::uint8_t>> body;
    {
      std::lock_guard lock(mutex);
      // Counted before the outcome is known, so 404s and faulted answers are included.
      ++counts[key];
      ++total;
      // A spent entry stays in the map with times 0 and is passed over. With times 2, the third
      // request is answered normally.
      if (auto f = faults.find(key); f != faults.end() && f->second.times != 0) {
        fault = f->second.fault;
        if (f->second.times > 0) --f->second.times;
      }
      if (auto c = content.find(key); c != content.end()) {
        auto v = c->second.find(version);
        // With version "2" current and content only for "1" and "", the "" bytes are served; with
        // "1" alone there are none and the answer is 404.
        if (v == c->second.end()) v = c->second.find("");
        // The content providers below run after Handle has returned, so they share ownership of
        // this copy; a later Put cannot change an answer under way.
        if (v != c->second.end()) body = std::make_shared<const std::vector<std::uint8_t>>(v->second);
      }
    }
    // ServerError needs no content, but any other fault on an unknown path ends as 404. Past the
    // two early returns `body` is never null.
    if (fault == Fault::NotFound || (!body && fault != Fault::ServerError)) {
      res.status = 404;
      res.set_content("Not Found", "text/plain");
      return;
    }
    if (fault == Fault::ServerError) {
      res.status = 500;
      res.set_content("Internal Server Error", "text/plain");
      return;
    }
    const std::string type = "application/octet-stream";
    const std::size_t size = body->size();
    switch (fault) {
      case Fault::None:
        res.set_content(std::string(body->begin(), body->end()), type);
        return;
      case Fault::Stall:
        res.set_content_provider(size, type, [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // The first call sends one byte; the next one, at offset 1, sleeps until the limit or a
          // stop and then returns false, which drops the connection.
          if (offset == 0 && !body->empty()) {
            sink.write(reinterpret_cast<const char*>(body->data()), 1);
            return true;
          }
          Sleep(std::chrono::duration_cast<std::chrono::milliseconds>(kStallLimit));
          return false;
        });
        return;
      case Fault::Trickle:
        res.set_content_provider(size, type, [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // A stop ends the answer between blocks, so a large body cannot hold up the destructor.
          if (!Sleep(kTrickleDelay)) return false;
          // The last block is shorter: 200 bytes go out as 64, 64, 64 and 8.
          const std::size_t n = std::min(kTrickleBlock, body->size() - offset);
          sink.write(reinterpret_cast<const char*>(body->data()) + offset, n);
          return true;
        });
        return;
      case Fault::Truncate:
        res.set_content_provider(size, type, [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // For 10 bytes the header promises 10, the first call sends 5 and the second, at offset
          // 5, fails. A one-byte body sends nothing.
          if (offset > 0 || body->size() < 2) return false;
          sink.write(reinterpret_cast<const char*>(body->data()), body->size() / 2);
          return true;
        });
        return;
      case Fault::Reset:
        res.set_content_provider(size, type, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
      case Fault::WrongLength:
        res.set_chunked_content_provider(type, [body](std::size_t offset, httplib::DataSink& sink) {
          if (offset == 0 && body->size() > 1) sink.write(reinterpret_cast<const char*>(body->data()), body->size() - 1);
          // The chunked body is ended properly, so the client sees a complete answer and can only
          // notice the lost byte by checking the content.
          sink.done();
          return true;
        });
        return;
      default:
        return;
    }
  }
};

CdnPeer::CdnPeer(std::chrono::seconds lifetime) : m_Impl(std::make_unique<Impl>()) {
  auto& impl = *m_Impl;
  impl.server.set_keep_alive_max_count(1000);
  impl.server.set_tcp_nodelay(true);
  // Paths outside the two roots never reach Handle and are not counted.
  impl.server.Get(R"(/(server|remote)/.*)", [&impl](const httplib::Request& req, httplib::Response& res) { impl.Handle(req, res); });
  impl.port = impl.server.bind_to_any_port("127.0.0.1");
  // The port is bound before this thread starts, so it is already known when the constructor
  // returns.
  impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
  while (!impl.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  impl.watchdog = std::thread([&impl, lifetime] {
    std::unique_lock lock(impl.mutex);
    if (!impl.stopped.wait_for(lock, lifetime, [&impl] { return impl.stopping; })) {
      // Stop takes the same non-recursive mutex and would deadlock if it were still held here.
      lock.unlock();
      impl.Stop();
    }
  });
}

CdnPeer::~CdnPeer() {
  m_Impl->Stop();
  // Both joins must come before the state is destroyed: the threads use it by reference, and
  // destroying a joinable std::thread ends the program.
  m_Impl->thread.join();
  m_Impl->watchdog.join();
}

int CdnPeer::Port() const { return m_Impl->port; }

std::string CdnPeer::Url(const std::string& root) const {
  return "http://127.0.0.1:" + std::to_string(m_Impl->port) + "/" + root + "/";
}

void CdnPeer::Put(const std::string& root, const std::string& path, std::vector<std::uint8_t> bytes,
                  const std::string& version) {
  std::lock_guard lock(m_Impl->mutex);
  // The key has the form of a request path, such as "/server/a.bin", because Handle looks it up by
  // req.path.
  m_Impl->content["/" + root + "/" + path][version] = std::move(bytes);
}

void CdnPeer::Put(const std::string& root, const std::string& path, const std::string& text, const std::string& version) {
  Put(root, path, std::vector<std::uint8_t>(text.begin(), text.end()), version);
}

void CdnPeer::SetVersion(const std::string& version) {
  std::lock_guard lock(m_Impl->mutex);
  m_Impl->version = version;
}

void CdnPeer::SetFault(const std::string& root, const std::string& path, Fault fault, int times) {
  std::lock_guard lock(m_Impl->mutex);
  // Replaces any earlier fault of the path together with its remaining count.
  m_Impl->faults["/" + root + "/" + path] = {fault, times};
}

void CdnPeer::ClearFaults() {
  std::lock_guard lock(m_Impl->mutex);
  m_Impl->faults.clear();
}

int CdnPeer::RequestCount(const std::string& root, const std::string& path) const {
  std::lock_guard lock(m_Impl->mutex);
  // Uses find, since operator[] would insert an entry and is not available on a const map.
  auto it = m_Impl->counts.find("/" + root + "/" + path);
  return it == m_Impl->counts.end() ? 0 : it->second;
}

int CdnPeer::TotalRequests() const {
  std::lock_guard lock(m_Impl->mutex);
  return m_Impl->total;
}

}  // namespace Parvelin::Testing
