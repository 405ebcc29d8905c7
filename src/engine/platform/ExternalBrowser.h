#pragma once
// Opening an address in the external browser, through a port. Only web addresses are
// opened: "http://" or "https://" (any letter case) and a host, with no spaces or control
// characters; anything else is refused with a warning and false. The default port is the
// desktop's: the opener program ("xdg-open") started with the address as its one argument,
// never through a shell. Tests install a recording port.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class IExternalBrowserPort {
 public:
  virtual ~IExternalBrowserPort() = default;
  // True when the address was handed on.
  virtual bool Open(const std::string& url) = 0;
};

class DesktopBrowserPort final : public IExternalBrowserPort {
 public:
  explicit DesktopBrowserPort(std::string opener = "xdg-open") : m_Opener(std::move(opener)) {}
  // Starts the opener and does not wait for it (its exit is collected in the background).
  bool Open(const std::string& url) override;

 private:
  std::string m_Opener;
};

class ExternalBrowser {
 public:
  static bool IsWebAddress(std::string_view url);
  static bool OpenURL(const std::string& url);
  // Null puts back the desktop port.
  static void SetPort(std::shared_ptr<IExternalBrowserPort> port);
};

}  // namespace Engine
