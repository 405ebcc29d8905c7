/*
 * Puts one page view behind a wrapper that checks addresses, keeps the view hidden while a load
 * runs and recovers from failed loads. Create asks the port for a view and gives it callbacks, so
 * it must run before a load can start. LoadURL resets the retry state and starts the load; the
 * callbacks then show the view, pass on script messages, or lead through OnLoadError to a retry or
 * the error page. The port is shared by all wrappers and falls back to the desktop one, which
 * hands addresses to the external browser.
 */
#include "tarsk/ui/webview/WebViewWrapper.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/platform/ExternalBrowser.h"

namespace WebView {

namespace {

// Null until SetPort or the first Create fills it. A new port affects later Create calls only;
// existing views stay as they are.
std::shared_ptr<IWebViewPort>& Port() {
  static std::shared_ptr<IWebViewPort> port;
  return port;
}

class DesktopWebView final : public IWebView {
 public:
  explicit DesktopWebView(PageCallbacks callbacks) : m_Callbacks(std::move(callbacks)) {}
  // The callbacks run inside this call. A failed opening goes through OnLoadError and comes back
  // here once for the retry; the second failure ends in LoadHTML, which reports nothing, so the
  // chain stops.
  void Load(const std::string& url, const Headers*) override {
    if (url.empty()) return;
    if (Engine::ExternalBrowser::OpenURL(url)) m_Callbacks.onLoaded.Call();
    else m_Callbacks.onError.Call("The external browser did not open the page");
  }
  void LoadHTML(const std::string& html, const std::string&) override {
    Engine::Log::Message("Web view: the desktop shows no in-app page (" + std::to_string(html.size()) + " bytes of HTML)");
  }
  void SetVisible(bool) override {}
  void SetMargins(const Margins&) override {}  // pages open in the external browser: nothing to place
  void Close() override {}
  void Reload() override {}
  void GoBack() override {}
  void GoForward() override {}
  bool CanGoBack() const override { return false; }
  bool CanGoForward() const override { return false; }
  void EvaluateJS(const std::string&) override { Engine::Log::Message("Web view: the desktop runs no page scripts"); }

 private:
  PageCallbacks m_Callbacks;
};

// One pass over the input, so the "&" of an inserted "&lt;" is not escaped again.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Lower(std::string text) {
  // The parameter is unsigned because std::tolower is undefined for negative char values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::unique_ptr<IWebView> DesktopWebViewPort::Create(Engine::Rect, const ViewOptions&, PageCallbacks callbacks) {
  return std::make_unique<DesktopWebView>(std::move(callbacks));
}

// The port's callbacks hold `this` and may outlive the wrapper. The flag is cleared before the
// members go, so a callback made while m_View is being destroyed is dropped too.
WebViewWrapper::~WebViewWrapper() { *m_Alive = false; }

void WebViewWrapper::SetPort(std::shared_ptr<IWebViewPort> port) { Port() = std::move(port); }

// Screen points count up from the bottom edge, so the top margin is the height minus the upper
// corner's y. The sides are inset by 5 before the cast drops the fraction: x = 10.9 gives 15.
Margins WebViewWrapper::MarginsOf(const Engine::Vector2 corners[4], int width, int height) {
  Margins m;
  m.left = static_cast<int>(corners[0].x + 5);
  m.top = static_cast<int>(static_cast<float>(height) - corners[1].y);
  m.right = static_cast<int>(static_cast<float>(width) - corners[2].x + 5);
  m.bottom = static_cast<int>(corners[3].y);
  return m;
}

namespace {

// The camera that shows `root`: none for an overlay canvas (screen pixels are world units
// there), else the main camera, the first camera, or none.
const Engine::Camera* CameraOf(const Engine::RectTransform* root) {
  const auto* canvas = root->sceneObject()->GetComponentInParent<Engine::Canvas>();
  if (canvas && canvas->rootCanvas() && canvas->rootCanvas()->renderMode() == Engine::RenderMode::ScreenSpaceOverlay)
    return nullptr;
  if (auto* main = Engine::Camera::main()) return main;
  const auto& all = Engine::Camera::allCameras();
  return all.empty() ? nullptr : all.front();
}

}  // namespace

void WebViewWrapper::Create(Engine::RectTransform* root) {
  if (m_View) return;
  const int width = Engine::Screen::width();
  const int height = Engine::Screen::height();
  // The whole screen, in the corner order MarginsOf expects: bottom-left, top-left, top-right,
  // bottom-right.
  Engine::Vector2 points[4] = {{0, 0}, {0, static_cast<float>(height)},
                               {static_cast<float>(width), static_cast<float>(height)}, {static_cast<float>(width), 0}};
  if (root) {
    Engine::Vector3 corners[4];
    root->GetWorldCorners(corners);
    const Engine::Camera* camera = CameraOf(root);
    for (int i = 0; i < 4; ++i) points[i] = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[i]);
  }
  // Built from the two opposite corners 0 and 2, which describes the area fully only when its
  // sides are parallel to the screen's.
  const Engine::Rect area(points[0].x, points[0].y, points[2].x - points[0].x, points[2].y - points[0].y);
  if (!Port()) Port() = std::make_shared<DesktopWebViewPort>();
  std::weak_ptr<bool> alive = m_Alive;
  // True only while the wrapper exists; the callbacks ask this before they touch `this`.
  auto live = [alive] {
    auto a = alive.lock();
    return a && *a;
  };
  PageCallbacks callbacks;
  callbacks.onMessage = [this, live](const std::string& message) {
    if (live()) Deliver(message);
  };
  callbacks.onError = [this, live](const std::string& message) {
    if (live()) OnLoadError(message);
  };
  // An HTTP error status takes the same retry and error page path as a failed load.
  callbacks.onHttpError = callbacks.onError;
  callbacks.onLoaded = [this, live] {
    // m_View is tested as well, since a released wrapper is still alive but has no view.
    if (live() && m_View) m_View->SetVisible(true);
  };
  callbacks.onStarted = [](const std::string&) {};
  callbacks.onHooked = [](const std::string&) {};
  ViewOptions options;
  options.transparent = true;
  options.zoom = true;
  options.androidForceDarkMode = 1;
  options.scrollBounce = false;
  m_View = Port()->Create(area, options, std::move(callbacks));
  m_View->SetMargins(MarginsOf(points, width, height));
  m_View->SetVisible(false);
  // Replaces a text set earlier, so a custom error text must be set after Create.
  NetworkErrorText = kDefaultNetworkErrorText;
}

