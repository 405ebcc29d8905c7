/*
 * Answers a game client's API calls over loopback HTTP and records what was wrong with each
 * request. Handle decrypts and checks a request, finds its route, then picks a scripted answer,
 * the default or the game's own, and sends it as an encrypted JSON envelope, possibly with a
 * fault. Server threads, a watchdog and the calling test share the state in Impl under one mutex;
 * a condition variable ends delays, hangs and the watchdog's wait. The constructor binds the port
 * before it starts the threads, and the destructor wakes and joins them before Impl goes away.
 */
#include "peers/api/ApiPeer.h"

#include "peers/api/ApiRoutes.h"
#include "peers/api/GameServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "system/Json.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Testing {

// Handle records just the request headers named here, in any letter case; the order itself is not
// checked in this code.
const std::vector<std::string> ApiHeaderOrder = {
    "Content-Type",         "LUMEVA-USER-ID",        "LUMEVA-SID",           "LUMEVA-DEVICE",
    "LUMEVA-PLATFORM",      "LUMEVA-OS",             "LUMEVA-OS-VERSION",    "LUMEVA-CLIENT-VERSION",
    "LUMEVA-TIMESTAMP",     "LUMEVA-CRASH-REPORTER", "LUMEVA-IGNORE-GAMELIB", "LUMEVA-IS-AUTHORIZED",
    "4eddbbe3",             "a6573cbe",              "LUMEVA-ASSET-VERSION", "LUMEVA-ASSET-HASH",
    "LUMEVA-ENVIRONMENT",   "RETRY-FLAG",            "RETRY-COUNT"};

namespace {

using Json = nlohmann::json;

// Each name must also stand in ApiHeaderOrder: Handle drops other headers, so Check would report
// such a name missing on every request.
constexpr const char* RequiredHeaderNames[] = {
    "Content-Type",     "LUMEVA-USER-ID",        "LUMEVA-SID",           "LUMEVA-PLATFORM",
    "LUMEVA-TIMESTAMP", "LUMEVA-IGNORE-GAMELIB", "LUMEVA-IS-AUTHORIZED", "a6573cbe",
    "RETRY-FLAG",       "RETRY-COUNT"};

std::string Base64Encode(const std::string& bytes) {
  // Four characters for each group of three bytes begun: 16 bytes give 4 * 6 = 24. EVP_EncodeBlock
  // also writes a NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off afterwards: "QQ=="
// decodes to 3 bytes, less 2 for the padding, leaving "A". Throws on text that is not Base64.
std::string Base64Decode(const std::string& text) {
  if (text.size() % 4 != 0) throw std::runtime_error("not Base64");
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) throw std::runtime_error("not Base64");
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=') ++pad;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

// AES-256-CBC in both directions, with a 32-byte key and a 16-byte IV; other sizes throw. The
// context is freed on every path, including the throws.
std::string Aes(const std::string& key, const std::string& iv, const std::string& data, bool encrypt) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || key.size() != 32 || iv.size() != 16 ||
      EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                        reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1)
    throw std::runtime_error("cipher set-up");
  // CBC padding adds 1 to 16 bytes, so 16 plain bytes become 32; the extra 32 leave room for that
  // in either direction.
  std::string out(data.size() + 32, '\0');
  int n1 = 0;
  int n2 = 0;
  // When decrypting, the final step checks the padding, so this is where a damaged text or a wrong
  // key usually shows.
  if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1,
                       reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
    throw std::runtime_error("does not decrypt");
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

// HMAC-SHA256 as 64 lower-case hexadecimal digits, high half of each byte first: 0xAF becomes
// "af".
std::string HmacHex(const std::string& key, const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), mac.data(), &size);
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    hex.push_back(Digits[mac[i] >> 4]);
    hex.push_back(Digits[mac[i] & 0xF]);
  }
  return hex;
}

