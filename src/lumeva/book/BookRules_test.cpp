// The member book's rules: the groups offered and the members skipped by the release check,
// the character ring's walk (bounded when every member is skipped), the card album tab's lists
// and share owned, and the profile card selection's entries and orders.
#include <gtest/gtest.h>

#include "lumeva/book/BookCardAlbum.h"
#include "lumeva/book/CharacterRing.h"
#include "lumeva/book/MemberIllustrateTargetGroupSetting.h"
#include "lumeva/book/ProfileCardSelectEntries.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

#include <algorithm>

namespace {

using Lumeva::Scripts::MemberIllustrate::AcquiredPercent;
using Lumeva::Scripts::MemberIllustrate::CharacterRing;
using Lumeva::Scripts::MemberIllustrate::MemberIllustrateTargetGroupSetting;
using Tarsk::BAND_CATEGORY;
using Tarsk::MstTesting::WriteAndLoad;

// Two open groups (TRUV 11, 12; PLOMRE 21), a release-checked group whose members have only a
// card of a later label (VALDIMOURA 31, 32), and a character of a later label (13).
constexpr const char* kBookCharacters =
    "id,name,category,school_grade,master_group_id,display_order,master_release_label_id\n"
    "11,Aoi,TRUV,1,1,2,1\n"
    "12,Rin,TRUV,2,1,1,1\n"
    "13,Later,TRUV,2,1,3,2\n"
    "21,Sora,PLOMRE,1,2,1,1\n"
    "31,Vega,VALDIMOURA,1,3,1,1\n"
    "32,Lyra,VALDIMOURA,1,3,2,1\n";
// Cards 4 and 7 carry label 2, which the tests expect to count as unreleased. Lyra (32) has no
// card row at all, so a test can open her group by adding one.
constexpr const char* kBookCards =
    "id,master_character_id,name,type,rarity,hp,smile,cool,pure,master_card_level_id,master_release_label_id\n"
    "1,11,Aoi A,SMILE,R,10,1000,1000,1000,1,1\n"
    "2,11,Aoi B,PURE,SR,10,1000,1000,1000,1,1\n"
    "3,11,Aoi C,COOL,R,10,1000,1000,1000,1,1\n"
    "4,11,Aoi Later,COOL,R,10,1000,1000,1000,1,2\n"
    "5,12,Rin A,SMILE,R,10,1000,1000,1000,1,1\n"
    "6,21,Sora A,SMILE,SR,10,1000,1000,1000,1,1\n"
    "7,31,Vega Later,SMILE,R,10,1000,1000,1000,1,2\n";

// Loads the three tables after the base set-up for each test, so a test may replace the card table
// without changing what the next one starts from.
class BookRulesTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>(kBookCharacters));
    ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(kBookCards));
    ASSERT_TRUE(WriteAndLoad<Tarsk::GroupMstTable>("id,name,category,master_release_label_id\n1,One,TRUV,1\n2,Two,PLOMRE,1\n3,Three,VALDIMOURA,1\n"));
  }
  // The first list gives the groups in the order they are offered, the second those that need a
  // released card. With an empty second list a group is offered without that check, as the first
  // test shows with its other setting.
  const MemberIllustrateTargetGroupSetting setting{{BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE, BAND_CATEGORY::VALDIMOURA},
                                                   {BAND_CATEGORY::VALDIMOURA}};
};

// In these checks a true result from IsReleasedCharaCard means that the member is skipped.
TEST_F(BookRulesTest, ReleaseCheckedGroupsAreOfferedOnlyWithAReleasedCardAndTheirMembersSkipped) {
  EXPECT_EQ(setting.GetTargetCategoryList(), (std::vector<BAND_CATEGORY>{BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE}));
  const MemberIllustrateTargetGroupSetting open{{BAND_CATEGORY::TRUV, BAND_CATEGORY::VALDIMOURA}, {}};
  EXPECT_EQ(open.GetTargetCategoryList(), (std::vector<BAND_CATEGORY>{BAND_CATEGORY::TRUV, BAND_CATEGORY::VALDIMOURA}));
  struct Case {
    std::uint32_t id;
    bool skipped;
  };
  // 11 and 21 belong to groups without the release check. 31 has only the later card 7, 32 has no
  // card, and 99 has no character row; all three are skipped.
  for (const Case c : {Case{11, false}, Case{21, false}, Case{31, true}, Case{32, true}, Case{99, true}})
    EXPECT_EQ(setting.IsReleasedCharaCard(c.id), c.skipped) << c.id;
  // A released card of the group brings it back.
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(std::string(kBookCards) + "8,32,Lyra A,SMILE,R,10,1000,1000,1000,1,1\n"));
  // One released card brings the whole group back, but members are still checked one by one: 32
  // now has card 8, while 31 still has only card 7 and stays skipped.
  EXPECT_EQ(setting.GetTargetCategoryList().size(), 3u);
  EXPECT_TRUE(setting.IsReleasedCharaCard(31));
  EXPECT_FALSE(setting.IsReleasedCharaCard(32));
}

