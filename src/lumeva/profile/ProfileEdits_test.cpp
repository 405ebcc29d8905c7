// The own profile's changes against the game of the API test peer: a rename (an NG word
// refused before anything is sent), the comment (the placeholder never saved), the birthday
// and the main title (applied only once the server accepts it), each checked in the peer's
// state through a fresh user fetch, with no input lock left behind.
#include <gtest/gtest.h>

#include "lumeva/profile/NameInput.h"
#include "lumeva/profile/ProfileEdits.h"
#include "lumeva/profile/testing/ProfilePeerTest.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvGiftGetR.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/system/InputManager.h"

namespace {

using Lumeva::NameInputRules;
using Lumeva::Scenes::PlayerProfile::ProfileEdits;
using Tarsk::MngUserData;

// These tests run the real calls against the peer and look at both sides afterwards: the manager's
// copy, and the user fetched anew through PeerUser.
class ProfileEditsPeerTest : public Lumeva::ProfileTesting::ProfilePeerTest {
 protected:
  void SetUp() override {
    ProfilePeerTest::SetUp();
    ASSERT_TRUE(PeerUser().has_value());
    // The starting name is pinned down so that the later rename is certain to be a change.
    ASSERT_EQ(MngUserData::UserName(), "Producer");
  }
  std::size_t Calls(const std::string& call) const {
    std::size_t n = 0;
    // Attempts are counted by route, so 0 proves that a refused change never went out.
    for (const auto& a : peer->Attempts()) n += a.route == call;
    return n;
  }
  // Runs a call of ProfileEdits to its end; nullopt when it never ended.
  template <class F>
  std::optional<bool> Run(F start) {
    // An empty result equals neither true nor false, so a call that never ends fails whichever
    // answer the test expects.
    std::optional<bool> result;
    start([&](bool ok) { result = ok; });
    RunUntil([&] { return result.has_value(); });
    return result;
  }
};

TEST_F(ProfileEditsPeerTest, ANameWithAnNgWordIsRefusedUnsentAndACleanOneIsStoredAfterTheAnswer) {
  const Lumeva::OnNameInputDelegate send = [](const std::string& name, System::Action<> onSuccess, System::Action<> onCancel) {
    // This joins the name input to the real send: the one yes-or-no answer is split into the two
    // callbacks that the input rules expect.
    ProfileEdits::SendName(name, MngUserData::Comment(), [onSuccess, onCancel](bool ok) { ok ? onSuccess.Call() : onCancel.Call(); });
  };
  std::optional<NameInputRules::Outcome> outcome;
  NameInputRules::Submit(" Mio NgWord ", send, [&](NameInputRules::Outcome o) { outcome = o; });
  ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, NameInputRules::Outcome::NgWord);
  EXPECT_EQ(Calls("user_update"), 0u);
  outcome.reset();
  NameInputRules::Submit("   ", send, [&](NameInputRules::Outcome o) { outcome = o; });
  // A blank name is refused within the call itself, so there is nothing to wait for, unlike the NG
  // word check above.
  EXPECT_EQ(outcome, NameInputRules::Outcome::Empty);
  outcome.reset();
  NameInputRules::Submit("  Mio Hoshino  ", send, [&](NameInputRules::Outcome o) { outcome = o; });
  ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, NameInputRules::Outcome::Accepted);
  // The manager and the peer are checked separately, since the local copy could change without the
  // server having stored the name.
  EXPECT_EQ(MngUserData::UserName(), "Mio Hoshino");
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(PeerUser()->name, "Mio Hoshino");
}