// Empty text is not a number here, so a missing header fails the digit checks as well.
bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty text counts as blank. The characters are taken as unsigned because isspace is undefined
// for negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// A header that is absent and one that is empty read the same.
std::string ApiAttempt::Header(const std::string& name) const {
  const auto it = headers.find(name);
  return it == headers.end() ? std::string() : it->second;
}

// Mutex guards everything that changes after construction, including the calls into Game and Log.
// Keys and Port are set before the threads start and only read afterwards, so signing and
// encryption need no lock.
struct ApiPeer::Impl {
  ApiPeerKeys Keys;
  httplib::Server Server;
  int Port = 0;
  std::thread ServerThread;
  std::thread Watchdog;
  mutable std::mutex Mutex;
  std::condition_variable Wake;
  bool Stopping = false;
  bool Released = false;
  // Keyed by route name or by the path after "/api/"; each answer is used once, oldest first.
  std::map<std::string, std::deque<ApiAnswer>> Scripts;
  std::optional<ApiAnswer> Default;
  std::string ClientVersion;
  std::vector<ApiAttempt> Attempts;
  std::unique_ptr<Game::Server> Game;  // null: the scripted peer only
  std::function<void(const std::string&)> Log;

  // Signs the Base64 of user id, secret, client version, time and body, in that order. A blank
  // POST body is signed as "{}", while a GET with a blank or "{}" body adds nothing.
  std::string Sign(bool isPost, const std::string& userId, const std::string& clientVersion,
                   const std::string& timeStamp, const std::string& json) const {
    std::string bodyPart;
    if (isPost)
      bodyPart = IsBlank(json) ? "{}" : json;
    else if (!IsBlank(json) && json != "{}")
      bodyPart = json;
    return HmacHex(Keys.signingKey,
                   Base64Encode(userId + Keys.signatureSecret + clientVersion + timeStamp + bodyPart));
  }

