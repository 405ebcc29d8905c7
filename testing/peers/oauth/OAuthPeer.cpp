/*
 * Serves four providers' login paths from one HTTP server on its own thread, with the state in
 * Impl. The constructor maps each provider's paths to shared handlers: Authorize stores a grant
 * under a new code, Token spends that code for a token, and User accepts tokens issued by either.
 * Handlers run on the server's threads while a test calls the setters and getters, so both sides
 * take the one lock. A client has to be added before its code is exchanged, and a fault acts on
 * requests handled after it is set.
 */
#include "peers/oauth/OAuthPeer.h"

#include <httplib.h>
#include "system/Json.h"
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <thread>

namespace Testing {

namespace {

// EVP_EncodeBlock writes padded base64 and a closing NUL, hence the extra byte; its return value
// leaves the NUL out. A 32-byte digest gets a buffer of 4 * 11 + 1 = 45, encodes to 44 characters
// and ends as 43 once its one '=' is dropped.
std::string Base64Url(const unsigned char* data, int size) {
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  out.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, size)));
  while (!out.empty() && out.back() == '=') out.pop_back();
  // A PKCE challenge uses the URL alphabet without padding, so plain base64 would not compare
  // equal in Token.
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return out;
}

std::string S256(const std::string& verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return Base64Url(digest, SHA256_DIGEST_LENGTH);
}

// Works on the undecoded target, so escapes stay as the client sent them: "/token?a=1%202" gives
// "a=1%202". A target without '?' gives an empty string.
std::string QueryOf(const std::string& target) {
  const auto q = target.find('?');
  return q == std::string::npos ? "" : target.substr(q + 1);
}

}  // namespace

struct OAuthPeer::Impl {
  struct Grant {
    std::string clientId, redirectUri, challenge, method;
  };

  httplib::Server server;
  std::thread thread;
  // Written once before the server thread starts and not changed after, so it is read without the
  // lock.
  int port = 0;
  // Guards the fields below. It is not recursive.
  mutable std::mutex lock;
  Fault fault = Fault::None;
  std::map<std::string, std::string> clients;
  std::map<std::string, Grant> codes;
  std::vector<std::string> tokens;
  std::string userId = "peer-user-1";
  std::vector<Request> requests;
  // Numbers codes and tokens together, so a first login gives code-1 and then tok-2.
  int counter = 0;

  // Takes the lock itself, so a handler must call it before its own guard; the other way round
  // would deadlock.
  void Record(const httplib::Request& r) {
    std::lock_guard guard(lock);
    requests.push_back({r.method, r.path, QueryOf(r.target), r.body, r.get_header_value("Authorization")});
  }

  void Authorize(const httplib::Request& r, httplib::Response& res) {
    Record(r);
    std::lock_guard guard(lock);
    if (fault == Fault::Dismiss) {
      res.set_content("<html><body>Sign in</body></html>", "text/html");
      return;
    }
    const std::string redirect = r.get_param_value("redirect_uri");
    std::string state = r.get_param_value("state");
    // Appending makes the state differ from any sent value, an empty one included.
    if (fault == Fault::WrongState) state += "1";
    httplib::Params out;
    if (fault == Fault::ErrorAnswer) {
      out.emplace("error", "access_denied");
      out.emplace("error_description", "The user denied the request");
    } else if (r.get_param_value("response_type") == "token") {
      // The implicit flow: the token goes straight into the redirect, with no client check and no
      // code.
      const std::string token = "tok-" + std::to_string(++counter);
      tokens.push_back(token);
      out.emplace("access_token", token);
    } else {
      const std::string code = "code-" + std::to_string(++counter);
      // Keeps what the client claimed here, so that Token can hold the later request against it.
      codes[code] = {r.get_param_value("client_id"), redirect, r.get_param_value("code_challenge"),
                     r.get_param_value("code_challenge_method")};
      out.emplace("code", code);
    }
    if (fault != Fault::MissingState) out.emplace("state", state);
    res.status = 302;
    // The query builder percent-encodes the values, such as the spaces in the error description.
    res.set_header("Location", redirect + "?" + httplib::detail::params_to_query_str(out));
  }

  void Token(const httplib::Request& r, httplib::Response& res) {
    Record(r);
    std::lock_guard guard(lock);
    auto refuse = [&res](const std::string& error) {
      res.status = 400;
      res.set_content(nlohmann::json{{"error", error}}.dump(), "application/json");
    };
    // Answered before the code is looked up, so the code can still be exchanged after the fault is
    // cleared.
    if (fault == Fault::TokenError) return refuse("server_error");
    const auto code = codes.find(r.get_param_value("code"));
    if (code == codes.end()) return refuse("invalid_grant");
    // Copied because the erase invalidates the iterator. The code is spent even if a check below
    // refuses the request: a retry with the right secret then gets invalid_grant.
    const Grant grant = code->second;
    codes.erase(code);
    const auto client = clients.find(r.get_param_value("client_id"));
    // The client must be registered, be the one that asked for the code, and present its own
    // secret.
    if (client == clients.end() || client->first != grant.clientId || client->second != r.get_param_value("client_secret"))
      return refuse("invalid_client");
    if (r.get_param_value("grant_type") != "authorization_code" || r.get_param_value("redirect_uri") != grant.redirectUri)
      return refuse("invalid_grant");
    // PKCE is checked only if the authorisation carried a challenge; with one, any method other
    // than S256 is refused.
    if (!grant.challenge.empty() &&
        (grant.method != "S256" || S256(r.get_param_value("code_verifier")) != grant.challenge))
      return refuse("invalid_grant");
    // Comes after the checks, so a bad request still gets its error. The code is used up and no
    // token is recorded.
    if (fault == Fault::TokenWithoutToken) {
      res.set_content(R"({"token_type":"bearer"})", "application/json");
      return;
    }
    const std::string token = "tok-" + std::to_string(++counter);
    tokens.push_back(token);
    res.set_content(nlohmann::json{{"access_token", token}, {"token_type", "bearer"}}.dump(), "application/json");
  }

