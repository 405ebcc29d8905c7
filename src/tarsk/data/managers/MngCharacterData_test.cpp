#include "tarsk/data/managers/MngCharacterData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Tarsk {
namespace {

using MngCharacterDataTest = ManagerTesting::MemberManagerTest;

TEST_F(MngCharacterDataTest, CharactersAreSeededFromTheReleasedMasterRows) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>(
      "id,name,master_group_id,master_release_label_id\n"
      "12,Rin,1,1\n"
      "11,Aoi,1,1\n"
      "13,Mei,2,2\n"
      "14,Sora,2,9\n"));
  EXPECT_TRUE(MngCharacterData::CharacterDataList().empty());
  MngCharacterData::CreateWithMst();
  std::vector<std::uint32_t> ids;
  for (const auto& character : MngCharacterData::CharacterDataList()) ids.push_back(character->CharacterId());
  // Master row order; a label that opens later or does not exist leaves its row out.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{12, 11}));
  EXPECT_EQ(MngCharacterData::GetCharacterData(11)->CharacterName(), "Aoi");
  EXPECT_EQ(MngCharacterData::GetCharacterData(13), nullptr);

  MngCharacterData::CreateWithMst();  // seeding again makes the table anew
  EXPECT_EQ(MngCharacterData::CharacterDataList().Count(), 2);
  MngCharacterData::Init();
  EXPECT_TRUE(MngCharacterData::CharacterDataList().empty());
}

}  // namespace
}  // namespace Tarsk
