// lumeva-room-peer: the loopback room server as a program, for playing a multiplayer live in
// the window with bots: every room a player creates gets the bots, which follow the live.
//   lumeva-room-peer [--port N] [--bots 1..3] [--salt SALT] [--life SECONDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include "peers/room/RoomBots.h"
#include "peers/room/RoomPeer.h"

int main(int argc, char** argv) {
  Testing::RoomPeerOptions options;
  int bots = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--port") options.port = std::atoi(argv[i + 1]);
    else if (arg == "--bots") bots = std::atoi(argv[i + 1]);
    else if (arg == "--salt") options.authSalt = argv[i + 1];
    else if (arg == "--life") options.lifeTime = std::chrono::seconds(std::atoi(argv[i + 1]));
    else {
      std::fprintf(stderr, "usage: lumeva-room-peer [--port N] [--bots 1..3] [--salt SALT] [--life SECONDS]\n");
      return 2;
    }
  }
  if (bots < 1 || bots > 3 || options.port < 0 || options.port > 65535) {
    std::fprintf(stderr, "lumeva-room-peer: 1 to 3 bots, a port of 0 to 65535\n");
    return 2;
  }
  // Without --life the program ends after an hour; the peer and the loop below get the same limit.
  if (!options.lifeTime) options.lifeTime = std::chrono::hours(1);
  const auto life = *options.lifeTime;
  Testing::RoomPeer peer(options);
  std::printf("lumeva-room-peer: %s with %d bots for %lld s\n", peer.Url().c_str(), bots, static_cast<long long>(life.count()));
  // Lets a program reading through a pipe see the address at once.
  std::fflush(stdout);
  // Rooms are polled, so without this set a room would get new bots every 200 ms.
  std::set<std::string> served;
  // Counts on across rooms, so no two bots share an id: with three bots the first room gets 900001
  // to 900003 and the next starts at 900004.
  std::uint64_t nextBot = 900001;
  const auto end = std::chrono::steady_clock::now() + life;
  while (std::chrono::steady_clock::now() < end) {
    for (const auto& name : peer.RoomNames()) {
      if (served.contains(name)) continue;
      served.insert(name);
      for (int b = 0; b < bots; ++b) {
        Lumeva::Scenes::Live::MultiLiveResultProtocolData result;
        // Each bot gets a different result: for b = 0, 1, 2 the score is 90000, 95000, 100000 and
        // the combo 100, 110, 120.
        result.UserId = nextBot;
        result.Perfect = 100 + 10 * b;
        result.Score = result.CalcedScore = 90000 + 5000 * b;
        result.MaxCombo = 100 + 10 * b;
        const int bot = peer.AddBot(std::to_string(nextBot), Testing::RoomBotFollowingTheLive(result, true));
        // The profile is set only once the bot has joined. The id moves on even if joining fails.
        if (peer.BotJoin(bot, name)) peer.BotSetProperties(bot, Testing::RoomBotProfile(nextBot));
        ++nextBot;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return 0;
}
