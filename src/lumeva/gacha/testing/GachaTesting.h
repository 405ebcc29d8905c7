#pragma once
// Test support of the gacha screens: every master table the test program links, loaded from
// the shipped sample table of the same name, and the managers' ports and offers built on them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"

namespace Testing::Gacha {

inline void LoadShippedTables() {
  Tarsk::SampleTesting::LoadEveryShippedTable();
  Tarsk::ManagerPorts::Install();
  Tarsk::MngLoginData::Init();
  Tarsk::MngLoginData::CreateWithMst();
}

}  // namespace Testing::Gacha
