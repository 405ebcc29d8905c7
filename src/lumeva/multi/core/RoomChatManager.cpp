/*
 * Runs friend invitations over chat channels as short chains of callbacks on one client
 * connection. SendFriendsInvite and GetInviteData store their handlers first and then connect; the
 * connected handler subscribes, and the subscribed handler publishes or reads and then reports
 * through onEnded. After the connect these steps advance as the client is serviced, so Update has
 * to be called regularly. Both operations share the handler members, which Dispose clears, while
 * m_channels records the subscribed names for later lookup and removal.
 */
#include "lumeva/multi/core/RoomChatManager.h"

#include <algorithm>

#include "lumeva/multi/core/MultiPlayProtocol.h"
#include "lumeva/multi/core/RoomServiceManager.h"
#include "lumeva/multi/core/RoomWire.h"

namespace Lumeva {

std::string ChatMessage::ToSendDataJson() const {
  return Multi::Wire::Dump(Multi::Wire::Json{{"liveType", static_cast<std::int32_t>(liveType)}, {"message", message}});
}

std::optional<ChatMessage> ChatMessage::Parse(const std::string& text) {
  const auto json = Multi::Wire::Parse(text, Multi::RoomLimits::MaxTextBytes, 2);
  if (!json || !json->is_object() || !json->contains("liveType") || !(*json)["liveType"].is_number_integer()) return std::nullopt;
  ChatMessage m;
  const auto type = Multi::Wire::Int(*json, "liveType");
  // The range is checked before narrowing, so 2147483648 is refused rather than wrapped. An
  // in-range number without a matching enumerator still passes, so callers compare the kind
  // themselves.
  if (type < INT32_MIN || type > INT32_MAX) return std::nullopt;
  m.liveType = static_cast<Tarsk::LIVE_TYPE>(type);
  m.message = Multi::Wire::Text(*json, "message", Multi::RoomLimits::MaxTextBytes);
  return m;
}

RoomChatManager::RoomChatManager() {
  m_client.SetListener(this);
  m_client.SetServerAddress(RoomServiceManager::DefaultServer());
  m_client.SetAppVersion(CHAT_VERSION);
}

RoomChatManager::~RoomChatManager() {
  Dispose();
  // With the listener removed before the disconnect, the client has no pointer left through which
  // to call back into this object while it is being destroyed.
  m_client.SetListener(nullptr);
  m_client.DisconnectWithStateChange();
}

bool RoomChatManager::Connect(std::uint64_t userId) {
  Multi::AuthenticationValues auth;
  auth.UserId = std::to_string(userId);
  auth.Parameters = {{"user_id", auth.UserId}, {"token", MultiPlayProtocol::CreateAuthToken(userId)}};
  // True means the attempt has started; authentication completes later and is announced through
  // OnConnectedToMaster.
  m_isConnected = m_client.Connect(auth);
  return m_isConnected;
}

void RoomChatManager::DisConnect() {
  m_isConnected = false;
  m_client.Disconnect();
}

bool RoomChatManager::SubscribeChannels(const std::vector<std::string>& channels) {
  // Duplicates are kept here; RemoveChannels erases every copy of a name.
  for (const auto& c : channels) m_channels.push_back(c);
  return m_client.ChatSubscribe(channels, -1);
}

bool RoomChatManager::RemoveChannels(const std::vector<std::string>& channels) {
  for (const auto& c : channels) std::erase(m_channels, c);
  return m_client.ChatUnsubscribe(channels);
}

void RoomChatManager::RemoveChannelsAll() {
  // RemoveChannels erases from m_channels while walking its argument, so it needs a copy and not
  // the member itself.
  const auto all = m_channels;
  RemoveChannels(all);
  m_channels.clear();
}

bool RoomChatManager::SendChatMessage(const std::string& channelName, const std::string& message) {
  return m_client.ChatPublish(channelName, message);
}

std::optional<std::vector<std::string>> RoomChatManager::GetChannelMessage(const std::string& channelName) {
  if (std::find(m_channels.begin(), m_channels.end(), channelName) == m_channels.end()) return std::nullopt;
  m_client.Service();
  const auto* messages = m_client.ChatMessages(channelName);
  return messages ? *messages : std::vector<std::string>{};
}

void RoomChatManager::SendFriendsInvite(std::uint64_t myId, const ChatMessage& inviteData, System::Action<bool> onEnded) {
  const std::string channel = std::to_string(myId);
  const std::string text = inviteData.ToSendDataJson();
  m_onConnected = [this, channel] {
    if (!SubscribeChannels({channel})) m_onFailed.Call();
  };
  m_onSubscribed = [this, channel, text, onEnded](const std::vector<std::string>&, const std::vector<bool>& results) {
    // Success means the message was queued and no subscription was refused. The connection stays
    // open after this, because the queued message leaves when the client next flushes.
    const bool ok = SendChatMessage(channel, text) && std::all_of(results.begin(), results.end(), [](bool b) { return b; });
    Dispose();
    onEnded.Call(ok);
  };
  m_onFailed = [this, onEnded] {
    Dispose();
    onEnded.Call(false);
  };
  if (!Connect(myId)) m_onFailed.Call();
}

void RoomChatManager::GetInviteData(std::uint64_t myId, const std::vector<std::uint64_t>& friendsID, Tarsk::LIVE_TYPE liveType,
                                    System::Action<const std::map<std::uint64_t, ChatMessage>&> onEnded) {
  std::vector<std::string> channels;
  for (const auto id : friendsID) channels.push_back(std::to_string(id));
  m_onConnected = [this, channels] {
    if (!SubscribeChannels(channels)) m_onFailed.Call();
  };
  m_onSubscribed = [this, friendsID, liveType, onEnded](const std::vector<std::string>&, const std::vector<bool>&) {
    std::map<std::uint64_t, ChatMessage> invites;
    for (const auto id : friendsID) {
      const auto messages = GetChannelMessage(std::to_string(id));
      if (!messages || messages->empty()) continue;
      // Only the first message counts; one that is not an invitation is skipped.
      const auto invite = ChatMessage::Parse(messages->front());
      if (invite && invite->liveType == liveType) invites[id] = *invite;
    }
    // The end of this connection is announced later as DisconnectByClientLogic, which does not
    // trigger m_onFailed, so onEnded is called once.
    DisConnect();
    Dispose();
    onEnded.Call(invites);
  };
  m_onFailed = [this, onEnded] {
    Dispose();
    onEnded.Call(std::map<std::uint64_t, ChatMessage>{});
  };
  if (!Connect(myId)) m_onFailed.Call();
}

bool RoomChatManager::DeleteFriendsInvite(std::uint64_t myId) {
  (void)myId;
  const auto all = m_channels;
  const bool ok = m_client.ChatUnsubscribe(all);
  m_channels.clear();
  DisConnect();
  return ok;
}

void RoomChatManager::Dispose() {
  m_onConnected = nullptr;
  m_onDisconnected = nullptr;
  m_onSubscribed = nullptr;
  m_onFailed = nullptr;
}

void RoomChatManager::OnConnectedToMaster() {
  // The handler may call Dispose or replace m_onConnected; the local copy keeps the running
  // callable and its captures alive until it returns. The other callbacks do the same.
  auto handler = m_onConnected;
  handler.Call();
}

void RoomChatManager::OnDisconnected(Multi::DisconnectCause cause) {
  m_isConnected = false;
  auto handler = m_onDisconnected;
  handler.Call();
  // A disconnect asked for by this side is not a failure; any other cause ends the operation still
  // running.
  if (cause != Multi::DisconnectCause::DisconnectByClientLogic) {
    auto failed = m_onFailed;
    failed.Call();
  }
}

void RoomChatManager::OnChatSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
  auto handler = m_onSubscribed;
  handler.Call(channels, results);
}

}  // namespace Lumeva
