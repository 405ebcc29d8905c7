#pragma once
// A stand-in game server: serves the calls of the server API by GET and POST on 127.0.0.1,
// decrypts request bodies with the shared body key, checks the headers and recomputes the
// request signature, and answers encrypted envelopes {"code", "server_time", "data"}. A call
// is found by method and whole path (and body keys where calls share them, ApiRoutes.h). Its
// answer is scripted per call (a code, a payload or an injected fault), else the game's: a
// state per user kept in memory, played by the sample master data of a content folder
// (GameServer.h). Every attempt is recorded. The server stops when the peer is destroyed, and
// on its own after its life time (when it has one).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// The request headers the server knows, in the order it expects them.
extern const std::vector<std::string> ApiHeaderOrder;

struct ApiPeerKeys {
  std::string bodyKey;          // 32 bytes, AES-256
  std::string signatureSecret;  // 16 bytes
  std::string signingKey;       // HMAC-SHA256 key of the platform library's stand-in
};

enum class ApiFault {
  None,
  Delay,          // answers after `delay`
  Hang,           // answers only when released (or the peer stops)
  Drop,           // starts the answer and drops the connection
  NonBase64,      // a body that is not Base64
  BadPadding,     // ciphertext with a broken last block
  Short,          // fewer than 32 bytes after Base64
  NonJson,        // encrypts a text that is not JSON
  MissingCode,    // envelope without "code"
  MissingData,    // envelope without "data"
};

struct ApiPeerOptions {
  std::filesystem::path content;  // a content folder whose mst/ the game plays by; empty: none
  int port = 0;                   // 0: a free port
  std::optional<std::chrono::seconds> lifeTime = std::chrono::seconds(60);  // none: until destroyed
  std::string assetHash;          // what start and asset_hash_get answer
  bool game = true;               // false: a call without a script answers code 0 with data {}
  bool samplePlayers = false;     // every new account meets the game's sample players
  std::int32_t startingCoins = 0; // the coins a new account starts with
};

struct ApiAnswer {
  int httpStatus = 200;
  std::int32_t code = 0;
  std::optional<std::int64_t> serverTime;  // the peer's clock when absent
  std::optional<std::string> dataJson;     // absent: the game answers (code 0), or {} (other codes)
  std::optional<std::string> message;      // top-level "message" (maintenance)
  ApiFault fault = ApiFault::None;
  std::chrono::milliseconds delay{0};
};

struct ApiAttempt {
  std::string method;
  std::string path;
  std::string call;   // "<path>" of "/api/<path>" ("user/initialize")
  std::string route;  // the call it was routed to ("user_initialize"); empty when none answers
  std::map<std::string, std::string> headers;  // as received (names as sent)
  std::string body;                            // the raw body bytes
  std::string json;                            // the decrypted body ("" for GET)
  std::vector<std::string> problems;           // failed checks; empty when all passed
  std::int32_t code = 0;                       // the result code answered
  std::string Header(const std::string& name) const;
};

class ApiPeer {
 public:
  // A peer without the game: what is not scripted answers code 0 with data {}.
  explicit ApiPeer(ApiPeerKeys keys, std::chrono::seconds lifeTime = std::chrono::seconds(60));
  // Throws std::runtime_error when the content's master data does not load or the port cannot be bound.
  ApiPeer(ApiPeerKeys keys, ApiPeerOptions options);
  ~ApiPeer();
  ApiPeer(const ApiPeer&) = delete;
  ApiPeer& operator=(const ApiPeer&) = delete;

  // "http://127.0.0.1:<port>".
  std::string BaseUrl() const;
  int Port() const;

  // Answers for a call, by its name ("user_update_birthday") or by its path under "/api/"
  // ("user": every call of that path), used in order; afterwards the default answer, else the
  // game's. Throws std::invalid_argument for a key that is neither.
  void Script(const std::string& call, ApiAnswer answer);
  void SetDefault(ApiAnswer answer);
  // Receives one line per request ("POST /api/user -> user_update_birthday: 0") and per
  // problem; never a body or a key.
  void SetLog(std::function<void(const std::string&)> log);
  // The client version and user ids the checks expect; user id 0 may only call these two.
  void ExpectClientVersion(std::string version);
  // Lets hanging answers go.
  void Release();

  std::vector<ApiAttempt> Attempts() const;
  std::size_t AttemptCount() const;
  // Every problem of every attempt, "call: problem".
  std::vector<std::string> Problems() const;

  // Helpers shared with tests.
  std::string Encrypt(const std::string& plain) const;
  std::string Decrypt(const std::string& base64) const;
  // The body of ApiFault::BadPadding: encrypted under a fresh IV, damaged so that its padding
  // is invalid whatever the IV.
  std::string EncryptWithBadPadding(const std::string& plain) const;
  std::string Sign(bool isPost, const std::string& userId, const std::string& clientVersion,
                   const std::string& timeStamp, const std::string& json) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Testing