  // The IV is random and travels as the first 16 bytes, where Decrypt looks for it; the same text
  // therefore encrypts differently each time.
  std::string Encrypt(const std::string& plain) const {
    std::string iv(16, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), 16);
    return Base64Encode(iv + Aes(Keys.bodyKey, iv, plain, true));
  }

  // Flips bits of the last byte of the block before the last (the IV for a one-block text): in
  // CBC that flips the same bits of the last plain byte, the padding length (1 to 16), and
  // x ^ 0x5A lies in 0x4A..0x5B for every such length, so the padding never checks out.
  std::string EncryptWithBadPadding(const std::string& plain) const {
    std::string raw = Base64Decode(Encrypt(plain));
    // For a one-block text raw has 32 bytes and this is index 15, the last of the IV; with 48
    // bytes it is index 31.
    char& byte = raw[raw.size() - 17];
    byte = static_cast<char>(byte ^ 0x5A);
    return Base64Encode(raw);
  }

  std::string Decrypt(const std::string& base64) const {
    const std::string raw = Base64Decode(base64);
    // The least valid message is the 16-byte IV and one 16-byte block.
    if (raw.size() < 32) throw std::runtime_error("shorter than 32 bytes");
    return Aes(Keys.bodyKey, raw.substr(0, 16), raw.substr(16), false);
  }

  // Collects problems instead of throwing, so one request can report several. Call it with Mutex
  // held, as it reads ClientVersion and Attempts. It also fills attempt.json, which the route
  // search and the game use.
  void Check(ApiAttempt& attempt) const {
    auto problem = [&](std::string text) { attempt.problems.push_back(std::move(text)); };
    // The HTTP library drops headers with empty values, so only those that are never empty
    // must be there; the order and the empty ones are checked from the client's own capture.
    for (const char* name : RequiredHeaderNames)
      if (!attempt.headers.contains(name)) problem(std::string("missing header ") + name);
    if (attempt.Header("Content-Type") != "application/json") problem("Content-Type is not application/json");
    const std::string userId = attempt.Header("LUMEVA-USER-ID");
    const std::string sid = attempt.Header("LUMEVA-SID");
    const std::string timeStamp = attempt.Header("LUMEVA-TIMESTAMP");
    if (!IsDigits(userId)) problem("LUMEVA-USER-ID is not decimal");
    // For user "42" the value "421700000000" passes, while "42" alone fails for lack of a time.
    if (!sid.starts_with(userId) || !IsDigits(sid) || sid.size() <= userId.size())
      problem("LUMEVA-SID is not the user id followed by the time");
    if (!IsDigits(timeStamp)) problem("LUMEVA-TIMESTAMP is not decimal");
    const std::string flag = attempt.Header("RETRY-FLAG");
    const std::string count = attempt.Header("RETRY-COUNT");
    if (flag != "NONE" && flag != "AUTO" && flag != "MANUAL") problem("RETRY-FLAG " + flag);
    if (!IsDigits(count) || (flag == "NONE" && count != "0")) problem("RETRY-COUNT " + count);
    const std::string gamelib = attempt.Header("LUMEVA-IGNORE-GAMELIB");
    if (gamelib != "0" && gamelib != "1") problem("LUMEVA-IGNORE-GAMELIB " + gamelib);
    const std::string authorized = attempt.Header("LUMEVA-IS-AUTHORIZED");
    if (authorized != "TRUE" && authorized != "FALSE") problem("LUMEVA-IS-AUTHORIZED " + authorized);
    const std::string version = attempt.Header("LUMEVA-CLIENT-VERSION");
    if (!ClientVersion.empty() && version != ClientVersion) problem("LUMEVA-CLIENT-VERSION " + version);

    const bool isPost = attempt.method == "POST";
    if (isPost) {
      try {
        // If this throws, json stays empty and the signature below is computed over "{}", so a
        // second problem usually follows.
        attempt.json = Decrypt(attempt.body);
        if (!Json::accept(attempt.json)) problem("the body is not JSON");
      } catch (const std::exception& e) {
        problem(std::string("the body does not decrypt: ") + e.what());
      }
    } else if (!attempt.body.empty()) {
      problem("a GET carries a body");
    }
    if (attempt.Header("a6573cbe") != Sign(isPost, userId, version, timeStamp, attempt.json))
      problem("the signature does not verify");
    // The previous signature is empty before the first answer, else one the client sent before.
    const std::string previous = attempt.Header("4eddbbe3");
    // Handle appends an attempt only after its check, so a request cannot match its own signature
    // here.
    if (!previous.empty() && std::none_of(Attempts.begin(), Attempts.end(), [&](const ApiAttempt& earlier) {
          return earlier.Header("a6573cbe") == previous;
        }))
      problem("the previous signature was never sent");
  }

  // The scripted answer of the call, else the default one, else the game's (filled in by Play).
  ApiAnswer NextAnswer(const ApiAttempt& attempt) {
    // Answers queued under the route name go before those queued under the path. Looking up an
    // unknown key just leaves an empty queue behind.
    for (const std::string* key : {&attempt.route, &attempt.call}) {
      auto& queue = Scripts[*key];
      if (queue.empty()) continue;
      ApiAnswer answer = queue.front();
      queue.pop_front();
      return answer;
    }
    // The default is copied, not used up, and serves any number of calls.
    if (Default) return *Default;
    ApiAnswer answer;
    // With a game the payload stays unset, which tells Play to fill it in.
    if (!Game) answer.dataJson = "{}";
    return answer;
  }

  static std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  // An answer without a payload and with code 0 is the game's: its code and payload.
  void Play(const ApiRoute& route, const ApiAttempt& attempt, ApiAnswer& answer) {
    // Scripted payloads and error codes stand as they are. A scripted answer with only a fault or
    // a delay still gets the game's payload, so a real answer can be delayed or damaged.
    if (!Game || answer.dataJson || answer.code != 0) return;
    const std::string idText = attempt.Header("LUMEVA-USER-ID");
    std::uint64_t userId = 0;
    // If the header does not start with a number in range, userId stays 0.
    std::from_chars(idText.data(), idText.data() + idText.size(), userId);
    // A scripted server time also becomes the game's time for this call, so the envelope and the
    // game agree.
    const auto outcome = Game->Answer(route.funcId, userId, attempt.json, answer.serverTime.value_or(Now()));
    answer.code = outcome.code;
    answer.dataJson = outcome.dataJson;
    if (outcome.code != 0 && Log) Log(route.name + " failed: " + outcome.error);
  }

  std::string Body(const ApiAnswer& answer) const {
    Json envelope = Json::object();
    if (answer.fault != ApiFault::MissingCode) envelope["code"] = answer.code;
    envelope["server_time"] = answer.serverTime.value_or(Now());
    // The payload is parsed and nested as JSON, so dataJson must hold valid JSON or this throws.
    if (answer.fault != ApiFault::MissingData) envelope["data"] = Json::parse(answer.dataJson.value_or("{}"));
    if (answer.message) envelope["message"] = *answer.message;
    switch (answer.fault) {
      case ApiFault::NonBase64: return "this is *not* Base64!";
      // Valid Base64, but 16 bytes are less than an IV and one block, so Decrypt would reject it
      // by length.
      case ApiFault::Short: return Base64Encode(std::string(16, 'x'));
      // Decrypts correctly and fails only when the plain text is parsed.
      case ApiFault::NonJson: return Encrypt("<html>not json</html>");
      case ApiFault::BadPadding: return EncryptWithBadPadding(envelope.dump());
      // Also reached by Delay and Hang once their wait is over, and by MissingCode and
      // MissingData, whose fields were left out above.
      default: return Encrypt(envelope.dump());
    }
  }

  void Handle(const httplib::Request& request, httplib::Response& response) {
    ApiAttempt attempt;
    attempt.method = request.method;
    attempt.path = request.path;
    // "/api/" has five characters: "/api/a/b" is recorded as the call "a/b".
    attempt.call = attempt.path.starts_with("/api/") ? attempt.path.substr(5) : attempt.path;
    for (const auto& [name, value] : request.headers) {
      if (std::any_of(ApiHeaderOrder.begin(), ApiHeaderOrder.end(),
                      [&](const std::string& known) { return ::strcasecmp(known.c_str(), name.c_str()) == 0; }))
        attempt.headers[name] = value;
    }
    attempt.body = request.body;

    ApiAnswer answer;
    {
      // One lock spans check, choice of answer and recording, so with parallel requests the
      // scripts are used up in the order of Attempts.
      std::lock_guard lock(Mutex);
      Check(attempt);
      // Must follow Check, which decrypts the body that the route search takes.
      const RouteMatch match = FindRoute(attempt.method, attempt.path, attempt.json);
      if (match.route) attempt.route = match.route->name;
      const bool probeOrLogin = attempt.route == "asset_hash_get" || attempt.route == "dummy_login";
      // The two refusals below leave the scripts untouched: a queued answer waits for a request
      // that gets through.
      if (!match.route) {
        attempt.problems.push_back(match.problem);
        answer.httpStatus = 404;
        answer.code = static_cast<std::int32_t>(4);  // ERROR_NOT_FOUND
        answer.message = match.problem;
      } else if (attempt.Header("LUMEVA-USER-ID") == "0" && !probeOrLogin) {
        attempt.problems.push_back("user id 0 may only call the probe and the login");
        answer.httpStatus = 403;
        answer.code = 5;
      } else {
        answer = NextAnswer(attempt);
        Play(*match.route, attempt, answer);
      }
      // Taken after Play, so that it holds the game's code where the game answered.
      attempt.code = answer.code;
      if (Log) {
        Log(attempt.method + " " + attempt.path + " -> " + (attempt.route.empty() ? "(none)" : attempt.route) + ": " +
            std::to_string(answer.code));
        for (const auto& p : attempt.problems) Log("  " + p);
      }
      Attempts.push_back(attempt);
    }

    // The attempt is already recorded, so a test can see a call that is still hanging. The waits
    // release Mutex, letting other requests, scripts and Release go on.
    if (answer.fault == ApiFault::Delay || answer.fault == ApiFault::Hang) {
      std::unique_lock lock(Mutex);
      // Release ends a Hang but not a Delay, which runs its full time unless the peer stops.
      if (answer.fault == ApiFault::Delay)
        Wake.wait_for(lock, answer.delay, [this] { return Stopping; });
      else
        Wake.wait(lock, [this] { return Stopping || Released; });
      if (Stopping) return;
    }
    response.status = answer.httpStatus;
    if (answer.fault == ApiFault::Drop) {
      // Sends 7 bytes as a chunk and then fails, so the connection closes without the final chunk
      // and the client sees a broken answer.
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        sink.write("partial", 7);
        return false;
      });
      return;
    }
    // Body needs no lock: it reads the local answer and the unchanging keys.
    response.set_content(Body(answer), "text/plain");
  }
};

