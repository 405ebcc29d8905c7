#pragma once
// The stand-in game server's rules: a state per user kept in memory and one handler per call,
// answering the generated answer payloads. Not thread-safe: the peer calls it under its lock.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "peers/api/GameMaster.h"
#include "tarsk/records/FuncId.h"

namespace Testing::Game {

struct World;
class Handlers;

struct Outcome {
  std::int32_t code = 0;       // the result code; 0 for success
  std::string dataJson = "{}"; // the payload (on success)
  std::string error;           // why it failed, for the log
};

class Server {
 public:
  explicit Server(std::shared_ptr<const Master> master, std::string assetHash = "", bool samplePlayers = false,
                  std::int32_t startingCoins = 0);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Answers `call` for the user `userId` (0 before login; a user id not seen before gets a new
  // account) with the request body `body` (JSON; empty for GET) at the server time `now`. A
  // failing call changes nothing.
  Outcome Answer(Tarsk::FuncId call, std::uint64_t userId, std::string_view body, std::int64_t now);
  bool Handles(Tarsk::FuncId call) const;

 private:
  std::unique_ptr<Handlers> m_Handlers;
  std::unique_ptr<World> m_World;
  bool m_SamplePlayers = false;  // every new account meets the sample players (GameFriends.h)
};

}  // namespace Testing::Game
