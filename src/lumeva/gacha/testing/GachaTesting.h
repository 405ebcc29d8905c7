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

namespace Testing::Gacha {

inline void LoadShippedTables() {
  const std::filesystem::path mst = std::filesystem::path(LUMEVA_CONTENT_DIR) / "mst";
  for (const Tarsk::MstTableInfo* table : Tarsk::MstTableRegistry::All()) {
    const std::string asset(table->AssetPath);
    std::ifstream in(mst / (asset.substr(asset.find('/') + 1) + ".csv"), std::ios::binary);
    if (!in) continue;
    std::stringstream csv;
    csv << in.rdbuf();
    Tarsk::MstTesting::WriteFile(table->AssetPath, Tarsk::MstTesting::FileOf(*table, csv.str()));
    ASSERT_TRUE(Tarsk::MstTesting::LoadTable(*table)) << asset;
  }
  Tarsk::ManagerPorts::Install();
  Tarsk::MngLoginData::Init();
  Tarsk::MngLoginData::CreateWithMst();
}

}  // namespace Testing::Gacha
