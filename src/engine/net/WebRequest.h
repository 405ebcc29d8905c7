#pragma once
// The engine's web request: one HTTP(S) or file:// transfer on libcurl's multi interface,
// polled once per frame on the main thread (at frame start, right after time advances); a sent
// request goes out at once. Completion, the request's `completed` event and every handler
// call happen on the main thread, exactly once.
//
//   auto request = Engine::WebRequest::Get(url);
//   request->SetRequestHeader("X-Id", "7");           // headers go out in the order set
//   co_yield request->SendWebRequest();
//   if (request->result() == Engine::WebRequest::Result::Success) Use(request->text());
//
// TLS peers are always verified.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/net/DownloadHandler.h"

namespace Engine {

class WebRequest;

// The operation a sent request returns; it completes with the request.
class WebRequestAsyncOperation final : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(WebRequest& request) : m_Request(request) {}
  WebRequest& webRequest() const { return m_Request; }

 private:
  WebRequest& m_Request;
};

class WebRequest final : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  using HeaderList = std::vector<std::pair<std::string, std::string>>;
  // Receives the header lines of each request as they were sent (request line first).
  using HeaderCapture = std::function<void(const WebRequest&, const std::vector<std::string>&)>;

  static constexpr const char* kHttpVerbGET = "GET";
  static constexpr const char* kHttpVerbPOST = "POST";

  // A GET with a memory handler.
  static std::shared_ptr<WebRequest> Get(std::string url);
  // A POST of `body` with a memory handler; `contentType` empty sends no Content-Type.
  static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body,
                                          std::string contentType = "application/octet-stream");
  // A request without a download handler (the body is dropped) until one is set.
  static std::shared_ptr<WebRequest> Create(std::string url, std::string method);

  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest();

  const std::string& url() const { return m_Url; }
  const std::string& method() const { return m_Method; }

  // Setting a header again replaces its value in place. An empty value is sent as well.
  // Names and values with line breaks are refused (ArgumentException). Only before sending.
  void SetRequestHeader(const std::string& name, const std::string& value);
  const HeaderList& requestHeaders() const { return m_Headers; }
  void SetUploadData(std::vector<std::uint8_t> body);
  void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
  DownloadHandler* downloadHandler() const { return m_Handler.get(); }
  // Total time-out in whole seconds; 0 means none.
  int timeout = 0;
  // Redirects followed (http and https only); 0 follows none.
  int redirectLimit = 32;

  // Starts the transfer; throws InvalidOperationException when sent before. A URL that is
  // not http, https or file completes with a connection error in the next poll.
  WebRequestAsyncOperation& SendWebRequest();
  // Stops a running transfer: the request completes at once with a connection error
  // "Request aborted" and a file handler removes its file. No effect once done.
  void Abort();
  // Aborts when running and drops the handler's resources.
  void Dispose();

  bool isDone() const { return m_Result != Result::InProgress; }
  bool isSent() const { return m_Operation != nullptr; }
  Result result() const { return m_Result; }
  bool isNetworkError() const { return m_Result == Result::ConnectionError || m_Result == Result::DataProcessingError; }
  bool isHttpError() const { return m_Result == Result::ProtocolError; }
  // Error text: "HTTP/1.1 404 Not Found" for an HTTP error status, the transfer's failure
  // otherwise; empty on success.
  const std::string& error() const { return m_Error; }
  // The HTTP status (0 before an answer and for file:// transfers).
  long responseCode() const { return m_ResponseCode; }
  // Response headers of the final answer, in the order received; lookups ignore case.
  const HeaderList& responseHeaders() const { return m_ResponseHeaders; }
  std::string GetResponseHeader(const std::string& name) const;
  // The answer's Content-Length; -1 when absent.
  std::int64_t contentLength() const { return m_ContentLength; }
  std::uint64_t downloadedBytes() const { return m_Downloaded; }
  // 0..1 by Content-Length (0 while unknown); 1 once done.
  float downloadProgress() const;
  // The memory handler's body (empty for other handlers).
  std::vector<std::uint8_t> data() const;
  std::string text() const;
  // Header lines sent, filled only while a capture is installed.
  const std::vector<std::string>& sentHeaderLines() const { return m_SentHeaderLines; }

  // Runs the transfers and completes the finished ones; the frame does this at its start.
  static void PollAll();
  // Waits up to `timeoutMs` for network activity of any running request (tests, tools).
  static void WaitForActivity(int timeoutMs);
  static std::size_t RunningCount();
  static void SetHeaderCapture(HeaderCapture capture);

 private:
  WebRequest(std::string url, std::string method);
  friend struct WebRequestAccess;

  std::string m_Url;
  std::string m_Method;
  HeaderList m_Headers;
  std::vector<std::uint8_t> m_Body;
  bool m_HasBody = false;
  std::unique_ptr<DownloadHandler> m_Handler;
  std::unique_ptr<WebRequestAsyncOperation> m_Operation;
  Result m_Result = Result::InProgress;
  std::string m_Error;
  long m_ResponseCode = 0;
  std::string m_StatusLine;
  HeaderList m_ResponseHeaders;
  std::int64_t m_ContentLength = -1;
  std::uint64_t m_Downloaded = 0;
  std::vector<std::string> m_SentHeaderLines;
  void* m_Easy = nullptr;
  void* m_HeaderList = nullptr;
  char* m_ErrorBuffer = nullptr;
};

}  // namespace Engine
