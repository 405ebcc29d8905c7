/*
 * Create stores a shared View record in Views and hands out a Handle that writes loads, scripts,
 * margins, visibility and closing into that same record. A test reads the records through Views or
 * AllLoads and plays the page's part with Post, Fail and Loaded, which run the callbacks kept at
 * Create. Views holds its own share, so a record stays readable after its Handle is gone.
 */
#pragma once
// Test double of the web-view port: records every page view, its loads (addresses with their
// headers, HTML texts) and its visibility, and reports page messages, load errors and finished
// loads from the newest open view.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarsk/ui/webview/WebViewWrapper.h"

namespace Testing {

class ScriptedWebViewPort final : public WebView::IWebViewPort {
 public:
  struct Load {
    std::string Url;
    std::optional<WebView::Headers> Headers;
    std::string Html;  // for HTML loads (Url empty)
  };
  struct View {
    Engine::Rect Area;
    WebView::ViewOptions Options;
    std::optional<WebView::Margins> Margins;
    WebView::MessageHandler OnMessage;
    WebView::PageCallbacks Callbacks;
    std::vector<Load> Loads;
    std::vector<std::string> Scripts;
    bool Visible = true;
    bool Closed = false;
  };

  std::unique_ptr<WebView::IWebView> Create(Engine::Rect screenRect, const WebView::ViewOptions& options,
                                            WebView::PageCallbacks callbacks) override {
    auto view = std::make_shared<View>();
    view->Area = screenRect;
    view->Options = options;
    // Copied before the next line moves from callbacks; in the other order this would read a
    // moved-from object.
    view->OnMessage = callbacks.onMessage;
    view->Callbacks = std::move(callbacks);
    Views.push_back(view);
    return std::make_unique<Handle>(view);
  }

  // Posts `message` from the newest view that is not closed; false when there is none.
  bool Post(const std::string& message) {
    // The local shared_ptr keeps the record alive while its handler runs, even if the handler
    // opens another view or clears Views.
    auto view = Newest();
    if (!view) return false;
    view->OnMessage(message);
    return true;
  }
  bool Fail(const std::string& error) {
    auto view = Newest();
    if (!view) return false;
    view->Callbacks.onError(error);
    return true;
  }
  bool Loaded() {
    auto view = Newest();
    if (!view) return false;
    view->Callbacks.onLoaded();
    return true;
  }
  std::vector<Load> AllLoads() const {
    std::vector<Load> loads;
    // Grouped by view in order of creation, not by time: A loads 1, B loads 2, A loads 3 gives 1,
    // 3, 2.
    for (const auto& view : Views) loads.insert(loads.end(), view->Loads.begin(), view->Loads.end());
    return loads;
  }

  std::vector<std::shared_ptr<View>> Views;

 private:
  // Only Close marks a view closed; destroying its Handle does not, so such a view can still be
  // picked here.
  std::shared_ptr<View> Newest() const {
    for (auto it = Views.rbegin(); it != Views.rend(); ++it)
      if (!(*it)->Closed) return *it;
    return nullptr;
  }

  class Handle final : public WebView::IWebView {
   public:
    explicit Handle(std::shared_ptr<View> view) : m_View(std::move(view)) {}
    void Load(const std::string& url, const WebView::Headers* headers) override {
      // Recording no empty address keeps an empty Url as the mark of an HTML load.
      if (url.empty()) return;
      // Null headers become nullopt, which a test can tell from a header set that is present but
      // empty.
      m_View->Loads.push_back({url, headers ? std::optional<WebView::Headers>(*headers) : std::nullopt, ""});
    }
    void LoadHTML(const std::string& html, const std::string&) override { m_View->Loads.push_back({"", std::nullopt, html}); }
    void SetVisible(bool visible) override { m_View->Visible = visible; }
    void SetMargins(const WebView::Margins& margins) override { m_View->Margins = margins; }
    void Close() override { m_View->Closed = true; }
    void Reload() override {}
    void GoBack() override {}
    void GoForward() override {}
    bool CanGoBack() const override { return false; }
    bool CanGoForward() const override { return false; }
    void EvaluateJS(const std::string& js) override { m_View->Scripts.push_back(js); }

   private:
    std::shared_ptr<View> m_View;
  };
};

}  // namespace Testing
