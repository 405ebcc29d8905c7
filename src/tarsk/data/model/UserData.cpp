/*
 * Turns server user records into the values a profile shows. Setting a user record stores it, then
 * resolves its titles, works out rank and progress from the rank table, and reads the visibility
 * flags from the settings list. A detail record is handled the same way on a larger scale: it is
 * copied first, and the user, titles, cards, deck and groups are all built from that copy. Missing
 * rows are replaced by shared blank ones, so accessors can dereference without checking for null.
 */
#include "tarsk/data/model/UserData.h"

#include <algorithm>

#include "system/Int.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/enums/PROFILE_TYPE.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Tarsk {
namespace {

// The static gives one blank row per row type, shared by all users of that type.
template <class Row>
MstPtr<Row> Blank() {
  static const MstPtr<Row> row = std::make_shared<const Row>();
  return row;
}

// A friend card: the guest card without its unique id.
ProtocolData::Card FriendCard(const ProtocolData::Card& guest) {
  // Fields are copied one by one so that the id keeps its default. A field added to the card
  // record reaches friend cards only if it is added here too.
  ProtocolData::Card card;
  card.master_card_id = guest.master_card_id;
  card.exp = guest.exp;
  card.skill_exp = guest.skill_exp;
  card.evolve = guest.evolve;
  card.episode = guest.episode;
  card.created_date_time = guest.created_date_time;
  return card;
}

// Missing entries become 0 and extra ones are dropped: {6} gives {6, 0} and {5, 6, 7} gives {5,
// 6}.
std::array<std::uint32_t, 2> FirstTwo(std::span<const std::uint32_t> ids) {
  return {ids.size() > 0 ? ids[0] : 0u, ids.size() > 1 ? ids[1] : 0u};
}

}  // namespace

TitleData::TitleData(std::uint32_t titleId) : m_TitleMst(TitleMstTable::Get(titleId)) {
  if (!m_TitleMst) m_TitleMst = Blank<Tarsk::TitleMst>();
  // The blank title has id 0 and skips the label lookup. Without a label the release time keeps
  // its default.
  const auto label = m_TitleMst->Id() != 0 ? IGameMstExtensions::GetReleaseLabelMst(*m_TitleMst) : nullptr;
  if (label) m_ReleaseDateTime = label->OpenedAt();
}

std::shared_ptr<const TitleData> TitleData::CreateSample(std::uint32_t titleId) { return std::make_shared<const TitleData>(titleId); }

std::array<std::shared_ptr<const TitleData>, 2> TitleData::CreateSample(std::uint32_t mainTitleId, std::uint32_t subTitleId) {
  return {CreateSample(mainTitleId), CreateSample(subTitleId)};
}

std::array<std::shared_ptr<const TitleData>, 2> TitleData::CreateSample(std::span<const std::uint32_t> titleIds) {
  const auto ids = FirstTwo(titleIds);
  return CreateSample(ids[0], ids[1]);
}

// The blank rows must be in place before the first record arrives, because UpdateUserRank reads
// the old rank through m_UserRankMst.
UserData::UserData()
    : m_UserRankMst(Blank<UserRankMst>()),
      m_NextUserRankMst(Blank<UserRankMst>()),
      m_MaxUserRankMst(Blank<UserRankMst>()),
      m_TitleData(TitleData::CreateSample(0, 0)) {}

UserData::UserData(const ProtocolData::User& user) : UserData() { SetUserProtocolData(user); }

void UserData::SetUserProtocolData(const ProtocolData::User& user) {
  m_User = user;
  UpdateTitle();
  UpdateUserRank();
  UpdateOpenFlag();
}

void UserData::UpdateTitle() {
  const auto ids = FirstTwo(m_User.master_title_ids);
  // Title objects are kept when the ids have not changed, so pointers to them survive a refresh.
  // The comparison uses resolved ids: an id without a row resolves to 0, never matches, and is
  // rebuilt on each update.
  if (ids != TitleIdList()) m_TitleData = TitleData::CreateSample(ids[0], ids[1]);
}

