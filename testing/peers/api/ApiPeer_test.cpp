// The API peer as a game server, over real HTTP: every call answers its record, state carries
// across calls and stays per user, answers can be scripted, and unknown routes are refused.
#include <gtest/gtest.h>

#include <httplib.h>

#include <functional>
#include <map>
#include <set>
#include "system/Json.h"
#include <string>

#include "peers/api/ApiPeer.h"
#include "peers/api/ApiRoutes.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/records/RecordFields.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/records/SendParams.h"

namespace {

using Json = nlohmann::json;
using Testing::ApiAnswer;
using Testing::ApiFault;
using Testing::ApiPeer;

constexpr std::uint64_t Me = 42;
constexpr std::uint64_t Other = 43;

Testing::ApiPeerKeys TestKeys() {
  return {std::string(32, 'k'), std::string(16, 's'), std::string(32, 'h')};
}

struct Reply {
  int status = 0;
  Json envelope;
};

// What the test knows of each call from the generated records: its default body and a check
// that an answer text reads as its envelope with every pushed key present.
struct CallInfo {
  std::string method, path, defaultBody;
  std::function<std::string(const std::string&)> check;
};

const std::map<std::string, CallInfo>& Calls() {
  static const std::map<std::string, CallInfo> calls = [] {
    std::map<std::string, CallInfo> all;
    Tarsk::ForEachSendType([&all]<class Send>(std::type_identity<Send>) {
      using Envelope = typename Tarsk::RecvTraits<Send::kFuncId>::Envelope;
      CallInfo info{std::string(Send::kMethod), std::string(Send::kPath), Tarsk::WriteJson(Send{}), {}};
      info.check = [](const std::string& text) -> std::string {
        Envelope envelope;
        try {
          Tarsk::ReadJson(text, envelope);
        } catch (const std::exception& e) {
          return std::string("does not read: ") + e.what();
        }
        if (envelope.code != 0) return "code " + std::to_string(envelope.code);
        std::string missing;
        Tarsk::VisitFields(*envelope.data, [&](const char* key, const auto& field) {
          for (const auto pushed : Envelope::Payload::kPushedKeys)
            if (pushed == key && !field) missing += std::string(" ") + key;
        });
        return missing.empty() ? "" : "pushed keys missing:" + missing;
      };
      all.emplace(std::string(Envelope::kName), std::move(info));
    });
    return all;
  }();
  return calls;
}

class ApiPeerGame : public ::testing::Test {
 public:
  void SetUp() override {
    Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    options.startingCoins = 100000;  // card growth costs coins
    peer = std::make_unique<ApiPeer>(TestKeys(), options);
  }

  // Sends a request as the client does: signed headers and, for POST, the encrypted body.
  Reply Raw(const std::string& method, const std::string& path, const std::string& json, std::uint64_t user = Me) {
    httplib::Client client("127.0.0.1", peer->Port());
    client.set_read_timeout(10, 0);
    const std::string id = std::to_string(user);
    const std::string stamp = "1767225600";
    const bool post = method == "POST";
    httplib::Headers headers = {{"LUMEVA-USER-ID", id},          {"LUMEVA-SID", id + stamp},
                                {"LUMEVA-PLATFORM", "Android"},  {"LUMEVA-TIMESTAMP", stamp},
                                {"LUMEVA-IGNORE-GAMELIB", "1"},  {"LUMEVA-IS-AUTHORIZED", "FALSE"},
                                {"a6573cbe", peer->Sign(post, id, "", stamp, post ? json : "")},
                                {"RETRY-FLAG", "NONE"},          {"RETRY-COUNT", "0"}};
    if (!post) headers.emplace("Content-Type", "application/json");
    auto result = post ? client.Post(path, headers, peer->Encrypt(json), "application/json") : client.Get(path, headers);
    if (!result) return {};
    return {result->status, Json::parse(peer->Decrypt(result->body))};
  }

  // Sends a call by name: its default body with `fields` put over it.
  Reply Call(const std::string& name, const Json& fields = Json::object(), std::uint64_t user = Me) {
    const CallInfo& info = Calls().at(name);
    Json body = Json::parse(info.defaultBody);
    body.merge_patch(fields);
    return Raw(info.method, info.path, info.method == "POST" ? body.dump() : "", user);
  }
  Json Data(const std::string& name, const Json& fields = Json::object(), std::uint64_t user = Me) {
    const Reply r = Call(name, fields, user);
    EXPECT_EQ(r.envelope.value("code", -1), 0) << name << ": " << r.envelope.dump();
    return r.envelope.value("data", Json::object());
  }
  std::int32_t Code(const std::string& name, const Json& fields = Json::object(), std::uint64_t user = Me) {
    return Call(name, fields, user).envelope.value("code", -1);
  }

