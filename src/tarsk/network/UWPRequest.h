#pragma once
// One web request of the server API: the URL joined from the base URL and the call's path,
// the method, the headers in order, the raw POST body, the whole answer kept in memory and a
// time-out in whole seconds. Plain http is allowed only to loopback hosts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarsk/network/HttpClient.h"
#include "tarsk/network/RequestData.h"

namespace Tarsk::Network {

// Whether the URL may be requested: https, or http to localhost / 127.0.0.0/8 / [::1].
bool IsAllowedUrl(std::string_view url);

class UWPRequest {
 public:
  static constexpr int DefaultTimeout = 15;

  UWPRequest(std::string_view baseUrl, const RequestData& requestData, int timeout);
  UWPRequest(std::string_view baseUrl, const RequestData& requestData, std::vector<std::uint8_t> upload, int timeout);
  ~UWPRequest();
  UWPRequest(const UWPRequest&) = delete;
  UWPRequest& operator=(const UWPRequest&) = delete;

  static std::shared_ptr<UWPRequest> Get(std::string_view baseUrl, const RequestData& requestData, int timeout);
  static std::shared_ptr<UWPRequest> Post(std::string_view baseUrl, RequestData& requestData, int timeout);

  void SetHeader(const HeaderList& headers);
  void Send();
  void Abort();
  // Releases the request, aborting it when it still runs.
  void Dispose();

  const std::string& Api() const { return m_Options.url; }
  const HeaderList& Headers() const { return m_Options.headers; }
  bool HasUpload() const { return m_Options.body.has_value(); }
  int Timeout() const { return m_Options.timeoutSeconds; }
  bool IsDone() const;
  bool IsHttpError() const;
  bool IsNetworkError() const;
  std::string Error() const;
  std::int64_t ResponseCode() const;
  float Progress() const;
  std::optional<std::string> Text() const;

  // "[Code={0}]\nError={1}\nText:{2}"; callers redact the text before logging it.
  std::string ToString() const;

 private:
  HttpRequestOptions m_Options;
  std::shared_ptr<IHttpRequest> m_Request;
};

}  // namespace Tarsk::Network