void UserData::UpdateUserRank() {
  const std::int32_t exp = m_User.exp;
  // Must be read before the current row is replaced below, or no change of rank could be seen.
  const std::int32_t oldRank = m_UserRankMst->Rank();
  const auto rows = UserRankMstTable::Items();
  m_MaxUserRankMst = rows.Count() > 0 ? rows[rows.Count() - 1] : Blank<UserRankMst>();
  int found = -1;
  // Finds the first row above the exp, which relies on the rows being sorted by rising exp. With
  // rows at 0, 100 and 300, an exp of 250 stops at 300: that is the next rank, and the row at 100
  // is the current one.
  for (int i = 0; i < rows.Count(); ++i) {
    if (rows[i]->Exp() > exp) {
      found = i;
      break;
    }
  }
  // No row lies above the exp, so the last row serves as both current and next. The span between
  // them is then 0.
  if (found < 0) {
    m_UserRankMst = m_MaxUserRankMst;
    m_NextUserRankMst = m_MaxUserRankMst;
  } else {
    m_NextUserRankMst = rows[found];
    // A table whose first row is above the exp has no current row: a blank row stands in.
    m_UserRankMst = found > 0 ? rows[found - 1] : Blank<UserRankMst>();
  }
  // An old rank of 0 means the user was still blank, so a first fill reports nothing. A drop in
  // rank is reported just like a rise.
  if (oldRank > 0 && oldRank != m_UserRankMst->Rank())
    AttributionTrackEventUtils::Tracking(TRACKING_TYPE::PLAYER_RANK, std::to_string(m_UserRankMst->Rank()));

  m_IsMaxRank = exp >= m_NextUserRankMst->Exp();
  m_LocalExp = System::WrapSub(exp, m_UserRankMst->Exp());
  m_MaxLocalExp = System::WrapSub(m_NextUserRankMst->Exp(), m_UserRankMst->Exp());
  // For exp 250 between 100 and 300 this is 150 / 200 = 0.75. At the top rank the span is 0, and
  // the check avoids a division by zero.
  m_LocalExpRate = m_MaxLocalExp >= 1 ? static_cast<float>(m_LocalExp) / static_cast<float>(m_MaxLocalExp) : 0.0f;
  m_RankRate = UnionValue(m_UserRankMst->Rank(), m_LocalExpRate);
  m_ExpToNextRank = System::WrapSub(m_NextUserRankMst->Exp(), exp);
}

void UserData::UpdateOpenFlag() {
  const auto& list = m_User.profile_settings;
  const auto has = [&](PROFILE_TYPE type) {
    return std::find(list.begin(), list.end(), static_cast<std::int32_t>(type)) != list.end();
  };
  m_IsOpenUserId = has(PROFILE_TYPE::USER_ID);
  m_IsOpenLastLoginDate = has(PROFILE_TYPE::LAST_LOGIN_DATE);
  m_IsOpenClearLiveNumber = has(PROFILE_TYPE::CLEAR_LIVE_NUMBER);
  m_IsOpenFullComboLiveNumber = has(PROFILE_TYPE::FULL_COMBO_LIVE_NUMBER);
  m_IsOpenAllPerfectLiveNumber = has(PROFILE_TYPE::ALL_PERFECT_LIVE_NUMBER);
  m_IsOpenGuestMember = has(PROFILE_TYPE::GUEST_MEMBER);
  m_IsOpenFriendRequest = has(PROFILE_TYPE::FRIEND_REQUEST);
}

std::uint32_t UserData::GetFavoriteCard(CARD_TYPE type) const {
  switch (type) {
    case CARD_TYPE::SMILE: return m_User.guest_smile_master_card_id;
    case CARD_TYPE::PURE: return m_User.guest_pure_master_card_id;
    case CARD_TYPE::COOL: return m_User.guest_cool_master_card_id;
    default: return 0;
  }
}

void UserDetailData::SetUserDetailProtocolData(const ProtocolData::UserDetail& detail) {
  m_UserDetail = detail;
  // A new object replaces the old one instead of being updated in place. Its rank starts blank, so
  // loading another player's profile sends no rank tracking.
  m_UserData = Tarsk::UserData(m_UserDetail.user);
  m_UserData.SetTitleProtocolData(m_UserDetail.user.master_title_ids);
  m_TitleDataList.clear();
  // An id without a row still adds a blank title, so the list keeps the length and order of the
  // ids.
  for (const std::uint32_t id : m_UserDetail.master_title_ids) m_TitleDataList.push_back(TitleData::CreateSample(id));
  // The old card objects are destroyed here, so references obtained from the card getters before
  // this call are no longer valid.
  m_FavoriteCardData = std::make_unique<CardData>(m_UserDetail.favorite_card);
  m_GuestSmileCardData = std::make_unique<CardData>(FriendCard(m_UserDetail.guest_smile_card));
  m_GuestPureCardData = std::make_unique<CardData>(FriendCard(m_UserDetail.guest_pure_card));
  m_GuestCoolCardData = std::make_unique<CardData>(FriendCard(m_UserDetail.guest_cool_card));
  m_MainDeckData = DeckData(m_UserDetail.main_deck_detail.deck);
  m_MainDeckCardDataList.clear();
  for (const auto& card : m_UserDetail.main_deck_detail.card_list) m_MainDeckCardDataList.emplace_back(card);
  m_GroupDataList.clear();
  for (const auto& group : m_UserDetail.group_list) m_GroupDataList.emplace_back(group);
}

}  // namespace Tarsk