// The values are given by position, so they must follow the order of the fields in ApiPeerOptions.
ApiPeer::ApiPeer(ApiPeerKeys keys, std::chrono::seconds lifeTime)
    : ApiPeer(std::move(keys), ApiPeerOptions{{}, 0, lifeTime, {}, false}) {}

ApiPeer::ApiPeer(ApiPeerKeys keys, ApiPeerOptions options) : m_Impl(std::make_unique<Impl>()) {
  auto& impl = *m_Impl;
  impl.Keys = std::move(keys);
  // Without a content folder the game runs on an empty Master; without this option Game stays null
  // and calls get scripted or default answers.
  if (options.game)
    impl.Game = std::make_unique<Game::Server>(
        std::make_shared<const Game::Master>(options.content.empty() ? Game::Master{} : Game::LoadMaster(options.content)),
        options.assetHash, options.samplePlayers, options.startingCoins);
  // The reference to Impl stays valid because the destructor joins the server thread before m_Impl
  // is released.
  auto handler = [&impl](const httplib::Request& request, httplib::Response& response) { impl.Handle(request, response); };
  // Every path reaches the handler, which answers a path no call has with a clear error.
  impl.Server.Get(R"(/.*)", handler);
  impl.Server.Post(R"(/.*)", handler);
  impl.Server.set_keep_alive_max_count(1);
  // Two seconds for reading and five for writing bound how long a stalled client can hold up a
  // handler, and with it the shutdown.
  impl.Server.set_read_timeout(2, 0);
  impl.Server.set_write_timeout(5, 0);
  if (options.port < 0 || options.port > 65535) throw std::runtime_error("the port must be 0 to 65535");
  if (options.port == 0) {
    impl.Port = impl.Server.bind_to_any_port("127.0.0.1");
  } else if (impl.Server.bind_to_port("127.0.0.1", options.port)) {
    impl.Port = options.port;
  }
  // Thrown before either thread exists; destroying a std::thread that is still joinable would end
  // the program.
  if (impl.Port <= 0) throw std::runtime_error("the API peer cannot bind to 127.0.0.1:" + std::to_string(options.port));
  impl.ServerThread = std::thread([&impl] { impl.Server.listen_after_bind(); });
  // Stops the server when the life time runs out, or waits without limit if none is given. Setting
  // Stopping also frees handlers held in a Delay or Hang, and the lock is dropped before stop()
  // because they need Mutex to finish.
  impl.Watchdog = std::thread([&impl, lifeTime = options.lifeTime] {
    std::unique_lock lock(impl.Mutex);
    if (lifeTime)
      impl.Wake.wait_for(lock, *lifeTime, [&impl] { return impl.Stopping; });
    else
      impl.Wake.wait(lock, [&impl] { return impl.Stopping; });
    impl.Stopping = true;
    impl.Wake.notify_all();
    lock.unlock();
    impl.Server.stop();
  });
  // stop() only takes effect once the server runs.
  for (int i = 0; i < 500 && !impl.Server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Stopping is set under Mutex so that no waiter can miss it between testing its condition and
// going to sleep. Both threads use Impl and must be joined before it is destroyed.
ApiPeer::~ApiPeer() {
  {
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->Stopping = true;
  }
  m_Impl->Wake.notify_all();
  m_Impl->Server.stop();
  if (m_Impl->Watchdog.joinable()) m_Impl->Watchdog.join();
  if (m_Impl->ServerThread.joinable()) m_Impl->ServerThread.join();
}

// Has no slash at the end, so a path such as "/api/a" is appended as it stands.
std::string ApiPeer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Impl->Port); }
int ApiPeer::Port() const { return m_Impl->Port; }