TEST_F(BookRulesTest, TheRingWrapsSkipsAndStopsAfterOneRoundWhenEveryOtherMemberIsSkipped) {
  CharacterRing ring = CharacterRing::FromTable();
  // Character 13 is missing because of its label 2. The indices used by the walks below are 11 at
  // 0, 12 at 1, 21 at 2, 31 at 3 and 32 at 4.
  ASSERT_EQ(Tarsk::MstTesting::Ids(ring.Rows()), (std::vector<std::uint32_t>{11, 12, 21, 31, 32})) << "available rows in table order";
  const auto skip = [&](std::uint32_t id) { return setting.IsReleasedCharaCard(id); };
  ring.SetCurrent(Tarsk::CharacterMstTable::Get(21));
  EXPECT_EQ(ring.Move(true, skip)->Id(), 11u) << "31 and 32 are skipped, then the walk wraps";
  // Move also changes the current member, so this walk starts from 11, where the last one ended:
  // index 0 goes back to 4 and 3, both skipped, and stops at 2.
  EXPECT_EQ(ring.Move(false, skip)->Id(), 21u) << "backwards from the first skips 32 and 31";
  // Opened directly on a skipped member, the page shows it; the arrows leave it.
  ring.SetCurrent(Tarsk::CharacterMstTable::Get(31));
  EXPECT_EQ(ring.Move(true, skip)->Id(), 11u);
  // A member outside the ring starts the walk at either end.
  ring.SetCurrent(Tarsk::CharacterMstTable::Get(13));
  EXPECT_EQ(ring.Index(), -1);
  // From index -1 the backward walk begins at the last row, so 32 and 31 are passed over before 21
  // is taken.
  EXPECT_EQ(ring.Move(false, skip)->Id(), 21u);
  // Everything skipped: one round, then the page stays on its member.
  int asked = 0;
  ring.SetCurrent(Tarsk::CharacterMstTable::Get(12));
  // The comma expression counts the call and then answers true, so no row is ever accepted.
  EXPECT_EQ(ring.Move(true, [&](std::uint32_t) { return ++asked, true; })->Id(), 12u);
  // Five questions for five rows: the row count bounds the walk, which would otherwise not end.
  EXPECT_EQ(asked, 5);
  CharacterRing empty;
  // A ring without rows has no member to stay on, so the result is null and the caller has to
  // check for it.
  EXPECT_EQ(empty.Move(true, skip), nullptr);
}

TEST_F(BookRulesTest, TheAlbumListsOwnedCardsAndSamplesAndCountsOnlyReleasedCardsOwned) {
  using namespace Lumeva::Scripts::MemberIllustrate;
  Tarsk::MngCardData::Init();
  // Aoi: cards 1 and 3 owned twice each (the later record counts), and the unreleased card 4.
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(101, 1), Tarsk::ManagerTesting::CardRecord(102, 3),
                                       Tarsk::ManagerTesting::CardRecord(103, 4), Tarsk::ManagerTesting::CardRecord(104, 1)});
  // Takes all of Aoi's records, card 4 included, so four owned entries meet three released rows.
  // The list must not change while an index built from it is in use.
  BookCardList owned;
  for (const auto& c : Tarsk::MngCardData::CardDataList())
    if (c->CharacterId() == 11) owned.push_back(c);
  const auto released = ReleasedCardsOf(11);
  // Cards 1, 2 and 3; card 4 is left out by its label.
  ASSERT_EQ(released.size(), 3u);
  const BookCardLists lists = CreateCardList(released, owned);
  ASSERT_EQ(lists.obtained.size(), 2u);
  // Searching from the back finds the last record of card 1. The comparison below is between
  // pointers, since both records have the same card id and only their identity tells them apart.
  const auto lastOfOne = std::find_if(owned.rbegin(), owned.rend(), [](const auto& c) { return c->CardId() == 1; });
  EXPECT_EQ(lists.obtained[0], *lastOfOne) << "the later record of a card id counts";
  EXPECT_EQ(lists.obtained[1]->CardId(), 3u);
  ASSERT_EQ(lists.notObtained.size(), 1u);
  EXPECT_EQ(lists.notObtained[0]->CardId(), 2u);
  EXPECT_TRUE(lists.notObtained[0]->IsSampleCard());
  // Three owned records of released cards and one unreleased: never above 100.
  struct Case {
    std::size_t owned, released;
    int percent;
  };
  // 29 and 57 of 100 guard the integer arithmetic: in doubles 0.29 * 100 and 0.57 * 100 fall just
  // below the whole number and would be cut to 28 and 56. 4 of 3 is capped at 100, and 0 of 0 must
  // not divide.
  for (const Case c : {Case{2, 3, 66}, Case{0, 3, 0}, Case{3, 3, 100}, Case{0, 0, 0}, Case{4, 3, 100}, Case{1, 7, 14}, Case{29, 100, 29},
                       Case{57, 100, 57}})
    EXPECT_EQ(AcquiredPercent(c.owned, c.released), c.percent) << c.owned << "/" << c.released;
}

