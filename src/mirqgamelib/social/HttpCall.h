#pragma once
// One web request of the kit: sent at once, `done` runs once on the main thread when it ends.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

namespace MirqGameLib::SocialKit::Internal {

constexpr int kHttpTimeoutSeconds = 30;

inline void SendHttp(std::shared_ptr<Engine::WebRequest> request, std::function<void(Engine::WebRequest&)> done) {
  request->timeout = kHttpTimeoutSeconds;
  auto keep = std::make_shared<std::shared_ptr<Engine::WebRequest>>(request);
  request->SendWebRequest().AddCompleted([keep, done = std::move(done)](Engine::AsyncOperation*) {
    auto held = std::move(*keep);
    if (held) done(*held);
  });
}

inline std::shared_ptr<Engine::WebRequest> FormPost(const std::string& url, const std::string& form) {
  auto request = Engine::WebRequest::Post(url, std::vector<std::uint8_t>(form.begin(), form.end()),
                                          "application/x-www-form-urlencoded");
  request->SetRequestHeader("Accept", "application/json");
  return request;
}

}  // namespace MirqGameLib::SocialKit::Internal
