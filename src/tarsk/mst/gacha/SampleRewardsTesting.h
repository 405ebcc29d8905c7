#pragma once
// Test support (include from *_test.cpp only): the reward checks of the sample data of the
// tables that give items and cards, and the names of the cards' acquisition sources.

#include <gtest/gtest.h>

#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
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

// Every sample acquisition row of `category` names a loaded source row, so the card detail
// has a name to show.
inline void ExpectCardSourcesNamed(GET_CATEGORY category) {
  Load<CardGetMstTable>();
  int rows = 0;
  for (const auto& row : CardGetMstTable::Items()) {
    if (row->GetCategory() != category) continue;
    ++rows;
    EXPECT_TRUE(CardGetMstTable::FindSourceName(category, row->Value()).has_value())
        << row->MasterCardId() << "/" << row->Index();
  }
  EXPECT_GT(rows, 0) << static_cast<int>(category);
}

}  // namespace Tarsk::SampleTesting
