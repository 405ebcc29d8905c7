#pragma once
// The HTTP client as the transport uses it: one request with a URL, a method, headers in a
// given order, an optional raw body and a total time-out, polled for its outcome. The client
// in use is replaceable (tests install fakes).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarsk::Network {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestOptions {
  std::string url;
  std::string method;
  HeaderList headers;                             // sent in this order; empty values too
  std::optional<std::vector<std::uint8_t>> body;  // uploaded as is
  int timeoutSeconds = 0;                         // whole request; 0 means none
};

class IHttpRequest {
 public:
  virtual ~IHttpRequest() = default;
  // Aborts a request still running.
  virtual void Abort() = 0;
  virtual bool IsDone() const = 0;
  virtual bool IsHttpError() const = 0;
  virtual bool IsNetworkError() const = 0;
  virtual std::string Error() const = 0;
  virtual std::int64_t ResponseCode() const = 0;
  virtual float Progress() const = 0;
  // The answer body; absent until an answer arrived.
  virtual std::optional<std::string> Text() const = 0;
};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  // Starts a request.
  virtual std::shared_ptr<IHttpRequest> Start(HttpRequestOptions options) = 0;
};

class HttpClient {
 public:
  // The client in use: the one installed, else the engine's HTTP client.
  static IHttpClient& Current();
  static void Set(std::shared_ptr<IHttpClient> client);
};

// A request that ended before it started (refused or without a client): a network error.
std::shared_ptr<IHttpRequest> FailedRequest(std::string error);

}  // namespace Tarsk::Network
