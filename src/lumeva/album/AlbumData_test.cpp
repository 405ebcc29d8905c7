// Album data: ownership questions over the album list, the shared constants and operations,
// the secret settings and the archive password, and the content server's access token.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "lumeva/album/AlbumConst.h"
#include "lumeva/album/AlbumSettings.h"
#include "lumeva/album/CdnToken.h"
#include "lumeva/album/MngAlbumData.h"
#include "lumeva/album/testing/AlbumTesting.h"
#include "system/Exceptions.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"

namespace {

using Lumeva::Scripts::Album::AlbumSettings;
using Lumeva::Scripts::Album::MngAlbumData;
namespace AlbumConst = Lumeva::Scripts::Album::AlbumConst;
using AlbumConst::CardType;

TEST(AlbumOwnership, FormsAndSignatureFollowTheFirstRecordOfAnId) {
  // Each record is an id, a rank max flag and a signature flag. A held card counts as normal
  // whatever its flags, so {2, 1, 0} answers true for both card types, while {3, 0, 1} is normal
  // and signed but not rank max.
  MngAlbumData::SetUnitIdList({{1, 0, 0}, {2, 1, 0}, {3, 0, 1}, {4, 1, 1}, {1, 1, 1}});
  struct Case {
    std::uint32_t id;
    bool normal, rankMax, signedCard;
  };
  const Case cases[] = {
      {0, false, false, false},  // id 0 is never held
      {1, true, false, false},   // the first record of 1 decides, not the later evolved one
      {2, true, true, false},    {3, true, false, true}, {4, true, true, true},
      {9, false, false, false},  // not in the list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(MngAlbumData::HadCard(c.id, CardType::NORMAL), c.normal);
    EXPECT_EQ(MngAlbumData::HadCard(c.id, CardType::RANKMAX), c.rankMax);
    EXPECT_EQ(MngAlbumData::HadSigned(c.id), c.signedCard);
  }
}

TEST(AlbumOwnership, TheLoginResetEmptiesTheList) {
  MngAlbumData::SetUnitIdList({{5, 1, 1}});
  // Proves that the record was taken, so the false after the reset cannot come from a list that
  // never held card 5.
  EXPECT_TRUE(MngAlbumData::HadCard(5, CardType::NORMAL));
  Tarsk::MngLoginData::Init();
  EXPECT_TRUE(MngAlbumData::UnitIdList().empty());
  EXPECT_FALSE(MngAlbumData::HadCard(5, CardType::NORMAL));
}

TEST(AlbumConstNames, KindsAndBackgrounds) {
  EXPECT_EQ(AlbumConst::GetName(AlbumConst::AdditionalDlType::GroupThumbnail), "GroupThumbnail");
  EXPECT_EQ(AlbumConst::GetName(AlbumConst::AdditionalDlType::CardThumbnail), "CardThumbnail");
  EXPECT_EQ(AlbumConst::GetName(AlbumConst::AdditionalDlType::Card), "Card");
  // 3 is one past the last named kind. The empty name matters to the downloader, which refuses a
  // kind without a name before it builds a path from it.
  EXPECT_EQ(AlbumConst::GetName(static_cast<AlbumConst::AdditionalDlType>(3)), "");
}

// Loads the album tables afresh for each test that uses them. A failed ASSERT in SetUp keeps the
// test body from running, so no test reads a table that did not load.
class AlbumTablesTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(Testing::Album::LoadAlbumTables());
  }
};

TEST_F(AlbumTablesTest, BackgroundPathTakesTheAttributeAndRarityWords) {
  struct Case {
    std::uint32_t unit;
    const char* path;
  };
  // Unit 1: smile R; 2: pure SR; 12: cool UR; 16: smile UR.
  for (const Case c : {Case{1, "BundleObjects/Album/Textures/b_smile_R_001"}, Case{2, "BundleObjects/Album/Textures/b_pure_SR_001"},
                       Case{12, "BundleObjects/Album/Textures/b_cool_UR_001"}, Case{16, "BundleObjects/Album/Textures/b_smile_UR_001"}})
    EXPECT_EQ(AlbumConst::GetBgPath(*Tarsk::AlbumUnitMMstTable::Get(c.unit)), c.path) << c.unit;
  // Attribute 5 (ALL) and rarity 1 take "all" and "N".
  auto csv = Tarsk::SampleTesting::ReadSource("Mst/album_unit_m");
  // Get reads the loaded table and not this text, so the sample with its extra row is written and
  // loaded again before unit 40 can be asked for.
  csv += "40,101,1,E,E,N,N,140,240,1,5,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::AlbumUnitMMstTable>(csv));
  EXPECT_EQ(AlbumConst::GetBgPath(*Tarsk::AlbumUnitMMstTable::Get(40)), "BundleObjects/Album/Textures/b_all_N_001");
}

