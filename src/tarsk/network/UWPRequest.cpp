// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/network/UWPRequest.h"

#include <algorithm>
#include <cctype>

#include "fenlow/text/UrlText.h"

namespace Tarsk::Network {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 have where char is signed.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Expects a lower-case host without a port, and an IPv6 address still in its brackets.
bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 in dotted decimal.
  if (!host.starts_with("127.")) return false;
  int dots = 0;
  int digits = 0;
  for (char c : host) {
    if (c == '.') {
      if (digits == 0) return false;
      ++dots;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      if (++digits > 3) return false;
    } else {
      return false;
    }
  }
  return dots == 3 && digits > 0;
}

}  // namespace

bool IsAllowedUrl(std::string_view url) {
  const std::string lower = Lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
  if (lower.starts_with("https://")) return true;
  if (!lower.starts_with("http://")) return false;
  std::string_view rest = url.substr(7);
  const auto end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  // An IPv6 address has colons of its own, so the port is cut after the bracket: "[::1]:9" gives
  // "[::1]".
  if (host.starts_with("[")) {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return false;
    host = host.substr(0, close + 1);
  } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  return IsLoopbackHost(Lower(host));
}

UWPRequest::UWPRequest(std::string_view baseUrl, const RequestData& requestData, int timeout) {
  m_Options.url = Fenlow::UrlText::Combine(baseUrl, requestData.URI);
  m_Options.method = requestData.Method;
  m_Options.timeoutSeconds = timeout;
}

UWPRequest::UWPRequest(std::string_view baseUrl, const RequestData& requestData, std::vector<std::uint8_t> upload,
                       int timeout)
    : UWPRequest(baseUrl, requestData, timeout) {
  // Sets the body even when the upload is empty, so HasUpload tells a POST without bytes from a
  // GET.
  m_Options.body = std::move(upload);
}

// Letting go of the last owner aborts a request that still runs.
UWPRequest::~UWPRequest() { Dispose(); }

std::shared_ptr<UWPRequest> UWPRequest::Get(std::string_view baseUrl, const RequestData& requestData, int timeout) {
  return std::make_shared<UWPRequest>(baseUrl, requestData, timeout);
}

std::shared_ptr<UWPRequest> UWPRequest::Post(std::string_view baseUrl, RequestData& requestData, int timeout) {
  return std::make_shared<UWPRequest>(baseUrl, requestData, requestData.RawData(), timeout);
}

// Appends without replacing, so a name given twice is kept twice. Call it before Send, which hands
// over the options as they stand.
void UWPRequest::SetHeader(const HeaderList& headers) {
  for (const auto& header : headers) m_Options.headers.push_back(header);
}

// Does nothing while a request is held. A refused URL and a null from the client both become a
// failed request, so a caller that polls IsDone sees an end instead of waiting forever.
void UWPRequest::Send() {
  if (m_Request) return;
  if (!IsAllowedUrl(m_Options.url)) {
    m_Request = FailedRequest("Refused: plain http is allowed only to loopback hosts.");
    return;
  }
  m_Request = HttpClient::Current().Start(m_Options);
  if (!m_Request) m_Request = FailedRequest("The HTTP client started no request.");
}

void UWPRequest::Abort() {
  if (m_Request) m_Request->Abort();
}

void UWPRequest::Dispose() {
  if (!m_Request) return;
  // The member is emptied before the abort, so anything that asks this object during Abort already
  // finds no request.
  auto request = std::move(m_Request);
  m_Request.reset();
  if (!request->IsDone()) request->Abort();
}

// Before Send and after Dispose there is no request and these getters give their defaults, with
// IsDone false. Read the result before Dispose; a loop that waits for IsDone afterwards would not
// end.
bool UWPRequest::IsDone() const { return m_Request && m_Request->IsDone(); }
bool UWPRequest::IsHttpError() const { return m_Request && m_Request->IsHttpError(); }
bool UWPRequest::IsNetworkError() const { return m_Request && m_Request->IsNetworkError(); }
std::string UWPRequest::Error() const { return m_Request ? m_Request->Error() : std::string(); }
std::int64_t UWPRequest::ResponseCode() const { return m_Request ? m_Request->ResponseCode() : 0; }
float UWPRequest::Progress() const { return m_Request ? m_Request->Progress() : 0.0f; }
std::optional<std::string> UWPRequest::Text() const { return m_Request ? m_Request->Text() : std::nullopt; }

std::string UWPRequest::ToString() const {
  return "[Code=" + std::to_string(ResponseCode()) + "]\nError=" + Error() + "\nText:" + Text().value_or("");
}

}  // namespace Tarsk::Network
