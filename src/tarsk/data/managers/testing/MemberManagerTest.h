#pragma once
// Fixture of the member managers' tests (cards, characters, groups, decks, presets, titles,
// stamps): the API test peer behind the real gateway, the small card master tables, an open
// release label and the default band name text.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/data/records/ProtocolData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/testing/PeerTransportTest.h"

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

class MemberManagerTest : public Network::Doubles::PeerTransportTest {
 protected:
  void SetUp() override {
    PeerTransportTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(kReleaseLabels));
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nDeckEdit_DefaultBandName,Band {0},Band {0},1\n"));
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    // The sections of this test's own save directory.
    MngSaveData::ReloadSaveData();
  }

  // Scripts the next answer of a call: code 0 with `dataJson`, or a failing code.
  void Answer(const std::string& call, std::string dataJson, std::int32_t code = 0) {
    ::Testing::ApiAnswer answer;
    answer.code = code;
    answer.dataJson = std::move(dataJson);
    peer->Script(call, answer);
  }
  // The decrypted body of the last request.
  std::string LastBody() const {
    const auto attempts = peer->Attempts();
    return attempts.empty() ? std::string() : attempts.back().json;
  }

  // A code the test result-code table lets through silently (no dialog, no reset).
  static constexpr std::int32_t kSilentCode = 18;
};

}  // namespace Tarsk::ManagerTesting