// Handed to the favourite order as its callback; only card 5 counts as a favourite.
bool BookFavouriteFive(std::uint32_t cardId) { return cardId == 5; }

TEST_F(BookRulesTest, CardSelectionListsEvolvedCardsTwiceAndOrdersByDayRarityAndDirection) {
  namespace Select = Lumeva::ProfileCardSelect;
  Tarsk::MngCardData::Init();
  // Rounds kNow down to a multiple of 86400 seconds, so offsets of 3600 and 7200 put cards 1 and 2
  // an hour apart within the same such day.
  const std::int64_t day = 86400, base = Tarsk::ManagerTesting::kNow - Tarsk::ManagerTesting::kNow % day;
  auto record = [&](std::uint64_t id, std::uint32_t cardId, std::int64_t created, bool evolved) {
    auto r = Tarsk::ManagerTesting::CardRecord(id, cardId);
    r.created_date_time = created;
    if (evolved) {
      Tarsk::ProtocolData::EvolveInfo info;
      info.type = 1;
      info.count = 1;
      r.evolve = {info};
    }
    return r;
  };
  // 1 (R) and 2 (SR) on one local day, 5 (R) a day later, 6 (SR) evolved two days later.
  Tarsk::MngCardData::SetCardDataList({record(1, 1, base + 3600, false), record(2, 2, base + 7200, false),
                                       record(3, 5, base + day + 3600, false), record(4, 6, base + 2 * day + 3600, true)});
  std::vector<Select::EntryPtr> owned(Tarsk::MngCardData::CardDataList().begin(), Tarsk::MngCardData::CardDataList().end());
  const auto entries = Select::MakeEntries(owned);
  // Four records give five entries, because the evolved card 6 is listed twice: plain at index 3
  // and evolved at index 4.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[3]->CardId(), 6u);
  EXPECT_FALSE(entries[3]->IsEvolved());
  EXPECT_TRUE(entries[4]->IsEvolved());
  // Both entries of card 6 share the id, so the evolved flag has to decide between them.
  EXPECT_EQ(Select::FindCurrent(entries, 6, true), entries[4]);
  EXPECT_EQ(Select::FindCurrent(entries, 99, false), entries[0]) << "a card no longer owned selects the first";
  const auto ids = [](const std::vector<Select::EntryPtr>& list) {
    std::vector<std::uint32_t> out;
    for (const auto& e : list) out.push_back(e->CardId());
    return out;
  };
  using T = Lumeva::CharaSortType;
  // Ascending order goes by day first and then by rarity, so card 1 (R) comes before card 2 (SR)
  // of the same day. NONE and the empty member list filter nothing out.
  EXPECT_EQ(ids(Select::MakeSourceData(entries, BAND_CATEGORY::NONE, {}, T::Obtain, true, nullptr)),
            (std::vector<std::uint32_t>{1, 2, 5, 6, 6}));
  EXPECT_EQ(ids(Select::MakeSourceData(entries, BAND_CATEGORY::NONE, {}, T::Obtain, false, nullptr)),
            (std::vector<std::uint32_t>{6, 6, 5, 2, 1}))
      << "the newest day first, the higher rarity first within a day";
  // Ascending order puts favourites last: card 5 moves behind both entries of card 6, and the
  // others keep their order.
  EXPECT_EQ(ids(Select::MakeSourceData(entries, BAND_CATEGORY::NONE, {}, T::Favorite, true, &BookFavouriteFive)),
            (std::vector<std::uint32_t>{1, 2, 6, 6, 5}));
  // The member filter keeps only Aoi's cards 1 and 2, since 5 belongs to Rin and 6 to Sora; R then
  // sorts below SR.
  EXPECT_EQ(ids(Select::MakeSourceData(entries, BAND_CATEGORY::NONE, {11}, T::Rare, true, nullptr)),
            (std::vector<std::uint32_t>{1, 2}));
  // The group filter works through the card's member: only Sora is in PLOMRE, and both entries of
  // her card 6 pass.
  EXPECT_EQ(ids(Select::MakeSourceData(entries, BAND_CATEGORY::PLOMRE, {}, T::Obtain, true, nullptr)),
            (std::vector<std::uint32_t>{6, 6}));
}

}  // namespace
