#pragma once
// The in-app web view through a port. A page view covers a screen rectangle, loads addresses
// with request headers or an HTML text, and reports the page's script messages, load errors,
// HTTP errors and finished loads. The wrapper keeps the view hidden until a page has loaded,
// retries a failed load once and then shows a built-in error page; a load error naming -999
// (a load cancelled by the next one) is ignored. It loads only http and https addresses, and
// passes the request headers only to the configured game hosts, over https (plain http only to
// a loopback host). The desktop has no embedded browser: its port opens each address in the
// external browser, without headers, reports it loaded, and never posts; HTML texts and
// scripts are logged and not shown.

#include <memory>
#include <optional>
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

// What a page view reports, on the main thread.
struct PageCallbacks {
  MessageHandler onMessage;    // a page script's message
  MessageHandler onError;      // a load error, with its text
  MessageHandler onHttpError;  // an HTTP error status, with its text
  System::Action<> onLoaded;   // a page finished loading
  MessageHandler onStarted;    // a page started loading
  MessageHandler onHooked;     // a hooked address was asked for
};

// The view's absolute margins to the screen edges, in screen pixels.
struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Margins&, const Margins&) = default;
};

// How a page view is made (every option off unless set). The wrapper's views have a transparent
// background, may be zoomed, send the platform's own user agent (an empty text keeps it),
// follow the system's dark mode on Android (its force-dark value 1), and do not bounce at
// their scroll ends.
struct ViewOptions {
  bool transparent = false;
  bool zoom = false;
  std::string userAgent;
  int androidForceDarkMode = 0;
  bool scrollBounce = false;
  friend bool operator==(const ViewOptions&, const ViewOptions&) = default;
};

class IWebView {
 public:
  virtual ~IWebView() = default;
  // `headers` is null when none are sent (earlier custom headers are cleared).
  virtual void Load(const std::string& url, const Headers* headers) = 0;
  virtual void LoadHTML(const std::string& html, const std::string& baseUrl) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetMargins(const Margins& margins) = 0;
  virtual void Close() = 0;
  virtual void Reload() = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual bool CanGoBack() const = 0;
  virtual bool CanGoForward() const = 0;
  virtual void EvaluateJS(const std::string& js) = 0;
};

class IWebViewPort {
 public:
  virtual ~IWebViewPort() = default;
  virtual std::unique_ptr<IWebView> Create(Engine::Rect screenRect, const ViewOptions& options, PageCallbacks callbacks) = 0;
};

class DesktopWebViewPort final : public IWebViewPort {
 public:
  // The external browser has its own look: the options do not apply.
  std::unique_ptr<IWebView> Create(Engine::Rect screenRect, const ViewOptions& options, PageCallbacks callbacks) override;
};

class WebViewWrapper {
 public:
  static constexpr int RETRY_COUNT = 1;
  static constexpr const char* kDefaultNetworkErrorText = "ページがありません";

  WebViewWrapper() = default;
  WebViewWrapper(const WebViewWrapper&) = delete;
  WebViewWrapper& operator=(const WebViewWrapper&) = delete;
  ~WebViewWrapper();

  // Null puts back the desktop port.
  static void SetPort(std::shared_ptr<IWebViewPort> port);

  // The handler of the pages' script messages; set it before Create.
  void OnCallFromJS(MessageHandler handler) { m_OnMessage = std::move(handler); }
  const MessageHandler& OnCallFromJS() const { return m_OnMessage; }
  // Hosts that may receive headers (lower case compared).
  void SetGameHosts(std::vector<std::string> hosts) { m_GameHosts = std::move(hosts); }
  // Creates the page view over the screen area of `root` (the whole screen without one),
  // hidden; nothing when a view exists.
  void Create(Engine::RectTransform* root);
  bool HasWebView() const { return m_View != nullptr; }
  // The margins of a view over the screen points of a rectangle's corners (bottom-left,
  // top-left, top-right, bottom-right) on a screen of `width` x `height` pixels.
  static Margins MarginsOf(const Engine::Vector2 corners[4], int width, int height);
  // False when the address is refused or there is no page view. The view stays hidden until
  // the page has loaded.
  bool LoadURL(const std::string& url, const Headers* headers);
  void LoadHTML(const std::string& html, const std::string& baseUrl);
  // The built-in error page with NetworkErrorText (set by Create).
  void LoadErrorHtml();
  // Loads the last address given to LoadURL again, headers unchanged.
  void RetryLoadUrl();
  void SetVisibility(bool visible);
  void Reload();
  void GoBack();
  void GoForward();
  bool CanGoBack() const { return m_View && m_View->CanGoBack(); }
  bool CanGoForward() const { return m_View && m_View->CanGoForward(); }
  void EvaluateJS(const std::string& js);
  // The error page's text; the page shows it as plain text.
  std::string NetworkErrorText;
  static std::string ErrorHtml(const std::string& text);
  // Hides the view; a later load shows it again.
  void Close() { SetVisibility(false); }
  // Drops the script handler and destroys the view; it posts nothing afterwards.
  void Release();

  // Entries the platform side may call by name.
  void CallFromJSMessage(const std::string& message);
  void CallOnStartedMessage(const std::string&) {}
  void CallOnLoadedMessage(const std::string&) {}
  void CallOnErrorMessage(const std::string&) {}
  void CallOnHttpErrorMessage(const std::string&) {}

  static bool MayReceiveHeaders(const Tarsk::WebAddress& address, const std::vector<std::string>& gameHosts);

 private:
  void Deliver(const std::string& message);
  void OnLoadError(const std::string& message);
  void StartLoad();

  std::unique_ptr<IWebView> m_View;
  bool m_IsStartLoad = false;
  int m_RetryCount = 0;
  std::string m_Url;
  std::optional<Headers> m_UrlHeaders;
  MessageHandler m_OnMessage;
  std::vector<std::string> m_GameHosts;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace WebView
