#pragma once
// OAuth 2 authorisation-code flow in the external browser, for systems without a native social
// login. The authorisation carries a fresh random state that the redirect must bring back
// unchanged, and, where the provider takes PKCE, an S256 code challenge; the code is then
// exchanged for the access token over HTTPS. Everything answers on the main thread, exactly
// once. Tokens, codes and verifiers are never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "system/Delegate.h"

namespace MirqGameLib::SocialKit::Internal {

using QueryList = std::vector<std::pair<std::string, std::string>>;

struct Auth2Config {
  std::string authorizeUri;
  std::string accessTokenUri;
  std::string clientId;
  std::string clientSecret;
  std::string redirectUri;
  std::string responseType = "code";
  std::string scope;
  bool pkce = false;
};

namespace Auth2Utility {
// The base URI with its query replaced by the form-encoded pairs, in order.
std::string MakeUriString(const std::string& uri, const QueryList& query);
// "a=1&b=x+y": form encoding (a space becomes "+").
std::string FormEncode(const QueryList& pairs);
std::string FormEncodeComponent(const std::string& text);
// Decodes %XX escapes and "+" as a space.
std::string UrlDecode(const std::string& text);
// The pairs of a query text ("a=1&b=2"), decoded, in order.
QueryList ParseQuery(const std::string& query);
// A decimal state from a cryptographically secure random source.
std::string MakeState();
// A PKCE code verifier: 43 characters of the unreserved set, from 32 random bytes.
std::string MakeCodeVerifier();
// BASE64URL(SHA-256(verifier)) without padding.
std::string S256Challenge(const std::string& verifier);
}  // namespace Auth2Utility

// What the browser step brings back from the redirect: "code" with the authorisation code,
// "access_token" with a token, or an error name with its description, and the state.
struct BrowserResult {
  bool ok = false;
  std::string key;
  std::string value;
  std::optional<std::string> state;
  std::string error;  // when !ok
};

// The browser step: opens `openUrl` and waits for the redirect to `redirectUri`. `done` runs
// exactly once on the main thread. Cancel() ends the pending step with a failure.
class IWebBrowserLogin {
 public:
  using Done = System::Action<const BrowserResult&>;
  virtual ~IWebBrowserLogin() = default;
  virtual void OpenWebBrowserLoginWithCallback(const std::string& openUrl, const std::string& redirectUri, Done done) = 0;
  virtual void Cancel() = 0;
};

// The desktop's browser step: listens on the loopback address and port of the redirect (an
// http address on 127.0.0.1 or localhost), opens the address in the external browser and takes
// the first request to the redirect's path. Gives up after `timeoutSeconds`.
class LoopbackBrowserLogin final : public IWebBrowserLogin {
 public:
  explicit LoopbackBrowserLogin(int timeoutSeconds = 300) : m_TimeoutSeconds(timeoutSeconds) {}
  ~LoopbackBrowserLogin() override;
  void OpenWebBrowserLoginWithCallback(const std::string& openUrl, const std::string& redirectUri, Done done) override;
  void Cancel() override;

  struct Session;

 private:
  void StopPrevious();
  int m_TimeoutSeconds;
  std::shared_ptr<Session> m_Session;
};

class Auth2Flow {
 public:
  using Done = System::Action<bool /*ok*/, const std::string& /*accessToken*/, const std::string& /*error*/>;

  // The browser step in use (the loopback one by default).
  static void SetWebBrowserLogin(std::shared_ptr<IWebBrowserLogin> login);
  static IWebBrowserLogin& WebBrowserLogin();

  // Runs the whole authorisation; `done` runs once on the main thread.
  static void Authorize(const Auth2Config& config, Done done);
  // The authorisation query of `config` with this state and verifier (in the order sent).
  static QueryList AuthorizeQuery(const Auth2Config& config, const std::string& state, const std::string& verifier);
  // The token request's form of a code.
  static QueryList TokenForm(const Auth2Config& config, const std::string& code, const std::string& verifier);
};

}  // namespace MirqGameLib::SocialKit::Internal
