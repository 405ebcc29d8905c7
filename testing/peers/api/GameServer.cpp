/*
 * Runs one game call at a time against a shared in-memory world. The constructor fills the handler
 * table; each call then looks up its handler, copies the world, finds or creates the caller's
 * state and runs the handler on it. Thrown errors become result codes, and the copy is put back.
 */
#include "peers/api/GameServer.h"

#include "peers/api/GameFriends.h"
#include "peers/api/GameMissions.h"
#include "peers/api/GameState.h"

namespace Testing::Game {

Server::Server(std::shared_ptr<const Master> master, std::string assetHash, bool samplePlayers, std::int32_t startingCoins)
    : m_Handlers(std::make_unique<Handlers>()), m_World(std::make_unique<World>()), m_SamplePlayers(samplePlayers) {
  m_World->master = std::move(master);
  m_World->assetHash = std::move(assetHash);
  m_World->startingCoins = startingCoins;
  // Order matters: registering a call twice throws, and so does replacing one not yet registered,
  // so families that replace answers come after those they build on.
  AddAccountCalls(*m_Handlers);
  AddHomeCalls(*m_Handlers);
  AddLiveCalls(*m_Handlers);
  AddCardCalls(*m_Handlers);
  AddShopCalls(*m_Handlers);
  AddSocialCalls(*m_Handlers);
  AddMultiCalls(*m_Handlers);
  AddChatCalls(*m_Handlers);
  AddEventCalls(*m_Handlers);
  AddMissionCalls(*m_Handlers);
  AddGrowthCalls(*m_Handlers);
  AddLoginBonusCalls(*m_Handlers);
  AddExchangeCalls(*m_Handlers);
  AddShopItemCalls(*m_Handlers);
}

// Defined here because the header only forward-declares Handlers and World, which unique_ptr must
// see complete to delete.
Server::~Server() = default;

bool Server::Handles(Tarsk::FuncId call) const { return m_Handlers->Find(call) != nullptr; }

Outcome Server::Answer(Tarsk::FuncId call, std::uint64_t userId, std::string_view body, std::int64_t now) {
  const auto* handler = m_Handlers->Find(call);
  if (!handler) return {static_cast<std::int32_t>(RESULT_CODE::ERROR_NOT_IMPLEMENTED), "{}", "no handler"};
  // A failing call puts everything back as it was.
  World before = *m_World;
  try {
    if (m_SamplePlayers) EnsureSamplePlayers(*m_World, now);
    UserState guest;  // the caller before login: nothing of it is kept
    UserState* me = &guest;
    if (userId != 0) {
      auto it = m_World->users.find(userId);
      if (it == m_World->users.end()) {
        // If this first call fails, the rollback removes the new account too, and the next call
        // opens it again.
        it = m_World->users.emplace(userId, NewUser(*m_World, userId, now)).first;
        if (m_SamplePlayers) AddSamplePlayers(*m_World, it->second, now);
      }
      me = &it->second;
    }
    Context c{*m_World, *me, now};
    return {0, (*handler)(c, body), {}};
  } catch (const GameError& e) {
    *m_World = std::move(before);
    // Must precede the std::exception handler, which would otherwise catch GameError and lose its
    // code.
    return {static_cast<std::int32_t>(e.Code()), "{}", e.what()};
  } catch (const std::exception& e) {
    *m_World = std::move(before);
    return {static_cast<std::int32_t>(RESULT_CODE::ERROR_INTERNAL_SERVER), "{}", e.what()};
  }
}

}  // namespace Testing::Game
