#pragma once
// WebViewDialog: a dialog showing a page in the in-app web view over a screen area. The page
// view exists from the end of the open animation to the start of the close one (or the back
// key). The page's script messages are commands: "browser_exe,<address>" opens the address
// in the external browser, "load_url,<address>" loads it here; a relative address joins the
// API root, an address with any other scheme than http or https is refused, and one message
// may chain several commands. The identity headers go only where the wrapper allows them.

#include <memory>
#include <string>

#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/webview/WebViewWrapper.h"

namespace Tarsk {

class WebViewDialog : public DialogBase {
 public:
  // The template the dialog stack opens it from.
  static constexpr const char* kTemplateName = "WebViewDialog";
  static constexpr const char* PARAMETER_BROWSER_EXE = "browser_exe";
  static constexpr const char* PARAMETER_LOAD_URL = "load_url";
  static constexpr const char* PARAMETER_TOP_NEWS_IDS = "top_news_ids";
  static constexpr const char* PARAMETER_NEWS_READED_ID = "news_readed_id";
  static constexpr const char* SPLIT_STR = ",";

  WebViewDialog() = default;
  WebViewDialog(const WebViewDialog& other);

  void Open(const std::string& url, const std::string& title);
  void SetActiveWebView(bool isActive);

  virtual void OpenWebView();
  virtual void CloseWebView();
  virtual void CallFromJSEvent(const std::string& msg);

  // The address a command names: relative paths join the API root; none when refused.
  static std::string ResolveAddress(const std::string& address, const std::string& apiBase);

  bool HasWebView() const { return m_WebViewWrapper != nullptr && m_WebViewWrapper->HasWebView(); }
  const std::string& Url() const { return m_Url; }
  const WebView::Headers* Header() const { return m_Header.get(); }
  void SetRequestHeader(bool value) { m_IsRequestHeader = value; }
  void Bind(TextMeshUI* title, ButtonEvent* closeButton, Engine::RectTransform* webViewRoot);
  void SetTitle(const std::string& title);
  // Keeps the address and loads it in the page view when that is shown.
  void LoadUrl(const std::string& url);

 protected:
  void CreateHeader();
  void DoOnDestroy() override;
  void DoOnOpen() override;
  void DoOnOpened() override;
  void DoOnClose() override;
  void DoOnClickEscapeButton() override;

 private:
  // Runs one command; true when it was handled.
  bool RunCommand(const std::string& word, const std::string& address);

  Engine::Ref<TextMeshUI> m_TitleText;
  Engine::Ref<ButtonEvent> m_CloseButton;
  Engine::Ref<Engine::RectTransform> m_WebViewRoot;
  bool m_IsRequestHeader = false;
  std::unique_ptr<WebView::WebViewWrapper> m_WebViewWrapper;
  std::string m_Url;
  std::unique_ptr<WebView::Headers> m_Header;

 public:
  LUMEVA_COMPONENT_DECLARE(WebViewDialog);
};

}  // namespace Tarsk
