#pragma once
// Test support (include from *_test.cpp only): the reward checks of the sample data of the
// tables that give items and cards.

#include <gtest/gtest.h>

#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk::SampleTesting {

// The item and card rewards of a reward table name loaded items and cards of the plan.
template <class Table>
void ExpectRewardsExist() {
  for (const auto& row : Table::Items()) {
    EXPECT_TRUE(row->Type() != REWARD_TYPE::ITEM || ItemMstTable::Has(row->Value())) << Table::AssetPath;
    EXPECT_TRUE(row->Type() != REWARD_TYPE::CARD || IsCard(row->Value())) << Table::AssetPath;
  }
}

}  // namespace Tarsk::SampleTesting
