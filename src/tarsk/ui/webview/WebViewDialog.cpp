/*
 * Ties the life of a page view to the dialog's open and close steps and turns the page's script
 * messages into page loads or external browser openings. Open stores only the address and title;
 * DoOnOpened then creates the view and loads the stored address, and CloseWebView tears it down.
 * Messages pass from the wrapper to CallFromJSEvent, which gives RunCommand one word and address
 * at a time. The identity headers are built once per opening, kept in m_Header and offered with
 * each load, while the wrapper decides whether they are sent.
 */
#include "tarsk/ui/webview/WebViewDialog.h"

#include <vector>

#include "engine/Log.h"
#include "engine/platform/ExternalBrowser.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/webview/ClientIdentity.h"

namespace Tarsk {

namespace {

// Empty pieces are kept, so the result has at least one element: "" gives {""} and "load_url,"
// gives {"load_url", ""}.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// `piece` must not be empty, or the loop would not end; the one caller passes text with two commas
// in it.
void EraseAll(std::string& text, const std::string& piece) {
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
}

// A configured list wins; otherwise the API root's host is the only entry. An empty list means
// that no address gets the headers.
std::vector<std::string> GameHostsOf(const ClientIdentity& identity) {
  if (!identity.GameHosts.empty()) return identity.GameHosts;
  if (auto api = WebAddress::Parse(identity.ApiBase)) return {api->Host};
  return {};
}

}  // namespace

// The view and the headers are not copied: a copy starts without them and makes its own when it
// opens.
WebViewDialog::WebViewDialog(const WebViewDialog& other)
    : DialogBase(other),
      m_TitleText(other.m_TitleText),
      m_CloseButton(other.m_CloseButton),
      m_WebViewRoot(other.m_WebViewRoot),
      m_IsRequestHeader(other.m_IsRequestHeader),
      m_Url(other.m_Url) {}

void WebViewDialog::Bind(TextMeshUI* title, ButtonEvent* closeButton, Engine::RectTransform* webViewRoot) {
  m_TitleText = title;
  m_CloseButton = closeButton;
  m_WebViewRoot = webViewRoot;
}

void WebViewDialog::Open(const std::string& url, const std::string& title) {
  m_Url = url;
  if (m_TitleText) m_TitleText->SetText(title);
  DialogBase::Open();
}

void WebViewDialog::SetTitle(const std::string& title) {
  if (m_TitleText) m_TitleText->SetText(title);
}

// Before the view exists this only stores the address, which OpenWebView loads later.
void WebViewDialog::LoadUrl(const std::string& url) {
  m_Url = url;
  if (m_WebViewWrapper) m_WebViewWrapper->LoadURL(m_Url, m_Header.get());
}

// The view took its area from the root once, at creation, so hiding the root does not hide it and
// both are switched.
void WebViewDialog::SetActiveWebView(bool isActive) {
  if (m_WebViewRoot) m_WebViewRoot->sceneObject()->SetActive(isActive);
  if (m_WebViewWrapper) m_WebViewWrapper->SetVisibility(isActive);
}

void WebViewDialog::CreateHeader() {
  // Later loads of the same opening reuse the first SID and timestamp; CloseWebView drops them.
  if (m_Header) return;
  const ClientIdentity identity = ClientIdentity::Current();
  m_Header = std::make_unique<WebView::Headers>(WebView::Headers{
      {"Content-Type", "application/json"},
      {"LUMEVA-USER-ID", std::to_string(identity.UserId)},
      {"LUMEVA-SID", TarskUtils::GenerateSid(identity.UserId)},
      {"LUMEVA-DEVICE", identity.DeviceModel},
      {"LUMEVA-PLATFORM", identity.Platform},
      {"LUMEVA-OS", identity.OperatingSystem},
      {"LUMEVA-CLIENT-VERSION", identity.ClientVersion},
      {"LUMEVA-TIMESTAMP", std::to_string(Fenlow::GameTime::NowUnixTime())},
      {"LUMEVA-CRASH-REPORTER", identity.CrashReporterId},
  });
}

void WebViewDialog::OpenWebView() {
  if (m_IsRequestHeader) CreateHeader();
  if (!m_WebViewWrapper) {
    m_WebViewWrapper = std::make_unique<WebView::WebViewWrapper>();
    // The hosts and the handler are set before Create, so the first load and the first message
    // already find them.
    m_WebViewWrapper->SetGameHosts(GameHostsOf(ClientIdentity::Current()));
    m_WebViewWrapper->OnCallFromJS([this](const std::string& msg) { CallFromJSEvent(msg); });
    m_WebViewWrapper->Create(m_WebViewRoot.Get());
  }
  m_WebViewWrapper->LoadURL(m_Url, m_Header.get());
}

// A second call returns at once, so the escape button's call and a following DoOnClose do not
// clash.
void WebViewDialog::CloseWebView() {
  if (!m_WebViewWrapper) return;
  m_Header.reset();
  m_WebViewWrapper->Close();
  m_WebViewWrapper->Release();
  m_WebViewWrapper.reset();
}

std::string WebViewDialog::ResolveAddress(const std::string& address, const std::string& apiBase) {
  const std::string url = WebAddress::HasScheme(address) ? address : TarskUtils::CombineUrl(apiBase, address);
  return WebAddress::Parse(url) ? url : std::string();
}

bool WebViewDialog::RunCommand(const std::string& word, const std::string& address) {
  const bool browser = word == PARAMETER_BROWSER_EXE;
  if (!browser && word != PARAMETER_LOAD_URL) return false;
  if (address.empty()) return false;
  const std::string url = ResolveAddress(address, ClientIdentity::Current().ApiBase);
  if (url.empty()) {
    Engine::Log::Warning("Web view: refused a page command's address that is not http or https");
    return false;
  }
  if (browser) {
    Engine::ExternalBrowser::OpenURL(url);
  } else if (m_WebViewWrapper) {
    m_WebViewWrapper->LoadURL(url, m_Header.get());
  }
  return true;
}

// "load_url,p1,load_url,p2" loads p1, is cut to "load_url,p2", loads p2 and stops. The first
// command that returns false ends the chain.
void WebViewDialog::CallFromJSEvent(const std::string& msg) {
  std::string rest = msg;
  while (true) {
    const auto parts = Split(rest);
    if (parts.size() < 2) return;
    if (!RunCommand(parts[0], parts[1])) return;
    if (parts.size() <= 2) return;
    const std::size_t before = rest.size();
    EraseAll(rest, parts[0] + SPLIT_STR + parts[1] + SPLIT_STR);
    if (rest.size() == before) return;
  }
}

void WebViewDialog::DoOnOpen() {
  if (m_CloseButton) m_CloseButton->SetOnClick([this] { Close(); });
}

void WebViewDialog::DoOnOpened() { OpenWebView(); }

void WebViewDialog::DoOnClose() { CloseWebView(); }

void WebViewDialog::DoOnClickEscapeButton() {
  CloseWebView();
  Close();
}

// Covers a dialog destroyed while its page is still shown: Release drops the handler that holds
// `this`.
void WebViewDialog::DoOnDestroy() {
  if (m_WebViewWrapper) m_WebViewWrapper->Release();
  m_WebViewWrapper.reset();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(WebViewDialog, DialogBase, "Tarsk.WebViewDialog", m_TitleText, m_CloseButton,
                                m_WebViewRoot, m_IsRequestHeader);

}  // namespace Tarsk
