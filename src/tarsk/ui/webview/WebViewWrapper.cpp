#include "tarsk/ui/webview/WebViewWrapper.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Screen.h"
#include "engine/platform/ExternalBrowser.h"

namespace WebView {

namespace {

std::shared_ptr<IWebViewPort>& Port() {
  static std::shared_ptr<IWebViewPort> port;
  return port;
}

class DesktopWebView final : public IWebView {
 public:
  void Load(const std::string& url, const Headers*) override { Engine::ExternalBrowser::OpenURL(url); }
  void SetVisible(bool) override {}
  void Close() override {}
};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::unique_ptr<IWebView> DesktopWebViewPort::Create(Engine::Rect, MessageHandler) {
  return std::make_unique<DesktopWebView>();
}

WebViewWrapper::~WebViewWrapper() { *m_Alive = false; }

void WebViewWrapper::SetPort(std::shared_ptr<IWebViewPort> port) { Port() = std::move(port); }

void WebViewWrapper::CreateWebView(Engine::RectTransform* root) {
  if (m_View) return;
  Engine::Rect area = Engine::Screen::rect();
  if (root) {
    Engine::Vector3 corners[4];
    root->GetWorldCorners(corners);
    area = Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
  }
  if (!Port()) Port() = std::make_shared<DesktopWebViewPort>();
  std::weak_ptr<bool> alive = m_Alive;
  m_View = Port()->Create(area, [this, alive](const std::string& message) {
    if (auto a = alive.lock(); a && *a) Deliver(message);
  });
}

bool WebViewWrapper::MayReceiveHeaders(const Tarsk::WebAddress& address, const std::vector<std::string>& gameHosts) {
  const bool known = std::any_of(gameHosts.begin(), gameHosts.end(),
                                 [&](const std::string& host) { return Lower(host) == address.Host; });
  return known && (address.IsHttps() || address.IsLoopback());
}

bool WebViewWrapper::LoadURL(const std::string& url, const Headers* headers) {
  if (!m_View) return false;
  const auto address = Tarsk::WebAddress::Parse(url);
  if (!address) {
    Engine::Log::Warning("Web view: refused an address that is not http or https");
    return false;
  }
  const bool withHeaders = headers && MayReceiveHeaders(*address, m_GameHosts);
  m_View->Load(url, withHeaders ? headers : nullptr);
  return true;
}

void WebViewWrapper::SetVisible(bool visible) {
  if (m_View) m_View->SetVisible(visible);
}

void WebViewWrapper::CloseWebView() {
  if (!m_View) return;
  auto view = std::move(m_View);
  view->Close();
}

void WebViewWrapper::Release() { m_View.reset(); }

void WebViewWrapper::Deliver(const std::string& message) {
  if (m_View && m_OnMessage) m_OnMessage(message);
}

}  // namespace WebView
