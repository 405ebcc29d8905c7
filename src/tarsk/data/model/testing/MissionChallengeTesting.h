#pragma once
// A mission's challenge button as the mission screens make it: a mission of one row with the
// given condition, its challenge action run against the scripted screens, and what it asked
// the scene stack for (the calls and the input handed to the pushed scene). A test pushes that
// input the way the client's screens port does, to see what the real screen makes of it.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionUtils.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/MissionMstTable.h"

namespace Tarsk::ModelTesting {

struct ChallengeTarget {
  std::vector<std::string> calls;  // as ScriptedScreens records them
  std::any input;                  // handed to the last pushed scene
};

inline ChallengeTarget RunMissionChallenge(MISSION_CONDITION_TYPE condition, const std::string& values) {
  EXPECT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,type,condition_type,condition_values\n1,M,MAIN," +
                                                        std::to_string(static_cast<int>(condition)) + "," + values + "\n"));
  ProtocolData::Mission record;
  record.master_mission_id = 1;
  auto screens = std::make_shared<ScriptedScreens>();
  MissionChallengePort::Set(screens);
  const auto info = MissionUtils::SetChallengeScene(std::make_shared<MissionData>(record), nullptr, nullptr);
  EXPECT_TRUE(info.has_value()) << "no challenge button";
  if (info) info->ChangeScene.Call();
  MissionChallengePort::Set(nullptr);
  return {screens->calls, screens->lastInput};
}

}  // namespace Tarsk::ModelTesting
