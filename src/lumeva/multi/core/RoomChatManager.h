#pragma once
// RoomChatManager: multiplayer invitations between friends over the room service's chat
// channels. An inviting player publishes an invitation on the channel named after its user id;
// a player looking for invitations subscribes to its friends' channels and reads the first
// message of each. One operation runs at a time; starting one replaces the handlers of the one
// before. A refused connect or a lost connection ends the running operation with its failure
// (false, or an empty map).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumeva/multi/core/RoomServiceClient.h"
#include "system/Delegate.h"
#include "tarsk/enums/LIVE_TYPE.h"

namespace Lumeva {

// An invitation: the kind of live and a message.
struct ChatMessage {
  Tarsk::LIVE_TYPE liveType = Tarsk::LIVE_TYPE::FREE;
  std::string message;
  // {"liveType": n, "message": "..."}.
  std::string ToSendDataJson() const;
  // None for a text that is not an invitation (bounded).
  static std::optional<ChatMessage> Parse(const std::string& text);
};

class RoomChatManager final : public Multi::IRoomCallbacks {
 public:
  static constexpr const char* CHAT_VERSION = "0.0.1";

  RoomChatManager();
  ~RoomChatManager() override;

  Multi::RoomServiceClient& Client() { return m_client; }
  bool Connect(std::uint64_t userId);
  void DisConnect();
  bool SubscribeChannels(const std::vector<std::string>& channels);
  bool RemoveChannels(const std::vector<std::string>& channels);
  void RemoveChannelsAll();
  bool SendChatMessage(const std::string& channelName, const std::string& message);
  // None when the channel is not subscribed.
  std::optional<std::vector<std::string>> GetChannelMessage(const std::string& channelName);
  void SendFriendsInvite(std::uint64_t myId, const ChatMessage& inviteData, System::Action<bool> onEnded);
  void GetInviteData(std::uint64_t myId, const std::vector<std::uint64_t>& friendsID, Tarsk::LIVE_TYPE liveType,
                     System::Action<const std::map<std::uint64_t, ChatMessage>&> onEnded);
  bool DeleteFriendsInvite(std::uint64_t myId);
  void Dispose();
  // Each frame: lets the client process the service's traffic.
  void Update() { m_client.Service(); }
  const std::vector<std::string>& Channels() const { return m_channels; }
  bool IsConnected() const { return m_isConnected; }

  // Multi::IRoomCallbacks
  void OnConnectedToMaster() override;
  void OnDisconnected(Multi::DisconnectCause cause) override;
  void OnChatSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;

 private:
  Multi::RoomServiceClient m_client;
  std::vector<std::string> m_channels;
  bool m_isConnected = false;
  System::Action<> m_onConnected;
  System::Action<> m_onDisconnected;
  System::Action<const std::vector<std::string>&, const std::vector<bool>&> m_onSubscribed;
  // Ends the running operation with its failure when the connection is refused or lost.
  System::Action<> m_onFailed;
};

}  // namespace Lumeva