  std::unique_ptr<ApiPeer> peer;
};

// --- every call -----------------------------------------------------------------------------

// The fields a call's sample request needs to succeed, set up by earlier calls where needed.
using Prepare = std::function<Json(ApiPeerGame&)>;

Json Fields(Json j) { return j; }
Prepare Just(Json j) {
  return [j](ApiPeerGame&) { return j; };
}
Json FirstCardId(ApiPeerGame& t) { return t.Data("user_get")["card_list"][0]["id"]; }
Json StackOf(ApiPeerGame& t, int masterItemId) {
  const Json user = t.Data("user_get");
  for (const auto& item : user["item_list"])
    if (item["master_item_id"] == masterItemId) return item["id"];
  return 0;
}
const Json Live11 = {{"master_live_id", 11}, {"level", 1}};
const Json Cleared = {{"master_live_id", 11}, {"level", 1}, {"live_score", {{"hp", 50}, {"score", 61000}, {"max_combo", 120}}}};

const std::map<std::string, Prepare>& Samples() {
  static const std::map<std::string, Prepare> samples = {
      {"dummy_login", Just({{"uuid", "device-1"}})},
      {"user_initialize", Just({{"master_character_id", 101}})},
      {"user_detail", Just({{"user_ids", {Me}}})},
      {"user_migration", Just({{"user_id", Me}})},
      {"user_update", Just({{"name", "Mina"}, {"comment", "hi"}})},
      {"user_update_main_deck_slot", Just({{"main_deck_slot", 1}})},
      {"user_update_favorite_master_card_id", Just({{"favorite_master_card_id", 1001}})},
      {"user_update_profile_settings", Just({{"profile_settings", {1, 7}}})},
      {"user_update_birthday", Just({{"birthday", "0412"}})},
      {"user_update_favorite_master_character_id", Just({{"favorite_master_character_id", 101}})},
      {"user_update_favorite_master_group_id", Just({{"favorite_master_group_id", 1}})},
      {"tutorial_user_update_name", Just({{"name", "Mina"}})},
      {"save_preset_setting", Just({{"slot", 1}, {"master_card_id", 1001}})},
      {"serial_code", Just({{"input_code", "LUMEVA2026"}, {"receive_flg", 1}})},
      {"serial_code_allocate", Just({{"id", 1}})},
      {"live_start", Just(Live11)},
      {"live_end", [](ApiPeerGame& t) { t.Data("live_start", Live11); return Cleared; }},
      {"live_retire", [](ApiPeerGame& t) { t.Data("live_start", Live11); return Live11; }},
      {"live_continue", [](ApiPeerGame& t) { t.Data("live_start", Live11); return Live11; }},
      {"live_reward", Just({{"master_live_id", 11}})},
      {"live_mission", Just({{"master_live_id", 11}})},
      {"live_ranking", Just({{"master_live_id", 11}})},
      {"live_mv", Just({{"master_live_id", 11}})},
      {"live_guest_list", Just(Live11)},
      {"live_skip", [](ApiPeerGame& t) { t.Data("live_start", Live11); t.Data("live_end", Cleared); return Fields({{"master_live_id", 11}}); }},
      {"card_reinforce", [](ApiPeerGame& t) { return Fields({{"id", FirstCardId(t)}, {"material_item_list", {{{"master_item_id", 9}, {"amount", 2}}}}}); }},
      {"card_skill_reinforce", [](ApiPeerGame& t) { return Fields({{"id", FirstCardId(t)}, {"material_item_list", {{{"master_item_id", 10}, {"amount", 1}}}}}); }},
      // An evolution needs the card at its maximum level (R: 30) and the step's materials.
      {"card_evolve", [](ApiPeerGame& t) {
         t.Data("card_reinforce", {{"id", FirstCardId(t)}, {"material_item_list", {{{"master_item_id", 14}, {"amount", 2}}}}});
         return Fields({{"id", FirstCardId(t)}, {"material_item_list", {{{"master_item_id", 4}, {"amount", 3}}}}});
       }},
      {"card_episode_unlock", [](ApiPeerGame& t) { return Fields({{"id", FirstCardId(t)}, {"episode_type", 1}}); }},
      {"card_episode_read", [](ApiPeerGame& t) {
         const Json fields = {{"id", FirstCardId(t)}, {"episode_type", 1}};
         t.Data("card_episode_unlock", fields);
         return fields;
       }},
      {"card_sub_exchange", [](ApiPeerGame& t) {
         t.Data("lottery_draw", {{"master_lottery_id", 1}, {"master_lottery_price_number", 2}, {"draw_count", 1}});
         const Json sub = t.Data("user_get")["card_sub_list"][0];
         return Fields({{"material_card_sub_list", {{{"master_card_id", sub["master_card_id"]}, {"amount", 1}}}}});
       }},
      {"deck_update", [](ApiPeerGame& t) { return Fields({{"slot", 2}, {"main_card_ids", {FirstCardId(t)}}}); }},
      {"item_use", [](ApiPeerGame& t) { return Fields({{"id", StackOf(t, 1)}, {"amount", 1}}); }},
      {"tutorial_lottery_get", Just({{"master_character_id", 101}})},
      {"lottery_draw", Just({{"master_lottery_id", 1}, {"master_lottery_price_number", 1}, {"draw_count", 1}})},
      {"lottery_reset", Just({{"master_lottery_id", 1}})},
      {"friend_request", [](ApiPeerGame& t) { t.Data("user_get", {}, Other); return Fields({{"user_id", Other}}); }},
      {"friend_request_cancel", [](ApiPeerGame& t) { t.Data("user_get", {}, Other); t.Data("friend_request", {{"user_id", Other}}); return Fields({{"user_id", Other}}); }},
      {"friend_request_approve", [](ApiPeerGame& t) {
         t.Data("user_get");
         t.Data("friend_request", {{"user_id", Me}}, Other);
         return Fields({{"user_id", Other}, {"approve", 1}});
       }},
      {"friend_delete", [](ApiPeerGame& t) {
         t.Data("user_get");
         t.Data("friend_request", {{"user_id", Me}}, Other);
         t.Data("friend_request_approve", {{"user_id", Other}, {"approve", 1}});
         return Fields({{"user_id", Other}});
       }},
      {"friend_search", [](ApiPeerGame& t) { t.Data("user_get", {}, Other); return Fields({{"user_id", Other}}); }},
      {"friend_get", Just({{"status", 3}, {"page", 1}})},
      {"story_read", Just({{"master_story_part_id", 101}})},
      {"exchange", Just({{"master_exchange_item_id", 2}, {"count", 1}})},
      {"music_buy", Just({{"master_music_id", 5}})},
      {"tutorial_step", Just({{"step", 10}})},
      {"shop_buy", Just({{"master_shop_item_id", 1}})},
      {"subscription_wallpaper", Just({{"master_membership_wallpaper_id", 1}})},
      {"multi_live_start", Just({{"master_live_id", 11}, {"level", 1}, {"token", "room-1"}})},
      {"multi_live_end", [](ApiPeerGame& t) {
         t.Data("multi_live_start", {{"master_live_id", 11}, {"level", 1}, {"token", "room-1"}});
         Json fields = Cleared;
         fields["token"] = "room-1";
         return fields;
       }},
      {"event_get", Just({{"master_event_id", 1}})},
      {"event_ranking_get", Just({{"master_event_id", 1}, {"start_rank", 1}, {"count", 10}})},
      {"event_set_member", Just({{"master_event_id", 1}, {"master_character_id", 101}})},
      {"group_reinforce", Just({{"master_group_id", 1}, {"material_item_list", {{{"master_item_id", 8}, {"amount", 1}}}}})},
      {"chat_talk_start", Just({{"chat_id", 1}, {"room_id", 1}, {"chapter_id", 1}})},
      {"chat_talk_end", Just({{"chat_id", 1}, {"room_id", 1}, {"chapter_id", 1}})},
      {"chat_get_item", Just({{"chat_id", 1}, {"room_id", 1}, {"chapter_id", 1}, {"reward_id", 1}})},
      {"migrate", Just({{"zol_user_id", "zol-7"}, {"password", "secret"}})},
      {"location_receive", Just({{"master_location_id", 1}})},
      {"qx_migrate", Just({{"qx_user_id", "qx-7"}, {"password", "secret"}})},
      {"star_live_start", Just({{"master_live_id", 11}, {"level", 1}, {"master_event_id", 1}})},
      {"star_live_end", [](ApiPeerGame& t) { t.Data("star_live_start", {{"master_live_id", 11}, {"level", 1}, {"master_event_id", 1}}); return Cleared; }},
      {"star_live_skip", [](ApiPeerGame& t) {
         t.Data("live_start", Live11);
         t.Data("live_end", Cleared);
         return Fields({{"master_live_id", 11}, {"master_event_id", 1}});
       }},
      {"star_event", Just({{"master_event_id", 1}})},
      {"star_event_change_target_music", Just({{"master_event_id", 1}, {"position", 1}})},
  };
  return samples;
}

class EveryCall : public ApiPeerGame, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryCall, AnswersItsRecordWithCodeZeroAndItsPushedKeys) {
  const std::string& name = GetParam();
  const auto sample = Samples().find(name);
  const Json fields = sample == Samples().end() ? Json::object() : sample->second(*this);
  const std::uint64_t user = name == "dummy_login" ? 0 : Me;
  const Reply reply = Call(name, fields, user);
  ASSERT_EQ(reply.status, 200) << reply.envelope.dump();
  EXPECT_EQ(Calls().at(name).check(reply.envelope.dump()), "") << reply.envelope.dump();
  // The request reached this very call (GET /api/user of user_get_local is user_get's request).
  EXPECT_EQ(peer->Attempts().back().route, name == "user_get_local" ? "user_get" : name);
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{});
}