// Repeated calls queue up: after two answers for one call, its third request gets the default or
// the game's. An unknown name throws at once, since its answer would otherwise never be used.
void ApiPeer::Script(const std::string& call, ApiAnswer answer) {
  const auto& routes = ApiRoutes();
  if (std::none_of(routes.begin(), routes.end(), [&](const ApiRoute& r) { return r.name == call || r.path == "/api/" + call; }))
    throw std::invalid_argument("no call is named " + call + " or has the path /api/" + call);
  std::lock_guard lock(m_Impl->Mutex);
  m_Impl->Scripts[call].push_back(std::move(answer));
}

// Goes before the game for every call without a script, but with code 0 and no payload Play still
// fills it from the game.
void ApiPeer::SetDefault(ApiAnswer answer) {
  std::lock_guard lock(m_Impl->Mutex);
  m_Impl->Default = std::move(answer);
}

// The function runs on server threads with Mutex held, so it must not call back into methods of
// this peer that lock, such as Attempts: that would deadlock.
void ApiPeer::SetLog(std::function<void(const std::string&)> log) {
  std::lock_guard lock(m_Impl->Mutex);
  m_Impl->Log = std::move(log);
}

// An empty version turns the check off; the signature is still computed with whatever version the
// client sent.
void ApiPeer::ExpectClientVersion(std::string version) {
  std::lock_guard lock(m_Impl->Mutex);
  m_Impl->ClientVersion = std::move(version);
}

