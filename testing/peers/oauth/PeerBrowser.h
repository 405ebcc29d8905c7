#pragma once
// A scripted external browser for tests: opening an address fetches it on a thread and follows
// one redirect (to the login's loopback redirect), as a person's browser would. Addresses
// opened are recorded. Install with Engine::ExternalBrowser::SetPort.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/ExternalBrowser.h"

namespace Testing {

class PeerBrowser final : public Engine::IExternalBrowserPort {
 public:
  ~PeerBrowser() override;
  bool Open(const std::string& url) override;

  std::vector<std::string> Opened() const;
  // Waits (bounded) for the fetches started so far.
  void Join();
  // Refuses to open anything (a system without a browser).
  bool refuse = false;

 private:
  mutable std::mutex m_Lock;
  std::vector<std::string> m_Opened;
  std::vector<std::thread> m_Threads;
};

}  // namespace Testing
