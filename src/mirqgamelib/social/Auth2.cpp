#include "mirqgamelib/social/Auth2.h"

#include <curl/curl.h>
#include <httplib.h>
#include "system/Json.h"
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <atomic>
#include <condition_variable>
#include <future>

#include <sys/socket.h>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/Log.h"
#include "engine/platform/ExternalBrowser.h"
#include "mirqgamelib/social/HttpCall.h"
#include "mirqgamelib/social/UiThreadInvoker.h"
#include "system/Statics.h"

namespace MirqGameLib::SocialKit::Internal {

namespace {

std::shared_ptr<IWebBrowserLogin>& Browser() {
  static std::shared_ptr<IWebBrowserLogin> browser;
  return browser;
}

const System::StaticReset s_auth2Reset([] {
  if (Browser()) Browser()->Cancel();
  Browser().reset();
});

void RandomBytes(unsigned char* out, int count) {
  if (RAND_bytes(out, count) != 1) throw std::runtime_error("the secure random source failed");
}

std::string Base64Url(const unsigned char* data, int size) {
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, size);
  out.resize(static_cast<std::size_t>(n));
  while (!out.empty() && out.back() == '=') out.pop_back();
  for (char& c : out) {
    if (c == '+') c = '-';
    else if (c == '/') c = '_';
  }
  return out;
}

struct CurlUrl {
  CURLU* handle = curl_url();
  ~CurlUrl() { curl_url_cleanup(handle); }
  std::string Get(CURLUPart part) const {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK) return {};
    std::string out(text);
    curl_free(text);
    return out;
  }
};

}  // namespace

// --- utility ----------------------------------------------------------------------------------

std::string Auth2Utility::FormEncodeComponent(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  if (!escaped) throw std::runtime_error("URL encoding failed");
  std::string out;
  for (const char* p = escaped; *p; ++p) {
    if (p[0] == '%' && p[1] == '2' && p[2] == '0') {
      out += '+';
      p += 2;
    } else {
      out += *p;
    }
  }
  curl_free(escaped);
  return out;
}

std::string Auth2Utility::FormEncode(const QueryList& pairs) {
  std::string out;
  for (const auto& [name, value] : pairs) {
    if (!out.empty()) out += '&';
    out += FormEncodeComponent(name) + "=" + FormEncodeComponent(value);
  }
  return out;
}

std::string Auth2Utility::MakeUriString(const std::string& uri, const QueryList& query) {
  const auto cut = uri.find_first_of("?#");
  std::string base = uri.substr(0, cut);
  std::string fragment;
  if (cut != std::string::npos) {
    const auto hash = uri.find('#', cut);
    if (hash != std::string::npos) fragment = uri.substr(hash);
  }
  const std::string encoded = FormEncode(query);
  return base + (encoded.empty() ? "" : "?" + encoded) + fragment;
}

std::string Auth2Utility::UrlDecode(const std::string& text) {
  std::string plus = text;
  for (char& c : plus)
    if (c == '+') c = ' ';
  int length = 0;
  char* decoded = curl_easy_unescape(nullptr, plus.c_str(), static_cast<int>(plus.size()), &length);
  if (!decoded) throw std::runtime_error("URL decoding failed");
  std::string out(decoded, static_cast<std::size_t>(length));
  curl_free(decoded);
  return out;
}

