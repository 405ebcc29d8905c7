/*
 * Turns server records into objects the client can query. FriendData keeps the friend record and
 * derives its user data from it, so copying and assigning go through SetFriendProtocolData again
 * instead of copying members. The lock times and clear rates are turned into display texts, with a
 * fallback for input that is unreadable or empty.
 */
#include "tarsk/data/model/FriendData.h"

#include "fenlow/text/Format.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

// The copy is rebuilt from the record, so changes made directly to the public UserData of the
// other object are not carried over.
FriendData::FriendData(const FriendData& other) {
  if (other.m_Friend) SetFriendProtocolData(*other.m_Friend);
}

FriendData& FriendData::operator=(const FriendData& other) {
  if (this != &other) {
    // Clearing first leaves a blank friend when the other has no record. The self check above
    // matters here: without it, the reset would drop the record about to be copied.
    UserData = Tarsk::UserData();
    m_Friend.reset();
    if (other.m_Friend) SetFriendProtocolData(*other.m_Friend);
  }
  return *this;
}

void FriendData::SetFriendProtocolData(const ProtocolData::Friend& friendRecord) {
  m_Friend = friendRecord;
  UserData = Tarsk::UserData(m_Friend->user);
  const auto titleIds = UserData.TitleIdList();
  UserData.SetTitleProtocolData(titleIds);
}

// The caller owns the new card. A friend without a record gives a card made from a blank one, not
// null.
std::unique_ptr<CardData> FriendData::GetFavoriteCard(CARD_TYPE type) const {
  const ProtocolData::Friend record = ToFriendProtocolData();
  switch (type) {
    case CARD_TYPE::SMILE: return std::make_unique<CardData>(record.guest_smile_card);
    case CARD_TYPE::PURE: return std::make_unique<CardData>(record.guest_pure_card);
    case CARD_TYPE::COOL: return std::make_unique<CardData>(record.guest_cool_card);
    default: return std::make_unique<CardData>(record.favorite_card);
  }
}

std::string FunctionLockData::ChangeUtcToLocal(std::string_view utcTimeString) {
  const Fenlow::GameTime t = Fenlow::GameTime::TryParseUtcToLocal(utcTimeString);
  // The 00 patterns pad to two digits, so month 4 reads as 04.
  return Fenlow::StringExtensions::AsFormat("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", t.Year(), t.Month(), t.Day(),
                                            t.Hour(), t.Minute(), t.Second());
}

}  // namespace Tarsk

namespace Lumeva {

namespace {
std::string OrNoClearRate(const std::string& text) {
  return text.empty() ? Tarsk::TextMstTable::GetText("MusicSelect_NoClearRate") : text;
}
}  // namespace

AllUserClearItemData::AllUserClearItemData(const Tarsk::ProtocolData::AllUserClearRate& data)
    : m_liveId(data.master_live_id),
      m_normal(OrNoClearRate(data.normal)),
      m_hard(OrNoClearRate(data.hard)),
      m_expert(OrNoClearRate(data.expert)),
      m_master(OrNoClearRate(data.master)) {}

}  // namespace Lumeva
