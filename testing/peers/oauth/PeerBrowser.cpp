/*
 * Runs each opened address on its own thread, so Open returns before the page has answered. The
 * address and thread lists share m_Lock. The destructor joins, so no fetch outlives the object.
 */
#include "peers/oauth/PeerBrowser.h"

#include <httplib.h>

namespace Testing {

namespace {

// Splits "http://host:port/path?q" into the origin and the rest.
std::pair<std::string, std::string> Split(const std::string& url) {
  const auto scheme = url.find("://");
  const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (slash == std::string::npos) return {url, "/"};
  return {url.substr(0, slash), url.substr(slash)};
}

void Fetch(const std::string& url, int hops) {
  const auto [origin, target] = Split(url);
  httplib::Client client(origin);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  auto answer = client.Get(target);
  // With one hop the first answer's redirect is fetched, and that second answer's is not.
  if (!answer || hops <= 0) return;
  if (answer->status >= 300 && answer->status < 400 && answer->has_header("Location"))
    Fetch(answer->get_header_value("Location"), hops - 1);
}

}  // namespace

PeerBrowser::~PeerBrowser() { Join(); }

bool PeerBrowser::Open(const std::string& url) {
  std::lock_guard guard(m_Lock);
  m_Opened.push_back(url);
  if (refuse) return false;
  m_Threads.emplace_back([url] { Fetch(url, 1); });
  return true;
}

std::vector<std::string> PeerBrowser::Opened() const {
  std::lock_guard guard(m_Lock);
  return m_Opened;
}

void PeerBrowser::Join() {
  std::vector<std::thread> threads;
  {
    std::lock_guard guard(m_Lock);
    // The threads are taken out under the lock but joined outside it, so Open and Opened are not
    // held up.
    threads.swap(m_Threads);
  }
  for (auto& t : threads) t.join();
}

}  // namespace Testing
