// Invitations between friends over the room service's chat channels.
#include "lumeva/multi/core/RoomChatManager.h"

#include <gtest/gtest.h>

#include "lumeva/multi/core/testing/RoomFixture.h"

namespace Lumeva {
namespace {

class RoomChatManagerTest : public Testing::RoomFixture {
 protected:
  // Frames that also let the chat clients process their traffic.
  template <class P>
  bool RunChat(P done) {
    return Pump([&] {
      // Each chat client is serviced before the condition is tested, so a callback delivered in
      // this frame already counts.
      for (auto* c : chats) c->Update();
      return done();
    });
  }
  // Not owned: the managers live in the test bodies, and the list must name each one that has to
  // make progress.
  std::vector<RoomChatManager*> chats;
};

TEST_F(RoomChatManagerTest, InvitationsOfTheAskedKindAreReadFromTheFirstMessageOfEachFriend) {
  RoomChatManager alice, bob, carol;
  chats = {&alice, &bob, &carol};
  std::optional<bool> sent;
  alice.SendFriendsInvite(300001, {Tarsk::LIVE_TYPE::COOP, "come along"}, [&](bool ok) { sent = ok; });
  ASSERT_TRUE(RunChat([&] { return sent.has_value(); }));
  EXPECT_TRUE(*sent);
  // A second message on the channel does not count; another friend invites to another kind.
  ASSERT_TRUE(alice.SendChatMessage("300001", ChatMessage{Tarsk::LIVE_TYPE::FREE, "later"}.ToSendDataJson()));
  // Emptied so that the next wait ends on carol's result and not on alice's earlier one.
  sent.reset();
  carol.SendFriendsInvite(300003, {Tarsk::LIVE_TYPE::FREE, "free live"}, [&](bool ok) { sent = ok; });
  ASSERT_TRUE(RunChat([&] { return sent.has_value(); }));

  std::optional<std::map<std::uint64_t, ChatMessage>> invites;
  bob.GetInviteData(300002, {300001, 300003, 300009}, Tarsk::LIVE_TYPE::COOP,
                    [&](const std::map<std::uint64_t, ChatMessage>& m) { invites = m; });
  ASSERT_TRUE(RunChat([&] { return invites.has_value(); }));
  // Of the three friends asked, 300003 invited to FREE and 300009 published nothing, so only
  // 300001 matches COOP.
  ASSERT_EQ(invites->size(), 1u);
  EXPECT_EQ(invites->at(300001).message, "come along");
  // GetInviteData disconnects before it reports, whereas SendFriendsInvite leaves alice connected
  // for the deletion below.
  EXPECT_FALSE(bob.IsConnected());

  EXPECT_TRUE(alice.DeleteFriendsInvite(300001));
  EXPECT_TRUE(alice.Channels().empty());
}

TEST_F(RoomChatManagerTest, ARefusedConnectEndsTheOperation) {
  // The connect call itself can succeed here; the refusal comes back through OnDisconnected, whose
  // failure handler delivers the empty map.
  peer->SetFault(::Testing::RoomFault::RefuseAuthentication);
  RoomChatManager bob;
  chats = {&bob};
  std::optional<std::map<std::uint64_t, ChatMessage>> invites;
  bob.GetInviteData(300002, {300001}, Tarsk::LIVE_TYPE::COOP, [&](const std::map<std::uint64_t, ChatMessage>& m) { invites = m; });
  ASSERT_TRUE(RunChat([&] { return invites.has_value(); }));
  EXPECT_TRUE(invites->empty());
}

TEST(ChatMessageTest, OnlyInvitationsParse) {
  EXPECT_EQ((ChatMessage{Tarsk::LIVE_TYPE::COOP, "x"}.ToSendDataJson()), R"({"liveType":1,"message":"x"})");
  // Empty text, plain text and an object without liveType each fail one of the checks in Parse.
  EXPECT_FALSE(ChatMessage::Parse(""));
  EXPECT_FALSE(ChatMessage::Parse("hello"));
  EXPECT_FALSE(ChatMessage::Parse(R"({"message":"no kind"})"));
  EXPECT_EQ(ChatMessage::Parse(R"({"liveType":1,"message":"x"})")->message, "x");
}

}  // namespace
}  // namespace Lumeva
