#pragma once
// Fixture of the member managers' tests (cards, characters, groups, decks, presets, titles,
// stamps): the managers' fixture with the small card master tables, an open release label and
// the default band name text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::ManagerTesting {

// Label 1 is open, label 2 opens in the far future.
inline constexpr const char* kReleaseLabels =
    "id,description,release_status,scope,opened_at,closed_at\n"
    "1,open,1,all,,\n"
    "2,later,1,all,2999-01-01 00:00:00,\n";

inline ProtocolData::Card CardRecord(std::uint64_t id, std::uint32_t cardId, std::int32_t exp = 0) {
  ProtocolData::Card card;
  card.id = id;
  card.master_card_id = cardId;
  card.exp = exp;
  return card;
}

// The JSON of a card record as the server sends it.
inline std::string CardJson(std::uint64_t id, std::uint32_t cardId, std::int32_t exp = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"master_card_id":)" + std::to_string(cardId) + R"(,"exp":)" +
         std::to_string(exp) + R"(,"skill_exp":0,"evolve":[],"episode":[],"created_date_time":0})";
}

class MemberManagerTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(kReleaseLabels));
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nDeckEdit_DefaultBandName,Band {0},Band {0},1\n"));
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
};

}  // namespace Tarsk::ManagerTesting
