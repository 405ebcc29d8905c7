/*
 * Drives HTTP, HTTPS and file transfers through one shared libcurl multi handle. Start checks the
 * URL, prepares the handler, configures an easy handle and puts the request in the running map.
 * Curl then calls OnHeader and OnWrite while transfers are performed. PollAll collects the
 * finished ones, Finalize turns the curl code and HTTP status into a result, and the operation
 * completes last. Requests refused in Start wait in a list for the next PollAll, so they do not
 * complete inside SendWebRequest.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <unordered_map>

#include "engine/Player.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

struct WebRequestAccess {
  static void Finalize(WebRequest& r, CURLcode code);
  static void Fail(WebRequest& r, WebRequest::Result result, std::string error);
  static void Release(WebRequest& r);
  static void Drop(WebRequest& r);
  static void Start(WebRequest& r);
  static size_t OnHeader(char* data, size_t size, size_t count, void* user);
  static size_t OnWrite(char* data, size_t size, size_t count, void* user);
  static int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user);
};

namespace {

struct NetState {
  CURLM* multi = nullptr;
  // Keyed by the raw pointer that curl hands back as CURLINFO_PRIVATE. The value keeps a sent
  // request alive even when its caller drops it, since curl holds plain pointers to it.
  std::unordered_map<WebRequest*, std::shared_ptr<WebRequest>> running;
  std::vector<std::shared_ptr<WebRequest>> failed;  // refused at send, completed at the next poll
  std::vector<CURL*> idle;  // finished transfers' handles, reset, kept for the next requests
  static constexpr std::size_t kIdleHandles = 16;
  WebRequest::HeaderCapture capture;
  bool hooked = false;
  // Set while PollAll is inside curl, so that a nested PollAll returns at once and Start does not
  // perform the multi handle again.
  bool polling = false;

  ~NetState() { Clear(); }
  void Clear() {
    auto requests = std::move(running);
    running.clear();
    failed.clear();
    // Drop needs multi still set: each easy handle leaves it and may land in idle, which is
    // emptied next, and the multi handle goes last. Dropped requests get no result and their
    // operations are not completed here.
    for (auto& [raw, request] : requests) WebRequestAccess::Drop(*request);
    for (CURL* easy : idle) curl_easy_cleanup(easy);
    idle.clear();
    if (multi != nullptr) curl_multi_cleanup(multi);
    multi = nullptr;
    capture = nullptr;
    hooked = false;
    polling = false;
  }
};

NetState& N() {
  static NetState state;
  return state;
}
System::StaticReset s_webRequestReset([] { N().Clear(); });

void EnsureHooked() {
  auto& n = N();
  if (n.multi == nullptr) {
    // The static runs the global initialisation once per process, even when a Clear makes a new
    // multi handle necessary.
    static const bool globalInit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)globalInit;
    n.multi = curl_multi_init();
    if (n.multi == nullptr) throw System::InvalidOperationException("curl_multi_init failed");
  }
  if (!n.hooked) {
    Player::AddFrameStartHook(System::Action<>(&WebRequest::PollAll));
    n.hooked = true;
  }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// A NUL counts as well, because curl receives header lines as C strings and would cut the text
// there.
bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos || s.find('\0') != std::string::npos; }

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : m_Url(std::move(url)), m_Method(std::move(method)) {}

WebRequest::~WebRequest() { WebRequestAccess::Release(*this); }

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
  if (method.empty() || HasLineBreak(method) || method.find(' ') != std::string::npos)
    throw System::ArgumentException("Invalid HTTP method");
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(method)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto request = Create(std::move(url), kHttpVerbGET);
  request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
  auto request = Create(std::move(url), kHttpVerbPOST);
  request->SetUploadData(std::move(body));
  if (!contentType.empty()) request->SetRequestHeader("Content-Type", contentType);
  request->SetDownloadHandler(std::make_unique<DownloadHandlerBuffer>());
  return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (isSent()) throw System::InvalidOperationException("Request headers cannot be set after sending");
  if (name.empty() || HasLineBreak(name) || name.find(':') != std::string::npos || HasLineBreak(value))
    throw System::ArgumentException("Invalid request header: " + name);
  // Names match without case and the first spelling stays: setting X-Id and then x-id leaves one
  // X-Id header with the second value.
  for (auto& [n, v] : m_Headers) {
    if (EqualsIgnoreCase(n, name)) {
      v = value;
      return;
    }
  }
  m_Headers.emplace_back(name, value);
}

void WebRequest::SetUploadData(std::vector<std::uint8_t> body) {
  if (isSent()) throw System::InvalidOperationException("The body cannot be set after sending");
  m_Body = std::move(body);
  // Kept apart from the bytes, so an empty body still counts as a body and Start does not treat
  // the request as a plain GET.
  m_HasBody = true;
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
  if (isSent()) throw System::InvalidOperationException("The download handler cannot be set after sending");
  m_Handler = std::move(handler);
}

WebRequestAsyncOperation& WebRequest::SendWebRequest() {
  if (isSent()) throw System::InvalidOperationException("The request has been sent already");
  m_Operation = std::make_unique<WebRequestAsyncOperation>(*this);
  EnsureHooked();
  WebRequestAccess::Start(*this);
  return *m_Operation;
}

void WebRequest::Abort() {
  if (!isSent() || isDone()) return;
  // The running map may hold the last other reference; this one keeps the object alive through the
  // erase and the completion.
  auto self = shared_from_this();
  auto& n = N();
  n.running.erase(this);
  std::erase(n.failed, self);
  // Released before Fail, so curl holds no pointer to the request when the handler finishes and
  // the operation completes.
  WebRequestAccess::Release(*this);
  WebRequestAccess::Fail(*this, Result::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
  Abort();
  // Abort ignores a request that was never sent, so its handler is finished here. The handler's
  // own flag keeps DoFinish from running twice.
  if (m_Handler && !m_Handler->isDone()) m_Handler->Finish(false);
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
  for (const auto& [n, v] : m_ResponseHeaders)
    if (EqualsIgnoreCase(n, name)) return v;
  return {};
}

float WebRequest::downloadProgress() const {
  // Success gives 1 even without a known length. Otherwise 50 of 200 bytes give 0.25, and the cap
  // holds if more bytes arrive than announced.
  if (m_Result == Result::Success) return 1.0f;
  if (m_ContentLength <= 0) return 0.0f;
  return static_cast<float>(std::min(1.0, static_cast<double>(m_Downloaded) / static_cast<double>(m_ContentLength)));
}

std::vector<std::uint8_t> WebRequest::data() const {
  auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(m_Handler.get());
  return buffer != nullptr ? buffer->data() : std::vector<std::uint8_t>{};
}

std::string WebRequest::text() const {
  auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(m_Handler.get());
  return buffer != nullptr ? buffer->text() : std::string{};
}

void WebRequest::SetHeaderCapture(HeaderCapture capture) { N().capture = std::move(capture); }

std::size_t WebRequest::RunningCount() { return N().running.size() + N().failed.size(); }

void WebRequest::WaitForActivity(int timeoutMs) {
  auto& n = N();
  if (n.multi == nullptr || n.running.empty() || !n.failed.empty()) return;
  // Runs the transfers first: one that has finished waits only for the next poll, and
  // waiting on its silent socket would sleep the whole time-out.
  int still = 0;
  curl_multi_perform(n.multi, &still);
  if (static_cast<std::size_t>(still) < n.running.size()) return;
  curl_multi_poll(n.multi, nullptr, 0, std::max(0, timeoutMs), nullptr);
}

void WebRequest::PollAll() {
  auto& n = N();
  if (n.multi == nullptr || n.polling) return;
  n.polling = true;
  // Refused requests already have a result and a finished handler; they only need completing,
  // ahead of the transfers that finish now.
  std::vector<std::shared_ptr<WebRequest>> done = std::move(n.failed);
  n.failed.clear();
  int still = 0;
  curl_multi_perform(n.multi, &still);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(n.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    WebRequest* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    auto it = n.running.find(raw);
    if (it == n.running.end()) continue;
    auto request = std::move(it->second);
    n.running.erase(it);
    // The curl code is passed by value, because Finalize removes the easy handle and the message
    // does not outlive that.
    WebRequestAccess::Finalize(*request, msg->data.result);
    done.push_back(std::move(request));
  }
  // Cleared before the callbacks run, so a request sent from one of them goes out at once. The
  // done list now holds the references taken from the map, so a callback may drop its own.
  n.polling = false;
  for (auto& request : done) {
    if (n.capture && !request->m_SentHeaderLines.empty()) {
      // A copy, so the function being called survives even if it installs another capture.
      auto capture = n.capture;
      capture(*request, request->m_SentHeaderLines);
    }
    request->m_Operation->Complete();
  }
}

// --- transfer plumbing ---

void WebRequestAccess::Start(WebRequest& r) {
  auto& n = N();
  auto self = r.shared_from_this();
  // Records the outcome now but leaves completion to PollAll, so the caller can first attach to
  // the operation that SendWebRequest returns.
  auto refuse = [&](WebRequest::Result result, std::string error) {
    r.m_Result = result;
    r.m_Error = std::move(error);
    if (r.m_Handler) r.m_Handler->Finish(false);
    n.failed.push_back(self);
  };
  const auto scheme = r.m_Url.substr(0, r.m_Url.find(':'));
  if (r.m_Url.find("://") == std::string::npos ||
      !(EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https") || EqualsIgnoreCase(scheme, "file"))) {
    refuse(WebRequest::Result::ConnectionError, "Unsupported URL: " + r.m_Url);
    return;
  }
  if (r.m_Handler && !r.m_Handler->Prepare()) {
    refuse(WebRequest::Result::DataProcessingError, r.m_Handler->error());
    return;
  }
  CURL* easy = nullptr;
  if (!n.idle.empty()) {
    easy = n.idle.back();
    n.idle.pop_back();
  } else {
    easy = curl_easy_init();
  }
  if (easy == nullptr) {
    refuse(WebRequest::Result::ConnectionError, "Cannot create the transfer");
    return;
  }
  r.m_Easy = easy;
  r.m_ErrorBuffer = new char[CURL_ERROR_SIZE]();
  curl_easy_setopt(easy, CURLOPT_URL, r.m_Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.m_ErrorBuffer);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // Leaves out file, which the first URL may use, so a web answer cannot redirect to a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.redirectLimit > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, r.redirectLimit)));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, r.timeout)));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestAccess::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestAccess::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
  if (n.capture) {
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &WebRequestAccess::OnDebug);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &r);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
  }

  const bool isGet = r.m_Method == WebRequest::kHttpVerbGET;
  const bool isPost = r.m_Method == WebRequest::kHttpVerbPOST;
  // A GET without a body and a HEAD have curl options of their own. A POST without a body sends
  // length 0, a PUT with one uses the POST fields and then replaces the method name, and a DELETE
  // without one sets only the name.
  if (isGet && !r.m_HasBody) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (r.m_Method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    if (r.m_HasBody || isPost) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.m_Body.size()));
      // Curl does not copy these bytes, so m_Body must stay unchanged until the transfer ends;
      // SetUploadData throws once sent. An empty vector may give a null pointer, which would make
      // curl ask a read callback for the body instead.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.m_Body.empty() ? "" : reinterpret_cast<const char*>(r.m_Body.data()));
    }
    if (!isPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.m_Method.c_str());
  }

  curl_slist* list = nullptr;
  bool hasExpect = false;
  bool hasContentType = false;
  for (const auto& [name, value] : r.m_Headers) {
    // curl drops "Name:" with nothing after it; "Name;" sends the header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    list = curl_slist_append(list, line.c_str());
    hasExpect |= EqualsIgnoreCase(name, "Expect");
    hasContentType |= EqualsIgnoreCase(name, "Content-Type");
  }
  // No "Expect: 100-continue" round trip, and no form content type curl would add by itself.
  if (!hasExpect) list = curl_slist_append(list, "Expect:");
  if (!hasContentType) list = curl_slist_append(list, "Content-Type:");
  // Curl uses the list without copying it, so it must live until Release.
  r.m_HeaderList = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

  if (curl_multi_add_handle(n.multi, easy) != CURLM_OK) {
    Release(r);
    refuse(WebRequest::Result::ConnectionError, "Cannot start the transfer");
    return;
  }
  // This moves self away, and refuse captures it by reference, so refuse must not be called from
  // here on.
  n.running.emplace(&r, std::move(self));
  // Send the request now rather than at the next poll: the answer can then be there by the
  // next frame. Completions are still handed out only by PollAll.
  if (!n.polling) {
    int still = 0;
    curl_multi_perform(n.multi, &still);
  }
}

size_t WebRequestAccess::OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& r = *static_cast<WebRequest*>(user);
  const size_t bytes = size * count;
  std::string_view line(data, bytes);
  // A status line opens each answer, so the headers and length of a redirect are cleared and those
  // of the final answer remain.
  if (line.starts_with("HTTP/")) {
    r.m_StatusLine = std::string(Trim(line));
    r.m_ResponseHeaders.clear();
    r.m_ContentLength = -1;
    return bytes;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return bytes;
  std::string name(Trim(line.substr(0, colon)));
  std::string value(Trim(line.substr(colon + 1)));
  if (EqualsIgnoreCase(name, "Content-Length")) {
    std::int64_t length = -1;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The whole value must be a number that is not negative: 120 is taken, while 120x and -5 leave
    // the length as it was.
    if (ec == std::errc() && end == value.data() + value.size() && length >= 0) {
      r.m_ContentLength = length;
      if (r.m_Handler) r.m_Handler->ReceiveContentLength(length);
    }
  }
  r.m_ResponseHeaders.emplace_back(std::move(name), std::move(value));
  return bytes;
}

size_t WebRequestAccess::OnWrite(char* data, size_t size, size_t count, void* user) {
  auto& r = *static_cast<WebRequest*>(user);
  const size_t bytes = size * count;
  if (r.m_ContentLength < 0 && r.m_Easy != nullptr) {
    curl_off_t length = -1;
    if (curl_easy_getinfo(r.m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
      r.m_ContentLength = length;
      if (r.m_Handler) r.m_Handler->ReceiveContentLength(length);
    }
  }
  // Returning 0 for a block with bytes makes curl end with CURLE_WRITE_ERROR, which Finalize
  // reports as a data-processing error if the handler set a text. Without a handler the bytes are
  // only counted.
  if (r.m_Handler && !r.m_Handler->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), bytes)) return 0;
  r.m_Downloaded += bytes;
  return bytes;
}

int WebRequestAccess::OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  if (type != CURLINFO_HEADER_OUT) return 0;
  auto& r = *static_cast<WebRequest*>(user);
  r.m_SentHeaderLines.clear();
  std::string_view block(data, size);
  // Splits at CRLF: a block of GET / HTTP/1.1, Host: a and the closing blank line gives two
  // entries.
  while (!block.empty()) {
    const auto end = block.find("\r\n");
    const auto line = block.substr(0, end);
    if (!line.empty()) r.m_SentHeaderLines.emplace_back(line);
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 2);
  }
  return 0;
}

void WebRequestAccess::Finalize(WebRequest& r, CURLcode code) {
  long status = 0;
  if (r.m_Easy != nullptr) curl_easy_getinfo(r.m_Easy, CURLINFO_RESPONSE_CODE, &status);
  r.m_ResponseCode = status;
  // Copied before Release frees the buffer. If curl wrote nothing there, the general text for the
  // code is used.
  std::string curlError = r.m_ErrorBuffer != nullptr && r.m_ErrorBuffer[0] != '\0' ? r.m_ErrorBuffer : curl_easy_strerror(code);
  Release(r);
  WebRequest::Result result = WebRequest::Result::Success;
  std::string error;
  // The handler's own text comes first, as curl would only report a failed write. An HTTP error
  // status arrives with CURLE_OK and so needs its own test; 404 becomes a protocol error, while a
  // file transfer keeps status 0 and passes.
  if (code == CURLE_WRITE_ERROR && r.m_Handler && !r.m_Handler->error().empty()) {
    result = WebRequest::Result::DataProcessingError;
    error = r.m_Handler->error();
  } else if (code != CURLE_OK) {
    result = WebRequest::Result::ConnectionError;
    error = code == CURLE_OPERATION_TIMEDOUT ? "Request timeout" : curlError;
  } else if (status >= 400) {
    result = WebRequest::Result::ProtocolError;
    error = r.m_StatusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : r.m_StatusLine;
  }
  if (r.m_Handler) {
    // An HTTP error finishes the handler with false too, so a 404 page is not filed as a complete
    // download.
    r.m_Handler->Finish(result == WebRequest::Result::Success);
    // Finishing can itself fail, for example when the temporary file cannot be renamed, and that
    // turns the success into an error.
    if (result == WebRequest::Result::Success && !r.m_Handler->error().empty()) {
      result = WebRequest::Result::DataProcessingError;
      error = r.m_Handler->error();
    }
  }
  r.m_Result = result;
  r.m_Error = std::move(error);
}

// Completes at once, unlike refuse in Start. The result is set first, so completion callbacks find
// the request done.
void WebRequestAccess::Fail(WebRequest& r, WebRequest::Result result, std::string error) {
  r.m_Result = result;
  r.m_Error = std::move(error);
  if (r.m_Handler) r.m_Handler->Finish(false);
  r.m_Operation->Complete();
}

void WebRequestAccess::Drop(WebRequest& r) {
  Release(r);
  if (r.m_Handler) r.m_Handler->Finish(false);
}

void WebRequestAccess::Release(WebRequest& r) {
  if (r.m_Easy != nullptr) {
    auto& n = N();
    if (n.multi != nullptr) curl_multi_remove_handle(n.multi, r.m_Easy);
    // A reset handle keeps only its buffers (no option, no pointer into the request).
    if (n.multi != nullptr && n.idle.size() < NetState::kIdleHandles) {
      curl_easy_reset(r.m_Easy);
      n.idle.push_back(r.m_Easy);
    } else {
      curl_easy_cleanup(r.m_Easy);
    }
    r.m_Easy = nullptr;
  }
  if (r.m_HeaderList != nullptr) {
    curl_slist_free_all(static_cast<curl_slist*>(r.m_HeaderList));
    r.m_HeaderList = nullptr;
  }
  // delete[] accepts null and the fields are cleared, so a second Release, such as the
  // destructor's, does nothing.
  delete[] r.m_ErrorBuffer;
  r.m_ErrorBuffer = nullptr;
}

}  // namespace Engine
