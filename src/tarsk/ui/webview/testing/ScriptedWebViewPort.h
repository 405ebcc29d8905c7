#pragma once
// Test double of the web-view port: records every page view, its loads with their headers
// and its visibility, and posts page messages into the newest open view.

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
  };
  struct View {
    Engine::Rect Area;
    WebView::MessageHandler OnMessage;
    std::vector<Load> Loads;
    bool Visible = true;
    bool Closed = false;
  };

  std::unique_ptr<WebView::IWebView> Create(Engine::Rect screenRect, WebView::MessageHandler onMessage) override {
    auto view = std::make_shared<View>();
    view->Area = screenRect;
    view->OnMessage = std::move(onMessage);
    Views.push_back(view);
    return std::make_unique<Handle>(view);
  }

  // Posts `message` from the newest view that is not closed; false when there is none.
  bool Post(const std::string& message) {
    for (auto it = Views.rbegin(); it != Views.rend(); ++it) {
      if (!(*it)->Closed) {
        (*it)->OnMessage(message);
        return true;
      }
    }
    return false;
  }
  std::vector<Load> AllLoads() const {
    std::vector<Load> loads;
    for (const auto& view : Views) loads.insert(loads.end(), view->Loads.begin(), view->Loads.end());
    return loads;
  }

  std::vector<std::shared_ptr<View>> Views;

 private:
  class Handle final : public WebView::IWebView {
   public:
    explicit Handle(std::shared_ptr<View> view) : m_View(std::move(view)) {}
    void Load(const std::string& url, const WebView::Headers* headers) override {
      m_View->Loads.push_back({url, headers ? std::optional<WebView::Headers>(*headers) : std::nullopt});
    }
    void SetVisible(bool visible) override { m_View->Visible = visible; }
    void Close() override { m_View->Closed = true; }

   private:
    std::shared_ptr<View> m_View;
  };
};

}  // namespace Testing
