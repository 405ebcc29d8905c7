#pragma once
// An OAuth 2 provider on 127.0.0.1 for tests: the authorisation, token, user and revoke paths of
// Facebook, Twitter, Google and LINE on one host. An authorisation answers with a redirect to
// the given redirect address carrying a code (or, for response type "token", a token) and the
// state; the token path checks the code, client, secret, redirect and the S256 PKCE verifier.
// Faults break one step. Every request is recorded with its raw query and body.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Testing {

class OAuthPeer {
 public:
  enum class Fault {
    None,
    MissingState,        // the redirect carries no state
    WrongState,          // the redirect carries another state
    ErrorAnswer,         // the redirect carries error=access_denied with a description
    Dismiss,             // the authorisation page never redirects
    TokenError,          // the token path answers 400
    TokenWithoutToken,   // the token answer has no access_token
    UserIdNotString,     // the user answer's id is null
    UserWithoutId,       // the user answer lacks the id
  };
  struct Request {
    std::string method;
    std::string path;
    std::string query;  // raw, as sent
    std::string body;   // raw, as sent
    std::string authorization;
  };

  OAuthPeer();
  ~OAuthPeer();
  OAuthPeer(const OAuthPeer&) = delete;
  OAuthPeer& operator=(const OAuthPeer&) = delete;

  // "http://127.0.0.1:PORT".
  std::string Origin() const;
  void SetFault(Fault fault);
  // Client ids and their secrets the token path accepts (an unknown id is refused).
  void AddClient(const std::string& id, const std::string& secret);
  // The user id the user paths answer.
  void SetUserId(const std::string& id);

  std::vector<Request> Requests() const;
  std::vector<Request> RequestsTo(const std::string& path) const;
  // Tokens issued so far.
  std::vector<std::string> IssuedTokens() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_Impl;
};

// A free TCP port on 127.0.0.1 at the time of the call, outside the kernel's ephemeral range.
int FreeLoopbackPort();

}  // namespace Testing
