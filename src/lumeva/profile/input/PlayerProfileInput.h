#pragma once
// What a screen hands the profile screen: nothing for the player's own profile, or another
// player's details with his friend status. The friend list and the event ranking open another
// player's profile with it; the profile screen reads only this record.

#include <array>
#include <cstdint>
#include <memory>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/enums/FRIEND_STATUS.h"
#include "tarsk/records/ProtocolData.h"

namespace Lumeva {

struct PlayerProfileInput {
  std::shared_ptr<const Tarsk::UserData> FriendUserDetailData;
  std::shared_ptr<Tarsk::CardData> FriendCard;
  // His guest cards: smile, pure, cool.
  std::array<std::shared_ptr<const Tarsk::CardData>, 3> FriendGuestCards;
  std::int64_t FriendLastLogin = 0;
  // His high-score rate as the server recorded it.
  Tarsk::ProtocolData::HighScoreRate FriendHighScoreRate;
  // His clear, full-combo and all-perfect counts by difficulty, as the server recorded them.
  Tarsk::ProtocolData::LiveDataSummary FriendLiveSummary;
  Tarsk::FRIEND_STATUS FriendStatus = Tarsk::FRIEND_STATUS::NONE;
  bool OpenMoveToTitleList = false;

  static PlayerProfileInput Own(bool openTitleList) {
    PlayerProfileInput input;
    input.OpenMoveToTitleList = openTitleList;
    return input;
  }
  // Another player's profile from the details the server gave for him.
  static PlayerProfileInput OfAnotherPlayer(const Tarsk::ProtocolData::UserDetail& detail, Tarsk::FRIEND_STATUS status) {
    const Tarsk::UserDetailData data(detail);
    PlayerProfileInput input;
    input.FriendUserDetailData = std::make_shared<const Tarsk::UserData>(data.UserData());
    input.FriendCard = std::make_shared<Tarsk::CardData>(data.FavoriteCardData());
    input.FriendGuestCards = {std::make_shared<const Tarsk::CardData>(data.GuestSmileCardData()),
                              std::make_shared<const Tarsk::CardData>(data.GuestPureCardData()),
                              std::make_shared<const Tarsk::CardData>(data.GuestCoolCardData())};
    input.FriendLastLogin = data.LatestLoginTime();
    input.FriendHighScoreRate = data.LiveDataSummary().high_score_rate;
    input.FriendLiveSummary = data.LiveDataSummary();
    input.FriendStatus = status;
    return input;
  }
};

}  // namespace Lumeva