TEST_F(AlbumTablesTest, BothPartyCardsNeedEveryMemberInRankMaxForm) {
  const auto member = Tarsk::AlbumUnitMMstTable::Get(16);
  const auto loner = Tarsk::AlbumUnitMMstTable::Get(1);
  // Unit 1 is held in rank max form here, so its refusal below can come only from having no party
  // card and not from a missing form.
  MngAlbumData::SetUnitIdList({{16, 1, 0}, {17, 0, 0}, {1, 1, 0}});
  EXPECT_FALSE(AlbumConst::HadBothPartyCard(*member));  // 17 only in normal form
  EXPECT_FALSE(AlbumConst::HadBothPartyCard(*loner));   // no party card
  MngAlbumData::SetUnitIdList({{16, 1, 0}, {17, 1, 0}});
  EXPECT_TRUE(AlbumConst::HadBothPartyCard(*member));
  // The table's owned lists ask the album list.
  Tarsk::AlbumUnitMMstTable::UpdateTargetItems(4);
  // Two items, since 16 and 17 are the only ids in the list and both are now in rank max form.
  // UpdateTargetItems has to run after SetUnitIdList for the new ownership to be seen.
  EXPECT_EQ(Tarsk::AlbumUnitMMstTable::LinkedHadItemsRankUp()->size(), 2u);
}

TEST(AlbumSecrets, ThePasswordIsTheDigestOfPartNameAndPart) {
  // The settings are static, so the test starts from the built-in ones whatever ran before it.
  AlbumSettings::Restore();
  const std::string key = AlbumSettings::CreateKey("101.zip");
  // 64 lower-case hex digits at 4 bits each make a 256-bit digest.
  EXPECT_EQ(key.size(), 64u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(key, AlbumSettings::CreateKey("102.zip"));
  // The same name must give the same password on every call, as it is computed anew each time an
  // archive is opened and is not stored with it.
  EXPECT_EQ(key, AlbumSettings::CreateKey("101.zip"));
  // Another converter key deciphers the parts differently (or not at all).
  AlbumSettings::SetConverterKey("0123456789abcdef0123456789abcdef", "fedcba9876543210");
  std::string other;
  // Deciphering under a foreign key may yield other bytes or throw. Both outcomes are accepted,
  // and the word "refused" can never equal a password of 64 digits.
  try {
    other = AlbumSettings::CreateKey("101.zip");
  } catch (const std::exception&) {
    other = "refused";
  }
  EXPECT_NE(other, key);
  AlbumSettings::Restore();
  // Shows that Restore undoes the converter key completely, so tests that run later are not
  // affected.
  EXPECT_EQ(AlbumSettings::CreateKey("101.zip"), key);
  EXPECT_THROW(AlbumSettings::SetConverterKey("short", "iv"), System::ArgumentException);
  EXPECT_THROW(AlbumSettings::SetContentTokenKey("xyz"), System::ArgumentException);
  // All three characters are valid hex digits, so it is the odd length that fails: three digits do
  // not fill whole bytes.
  EXPECT_THROW(AlbumSettings::SetContentTokenKey("abc"), System::ArgumentException);
}

TEST(AlbumToken, MadeAndCheckedUnderTheKeyAndItsWindow) {
  Lumeva::CdnTokenGenerator generator;
  // The window is 10 and the start 1000, which gives exp = 1000 + 10 = 1010 in the token.
  Lumeva::CdnTokenConfig config{10, "*", "a1b2c3d4", 1000};
  const std::string token = generator.GenerateToken(config);
  EXPECT_EQ(token.rfind("st=1000~exp=1010~acl=*~hmac=", 0), 0u) << token;
  EXPECT_TRUE(Lumeva::CdnTokenGenerator::Verify(token, "a1b2c3d4", 1005));
  // Checks two things at once: the key's hex digits may be in either case, and the last moment of
  // the window, 1010, still counts. 1011 on the next line is the first to be refused.
  EXPECT_TRUE(Lumeva::CdnTokenGenerator::Verify(token, "A1B2C3D4", 1010));
  EXPECT_FALSE(Lumeva::CdnTokenGenerator::Verify(token, "a1b2c3d4", 1011));
  EXPECT_FALSE(Lumeva::CdnTokenGenerator::Verify(token, "a1b2c3d5", 1005));
  std::string forged = token;
  // Replaces the 8 characters of the expiry and leaves the hmac as it was. Time 5000 lies before
  // 9999, so only the hmac mismatch can make the check fail.
  forged.replace(forged.find("exp=1010"), 8, "exp=9999");
  EXPECT_FALSE(Lumeva::CdnTokenGenerator::Verify(forged, "a1b2c3d4", 5000));
  // An empty key, an odd number of digits, letters outside hex and a stray sign within the key
  // must each throw rather than give a token under a damaged key.
  for (const char* bad : {"", "abc", "zz", "a1-2"}) EXPECT_THROW(generator.GenerateToken({1, "*", bad, 0}), System::ArgumentException) << bad;
}

}  // namespace