// Lasts for the rest of the peer's life: Hang answers chosen later go out without waiting.
void ApiPeer::Release() {
  {
    std::lock_guard lock(m_Impl->Mutex);
    m_Impl->Released = true;
  }
  m_Impl->Wake.notify_all();
}

// Returns a copy, as server threads may append while the caller reads.
std::vector<ApiAttempt> ApiPeer::Attempts() const {
  std::lock_guard lock(m_Impl->Mutex);
  return m_Impl->Attempts;
}

// Grows once an answer is chosen, before any delay or hang, so it can be polled to learn that a
// request has arrived.
std::size_t ApiPeer::AttemptCount() const {
  std::lock_guard lock(m_Impl->Mutex);
  return m_Impl->Attempts.size();
}

// Each entry starts with its call, as in "a/b: missing header RETRY-FLAG"; the list is empty if no
// attempt had a problem.
std::vector<std::string> ApiPeer::Problems() const {
  std::lock_guard lock(m_Impl->Mutex);
  std::vector<std::string> all;
  for (const auto& attempt : m_Impl->Attempts)
    for (const auto& problem : attempt.problems) all.push_back(attempt.call + ": " + problem);
  return all;
}

// These four apply the same keys and code as the handler, so a test can build or read messages
// exactly as the peer does.
std::string ApiPeer::Encrypt(const std::string& plain) const { return m_Impl->Encrypt(plain); }
std::string ApiPeer::Decrypt(const std::string& base64) const { return m_Impl->Decrypt(base64); }
std::string ApiPeer::EncryptWithBadPadding(const std::string& plain) const {
  return m_Impl->EncryptWithBadPadding(plain);
}
std::string ApiPeer::Sign(bool isPost, const std::string& userId, const std::string& clientVersion,
                          const std::string& timeStamp, const std::string& json) const {
  return m_Impl->Sign(isPost, userId, clientVersion, timeStamp, json);
}

}  // namespace Testing