QueryList Auth2Utility::ParseQuery(const std::string& query) {
  QueryList pairs;
  std::size_t start = 0;
  while (start <= query.size()) {
    const auto amp = query.find('&', start);
    const std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    if (!piece.empty()) {
      const auto eq = piece.find('=');
      pairs.emplace_back(UrlDecode(piece.substr(0, eq)), eq == std::string::npos ? "" : UrlDecode(piece.substr(eq + 1)));
    }
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return pairs;
}

std::string Auth2Utility::MakeState() {
  std::uint64_t value = 0;
  RandomBytes(reinterpret_cast<unsigned char*>(&value), sizeof value);
  return std::to_string(value);
}

std::string Auth2Utility::MakeCodeVerifier() {
  unsigned char bytes[32];
  RandomBytes(bytes, sizeof bytes);
  return Base64Url(bytes, sizeof bytes);
}

std::string Auth2Utility::S256Challenge(const std::string& verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return Base64Url(digest, SHA256_DIGEST_LENGTH);
}

// --- loopback browser step --------------------------------------------------------------------

struct LoopbackBrowserLogin::Session {
  httplib::Server server;
  std::mutex lock;
  std::condition_variable wake;
  bool finished = false;
  std::atomic<bool> answered{false};
  Done done;
  std::promise<void> stopped;
  std::shared_future<void> stoppedFuture = stopped.get_future().share();

  // Hands the result to the main thread once; the watchdog then stops the listener.
  void Finish(BrowserResult result) {
    if (answered.exchange(true)) return;
    UiThreadInvoker::Post([done = done, result = std::move(result)] { done.Call(result); });
    {
      std::lock_guard guard(lock);
      finished = true;
    }
    wake.notify_all();
  }
};

LoopbackBrowserLogin::~LoopbackBrowserLogin() { StopPrevious(); }

void LoopbackBrowserLogin::Cancel() {
  if (m_Session) {
    BrowserResult cancelled;
    cancelled.error = "The browser login was cancelled";
    m_Session->Finish(std::move(cancelled));
  }
}

void LoopbackBrowserLogin::StopPrevious() {
  Cancel();
  if (auto session = std::move(m_Session)) {
    // The redirect port is taken again: the earlier listener must be gone first.
    if (session->stoppedFuture.wait_for(std::chrono::seconds(2)) != std::future_status::ready)
      Engine::Log::Warning("LoopbackBrowserLogin: the earlier redirect listener did not stop in time");
  }
}

void LoopbackBrowserLogin::OpenWebBrowserLoginWithCallback(const std::string& openUrl, const std::string& redirectUri,
                                                           Done done) {
  StopPrevious();
  UiThreadInvoker::Hook();
  auto fail = [&done](const std::string& error) {
    BrowserResult result;
    result.error = error;
    UiThreadInvoker::Post([done, result] { done.Call(result); });
  };
  CurlUrl url;
  if (curl_url_set(url.handle, CURLUPART_URL, redirectUri.c_str(), 0) != CURLUE_OK) {
    fail("The redirect address does not parse");
    return;
  }
  const std::string scheme = url.Get(CURLUPART_SCHEME);
  const std::string host = url.Get(CURLUPART_HOST);
  const std::string portText = url.Get(CURLUPART_PORT);
  std::string path = url.Get(CURLUPART_PATH);
  if (scheme != "http" || (host != "127.0.0.1" && host != "localhost") || portText.empty()) {
    fail("The desktop browser login needs a loopback redirect address with a port");
    return;
  }
  if (path.empty()) path = "/";
  auto session = std::make_shared<Session>();
  session->done = std::move(done);
  // Only this listener may take the port (no shared ports), so a redirect reaches this login.
  session->server.set_socket_options([](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  std::weak_ptr<Session> weak = session;
  session->server.Get(path, [weak](const httplib::Request& request, httplib::Response& response) {
    BrowserResult result;
    result.ok = true;
    for (const auto& [name, value] : request.params) {
      if (name == "state") result.state = value;
    }
    // The result parameter: the code, a token, or the provider's error with its description.
    if (request.has_param("code")) {
      result.key = "code";
      result.value = request.get_param_value("code");
    } else if (request.has_param("access_token")) {
      result.key = "access_token";
      result.value = request.get_param_value("access_token");
    } else if (request.has_param("error")) {
      result.key = request.get_param_value("error");
      result.value = request.has_param("error_description") ? request.get_param_value("error_description") : result.key;
    } else {
      result.key = "error";
      result.value = "The redirect carries no result";
    }
    response.set_content("<html><body>The login is complete. You can close this page and return to the game.</body></html>",
                         "text/html; charset=utf-8");
    if (auto s = weak.lock()) s->Finish(std::move(result));
  });
  const int port = std::stoi(portText);
  if (!session->server.bind_to_port(host == "localhost" ? "127.0.0.1" : host, port)) {
    BrowserResult result;
    result.error = "Could not listen for the login redirect";
    UiThreadInvoker::Post([done = session->done, result] { done.Call(result); });
    return;
  }
  const int timeout = m_TimeoutSeconds;
  std::thread([session, timeout] {
    std::thread listener([session] { session->server.listen_after_bind(); });
    {
      std::unique_lock guard(session->lock);
      if (!session->wake.wait_for(guard, std::chrono::seconds(timeout), [&] { return session->finished; })) {
        guard.unlock();
        BrowserResult late;
        late.error = "The browser login timed out";
        session->Finish(std::move(late));
      }
    }
    // Let the answer page go out before the listener stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    session->server.stop();
    listener.join();
    session->stopped.set_value();
  }).detach();
  m_Session = session;
  if (!Engine::ExternalBrowser::OpenURL(openUrl)) {
    BrowserResult result;
    result.error = "The browser could not be opened";
    session->Finish(std::move(result));
  }
}

// --- flow -------------------------------------------------------------------------------------

void Auth2Flow::SetWebBrowserLogin(std::shared_ptr<IWebBrowserLogin> login) { Browser() = std::move(login); }

IWebBrowserLogin& Auth2Flow::WebBrowserLogin() {
  if (!Browser()) Browser() = std::make_shared<LoopbackBrowserLogin>();
  return *Browser();
}

QueryList Auth2Flow::AuthorizeQuery(const Auth2Config& config, const std::string& state, const std::string& verifier) {
  QueryList query{{"client_id", config.clientId},
                  {"response_type", config.responseType},
                  {"redirect_uri", config.redirectUri},
                  {"scope", config.scope},
                  {"state", state}};
  if (config.pkce) {
    query.emplace_back("code_challenge", Auth2Utility::S256Challenge(verifier));
    query.emplace_back("code_challenge_method", "S256");
  }
  return query;
}

QueryList Auth2Flow::TokenForm(const Auth2Config& config, const std::string& code, const std::string& verifier) {
  QueryList form{{"code", code},
                 {"client_id", config.clientId},
                 {"client_secret", config.clientSecret},
                 {"grant_type", "authorization_code"},
                 {"redirect_uri", config.redirectUri}};
  if (config.pkce) form.emplace_back("code_verifier", verifier);
  return form;
}

void Auth2Flow::Authorize(const Auth2Config& config, Done done) {
  std::string state;
  std::string verifier;
  std::string url;
  try {
    state = Auth2Utility::MakeState();
    verifier = Auth2Utility::MakeCodeVerifier();
    url = Auth2Utility::MakeUriString(config.authorizeUri, AuthorizeQuery(config, state, verifier));
  } catch (const std::exception& e) {
    UiThreadInvoker::Post([done, error = std::string(e.what())] { done.Call(false, "", error); });
    return;
  }
  WebBrowserLogin().OpenWebBrowserLoginWithCallback(
      url, config.redirectUri, [config, state, verifier, done](const BrowserResult& result) {
            if (!result.ok) return done.Call(false, "", result.error);
        if (!result.state) return done.Call(false, "", "The redirect carries no state");
        if (*result.state != state) return done.Call(false, "", "The redirect's state differs from the one sent");
        if (result.key == "access_token") return done.Call(true, result.value, "");
        if (result.key != "code") return done.Call(false, "", result.value);
        std::shared_ptr<Engine::WebRequest> request;
        try {
          request = FormPost(config.accessTokenUri, Auth2Utility::FormEncode(TokenForm(config, result.value, verifier)));
        } catch (const std::exception& e) {
          return done.Call(false, "", e.what());
        }
        SendHttp(request, [done](Engine::WebRequest& answer) {
          if (answer.result() != Engine::WebRequest::Result::Success)
            return done.Call(false, "", "The token request failed: " + answer.error());
          try {
            const auto j = nlohmann::json::parse(answer.text());
            if (!j.is_object() || !j.contains("access_token")) return done.Call(false, "", "The token answer has no access token");
            if (!j["access_token"].is_string()) return done.Call(false, "", "The token answer's access token is not text");
            done.Call(true, j["access_token"].get<std::string>(), "");
          } catch (const std::exception& e) {
            done.Call(false, "", std::string("The token answer does not read: ") + e.what());
          }
        });
      });
}

}  // namespace MirqGameLib::SocialKit::Internal
