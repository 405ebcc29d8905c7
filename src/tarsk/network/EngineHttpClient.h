#pragma once
// The transport's HTTP client over the engine's web request (libcurl multi, polled at frame
// start): headers in order, raw upload, the whole answer in memory, a total time-out.

#include "tarsk/network/HttpClient.h"

namespace Tarsk::Network {

class EngineHttpClient final : public IHttpClient {
 public:
  std::shared_ptr<IHttpRequest> Start(HttpRequestOptions options) override;
};

}  // namespace Tarsk::Network
