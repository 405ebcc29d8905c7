/*
 * Drives the mission manager in two ways. The plain fixture pushes records through the Protocol
 * notify calls and reads the result straight back; the second one scripts answers or failures for
 * named requests and waits for the callbacks. The manager's state is static, so both fixtures call
 * Init in SetUp, which keeps one test's missions out of the next. Where order matters, the test
 * copies what it wants to check inside the completion callback, proving that the manager was
 * updated before its caller was told.
 */
#include "tarsk/data/managers/MngMissionData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// Sets id, status and progress; the other fields stay as a default-constructed record has them.
ProtocolData::Mission Record(std::uint32_t id, MISSION_STATUS status, std::int32_t progress = 0) {
  ProtocolData::Mission mission;
  mission.master_mission_id = id;
  mission.SetStatus(status);
  mission.progress = progress;
  return mission;
}

// As after the reset of the login manager: constructed (subscribed) and cleared.
class MngMissionDataTest : public ::testing::Test {
 protected:
  void SetUp() override { MngMissionData::Init(); }
};

// Keeps the list order, so comparing the result with a vector checks positions as well as
// membership.
std::vector<std::uint32_t> Ids() {
  std::vector<std::uint32_t> ids;
  for (const auto& mission : MngMissionData::MissionDataList()) ids.push_back(mission->ToMission().master_mission_id);
  return ids;
}

TEST_F(MngMissionDataTest, PushedRecordsAppendNewMissionsAndUpdateHeldOnesInPlace) {
  const auto list = MngMissionData::MissionDataList();  // a view: follows later updates
  Protocol::CallOnUpdateMissionListNotify({Record(3, MISSION_STATUS::PROGRESS), Record(1, MISSION_STATUS::PROGRESS)});
  // Held across the second push so that the pointer comparison below can tell an update in place
  // from a replaced object.
  const auto first = MngMissionData::GetMissionData(3);
  // Mission 7 is new and goes to the end, while 3 keeps its first place although it comes after 7
  // here: 3, 1 becomes 3, 1, 7.
  Protocol::CallOnUpdateMissionListNotify({Record(7, MISSION_STATUS::PROGRESS), Record(3, MISSION_STATUS::CLEAR, 9)});
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{3, 1, 7}));
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(MngMissionData::GetMissionData(3), first);  // the same object, updated
  EXPECT_TRUE(first->IsCleared());
  EXPECT_EQ(first->Progress(), 9);
  EXPECT_EQ(MngMissionData::GetMissionData(99), nullptr);
}

TEST_F(MngMissionDataTest, ClearedIdsAccumulateAndRaiseTheEventForEveryAnswerUntilEmptied) {
  int raised = 0;
  // Kept in a variable because the removal below has to name the same delegate that was added.
  const System::Action<> handler([&] { ++raised; });
  MngMissionData::OnClearMission() += handler;
  Protocol::CallOnClearMissionListNotify({5, 6});
  // Id 6 is already held, so only 8 is appended and the list reads 5, 6, 8; the event is still
  // raised a second time.
  Protocol::CallOnClearMissionListNotify({6, 8});
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(MngMissionData::LatestClearMissionIdList(), (std::vector<std::uint32_t>{5, 6, 8}));
  MngMissionData::ClearLatestClearMissionIdList();
  Protocol::CallOnClearMissionListNotify({});
  EXPECT_EQ(raised, 2);  // nothing new and nothing held
  // Unsubscribing first shows that ids are collected even when nobody listens. It also keeps the
  // static event from holding a handler that refers to this test's local counter.
  MngMissionData::OnClearMission() -= handler;
  Protocol::CallOnClearMissionListNotify({4});
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(MngMissionData::LatestClearMissionIdList(), std::vector<std::uint32_t>{4});
}

TEST_F(MngMissionDataTest, InitEmptiesTheTableAndTheClearedIdsButKeepsTheSubscriptions) {
  Protocol::CallOnUpdateMissionListNotify({Record(1, MISSION_STATUS::PROGRESS)});
  Protocol::CallOnClearMissionListNotify({1});
  MngMissionData::Init();
  EXPECT_TRUE(MngMissionData::MissionDataList().empty());
  EXPECT_TRUE(MngMissionData::LatestClearMissionIdList().empty());
  // Nothing subscribes again after Init, so this push reaches the table only if the first
  // subscription is still in place.
  Protocol::CallOnUpdateMissionListNotify({Record(2, MISSION_STATUS::PROGRESS)});
  EXPECT_EQ(Ids(), std::vector<std::uint32_t>{2});
}

class MngMissionDataCalls : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    MngMissionData::Init();
  }
};

TEST_F(MngMissionDataCalls, TheMissionListRebuildsTheTableBeforeTheCallerHearsIt) {
  // The answer below leaves mission 9 out, so merging instead of rebuilding would give 9, 4, 2.
  Protocol::CallOnUpdateMissionListNotify({Record(9, MISSION_STATUS::PROGRESS)});
  Answer("mission_get", R"({"mission_list":[{"master_mission_id":4,"status":1},{"master_mission_id":2,"status":2}]})");
  std::vector<std::uint32_t> seen;
  bool done = false;
  MngMissionData::SendGetMissionList([&] {
    seen = Ids();
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{4, 2}));  // the pushed mission 9 is gone
}

