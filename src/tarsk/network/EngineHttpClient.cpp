/*
 * Carries the transport's requests out on the engine's web request. Start copies the options onto
 * a new engine request, sends it and returns a wrapper, which the caller polls until it is done.
 * The wrapper passes its queries straight through, except that it holds back the text until a
 * usable answer exists.
 */
#include "tarsk/network/EngineHttpClient.h"

#include "engine/net/WebRequest.h"

namespace Tarsk::Network {
namespace {

class EngineRequest final : public IHttpRequest {
 public:
  explicit EngineRequest(std::shared_ptr<Engine::WebRequest> request) : m_Request(std::move(request)) {}
  // Dropping the last handle disposes of the engine request, so a caller must keep the handle
  // while it waits.
  ~EngineRequest() override { m_Request->Dispose(); }

  void Abort() override { m_Request->Abort(); }
  bool IsDone() const override { return m_Request->isDone(); }
  bool IsHttpError() const override { return m_Request->isHttpError(); }
  bool IsNetworkError() const override { return m_Request->isNetworkError(); }
  std::string Error() const override { return m_Request->error(); }
  std::int64_t ResponseCode() const override { return m_Request->responseCode(); }
  float Progress() const override { return m_Request->downloadProgress(); }
  std::optional<std::string> Text() const override {
    // A failed connection leaves no answer, even when part of one had arrived.
    if (!m_Request->isDone() || m_Request->isNetworkError()) return std::nullopt;
    // Reached for HTTP errors too, so the body of a 500 answer stays readable.
    return m_Request->text();
  }

 private:
  std::shared_ptr<Engine::WebRequest> m_Request;
};

}  // namespace

std::shared_ptr<IHttpRequest> EngineHttpClient::Start(HttpRequestOptions options) {
  auto request = Engine::WebRequest::Create(std::move(options.url), std::move(options.method));
  for (const auto& [name, value] : options.headers) request->SetRequestHeader(name, value);
  if (options.body) request->SetUploadData(std::move(*options.body));
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerBuffer>());
  request->timeout = options.timeoutSeconds;
  request->redirectLimit = 0;
  // Comes last, after headers, body, handler and limits are in place.
  request->SendWebRequest();
  return std::make_shared<EngineRequest>(std::move(request));
}

}  // namespace Tarsk::Network
