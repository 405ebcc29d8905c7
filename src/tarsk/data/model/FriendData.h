#pragma once
// Small wrappers of one server record each: a friend, a lock of a game function, the
// all-players clear rates of a live and the link of an event to one of its lives.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class FriendData {
 public:
  FriendData() = default;
  explicit FriendData(const ProtocolData::Friend& friendRecord) { SetFriendProtocolData(friendRecord); }
  FriendData(const FriendData& other);
  FriendData& operator=(const FriendData& other);

  // Keeps a copy; the user data is made anew with its titles from its own title ids.
  void SetFriendProtocolData(const ProtocolData::Friend& friendRecord);
  // A blank record when none was given.
  ProtocolData::Friend ToFriendProtocolData() const { return m_Friend.value_or(ProtocolData::Friend{}); }

  std::uint64_t UserId() const { return UserData.UserId(); }
  std::int64_t LatestLoginTime() const { return UserData.LastLoginTime(); }
  FRIEND_STATUS FriendStatus() const { return m_Friend ? m_Friend->Status() : FRIEND_STATUS::NONE; }
  std::shared_ptr<const TitleData> SelectTitleData() const { return UserData.Titles()[0]; }
  // The guest card of that attribute; the favourite card for any other type.
  std::unique_ptr<CardData> GetFavoriteCard(CARD_TYPE type) const;

  Tarsk::UserData UserData;

 private:
  std::optional<ProtocolData::Friend> m_Friend;
};

class FunctionLockData {
 public:
  FunctionLockData() = default;
  explicit FunctionLockData(const ProtocolData::FunctionLock& functionLock) : m_FunctionLock(functionLock) {}
  void SetFunctionLockData(const ProtocolData::FunctionLock& functionLock) { m_FunctionLock = functionLock; }

  std::uint32_t Id() const { return m_FunctionLock.id; }
  std::uint8_t Platforms() const { return m_FunctionLock.platforms; }
  FUNCTION_ID FunctionId() const { return m_FunctionLock.FunctionId(); }
  std::uint32_t Value() const { return m_FunctionLock.value; }
  std::string StartDate() const { return ChangeUtcToLocal(m_FunctionLock.start_date); }
  std::string EndDate() const { return ChangeUtcToLocal(m_FunctionLock.end_date); }

  // A UTC time text shown at the display offset, "yyyy-MM-dd HH:mm:ss"; an unreadable text
  // counts as unix time 0.
  static std::string ChangeUtcToLocal(std::string_view utcTimeString);

 private:
  ProtocolData::FunctionLock m_FunctionLock;
};

class MultiPlayFriendData {
 public:
  MultiPlayFriendData() = default;
  explicit MultiPlayFriendData(std::uint64_t userId) : m_UserId(userId) {}
  std::uint64_t UserId() const { return m_UserId; }

 private:
  std::uint64_t m_UserId = 0;
};

}  // namespace Tarsk

namespace Lumeva {

class AllUserClearItemData {
 public:
  // An empty level text becomes the no-clear-rate text.
  explicit AllUserClearItemData(const Tarsk::ProtocolData::AllUserClearRate& data);

  std::uint32_t liveId() const { return m_liveId; }
  const std::string& normal() const { return m_normal; }
  const std::string& hard() const { return m_hard; }
  const std::string& expert() const { return m_expert; }
  const std::string& master() const { return m_master; }

 private:
  std::uint32_t m_liveId;
  std::string m_normal, m_hard, m_expert, m_master;
};

class EventLiveItemData {
 public:
  explicit EventLiveItemData(const Tarsk::ProtocolData::EventLiveData& data)
      : m_eventId(data.master_event_id), m_eventLiveId(data.master_live_id) {}
  std::uint32_t eventId() const { return m_eventId; }
  std::uint32_t eventLiveId() const { return m_eventLiveId; }

 private:
  std::uint32_t m_eventId;
  std::uint32_t m_eventLiveId;
};

}  // namespace Lumeva
