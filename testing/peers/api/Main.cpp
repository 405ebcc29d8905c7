// lumeva-api-peer: the stand-in game server as a program, for pointing the client at it.
//
//   lumeva-api-peer --content DIR [--port N] [--asset-hash HASH]
//
// HASH is the content version start and asset_hash_get answer: the version the content server
// serves, whose manifest a login loads (none: an empty hash).
//
// The game's sample players are there from the start, as the client's road needs them: a new
// player finds guests for its first live and players to befriend.
//
// Binds 127.0.0.1 only (port 0 or none: a free one), prints the port on stdout, logs one line
// per request on stderr (never a body or a key) and stops on SIGINT or SIGTERM. Bodies are
// encrypted and signed with the same key settings as the client's transport. A bad argument,
// content that does not load or a port that cannot be bound exits with status 2 and one line
// on stderr.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

#include "mirqgamelib/Payment.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/network/NetworkSecrets.h"

namespace {

int Fail(const std::string& why) {
  std::cerr << "lumeva-api-peer: " << why << " (usage: lumeva-api-peer --content DIR [--port N] [--asset-hash HASH])\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Testing::ApiPeerOptions options;
  options.lifeTime.reset();
  options.samplePlayers = true;
  bool hasContent = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--port" || arg == "--content" || arg == "--asset-hash") && i + 1 >= argc) return Fail(arg + " needs a value");
    if (arg == "--port") {
      const std::string text = argv[++i];
      char* end = nullptr;
      const long port = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || port < 0 || port > 65535) return Fail("--port takes 0 to 65535, not " + text);
      options.port = static_cast<int>(port);
    } else if (arg == "--content") {
      options.content = argv[++i];
      hasContent = true;
    } else if (arg == "--asset-hash") {
      options.assetHash = argv[++i];
    } else {
      return Fail("unknown argument " + arg);
    }
  }
  if (!hasContent) return Fail("--content DIR is required");

  // The signals are taken by sigwait below, in no thread of the server.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::unique_ptr<Testing::ApiPeer> peer;
  try {
    peer = std::make_unique<Testing::ApiPeer>(
        Testing::ApiPeerKeys{std::string(Tarsk::Network::NetworkSecrets::BodyKey().View()),
                             std::string(Tarsk::Network::NetworkSecrets::SignatureSecret().View()),
                             MirqGameLib::SigningSettings::Key()},
        options);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  static std::mutex logMutex;
  peer->SetLog([](const std::string& line) {
    std::lock_guard lock(logMutex);
    std::cerr << line << std::endl;
  });
  std::cout << peer->Port() << std::endl;

  int signal = 0;
  sigwait(&stop, &signal);
  peer.reset();
  std::cerr << "lumeva-api-peer: stopped" << std::endl;
  return 0;
}