  // The parent names an object to wrap the user in: "data" gives {"data":{"id":...,"name":...}},
  // while an empty parent leaves the fields at the top level.
  void User(const httplib::Request& r, httplib::Response& res, const std::string& parent, const std::string& field) {
    Record(r);
    std::lock_guard guard(lock);
    const std::string auth = r.get_header_value("Authorization");
    bool known = false;
    // The whole header has to match, scheme included. Until a token is issued every request gets
    // 401.
    for (const auto& t : tokens) known = known || auth == "Bearer " + t;
    if (!known) {
      res.status = 401;
      return;
    }
    nlohmann::json user = nlohmann::json::object();
    if (fault == Fault::UserIdNotString) user[field] = nullptr;
    else if (fault != Fault::UserWithoutId) user[field] = userId;
    user["name"] = "Peer User";
    res.set_content((parent.empty() ? user : nlohmann::json{{parent, user}}).dump(), "application/json");
  }
};

OAuthPeer::OAuthPeer() : m_Impl(std::make_unique<Impl>()) {
  auto& s = m_Impl->server;
  Impl* impl = m_Impl.get();
  for (const char* path : {"/v15.0/dialog/oauth", "/i/oauth2/authorize", "/o/oauth2/v2/auth", "/oauth2/v2.1/authorize"})
    s.Get(path, [impl](const httplib::Request& r, httplib::Response& res) { impl->Authorize(r, res); });
  for (const char* path : {"/2/oauth2/token", "/token", "/oauth2/v2.1/token"})
    s.Post(path, [impl](const httplib::Request& r, httplib::Response& res) { impl->Token(r, res); });
  s.Get("/v15.0/me", [impl](const httplib::Request& r, httplib::Response& res) { impl->User(r, res, "", "id"); });
  s.Get("/2/users/me", [impl](const httplib::Request& r, httplib::Response& res) { impl->User(r, res, "data", "id"); });
  s.Get("/oauth2/v3/userinfo", [impl](const httplib::Request& r, httplib::Response& res) { impl->User(r, res, "", "sub"); });
  s.Get("/v2/profile", [impl](const httplib::Request& r, httplib::Response& res) { impl->User(r, res, "", "userId"); });
  // Revoking is recorded and answered with success, but the token list is left alone, so User
  // still accepts the token.
  auto revoked = [impl](const httplib::Request& r, httplib::Response& res) {
    impl->Record(r);
    res.set_content(R"({"success":true})", "application/json");
  };
  s.Delete("/v15.0/me/permissions", revoked);
  s.Get("/o/oauth2/revoke", revoked);
  s.Post("/oauth2/v2.1/revoke", revoked);
  // One request per connection, so an idle client connection does not keep a worker busy when the
  // server stops.
  s.set_keep_alive_max_count(1);
  // Binding before the thread starts makes the port known here and lets a failure be thrown from
  // the constructor.
  m_Impl->port = s.bind_to_any_port("127.0.0.1");
  if (m_Impl->port <= 0) throw std::runtime_error("the OAuth peer could not listen");
  // Blocks in its thread until stop(). The wait below lets the constructor return only once the
  // server is running.
  m_Impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  while (!s.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

OAuthPeer::~OAuthPeer() {
  // Stopping first ends the listen call; joining before that would wait forever.
  m_Impl->server.stop();
  if (m_Impl->thread.joinable()) m_Impl->thread.join();
}

std::string OAuthPeer::Origin() const { return "http://127.0.0.1:" + std::to_string(m_Impl->port); }

void OAuthPeer::SetFault(Fault fault) {
  std::lock_guard guard(m_Impl->lock);
  m_Impl->fault = fault;
}

void OAuthPeer::AddClient(const std::string& id, const std::string& secret) {
  std::lock_guard guard(m_Impl->lock);
  m_Impl->clients[id] = secret;
}

void OAuthPeer::SetUserId(const std::string& id) {
  std::lock_guard guard(m_Impl->lock);
  m_Impl->userId = id;
}

std::vector<OAuthPeer::Request> OAuthPeer::Requests() const {
  std::lock_guard guard(m_Impl->lock);
  return m_Impl->requests;
}

// Filters a copy, so the lock is not held meanwhile. The path must match exactly and holds no
// query.
std::vector<OAuthPeer::Request> OAuthPeer::RequestsTo(const std::string& path) const {
  std::vector<Request> out;
  for (auto& r : Requests())
    if (r.path == path) out.push_back(r);
  return out;
}

std::vector<std::string> OAuthPeer::IssuedTokens() const {
  std::lock_guard guard(m_Impl->lock);
  return m_Impl->tokens;
}

int FreeLoopbackPort() {
  // Not a port the kernel hands out (port 0 would give one of its ephemeral ports, which any
  // outgoing connection of a test running beside this one may take as its own before the
  // caller listens there): a random one below the ephemeral range that binds now.
  static std::mt19937 random{std::random_device{}()};
  // Both ends are included; Linux's default ephemeral range starts above them, at 32768.
  std::uniform_int_distribution<int> ports(20000, 32000);
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) throw std::runtime_error("no socket for a free port");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int port = ports(random);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // A port in use fails to bind and the next round draws another; after 200 failures the
    // function throws.
    const bool ok = ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(sock);
    if (ok) return port;
  }
  throw std::runtime_error("no free loopback port");
}

}  // namespace Testing
