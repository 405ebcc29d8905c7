#pragma once
// The game server on loopback for screen tests that are not transport tests: the API peer
// over the given content with the client's keys, the gateway pointed at it, and let go at
// the end. Screens' frames step the gateway with `Step`.

#include <memory>
#include <utility>

#include "engine/net/WebRequest.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/testing/PeerTransportTest.h"

namespace Tarsk::Network::Doubles {

class ScreenPeer {
 public:
  explicit ScreenPeer(::Testing::ApiPeerOptions options = {})
      : m_Peer(std::make_unique<::Testing::ApiPeer>(SharedKeys(), std::move(options))) {
    ClientInfo info;
    info.ClientVersion = "3.1.0";
    ClientInfoPort::Set(info);
    m_Peer->ExpectClientVersion("3.1.0");
    Protocol::Engine().SetServerUrl(m_Peer->BaseUrl());
    Protocol::SetUserId(42);
  }
  ~ScreenPeer() {
    m_Peer->Release();
    Protocol::Cancel();
  }
  ScreenPeer(const ScreenPeer&) = delete;
  ScreenPeer& operator=(const ScreenPeer&) = delete;

  ::Testing::ApiPeer& operator*() const { return *m_Peer; }
  ::Testing::ApiPeer* operator->() const { return m_Peer.get(); }

  // A frame's share of the network: a moment for the server's answer, then the gateway's tick.
  static void Step() {
    Engine::WebRequest::WaitForActivity(2);
    Protocol::Update();
  }

 private:
  std::unique_ptr<::Testing::ApiPeer> m_Peer;
};

}  // namespace Tarsk::Network::Doubles
