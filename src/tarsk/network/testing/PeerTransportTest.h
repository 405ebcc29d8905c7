#pragma once
// Fixture of the transport's tests against the API test peer on 127.0.0.1: the peer with the
// client's keys, client version 3.1.0, user id 42, and frames run until a condition holds.

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"
#include "mirqgamelib/Payment.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/testing/TransportTest.h"

namespace Tarsk::Network::Doubles {

inline ::Testing::ApiPeerKeys SharedKeys() {
  return {std::string(NetworkSecrets::BodyKey().View()), std::string(NetworkSecrets::SignatureSecret().View()),
          MirqGameLib::SigningSettings::Key()};
}

class PeerTransportTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    peer = std::make_unique<::Testing::ApiPeer>(SharedKeys());
    ClientInfo info;
    info.ClientVersion = "3.1.0";
    ClientInfoPort::Set(info);
    peer->ExpectClientVersion("3.1.0");
    Connect();
  }
  void TearDown() override {
    peer->Release();
    Protocol::Cancel();
    peer.reset();
    TransportTest::TearDown();
  }
  void Connect() {
    Protocol::Engine().SetServerUrl(peer->BaseUrl());
    Protocol::SetUserId(42);
  }

  // Runs frames until `done` holds, waiting for network activity in between; false when it
  // did not within the bound (a hang).
  template <class Pred>
  bool RunUntil(Pred done, int maxFrames = 1500) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Engine::WebRequest::WaitForActivity(5);
      Tick();
    }
    return done();
  }

  std::unique_ptr<::Testing::ApiPeer> peer;
};

}  // namespace Tarsk::Network::Doubles
