/*
 * Turns multiplayer data into the forms exchanged between members and back, and makes the names,
 * tokens and final request that go with it. Card info and live results are written by ToJson and
 * read by FromJson, which limits numbers and list lengths because the text comes from other
 * clients. At the end of a live, Build takes the members' results, bounds them again, ranks them
 * and sums their scores. The authentication salt is the one piece of changeable shared state: a
 * token uses the salt in force when it is created, so a replacement has to be set first.
 */
#include "lumeva/multi/core/MultiPlayProtocol.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

#include "lumeva/multi/core/MultiResultRanking.h"
#include "lumeva/multi/core/RoomWire.h"
#include "system/Statics.h"

namespace Tarsk::MatchPlayerInfomation {

using Lumeva::Multi::Wire::Json;

// The key names must stay the same as those FromJson looks up, since another client reads this
// text.
std::string InfoData::ToJson() const {
  return Lumeva::Multi::Wire::Dump(Json{{"CardId", CardId}, {"CardLevel", CardLevel}, {"EvolveCount", EvolveCount},
                                        {"UsesEvolveIllust", UsesEvolveIllust}, {"SkillLevel", SkillLevel}});
}

// Text that doesn't parse, or whose top level is not an object, gives none; numbers out of range
// are clamped and do not reject the whole card. Clamping is done in 64 bits before narrowing, so a
// CardId of 4294967296 becomes 4294967295 and doesn't wrap to 0, and a CardLevel of -5 becomes 0.
std::optional<InfoData> InfoData::FromJson(std::string_view json) {
  const auto parsed = Lumeva::Multi::Wire::Parse(json, 1024, 2);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  namespace W = Lumeva::Multi::Wire;
  InfoData d;
  d.CardId = static_cast<std::uint32_t>(std::clamp<std::int64_t>(W::Int(*parsed, "CardId"), 0, UINT32_MAX));
  d.CardLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(W::Int(*parsed, "CardLevel"), 0, 10000));
  d.EvolveCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(W::Int(*parsed, "EvolveCount"), 0, 100));
  d.UsesEvolveIllust = W::Flag(*parsed, "UsesEvolveIllust");
  d.SkillLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(W::Int(*parsed, "SkillLevel"), 0, 10000));
  return d;
}

}  // namespace Tarsk::MatchPlayerInfomation