TEST_F(ProfileEditsPeerTest, TheCommentPlaceholderIsNeverSavedAndAnNgCommentIsRefused) {
  // The placeholder counts as unchanged only while no comment is stored, so the test depends on
  // this starting state.
  ASSERT_TRUE(MngUserData::Comment().empty());
  const std::string placeholder = Tarsk::TextMstTable::GetText("Profile_DefaultComment");
  ASSERT_FALSE(placeholder.empty());
  std::optional<ProfileEdits::CommentResult> result;
  const auto save = [&](const std::string& text) {
    // The result is cleared before each save, so an outcome left from the save before cannot pass
    // for the new one.
    result.reset();
    ProfileEdits::SaveComment(text, [&](ProfileEdits::CommentResult r) { result = r; });
    RunUntil([&] { return result.has_value(); });
    return result;
  };
  EXPECT_EQ(save(placeholder), ProfileEdits::CommentResult::Unchanged) << "leaving the profile saves no placeholder";
  EXPECT_EQ(save("hello NgWord"), ProfileEdits::CommentResult::Refused);
  EXPECT_EQ(Calls("user_update"), 0u);
  EXPECT_EQ(save("Let's sing together!"), ProfileEdits::CommentResult::Saved);
  EXPECT_EQ(save("Let's sing together!"), ProfileEdits::CommentResult::Unchanged);
  // Of the four saves only one was sent: the placeholder and the repeated text were unchanged, and
  // the NG word was refused.
  EXPECT_EQ(Calls("user_update"), 1u);
  EXPECT_EQ(PeerUser()->comment, "Let's sing together!");
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(ProfileEditsPeerTest, TheBirthdayIsStoredAsMonthAndDay) {
  // April has 30 days, so the call answers false without reaching the server.
  EXPECT_EQ(Run([](auto done) { ProfileEdits::SendBirthday(4, 31, done); }), false) << "no such day: nothing sent";
  EXPECT_EQ(Calls("user_update_birthday"), 0u);
  // No year is stored with the birthday, so 29 February is a valid date and is kept as "0229".
  EXPECT_EQ(Run([](auto done) { ProfileEdits::SendBirthday(2, 29, done); }), true);
  EXPECT_EQ(MngUserData::Birthday(), "0229");
  EXPECT_EQ(PeerUser()->birthday, "0229");
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(ProfileEditsPeerTest, AMainTitleChangesTheUserOnlyWhenTheServerAcceptsIt) {
  // Not held yet: the server refuses, the manager keeps no title, the lock is released.
  EXPECT_EQ(Run([](auto done) { ProfileEdits::SendMainTitle(1, done); }), false);
  EXPECT_EQ(MngUserData::TitleId(), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Earn it: the rank mission's reward arrives in the present box and is received.
  bool step = false;
  // Each request has to be answered before the next goes out, because the reward exists only once
  // the mission is cleared and received.
  Tarsk::Protocol::send_mission_clear({1}, System::Action<>([&] { step = true; }));
  ASSERT_TRUE(RunUntil([&] { return step; }));
  step = false;
  Tarsk::Protocol::send_mission_receive({1}, System::Action<>([&] { step = true; }));
  ASSERT_TRUE(RunUntil([&] { return step; }));
  std::vector<std::uint64_t> gifts;
  step = false;
  Tarsk::Protocol::send_gift_get(System::Action<const Tarsk::RecvGiftGetR&>([&](const Tarsk::RecvGiftGetR& r) {
    if (r.data && r.data->gift_list)
      for (const auto& g : *r.data->gift_list)
        if (g.reward_type == static_cast<std::int32_t>(Tarsk::REWARD_TYPE::TITLE) && !g.is_receive) gifts.push_back(g.id);
    // The flag is set even when the answer holds no gift list, so a missing reward fails at the
    // count below and not as a timeout.
    step = true;
  }));
  ASSERT_TRUE(RunUntil([&] { return step; }));
  ASSERT_EQ(gifts.size(), 1u);
  step = false;
  Tarsk::Protocol::send_gift_receive(gifts, System::Action<>([&] { step = true; }));
  ASSERT_TRUE(RunUntil([&] { return step; }));

  // The call refused above is now accepted, and the only difference is that the title is held. No
  // sub title is set, so the list sent is just {1}.
  EXPECT_EQ(Run([](auto done) { ProfileEdits::SendMainTitle(1, done); }), true);
  EXPECT_EQ(MngUserData::TitleId(), 1u);
  EXPECT_EQ(PeerUser()->master_title_ids, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

}  // namespace
