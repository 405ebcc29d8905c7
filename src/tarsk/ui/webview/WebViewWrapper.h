#pragma once
// The in-app web view through a port. A page view covers a screen rectangle, loads addresses
// with request headers and posts the page's script messages back. The wrapper loads only
// http and https addresses, and passes the request headers only to the configured game hosts,
// over https (plain http only to a loopback host). The desktop has no embedded browser: its
// port opens each address in the external browser, without headers, and never posts.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "system/Delegate.h"
#include "tarsk/ui/webview/WebAddress.h"

namespace Engine {
class RectTransform;
}

namespace WebView {

using Headers = std::vector<std::pair<std::string, std::string>>;
using MessageHandler = System::Action<const std::string&>;

class IWebView {
 public:
  virtual ~IWebView() = default;
  // `headers` is null when none are sent.
  virtual void Load(const std::string& url, const Headers* headers) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Close() = 0;
};

class IWebViewPort {
 public:
  virtual ~IWebViewPort() = default;
  virtual std::unique_ptr<IWebView> Create(Engine::Rect screenRect, MessageHandler onMessage) = 0;
};

class DesktopWebViewPort final : public IWebViewPort {
 public:
  std::unique_ptr<IWebView> Create(Engine::Rect screenRect, MessageHandler onMessage) override;
};

class WebViewWrapper {
 public:
  WebViewWrapper() = default;
  WebViewWrapper(const WebViewWrapper&) = delete;
  WebViewWrapper& operator=(const WebViewWrapper&) = delete;
  ~WebViewWrapper();

  // Null puts back the desktop port.
  static void SetPort(std::shared_ptr<IWebViewPort> port);

  void SetCallFromJSHandler(MessageHandler handler) { m_OnMessage = std::move(handler); }
  // Hosts that may receive headers (lower case compared).
  void SetGameHosts(std::vector<std::string> hosts) { m_GameHosts = std::move(hosts); }
  // Creates the page view over the screen area of `root` (the whole screen without one).
  void CreateWebView(Engine::RectTransform* root);
  bool HasWebView() const { return m_View != nullptr; }
  // False when the address is refused or there is no page view.
  bool LoadURL(const std::string& url, const Headers* headers);
  void SetVisible(bool visible);
  // Closes the page view; it posts nothing afterwards.
  void CloseWebView();
  // Forgets the page view without closing it.
  void Release();

  static bool MayReceiveHeaders(const Tarsk::WebAddress& address, const std::vector<std::string>& gameHosts);

 private:
  void Deliver(const std::string& message);

  std::unique_ptr<IWebView> m_View;
  MessageHandler m_OnMessage;
  std::vector<std::string> m_GameHosts;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace WebView
