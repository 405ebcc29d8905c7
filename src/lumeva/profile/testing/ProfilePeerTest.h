#pragma once
// Test support of the profile against the game of the API test peer: the home screens'
// fixture with the user, card and title managers started, and the user as the server holds it.

#include <optional>

#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvUserGetR.h"

namespace Lumeva::ProfileTesting {

class ProfilePeerTest : public ::Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    Tarsk::MngUserData::Init();
    Tarsk::MngCardData::Init();
    Tarsk::MngTitleData::Init();
  }
  // The user as the server holds it now; the fetch also brings it to the managers.
  std::optional<Tarsk::ProtocolData::User> PeerUser() {
    std::optional<Tarsk::ProtocolData::User> user;
    bool done = false;
    Tarsk::Protocol::send_user_get(System::Action<const Tarsk::RecvUserGetR&>([&](const Tarsk::RecvUserGetR& r) {
      if (r.data) user = r.data->user;
      done = true;
    }));
    RunUntil([&] { return done; });
    return user;
  }
};

}  // namespace Lumeva::ProfileTesting
