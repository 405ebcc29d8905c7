// Multiplayer lives: the room tokens of the lives each player started and ended. A start
// needs a room token the player has not ended a live with (a stale token); an
// end needs the token of the player's running multiplayer live, a member list holding the
// player's own score, the total of the members' multiplayer scores and the player's place in
// the list. The game's own start and end (stamina, rewards) run as they do for every live.

#include <algorithm>

#include "peers/api/GameHandlers.h"

namespace Testing::Game {

// Per room token: who started with it and the live-end record each member sent.
struct MultiWorld {
  struct Live {
    std::set<std::uint64_t> started;
    std::map<std::uint64_t, Tarsk::CJsonSendParamMultiLiveEnd> ended;
  };
  std::map<std::string, Live> lives;
  std::map<std::uint64_t, std::string> running;  // user -> token of its running multi live
};

namespace {

MultiWorld& MultiOf(World& w) {
  if (!w.multi) w.multi = std::make_shared<MultiWorld>();
  return *w.multi;
}

template <class Send>
PayloadOf<Send> GameMultiForward(const Handlers::Erased& game, Context& c, const Send& in) {
  PayloadOf<Send> out;
  Tarsk::ReadJson(game(c, Tarsk::WriteJson(in)), out);
  return out;
}

}  // namespace

void AddMultiCalls(Handlers& h) {
  using Start = Tarsk::CJsonSendParamMultiLiveStart;
  using End = Tarsk::CJsonSendParamMultiLiveEnd;
  const Handlers::Erased start = *h.Find(Start::kFuncId);
  const Handlers::Erased end = *h.Find(End::kFuncId);

  h.Replace<Start>([start](Context& c, const Start& in) -> PayloadOf<Start> {
    if (in.token.empty() || in.token.size() > 128) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "not a room token");
    auto& multi = MultiOf(c.world);
    auto& live = multi.lives[in.token];
    if (live.ended.contains(c.me.user.id)) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the room token of an ended live");
    auto out = GameMultiForward(start, c, in);
    live.started.insert(c.me.user.id);
    multi.running[c.me.user.id] = in.token;
    return out;
  });

  h.Replace<End>([end](Context& c, const End& in) -> PayloadOf<End> {
    auto& multi = MultiOf(c.world);
    const auto running = multi.running.find(c.me.user.id);
    if (running == multi.running.end() || running->second != in.token)
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "not the token of the running multi live");
    const auto& list = in.other_live_score_list;
    std::uint64_t total = 0;
    for (const auto& member : list) total += static_cast<std::uint64_t>(std::max(0, member.live_score.multi_total_score));
    if (total != in.total_score) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the total is not the members' sum");
    const auto self = std::find_if(list.begin(), list.end(), [&](const PD::UserLiveScore& m) { return m.user_id == c.me.user.id; });
    if (self != list.end() && in.multi_live_rank != static_cast<std::uint32_t>(self - list.begin() + 1))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the place is not the player's in the list");
    if (!std::is_sorted(list.begin(), list.end(), [](const PD::UserLiveScore& a, const PD::UserLiveScore& b) {
          return a.live_score.multi_total_score > b.live_score.multi_total_score;
        }))
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the members are not in score order");
    auto out = GameMultiForward(end, c, in);
    multi.lives[in.token].ended[c.me.user.id] = in;
    multi.running.erase(running);
    return out;
  });
}

}  // namespace Testing::Game