// Needs a view. RetryLoadUrl does not come through here, or the count would go back to 0 with each
// retry and never pass RETRY_COUNT.
void WebViewWrapper::StartLoad() {
  m_RetryCount = 0;
  m_IsStartLoad = true;
  m_View->SetVisible(false);
}

// With RETRY_COUNT 1 the first failure makes the count 1 and retries; the second makes it 2 and
// loads the error page, whose StartLoad sets it back to 0.
void WebViewWrapper::OnLoadError(const std::string& message) {
  if (!message.empty() && message.find("-999") != std::string::npos) return;
  ++m_RetryCount;
  if (m_RetryCount <= RETRY_COUNT && m_IsStartLoad) RetryLoadUrl();
  else LoadErrorHtml();
}

void WebViewWrapper::RetryLoadUrl() {
  // The address is empty when only HTML texts were loaded; the failure is then just counted.
  if (!m_View || m_Url.empty()) return;
  m_View->Load(m_Url, m_UrlHeaders ? &*m_UrlHeaders : nullptr);
}

void WebViewWrapper::LoadHTML(const std::string& html, const std::string& baseUrl) {
  if (!m_View) return;
  StartLoad();
  m_View->LoadHTML(html, baseUrl);
}

std::string WebViewWrapper::ErrorHtml(const std::string& text) {
  return "<html><head><meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\">"
         "<meta name=\"viewport\" content=\", initial-scale=1.0, minimum-scale=1, maximum-scale=1, user-scalable=no\">"
         "</head><body bgcolor=\"#000000\" text=\"#ffffff\">" +
         EscapeHtml(text) + "</body></html>";
}

void WebViewWrapper::LoadErrorHtml() { LoadHTML(ErrorHtml(NetworkErrorText), ""); }

void WebViewWrapper::Reload() {
  if (m_View) m_View->Reload();
}
void WebViewWrapper::GoBack() {
  if (m_View) m_View->GoBack();
}
void WebViewWrapper::GoForward() {
  if (m_View) m_View->GoForward();
}
void WebViewWrapper::EvaluateJS(const std::string& js) {
  if (m_View) m_View->EvaluateJS(js);
}

// Whole hosts are compared, so "game.example.evil.example" does not match "game.example". A
// loopback host must be listed too. Only the list is lowered, as Parse has already lowered the
// address.
bool WebViewWrapper::MayReceiveHeaders(const Tarsk::WebAddress& address, const std::vector<std::string>& gameHosts) {
  const bool known = std::any_of(gameHosts.begin(), gameHosts.end(),
                                 [&](const std::string& host) { return Lower(host) == address.Host; });
  return known && (address.IsHttps() || address.IsLoopback());
}

bool WebViewWrapper::LoadURL(const std::string& url, const Headers* headers) {
  if (!m_View) return false;
  // The check comes before StartLoad, so a refused address leaves the current page, the retry
  // count and the stored address unchanged.
  const auto address = Tarsk::WebAddress::Parse(url);
  if (!address) {
    Engine::Log::Warning("Web view: refused an address that is not http or https");
    return false;
  }
  const bool withHeaders = headers && MayReceiveHeaders(*address, m_GameHosts);
  StartLoad();
  // Stored before Load, because a port may report a failure inside that call and the retry reads
  // these members. The headers are copied, as the caller may drop its own before a retry.
  m_Url = Tarsk::WebAddress::AbsoluteForm(url);
  m_UrlHeaders = withHeaders ? std::optional<Headers>(*headers) : std::nullopt;
  m_View->Load(m_Url, withHeaders ? headers : nullptr);
  return true;
}

void WebViewWrapper::SetVisibility(bool visible) {
  if (m_View) m_View->SetVisible(visible);
}

// The handler goes first, and m_View is already null when Close runs, so a callback made during
// the closing finds neither. The wrapper can be used again after a new OnCallFromJS and Create.
void WebViewWrapper::Release() {
  m_OnMessage = nullptr;
  if (!m_View) return;
  auto view = std::move(m_View);
  view->Close();
}

void WebViewWrapper::CallFromJSMessage(const std::string& message) { m_OnMessage.Call(message); }

void WebViewWrapper::Deliver(const std::string& message) {
  if (m_View && m_OnMessage) m_OnMessage(message);
}

}  // namespace WebView