TEST_F(MngMissionDataCalls, AFailedMissionListCallsNothingAndKeepsTheTable) {
  Protocol::CallOnUpdateMissionListNotify({Record(9, MISSION_STATUS::PROGRESS)});
  Fail("mission_get", kDialogCode);
  bool done = false;
  MngMissionData::SendGetMissionList([&] { done = true; });
  // No callback is expected, so there is no flag to wait for with RunUntil; the test lets the
  // request settle and then checks that nothing changed.
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(done);
  EXPECT_EQ(Ids(), std::vector<std::uint32_t>{9});
}

TEST_F(MngMissionDataCalls, ReceivedMissionsReadReceivedEvenWhenTheAnswerDoesNotListThem) {
  Protocol::CallOnUpdateMissionListNotify({Record(1, MISSION_STATUS::CLEAR), Record(2, MISSION_STATUS::CLEAR)});
  // The empty mission_list matters: the new status of mission 1 can then come only from the ids
  // that were requested.
  Answer("mission_receive", R"({"reward_list":[{"type":3,"value":9,"amount":50}],"mission_list":[]})");
  std::vector<ProtocolData::Reward> rewards;
  MISSION_STATUS seen = MISSION_STATUS::NONE;
  bool done = false;
  // Id 77 is not in the table. It must still be sent, but must not create a mission. Mission 2 is
  // cleared but not requested, so it has to stay CLEAR.
  MngMissionData::SendReceiveReward({1, 77}, [&](const std::vector<ProtocolData::Reward>& r) {
    rewards = r;
    seen = MngMissionData::GetMissionData(1)->Status();
    done = true;
  }, [](RESULT_CODE) { FAIL() << "no error expected"; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(LastBody("mission_receive"), R"({"master_mission_ids":[1,77]})");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].amount, 50);
  EXPECT_EQ(seen, MISSION_STATUS::RECEIVED);
  EXPECT_EQ(MngMissionData::GetMissionData(2)->Status(), MISSION_STATUS::CLEAR);
  EXPECT_EQ(MngMissionData::GetMissionData(77), nullptr);  // an unknown id is not added
}

TEST_F(MngMissionDataCalls, AFailedReceiveReportsTheCodeAndChangesNothing) {
  Protocol::CallOnUpdateMissionListNotify({Record(1, MISSION_STATUS::CLEAR)});
  Fail("mission_receive", kDialogCode);
  // SUCCESS serves as the mark for not called yet; the wait below ends once the failure callback
  // has stored another code.
  RESULT_CODE code = RESULT_CODE::SUCCESS;
  MngMissionData::SendReceiveReward({1}, [](const std::vector<ProtocolData::Reward>&) { FAIL(); },
                                    [&](RESULT_CODE c) { code = c; });
  ASSERT_TRUE(RunUntil([&] { return code != RESULT_CODE::SUCCESS; }));
  EXPECT_EQ(code, kDialogCode);
  EXPECT_EQ(MngMissionData::GetMissionData(1)->Status(), MISSION_STATUS::CLEAR);
}

TEST_F(MngMissionDataCalls, ClearingNoMissionCompletesAtOnceWithoutARequest) {
  int done = 0;
  // The vector type is spelled out because a bare {} would select the overload for a single id and
  // pass 0.
  MngMissionData::SendMissionClear(std::vector<std::uint32_t>{}, [&] { ++done; });
  EXPECT_EQ(done, 1);
  // Gives a request that was queued by mistake time to go out before the attempts are counted.
  Tick(10);
  EXPECT_EQ(peer->AttemptCount(), 0u);
}

TEST_F(MngMissionDataCalls, AClearedMissionIsListedBeforeTheCallerHearsTheAnswer) {
  Answer("mission_clear", R"({"clear_mission_ids":[31]})");
  std::vector<std::uint32_t> seen;
  bool done = false;
  // Uses the overload for one id; the body checked below shows that it sends a list with one
  // element.
  MngMissionData::SendMissionClear(31u, [&] {
    seen = MngMissionData::LatestClearMissionIdList();
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(LastBody("mission_clear"), R"({"master_mission_ids":[31]})");
  EXPECT_EQ(seen, std::vector<std::uint32_t>{31});
}

TEST_F(MngMissionDataCalls, TheModelsMissionPortAnswersFromTheManager) {
  MngMissionData::InstallPorts();
  ASSERT_TRUE(MissionDataPort::IsInstalled());
  Protocol::CallOnUpdateMissionListNotify({Record(1, MISSION_STATUS::PROGRESS)});
  // Compares addresses, not contents: the port has to hand out the table's own vector, so a copy
  // with equal elements would fail here.
  EXPECT_EQ(&MissionDataPort::MissionDataList(), &MngMissionData::MissionDataList().Vector());
  EXPECT_EQ(MissionDataPort::MissionDataList().size(), 1u);
  bool done = false;
  MissionDataPort::SendMissionClear(1, [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(Routes(), std::vector<std::string>{"mission_clear"});
}

}  // namespace
}  // namespace Tarsk