std::vector<std::string> CallNames() {
  std::vector<std::string> names;
  for (const auto& r : Testing::ApiRoutes()) names.push_back(r.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Calls, EveryCall, ::testing::ValuesIn(CallNames()),
                         [](const auto& info) { return info.param; });

TEST(ApiRoutes, CoverEveryCallOnceWithItsMethodAndPath) {
  ASSERT_EQ(Testing::ApiRoutes().size(), 99u);
  for (const auto& call : Tarsk::kRecvCalls) {
    const auto* route = Testing::RouteByName(call.name);
    ASSERT_NE(route, nullptr) << call.name;
    EXPECT_EQ(route->method, call.method);
    EXPECT_EQ(route->path, call.path);
  }
}

// Calls sharing method and path are told apart by their body keys.
TEST(ApiRoutes, SharedPathsGoByBodyKeys) {
  struct Case {
    const char* method;
    const char* path;
    const char* body;
    const char* call;  // "" when none fits
  };
  const Case cases[] = {
      {"POST", "/api/user", R"({"birthday":"0412"})", "user_update_birthday"},
      {"POST", "/api/user", R"({"name":"a","friend_request_disabled":0})", "tutorial_user_update_name"},
      {"POST", "/api/user", R"({"favorite_master_card_id":1,"favorite_card_evolve":0})", "user_update_favorite_master_card_id"},
      {"POST", "/api/user", R"({"name":"a","comment":"","favorite_master_card_id":0,"guest_smile_master_card_id":0,)"
                            R"("guest_pure_master_card_id":0,"guest_cool_master_card_id":0})", "user_update"},
      {"POST", "/api/user", R"({"main_deck_slot":2})", "user_update_main_deck_slot"},
      {"POST", "/api/user", R"({"comment":"only"})", "user_update"},  // only one call carries it
      {"POST", "/api/user", R"({"name":"a"})", ""},                   // two calls carry it
      {"POST", "/api/user", R"({"unknown":1})", ""},
      {"POST", "/api/user", "[1]", ""},
      {"GET", "/api/user", "", "user_get"},
      {"GET", "/api/gift", "", "gift_get"},
      {"POST", "/api/gift", R"({"gift_ids":[]})", "gift_receive"},
      {"GET", "/api/home/preset", "", "preset_get"},
      {"POST", "/api/lottery", R"({"master_lottery_id":1,"master_lottery_price_number":1,"draw_count":1,"item_id":0})", "lottery_draw"},
      {"POST", "/api/event_star_live/change_target_music", R"({"master_event_id":1,"position":1})", "star_event_change_target_music"},
      {"GET", "/api/start/assetHash", "", ""},  // the probe is a POST
      {"POST", "/api/nothing/here", "{}", ""},
      {"POST", "/api/user_update", R"({"x":1})", "user_update"},  // a call's own name
  };
  for (const auto& c : cases) {
    const auto match = Testing::FindRoute(c.method, c.path, c.body);
    EXPECT_EQ(match.route ? match.route->name : "", c.call) << c.method << " " << c.path << " " << c.body;
    EXPECT_EQ(match.problem.empty(), match.route != nullptr) << match.problem;
  }
}

// --- state ----------------------------------------------------------------------------------

// Every card a draw answered is held after it: new ones as cards, copies as sub cards (the
// player had none before).
void ExpectDrawnCardsHeld(const Json& before, const Json& drawn, const Json& after) {
  int newCards = 0, copies = 0;
  for (const auto& item : drawn["lottery_item_list"]) (item["is_new"] == 1 ? newCards : copies)++;
  EXPECT_EQ(after["card_list"].size(), before["card_list"].size() + newCards);
  int subs = 0;
  for (const auto& sub : after["card_sub_list"]) subs += sub["amount"].get<int>();
  EXPECT_EQ(subs, copies);
}

TEST_F(ApiPeerGame, ADrawSpendsGemsAndTheNewCardsShowInTheUser) {
  const Json before = Data("user_get");
  const Json drawn = Data("lottery_draw", {{"master_lottery_id", 1}, {"master_lottery_price_number", 2}, {"draw_count", 1}});
  ASSERT_EQ(drawn["lottery_item_list"].size(), 10u);
  const Json after = Data("user_get");
  EXPECT_EQ(after["gem"]["total"], before["gem"]["total"].get<int>() - 2500);
  EXPECT_EQ(drawn["updated_value_list"]["gem"], after["gem"]);
  ExpectDrawnCardsHeld(before, drawn, after);
  EXPECT_EQ(after["lottery_list"][0]["count"], 1);
  // Gems run out: the second ten-pull is refused and changes nothing.
  EXPECT_EQ(Code("lottery_draw", {{"master_lottery_id", 1}, {"master_lottery_price_number", 2}, {"draw_count", 1}}), 23);
  EXPECT_EQ(Data("user_get")["gem"], after["gem"]);
}

// A step-up lottery's first price number pays the price of the step its draws have reached:
// the first step's 1500 gems for ten cards, then the second step's 2000, which the 1500 left
// of the starting 3000 cannot pay (refused, nothing spent).
TEST_F(ApiPeerGame, AStepUpDrawPaysTheStepItHasReached) {
  const Json stepUp = {{"master_lottery_id", 2}, {"master_lottery_price_number", 1}, {"draw_count", 1}};
  ASSERT_EQ(Data("user_get")["gem"]["total"], 3000);
  EXPECT_EQ(Data("lottery_draw", stepUp)["lottery_item_list"].size(), 10u);
  EXPECT_EQ(Data("user_get")["gem"]["total"], 1500);
  EXPECT_EQ(Code("lottery_draw", stepUp), 23);
  EXPECT_EQ(Data("user_get")["gem"]["total"], 1500);
}

// The first run's lottery is the favourite member's group's: free, once, and what it draws
// is held; the user made after it finds its favourite card at home.
TEST_F(ApiPeerGame, TheTutorialLotteryIsTheMembersGroupsFreeTenDrawOnce) {
  struct Case {
    std::uint32_t member, lottery;
  };
  for (const Case& c : {Case{102, 900001}, Case{203, 900002}}) {
    SCOPED_TRACE(c.member);
    const Json offer = Data("tutorial_lottery_get", {{"master_character_id", c.member}});
    ASSERT_EQ(offer["lottery_list"].size(), 1u);
    EXPECT_EQ(offer["lottery_list"][0]["master_lottery_id"], c.lottery);
    EXPECT_EQ(offer["lottery_list"][0]["count"], 0);
  }
  EXPECT_EQ(Code("tutorial_lottery_get", {{"master_character_id", 999}}), 4);

  const Json before = Data("user_get");
  const Json drawn = Data("lottery_draw", {{"master_lottery_id", 900001}, {"master_lottery_price_number", 1}, {"draw_count", 0}});
  ASSERT_EQ(drawn["lottery_item_list"].size(), 10u);
  const Json after = Data("user_get");
  EXPECT_EQ(after["gem"], before["gem"]);
  ExpectDrawnCardsHeld(before, drawn, after);
  // All of them are Lumina's.
  std::set<std::uint32_t> had;
  for (const auto& card : before["card_list"]) had.insert(card["master_card_id"].get<std::uint32_t>());
  for (const auto& card : after["card_list"]) {
    const auto id = card["master_card_id"].get<std::uint32_t>();
    if (!had.count(id)) {
      EXPECT_TRUE(id <= 1005 || (id >= 1011 && id <= 1015)) << id << " is not a card of Lumina";
    }
  }
  // Once only: the offer counts the draw, and a second one is refused.
  EXPECT_EQ(Data("tutorial_lottery_get", {{"master_character_id", 102}})["lottery_list"][0]["count"], 1);
  EXPECT_EQ(Code("lottery_draw", {{"master_lottery_id", 900001}, {"master_lottery_price_number", 1}, {"draw_count", 0}}), 3);

  // The user made after the draw has a held card as its favourite, the member's when she was
  // drawn: that is what tells a made user.
  EXPECT_EQ(before["user"]["favorite_master_card_id"], 0);
  Data("user_initialize", {{"master_character_id", 102}});
  const auto favourite = Data("user_get")["user"]["favorite_master_card_id"].get<std::uint32_t>();
  bool heldHers = false;
  for (const auto& card : after["card_list"]) heldHers |= card["master_card_id"] == 1002 || card["master_card_id"] == 1012;
  if (heldHers) {
    EXPECT_TRUE(favourite == 1002 || favourite == 1012) << favourite;
  } else {
    EXPECT_NE(favourite, 0u);
  }
  // Its home: the favourite card in the first room, in the first of four slots.
  const auto presetsOf = [this] { return Data("home")["home"]["preset_setting"]; };
  Json presets = presetsOf();
  ASSERT_EQ(presets.size(), 4u);
  EXPECT_EQ(presets[0]["slot"], 1);
  EXPECT_EQ(presets[0]["master_card_id"], favourite);
  EXPECT_EQ(presets[0]["master_preset_background_id"], 1);
  EXPECT_EQ(presets[0]["master_preset_foreground_id"], 0);
  for (int slot = 1; slot < 4; ++slot) EXPECT_EQ(presets[slot]["master_card_id"], 0) << slot;
  // A home the player has made is kept when the user is made again (a resumed first run).
  Data("save_preset_setting", {{"slot", 1}, {"master_preset_background_id", 2}, {"master_card_id", 1003}});
  Data("user_initialize", {{"master_character_id", 102}});
  presets = presetsOf();
  EXPECT_EQ(presets[0]["master_card_id"], 1003);
  EXPECT_EQ(presets[0]["master_preset_background_id"], 2);
}

TEST_F(ApiPeerGame, ALiveEndRecordsTheScoreAndGrantsExpAndFirstClearRewards) {
  const Json before = Data("user_get");
  // An end without a start is refused.
  EXPECT_EQ(Code("live_end", Cleared), 3);
  Data("live_start", Live11);
  EXPECT_EQ(Data("user_get")["stamina"]["stamina"], before["stamina"]["stamina"].get<int>() - 10);
  const Json ended = Data("live_end", Cleared);
  EXPECT_EQ(ended["live"]["high_score"], 61000);
  EXPECT_EQ(ended["live"]["clear_count"], 1);
  ASSERT_EQ(ended["reward_list"].size(), 1u);  // 5 gems, once
  EXPECT_EQ(ended["reward_list"][0]["amount"], 5);
  const Json after = Data("user_get");
  EXPECT_EQ(after["user"]["exp"], before["user"]["exp"].get<int>() + 10);
  EXPECT_EQ(after["gem"]["free"], before["gem"]["free"].get<int>() + 5);
  ASSERT_EQ(after["live_list"].size(), 1u);
  EXPECT_EQ(after["live_list"][0]["high_score"], 61000);

  // A lower score keeps the high score; the first-clear reward is not given twice.
  Data("live_start", Live11);
  Json lower = Cleared;
  lower["live_score"]["score"] = 1000;
  const Json again = Data("live_end", lower);
  EXPECT_EQ(again["live"]["high_score"], 61000);
  EXPECT_EQ(again["live"]["clear_count"], 2);
  EXPECT_TRUE(again["reward_list"].empty());
  EXPECT_EQ(Data("live_ranking", {{"master_live_id", 11}})["ranking_list"][0]["score"], 61000);

  // The goal standings: the share of the live's players at or above each record, none for a
  // record not made; a second player with a higher score halves the first one's place.
  Json standings = Data("live_mission", {{"master_live_id", 11}});
  EXPECT_EQ(standings["score_ranking"], "100.0%");
  EXPECT_EQ(standings["clear_count_ranking"], "100.0%");
  EXPECT_EQ(Data("live_mission", {{"master_live_id", 11}}, Other)["score_ranking"], "");
  Data("live_start", Live11, Other);
  Json higher = Cleared;
  higher["live_score"]["score"] = 90000;
  Data("live_end", higher, Other);
  standings = Data("live_mission", {{"master_live_id", 11}});
  EXPECT_EQ(standings["score_ranking"], "100.0%");
  EXPECT_EQ(Data("live_mission", {{"master_live_id", 11}}, Other)["score_ranking"], "50.0%");
}

// A cleared live gives every member of the deck it was played with the bond points of the
// sample data (10) times its live boost (boost 2 doubles them; a value without a boost row
// gives the base), and answers those members with their points before and after; a lost
// live gives none.
TEST_F(ApiPeerGame, AClearedLiveGivesTheDecksMembersBondPointsByItsBoost) {
  const Json user = Data("user_get");
  const Json deck = user["deck_list"][0];
  ASSERT_EQ(deck["slot"], 1);
  ASSERT_EQ(deck["main_card_ids"].size(), 9u);
  const auto bondOf = [](const Json& list) {
    std::map<std::uint32_t, std::pair<std::uint64_t, std::uint64_t>> points;  // character -> (before, after)
    for (const auto& ch : list) points[ch["master_character_id"]] = {ch["before_exp"], ch["exp"]};
    return points;
  };
  const struct {
    int boost, hp;
    std::uint64_t before, after;
    std::size_t members;
  } plays[] = {{2, 50, 0, 20, 9}, {0, 50, 20, 30, 9}, {1, 0, 30, 30, 0}};
  for (const auto& play : plays) {
    SCOPED_TRACE(play.boost);
    Data("live_start", {{"master_live_id", 11}, {"level", 1}, {"deck_slot", 1}, {"live_boost", play.boost}});
    Json end = Cleared;
    end["live_score"]["hp"] = play.hp;
    const auto gained = bondOf(Data("live_end", end)["character_list"]);
    EXPECT_EQ(gained.size(), play.members);
    for (const auto& [character, points] : gained) EXPECT_EQ(points, std::make_pair(play.before, play.after)) << character;
    std::set<std::uint32_t> held;
    for (const auto& [character, points] : bondOf(Data("user_get")["character_list"]))
      if (points.second == play.after) held.insert(character);
    EXPECT_EQ(held.size(), 9u);  // the tenth member is not in the deck
  }
}

TEST_F(ApiPeerGame, GiftsMoveIntoHoldingsOnceAndStaminaRecoverySpendsAnItem) {
  // A story part's first reading gives gems directly; a mission reward goes to the present box.
  const Json before = Data("user_get");
  Data("story_read", {{"master_story_part_id", 101}});
  EXPECT_EQ(Data("user_get")["gem"]["free"], before["gem"]["free"].get<int>() + 50);
  EXPECT_TRUE(Data("story_read", {{"master_story_part_id", 101}})["reward_list"].empty());
  // A new player starts with welcome presents; the login bonuses add two more: the daily one's
  // gems and the countdown calendar's first day (on a day the calendar runs).
  Testing::ApiAnswer onDec20;
  onDec20.serverTime = 1797735600;  // 2026-12-20 03:00 UTC
  peer->SetDefault(onDec20);
  const std::size_t welcome = Data("gift_get")["gift_list"].size();
  Data("login_bonus");
  Json box = Data("gift_get")["gift_list"];
  ASSERT_EQ(box.size(), welcome + 2);
  const Json daily = box[box.size() - 2];
  ASSERT_EQ(daily["reward_type"], static_cast<int>(Tarsk::REWARD_TYPE::GEM));
  box = Json::array({daily});
  const Json received = Data("gift_receive", {{"gift_ids", {box[0]["id"], 999999}}});
  EXPECT_EQ(received["failed_gift_ids"], Json::array({999999}));
  EXPECT_EQ(Data("user_get")["gem"]["free"], before["gem"]["free"].get<int>() + 50 + box[0]["amount"].get<int>());
  EXPECT_EQ(Data("gift_get")["gift_list"].size(), welcome + 1);
  EXPECT_EQ(Data("gift_receive", {{"gift_ids", {box[0]["id"]}}})["failed_gift_ids"], Json::array({box[0]["id"]}));

  // Stamina: a drink restores 50 and is used up.
  const Json stack = StackOf(*this, 1);
  const Json used = Data("item_use", {{"id", stack}, {"amount", 2}});
  EXPECT_EQ(used["stamina"]["stamina"], before["stamina"]["stamina"].get<int>() + 100);
  EXPECT_EQ(Code("item_use", {{"id", stack}, {"amount", 9}}), 20);  // 8 left
  EXPECT_EQ(Code("item_use", {{"id", StackOf(*this, 2)}, {"amount", 1}}), 21);  // a ticket restores nothing
  EXPECT_EQ(Code("item_use", {{"id", 123456789}, {"amount", 1}}), 19);
}

TEST_F(ApiPeerGame, PredecessorAlignmentAnswersItsOutcomeAsAStatus) {
  // 0 aligned (with the user), 1 refused input, 3 already aligned; never a failing result code.
  const Json empty = Data("qx_migrate", {{"qx_user_id", ""}, {"password", "secret"}});
  EXPECT_EQ(empty["qx_migrate_status"], 1);
  const Json aligned = Data("qx_migrate", {{"qx_user_id", "qx-7"}, {"password", "secret"}});
  EXPECT_EQ(aligned["qx_migrate_status"], 0);
  EXPECT_EQ(aligned["user"]["id"], Data("user_get")["user"]["id"]);
  EXPECT_EQ(Data("qx_migrate", {{"qx_user_id", "qx-7"}, {"password", "secret"}})["qx_migrate_status"], 3);
}

TEST_F(ApiPeerGame, TwoUsersAreKeptApartAndMeetAsFriends) {
  Data("user_update_birthday", {{"birthday", "0412"}});
  Data("lottery_draw", {{"master_lottery_id", 1}, {"master_lottery_price_number", 1}, {"draw_count", 1}});
  const Json mine = Data("user_get");
  const Json theirs = Data("user_get", {}, Other);
  EXPECT_EQ(mine["user"]["birthday"], "0412");
  EXPECT_EQ(theirs["user"]["birthday"], "");
  EXPECT_EQ(theirs["gem"]["total"], 3000);
  EXPECT_NE(mine["gem"], theirs["gem"]);
  for (const auto& card : theirs["card_list"])
    for (const auto& own : mine["card_list"]) EXPECT_NE(card["id"], own["id"]);  // unique ids across users

  // A friend request waits on the other side until approved.
  Data("friend_request", {{"user_id", Other}});
  EXPECT_EQ(Code("friend_request", {{"user_id", Other}}), 30);
  EXPECT_EQ(Data("friend_get_user_ids", {}, Other)["pending_user_id_list"], Json::array({Me}));
  EXPECT_EQ(Data("home", {}, Other)["home"]["pending_friend_count"], 1);
  Data("friend_request_approve", {{"user_id", Me}, {"approve", 1}}, Other);
  EXPECT_EQ(Data("friend_get_user_ids")["friend_user_id_list"], Json::array({Other}));
  EXPECT_EQ(Data("friend_get", {{"status", 3}, {"page", 1}})["friend_list"][0]["user"]["id"], Other);
  EXPECT_EQ(Code("friend_request", {{"user_id", Other}}), 32);
  EXPECT_EQ(Code("friend_request", {{"user_id", 77777}}), 34);

  // Logins by device id give stable, distinct users.
  const Json a = Data("dummy_login", {{"uuid", "device-a"}}, 0);
  const Json b = Data("dummy_login", {{"uuid", "device-b"}}, 0);
  EXPECT_NE(a["user_id"], b["user_id"]);
  EXPECT_EQ(Data("dummy_login", {{"uuid", "device-a"}}, 0)["user_id"], a["user_id"]);
}

TEST_F(ApiPeerGame, MissionsFollowTheirCountersAndPayOnceWhenReceived) {
  // "Daily login" is achieved by the first login bonus of the day.
  const Json bonus = Data("login_bonus");
  EXPECT_EQ(bonus["clear_mission_ids"], Json::array({101}));
  EXPECT_TRUE(Data("login_bonus")["clear_mission_ids"].empty());  // once a day
  const Json received = Data("mission_receive", {{"master_mission_ids", {101, 1}}});  // 1 is not achieved
  ASSERT_EQ(received["reward_list"].size(), 1u);
  const Json missions = Data("mission_get")["mission_list"];
  for (const auto& m : missions) {
    if (m["master_mission_id"] == 101) {
      EXPECT_EQ(m["status"], 3);
    }
  }
  EXPECT_TRUE(Data("mission_receive", {{"master_mission_ids", {101}}})["reward_list"].empty());
}

TEST_F(ApiPeerGame, MissionsCarryDeadlinesAndTheHomeCountsTheBeginnerBingoWaiting) {
  // Daily missions end at the next 4:00 in the game's zone; the others of open labels have none.
  const Json missions = Data("mission_get");
  for (const auto& m : missions["mission_list"]) {
    if (m["master_mission_id"] == 101) {
      EXPECT_GT(m["expire_date_time"].get<std::int64_t>(), 0);
      EXPECT_EQ((m["expire_date_time"].get<std::int64_t>() - 19 * 3600) % 86400, 0);
    }
    if (m["master_mission_id"] == 1) {
      EXPECT_EQ(m["expire_date_time"], 0);
    }
  }
  // Two cells of sheet 1 wait; one of sheet 2 does not count while sheet 1 is open.
  Data("mission_clear", {{"master_mission_ids", {401, 402, 411}}});
  EXPECT_EQ(Data("home")["home"]["clear_beginner_mission_count"], 2);
  EXPECT_EQ(Data("mission_receive", {{"master_mission_ids", {401, 402}}})["reward_list"].size(), 2u);
  const Json home = Data("home")["home"];
  EXPECT_EQ(home["clear_beginner_mission_count"], 0);
  EXPECT_EQ(home["beginner_mission_complete"], 0);
}

TEST_F(ApiPeerGame, SerialCodesAreCheckedThenReceivedOnceAndWrongEntriesLockTheEntry) {
  const auto send = [&](const char* code, int receive) { return Data("serial_code", {{"input_code", code}, {"receive_flg", receive}}); };
  // The check names the campaign and its rewards and gives nothing.
  const std::size_t box = Data("gift_get")["gift_list"].size();
  Json checked = send("STARLIGHT77", 0);
  EXPECT_EQ(checked["result_code"], 0);
  EXPECT_EQ(checked["serial_code_event"]["name"], "スターライトキャンペーン");
  EXPECT_EQ(checked["reward_list"].size(), 4u);
  EXPECT_EQ(Data("gift_get")["gift_list"].size(), box);
  // Receiving sends the gifts and gives the title directly; a second campaign code with the
  // same title reports it as excluded.
  Json received = send("STARLIGHT77", 1);
  EXPECT_EQ(received["result_code"], 0);
  EXPECT_EQ(received["gift_list"].size(), 3u);
  EXPECT_EQ(Data("gift_get")["gift_list"].size(), box + 3);
  received = send("FANMEET-01", 1);
  EXPECT_EQ(received["gift_list"].size(), 1u);
  ASSERT_EQ(received["excluded_gift_list"].size(), 1u);
  EXPECT_EQ(received["excluded_gift_list"][0]["type"], static_cast<int>(Tarsk::REWARD_TYPE::TITLE));
  struct Case {
    const char* code;
    int receive;
    int result;
  };
  const Case cases[] = {
      {"STARLIGHT77", 0, 2}, {"STARLIGHT77", 1, 2},  // used
      {"LUMEVA2026", 1, 0},  {"LUMEVA2026-B", 0, 3}, // the campaign's one reception is taken
      {"SPRING2025", 0, 5},  {"VETERAN99", 0, 6},    {"starlight77", 0, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(send(c.code, c.receive)["result_code"], c.result) << c.code << " " << c.receive;
  // Five wrong entries in a row lock the entry until the time named; a right code waits too.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(send("NOPE", 0)["result_code"], 1);
  const Json locked = send("NOPE", 0);
  EXPECT_EQ(locked["result_code"], 4);
  EXPECT_GT(locked["lock_remain_time"].get<std::int64_t>(), 0);
  EXPECT_EQ(send("FANMEET-02", 0)["result_code"], 4);
}

TEST_F(ApiPeerGame, AShopRowPricedInPaidGemsTakesPaidGemsOnlyAndTheShopListFollowsPurchases) {
  const Json before = Data("user_get");
  const int free = before["gem"]["free"], charge = before["gem"]["charge"];
  ASSERT_GE(free, 10);
  // Row 6 costs 10 paid gems: free gems never pay for it.
  if (charge < 10) {
    EXPECT_EQ(Code("shop_buy", {{"master_shop_item_id", 6}}), 23);
    EXPECT_EQ(Data("user_get")["gem"], before["gem"]) << "a refused purchase changes nothing";
  } else {
    const Json bought = Data("shop_buy", {{"master_shop_item_id", 6}});
    EXPECT_EQ(bought["gem"]["charge"], charge - 10);
    EXPECT_EQ(bought["gem"]["free"], free);
  }
  // Row 1 costs 10 gems of either kind, free ones first.
  const Json bought = Data("shop_buy", {{"master_shop_item_id", 1}});
  EXPECT_EQ(bought["gem"]["free"], free - 10);
  ASSERT_TRUE(bought["shop_list"].is_array());
  const Json shop = Data("shop")["shop_list"];
  ASSERT_EQ(shop, bought["shop_list"]);
  bool counted = false;
  for (const auto& s : shop) counted |= s["master_shop_item_id"] == 1 && s["count"] == 1;
  EXPECT_TRUE(counted);
  EXPECT_TRUE(Data("subscription_restore")["subscription_list"].is_array());
}

TEST_F(ApiPeerGame, BadRequestsGetClearCodesAndChangeNothing) {
  struct Case {
    const char* call;
    Json fields;
    std::int32_t code;
  };
  const Case cases[] = {
      {"live_start", {{"master_live_id", 9999}, {"level", 1}}, 4},
      {"live_start", {{"master_live_id", 11}, {"level", 7}}, 3},
      {"user_update_birthday", {{"birthday", "1340"}}, 3},
      {"user_update_main_deck_slot", {{"main_deck_slot", 5}}, 3},
      {"deck_update", {{"slot", 1}, {"main_card_ids", {123456}}}, 3},
      {"lottery_draw", {{"master_lottery_id", 1}, {"master_lottery_price_number", 99}}, 4},
      {"shop_buy", {{"master_shop_item_id", 999}}, 4},
      {"serial_code", {{"input_code", ""}, {"receive_flg", 0}}, 3},
      {"serial_code", {{"input_code", "LUMEVA2026"}, {"receive_flg", 2}}, 3},
      {"migrate", {{"zol_user_id", ""}, {"password", "x"}}, 38},
      {"event_get", {{"master_event_id", 999}}, 35},
      {"debug_error", {{"code", 15}}, 15},
  };
  const Json before = Data("user_get");
  for (const auto& c : cases) EXPECT_EQ(Code(c.call, c.fields), c.code) << c.call << " " << c.fields.dump();
  EXPECT_EQ(Data("user_get"), before);
  // A call that fails half-way takes back what it did: the first material is not spent.
  const Json materials = {{{"master_item_id", 9}, {"amount", 2}}, {{"master_item_id", 9}, {"amount", 50}}};
  EXPECT_EQ(Code("card_reinforce", {{"id", FirstCardId(*this)}, {"material_item_list", materials}}), 20);
  EXPECT_EQ(Data("user_get"), before);
  // A body that does not fit the call's record.
  EXPECT_EQ(Raw("POST", "/api/live/start", R"({"master_live_id":"eleven"})").envelope["code"], 3);
}

// --- scripting and errors -------------------------------------------------------------------

TEST_F(ApiPeerGame, ScriptedAnswersComeFirstPerCallThenTheGame) {
  ApiAnswer silent;
  silent.code = 18;
  peer->Script("live_start", silent);
  ApiAnswer fixed;
  fixed.dataJson = R"({"asset_hash":"scripted"})";
  fixed.serverTime = 4102444800;
  peer->Script("asset_hash_get", fixed);

  const Json before = Data("user_get");
  EXPECT_EQ(Code("live_start", Live11), 18);
  EXPECT_EQ(Data("user_get")["stamina"], before["stamina"]);  // the scripted failure left the game alone
  const Reply probe = Call("asset_hash_get");
  EXPECT_EQ(probe.envelope["data"]["asset_hash"], "scripted");
  EXPECT_EQ(probe.envelope["server_time"], 4102444800);
  // Used up: the game answers again, and only the call scripted is affected.
  EXPECT_EQ(Code("live_start", Live11), 0);
  EXPECT_EQ(Data("asset_hash_get")["asset_hash"], "");
  EXPECT_THROW(peer->Script("no_such_call", ApiAnswer{}), std::invalid_argument);

  // By path: every call of the path. POST /api/user serves nine calls.
  ApiAnswer busy;
  busy.code = 9;
  peer->Script("user", busy);
  peer->Script("user", busy);
  EXPECT_EQ(Code("user_update_birthday", {{"birthday", "0101"}}), 9);
  EXPECT_EQ(Code("tutorial_user_update_name", {{"name", "Rin"}}), 9);
  EXPECT_EQ(Code("user_update_birthday", {{"birthday", "0101"}}), 0);
  EXPECT_EQ(peer->Attempts().back().call, "user");
  EXPECT_EQ(peer->Attempts().back().route, "user_update_birthday");
}

TEST_F(ApiPeerGame, ScriptedFaultsReachTheWire) {
  ApiAnswer nonJson;
  nonJson.fault = ApiFault::NonJson;
  peer->Script("home", nonJson);
  httplib::Client client("127.0.0.1", peer->Port());
  const std::string stamp = "1767225600";
  const httplib::Headers headers = {{"LUMEVA-USER-ID", "42"}, {"a6573cbe", peer->Sign(false, "42", "", stamp, "")}};
  const auto result = client.Get("/api/home", headers);
  ASSERT_TRUE(result);
  EXPECT_EQ(peer->Decrypt(result->body), "<html>not json</html>");
  ApiAnswer status;
  status.httpStatus = 503;
  status.code = 9;
  peer->Script("home", status);
  const Reply unavailable = Call("home");
  EXPECT_EQ(unavailable.status, 503);
  EXPECT_EQ(unavailable.envelope["code"], 9);
}

TEST_F(ApiPeerGame, AnUnknownRouteIsRefusedByName) {
  const Reply r = Raw("POST", "/api/gacha/spin", "{}");
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.envelope["code"], 4);
  EXPECT_EQ(r.envelope["message"], "no call answers POST /api/gacha/spin");
  EXPECT_EQ(peer->Problems(), std::vector<std::string>{"gacha/spin: no call answers POST /api/gacha/spin"});
  // A known path under the other method is no route either.
  EXPECT_EQ(Raw("GET", "/api/live/start", "").status, 404);
  // A body that fits no call of a shared path.
  const Reply shared = Raw("POST", "/api/user", R"({"name":"a"})");
  EXPECT_EQ(shared.status, 404);
  EXPECT_NE(shared.envelope["message"].get<std::string>().find("user_update, tutorial_user_update_name"), std::string::npos);
}

TEST_F(ApiPeerGame, WithoutTheGameUnscriptedCallsAnswerAnEmptyPayload) {
  peer = std::make_unique<ApiPeer>(TestKeys());
  const Reply r = Call("live_end", Cleared);  // the game would refuse: no live was started
  EXPECT_EQ(r.envelope["code"], 0);
  EXPECT_EQ(r.envelope["data"], Json::object());
  EXPECT_EQ(peer->Attempts().back().route, "live_end");
  EXPECT_EQ(Raw("POST", "/api/gacha/spin", "{}").status, 404);  // routes are checked all the same
}

TEST(ApiPeerContent, ContentWithoutItsTablesIsRefused) {
  Testing::ApiPeerOptions options;
  options.content = "/nonexistent-content";
  try {
    ApiPeer peer(TestKeys(), options);
    FAIL() << "loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "the content has no mst/card.csv");
  }
}

}  // namespace