namespace Lumeva {

namespace {

using Multi::Wire::Json;
namespace W = Multi::Wire;

// The built-in salt of the authentication token (replaced by the launch setting).
constexpr std::string_view kProtocolDefaultAuthSalt = "Lv7mQ2xR";
std::string s_protocolAuthSalt{kProtocolDefaultAuthSalt};
// Defined after the salt string, so within this file the string is constructed first.
System::StaticReset s_multiPlayProtocolReset([] { s_protocolAuthSalt = std::string(kProtocolDefaultAuthSalt); });

// Two lower-case digits per byte, high half first: 0xA5 gives "a5".
std::string ProtocolHex(const unsigned char* bytes, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

// Limits a field to 0..hi before narrowing it to 32 bits. hi must not be negative, as std::clamp
// needs ordered bounds.
std::int32_t ProtocolClampInt(const Json& o, const char* key, std::int32_t hi) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(W::Int(o, key), 0, hi));
}

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid for
// callers.
const std::vector<std::string>& MultiPlayProtocol::RoomConst::LobbyProperties() {
  static const std::vector<std::string> keys{std::string(LiveLevel), std::string(RoomMasterPower)};
  return keys;
}

// Guards the cast for numbers received from other clients. It treats Result as the highest status,
// so a status added after it would be refused until this bound moves.
std::optional<MultiPlayProtocol::PlayerStatus> MultiPlayProtocol::ToPlayerStatus(std::int32_t value) {
  if (value < 0 || value > static_cast<std::int32_t>(PlayerStatus::Result)) return std::nullopt;
  return static_cast<PlayerStatus>(value);
}

// The same check with ForceDisconnected as the highest accepted value.
std::optional<MultiPlayProtocol::RoomStatus> MultiPlayProtocol::ToRoomStatus(std::int32_t value) {
  if (value < 0 || value > static_cast<std::int32_t>(RoomStatus::ForceDisconnected)) return std::nullopt;
  return static_cast<RoomStatus>(value);
}

std::string MultiPlayProtocol::LobbyName(std::uint32_t eventId) { return "MultiEventLobby_" + std::to_string(eventId); }

std::string MultiPlayProtocol::NewGuid() {
  unsigned char b[16];
  // On failure the buffer holds no usable random bytes, so this throws instead of returning a
  // predictable id.
  if (RAND_bytes(b, sizeof b) != 1) throw std::runtime_error("the system's random generator failed");
  // Marks the id as a version 4 UUID: the low four bits stay random and the high four become 4, so
  // 0xAB turns into 0x4B.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  // Sets the two top bits to the standard variant, 10: 0xFF turns into 0xBF, and the fourth group
  // starts with 8, 9, a or b.
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  const std::string hex = ProtocolHex(b, sizeof b);
  // Splits the 32 digits into groups of 8, 4, 4, 4 and 12; with the hyphens the id has 36
  // characters.
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" + hex.substr(20, 12);
}

// The GUID makes each call's token different even for the same master. For user 42 the result is
// "42." followed by 36 characters.
std::string MultiPlayProtocol::CreateRoomToken(std::uint64_t masterUserId) {
  return std::to_string(masterUserId) + "." + NewGuid();
}

// Hashes the salt directly followed by the decimal user id, with no separator: salt "abcdefgh" and
// user 12 hash the text "abcdefgh12". The 20 digest bytes become 40 hex digits.
std::string MultiPlayProtocol::CreateAuthToken(std::string_view salt, std::uint64_t userId) {
  const std::string text = std::string(salt) + std::to_string(userId);
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return ProtocolHex(digest, sizeof digest);
}

std::string MultiPlayProtocol::CreateAuthToken(std::uint64_t userId) { return CreateAuthToken(s_protocolAuthSalt, userId); }

const std::string& MultiPlayProtocol::AuthSalt() { return s_protocolAuthSalt; }

// Accepts exactly eight visible ASCII characters, '!' to '~', so spaces, control characters and
// non-ASCII bytes are refused. A refused salt leaves the current one in force.
bool MultiPlayProtocol::SetAuthSalt(std::string_view salt) {
  if (salt.size() != 8 || !std::all_of(salt.begin(), salt.end(), [](char c) { return c > 0x20 && c < 0x7F; })) return false;
  s_protocolAuthSalt = std::string(salt);
  return true;
}

void MultiPlayProtocol::RestoreAuthSalt() { s_protocolAuthSalt = std::string(kProtocolDefaultAuthSalt); }

namespace Scenes::Live {

// Copies the score without limiting it; Bounded does that. Score keeps the player's own points,
// while CalcedScore takes multi_total_score, the value Build ranks and sums.
MultiLiveResultProtocolData::MultiLiveResultProtocolData(std::uint64_t userId, const Tarsk::ProtocolData::LiveScore& score,
                                                         bool isFullCombo)
    : UserId(userId),
      Score(score.score),
      CalcedScore(score.multi_total_score),
      Perfect(score.perfect),
      Great(score.great),
      Good(score.good),
      Bad(score.bad),
      Miss(score.miss),
      MaxCombo(score.max_combo),
      IsFullCombo(isFullCombo),
      SkillLogList(score.skill_log_list) {}

// Reverses the constructor as far as the data allows: hp, total_param and play_time are not
// carried between members, so they come back as zero.
Tarsk::ProtocolData::LiveScore MultiLiveResultProtocolData::GetLiveScore() const {
  Tarsk::ProtocolData::LiveScore s;
  s.hp = 0;
  s.score = Score;
  s.perfect = Perfect;
  s.great = Great;
  s.good = Good;
  s.bad = Bad;
  s.miss = Miss;
  s.max_combo = MaxCombo;
  s.total_param = 0;
  s.multi_total_score = CalcedScore;
  s.play_time = 0.0f;
  s.skill_log_list = SkillLogList;
  return s;
}

Tarsk::ProtocolData::UserLiveScore MultiLiveResultProtocolData::GetUserLiveScore() const {
  return Tarsk::ProtocolData::UserLiveScore{UserId, GetLiveScore()};
}

std::string MultiLiveResultProtocolData::ToJson() const {
  Json skills = Json::array();
  for (const auto& s : SkillLogList) {
    Json range = Json::array();
    for (const auto n : s.notes_num_range) range.push_back(n);
    skills.push_back(Json{{"master_card_id", s.master_card_id}, {"level", s.level}, {"notes_num_range", range}});
  }
  return W::Dump(Json{{"UserId", UserId}, {"Score", Score}, {"CalcedScore", CalcedScore}, {"Perfect", Perfect},
                      {"Great", Great}, {"Good", Good}, {"Bad", Bad}, {"Miss", Miss}, {"MaxCombo", MaxCombo},
                      {"IsFullCombo", IsFullCombo}, {"SkillLogList", skills}});
}

// Unusable text gives none, but a single bad field or list entry doesn't discard the rest of the
// result.
std::optional<MultiLiveResultProtocolData> MultiLiveResultProtocolData::FromJson(std::string_view json) {
  const auto parsed = W::Parse(json, Multi::RoomLimits::MaxTextBytes, 4);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json& o = *parsed;
  MultiLiveResultProtocolData d;
  // Read as unsigned 64-bit and not through W::Int, since an id may exceed the signed range. A
  // missing, negative or non-numeric id leaves the default in place.
  if (const auto it = o.find("UserId"); it != o.end() && it->is_number_unsigned()) d.UserId = it->get<std::uint64_t>();
  d.Score = ProtocolClampInt(o, "Score", MaxScore);
  d.CalcedScore = ProtocolClampInt(o, "CalcedScore", MaxScore);
  d.Perfect = ProtocolClampInt(o, "Perfect", MaxCount);
  d.Great = ProtocolClampInt(o, "Great", MaxCount);
  d.Good = ProtocolClampInt(o, "Good", MaxCount);
  d.Bad = ProtocolClampInt(o, "Bad", MaxCount);
  d.Miss = ProtocolClampInt(o, "Miss", MaxCount);
  d.MaxCombo = ProtocolClampInt(o, "MaxCombo", MaxCount);
  d.IsFullCombo = W::Flag(o, "IsFullCombo");
  if (const auto it = o.find("SkillLogList"); it != o.end() && it->is_array()) {
    for (const auto& s : *it) {
      // Counts accepted logs only: entries that aren't objects are skipped without using up the
      // limit.
      if (d.SkillLogList.size() >= MaxSkillLogs) break;
      if (!s.is_object()) continue;
      Tarsk::ProtocolData::SkillLog log;
      log.master_card_id = static_cast<std::uint32_t>(std::clamp<std::int64_t>(W::Int(s, "master_card_id"), 0, UINT32_MAX));
      log.level = ProtocolClampInt(s, "level", MaxCount);
      if (const auto r = s.find("notes_num_range"); r != s.end() && r->is_array())
        for (const auto& n : *r) {
          if (log.notes_num_range.size() >= MaxSkillRange) break;
          // Entries that aren't integers are dropped and later ones move up, so [3, "x", 7] is
          // read as 3, 7.
          if (n.is_number_integer()) log.notes_num_range.push_back(static_cast<std::int32_t>(std::clamp<std::int64_t>(n.get<std::int64_t>(), 0, MaxCount)));
        }
      d.SkillLogList.push_back(std::move(log));
    }
  }
  return d;
}

// Returns a limited copy and leaves this object unchanged. It is needed for results that did not
// pass through FromJson, such as one built from the local score.
MultiLiveResultProtocolData MultiLiveResultProtocolData::Bounded() const {
  MultiLiveResultProtocolData d = *this;
  const auto c = [](std::int32_t v, std::int32_t hi) { return std::clamp(v, 0, hi); };
  d.Score = c(Score, MaxScore);
  d.CalcedScore = c(CalcedScore, MaxScore);
  d.Perfect = c(Perfect, MaxCount);
  d.Great = c(Great, MaxCount);
  d.Good = c(Good, MaxCount);
  d.Bad = c(Bad, MaxCount);
  d.Miss = c(Miss, MaxCount);
  d.MaxCombo = c(MaxCombo, MaxCount);
  // The size check matters: resize on a shorter list would pad it with empty logs.
  if (d.SkillLogList.size() > MaxSkillLogs) d.SkillLogList.resize(MaxSkillLogs);
  for (auto& s : d.SkillLogList)
    if (s.notes_num_range.size() > MaxSkillRange) s.notes_num_range.resize(MaxSkillRange);
  return d;
}

}  // namespace Scenes::Live

// Members without a result are left out of the ranking and the total. Bounding comes before
// ranking, so the order, the total and the scores sent all rest on the same limited values.
MultiLiveEndRequest MultiLiveEndRequest::Build(
    const std::vector<std::optional<Scenes::Live::MultiLiveResultProtocolData>>& members, std::uint64_t localUserId,
    std::string token) {
  std::vector<Scenes::Live::MultiLiveResultProtocolData> present;
  for (const auto& m : members)
    if (m) present.push_back(m->Bounded());
  const auto ranked = MultiResultRanking::Rank(present, [](const Scenes::Live::MultiLiveResultProtocolData& d) { return d.CalcedScore; });
  MultiLiveEndRequest r;
  r.Token = std::move(token);
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    // The rank is the position in the ranked list plus one, so equal scores still get different
    // ranks. With users ordered 7, 9, 4 and local user 9, i is 1 and the rank is 2; at the first
    // position the initial 1 is already right.
    if (ranked[i].member.UserId == localUserId && r.LiveRank == 1 && i > 0) r.LiveRank = static_cast<std::uint32_t>(i + 1);
    r.OrderedScores.push_back(ranked[i].member.GetUserLiveScore());
    total += static_cast<std::uint64_t>(std::max<std::int64_t>(0, ranked[i].score));
  }
  // The sum is kept in 64 bits and capped here: three scores of 2000000000 make 6000000000, which
  // is sent as 4294967295 and doesn't wrap to a small total.
  r.TotalScore = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, UINT32_MAX));
  return r;
}

}  // namespace Lumeva
