/*
 * Runs the member list's filter, sort order, stored choices and shown parameter against small
 * master tables. The fixture loads the tables and then builds one controller, which the tests
 * drive by writing its selection lists and calling it. Hand-written id lists pin the plain cases,
 * while two larger tests build the expected order with a stable sort over keys written out again
 * here. The last test needs no controller: it checks how a card's place in a list is found and
 * paged, and how the screens' inputs are made and read.
 */
#include "lumeva/cards/MemberSortController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "lumeva/cards/CardScreenInputs.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using Lumeva::CardList;
using Lumeva::CardPtr;
using Lumeva::MemberListData;
using Lumeva::MemberSortController;
using SortType = MemberSortController::SortType;

// The sample cards (content/mst): 1001 smile R (score up), 1004 smile SR (perfect score up),
// 1012 cool UR, 1014 pure UR, 1016 smile UR; characters 1xx are Lumina (TRUV), 2xx Starlit.
class MemberSortTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test goes on with a
  // null controller. The controller is made after the tables because its checks below rely on
  // their names and cards.
  void SetUp() override {
    MemberManagerTest::SetUp();
    ASSERT_TRUE(::Testing::LoadSampleCards());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NewSkillMstTable>(::Testing::ReadContentTable("new_skill")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(::Testing::ReadContentTable("text")));
    controller = Engine::SceneObject::CreateUI("Sort")->AddComponent<MemberSortController>();
    controller->Init(nullptr);
  }
  // The unique id is what the unlock sort compares, and the experience is the way a test raises a
  // card's level. The default of 0 gives cards of equal level.
  static CardPtr Owned(std::uint64_t uniqueId, std::uint32_t cardId, std::int32_t exp = 0) {
    return std::make_shared<Tarsk::CardData>(Tarsk::ManagerTesting::CardRecord(uniqueId, cardId, exp));
  }
  static CardPtr Sample(std::uint32_t cardId) { return CardPtr(Tarsk::CardData::CreateSampleCard(cardId, 0, false, 0)); }
  // Master card ids only: two copies of one master look the same in this list. Tests in which the
  // order of such twins matters compare the card pointers instead.
  static std::vector<std::uint32_t> Ids(const CardList& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& c : list) ids.push_back(c->CardId());
    return ids;
  }
  MemberSortController* controller = nullptr;
};

// Choices within one category widen the result, and a choice in another category narrows it. The
// result keeps the input order, which is why 1016 stands before 1004 in the last check.
TEST_F(MemberSortTest, FilterCombinesCategoriesByAndAndPositionsByOr) {
  const CardList cards{Owned(1, 1016), Owned(2, 1004), Owned(3, 1014), Owned(4, 1001), Owned(5, 1006)};
  // All on or all off: nothing is filtered out.
  for (const bool all : {true, false}) {
    // The accessors return references, so filling through these pointers changes the controller's
    // own selections, with no call needed to apply them.
    for (auto* list : {&controller->SuitSelection(), &controller->GroupSelection(), &controller->RaritySelection(),
                       &controller->LiveSkillSelection(), &controller->AwakeningSelection()})
      std::fill(list->begin(), list->end(), all);
    // Nothing chosen in a category means the same as everything chosen, so both count as the
    // default filter.
    EXPECT_TRUE(controller->CheckDefaultFilter());
    EXPECT_EQ(controller->GetFilterCardDataList(cards).size(), cards.size());
  }
  // The loop's last pass left every position off, so just the two positions set here count. Of the
  // two UR cards 1014 is pure and drops out; 1004 and 1001 are smile but not UR. That leaves 1016.
  controller->SuitSelection()[0] = true;    // Heart
  controller->RaritySelection()[0] = true;  // UR
  EXPECT_FALSE(controller->CheckDefaultFilter());
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1016}));
  // SR joins UR within the rarity category, so 1004 now passes, while 1001 stays out as an R card.
  controller->RaritySelection()[1] = true;  // and SR
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1016, 1004}));
}

// Checks which list position stands for which group or live skill. Positions are switched off
// again between the steps, because one left on would widen its own category or narrow the next.
TEST_F(MemberSortTest, GroupAndLiveSkillPositions) {
  const CardList cards{Owned(1, 1001), Owned(2, 1004), Owned(3, 1006), Owned(4, 1003)};
  // Starlit (PLOMRE) stands at position 1 although the table has no rows between.
  controller->GroupSelection()[1] = true;
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1006}));
  // Without this reset the next check would still find 1006 through position 1, since positions of
  // one category are joined by or.
  controller->GroupSelection()[1] = false;
  controller->GroupSelection()[5] = true;  // OTHER only: no sample card is of it
  // A chosen position that matches no card gives an empty list; it is not treated as if nothing
  // had been chosen.
  EXPECT_TRUE(controller->GetFilterCardDataList(cards).empty());
  // The group must be cleared before the live skill checks: categories are joined by and, so a
  // group without cards would keep every later result empty.
  controller->GroupSelection()[5] = false;
  // Score up without a sub-target; 1004's perfect score up is conditional.
  controller->LiveSkillSelection()[0] = true;
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1001, 1006}));
  controller->LiveSkillSelection()[1] = true;
  // 1004 appears between the other two and not at the end, because filtering goes by input order
  // and not by the position that let a card in.
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1001, 1004, 1006}));
  controller->LiveSkillSelection()[0] = controller->LiveSkillSelection()[1] = false;
  // With the two score positions off, life recovery stands alone. Left on, they would bring back
  // 1001, 1004 and 1006.
  controller->LiveSkillSelection()[2] = true;  // life recovery
  EXPECT_EQ(Ids(controller->GetFilterCardDataList(cards)), (std::vector<std::uint32_t>{1003}));
}

// The unique ids 8, 9 and 7 of cards 1003, 1007 and 1009 differ from the order of their card ids.
// The expected order therefore shows that a tie is settled by card id and not by unlock order. The
// sample 1001 has the lowest card id and still comes last.
TEST_F(MemberSortTest, OwnedCardsComeFirstAndTiesFallBackToReleaseAndId) {
  // Equal level and rarity (R, level 1): card id ascending in both directions, samples last.
  const CardList cards{Sample(1001), Owned(7, 1009), Owned(8, 1003), Owned(9, 1007)};
  for (const bool asc : {true, false}) {
    const auto sorted = controller->GetSortCardDataList(cards, SortType::Level, asc, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE);
    EXPECT_EQ(Ids(sorted), (std::vector<std::uint32_t>{1003, 1007, 1009, 1001})) << asc;
    // Sorting also makes the given type the selected one; the parameter test below depends on
    // this.
    EXPECT_EQ(controller->SelectSortType(), SortType::Level);
  }
  // Owned unique ids are 1, 2 and 3, so unlock order descending is 1002, 1012, 1001. The direction
  // turns just the owned cards: the sample 1020 stays last, and an ascending list is therefore not
  // the descending one read backwards.
  const CardList mixed{Owned(1, 1001), Owned(2, 1012), Owned(3, 1002), Sample(1020)};
  EXPECT_EQ(Ids(controller->GetSortCardDataList(mixed, SortType::Rarity, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1012, 1002, 1001, 1020}));
  EXPECT_EQ(Ids(controller->GetSortCardDataList(mixed, SortType::Rarity, true, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1001, 1002, 1012, 1020}));
  // Unlock order is the unique id.
  EXPECT_EQ(Ids(controller->GetSortCardDataList(mixed, SortType::Unlock, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1002, 1012, 1001, 1020}));
}

// The mark itself ignores the direction. What turns is the order behind it: 1001 and 1007 have
// equal rarity, so they come as 1001, 1007 ascending and as 1007, 1001 descending.
TEST_F(MemberSortTest, FavouritesComeFirstInBothDirections) {
  Tarsk::MngCardData::SaveFavoriteCardId(1003);
  // The favourite stands in the middle of the input, so it has to be moved to the front in both
  // directions.
  const CardList cards{Owned(1, 1001), Owned(2, 1003), Owned(3, 1007)};
  EXPECT_EQ(Ids(controller->GetSortCardDataList(cards, SortType::Favorite, true, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1003, 1001, 1007}));
  EXPECT_EQ(Ids(controller->GetSortCardDataList(cards, SortType::Favorite, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE)),
            (std::vector<std::uint32_t>{1003, 1007, 1001}));
}

// Every sort type in both directions, alone, with a deck and during an event, over cards with
// many equal keys (twins of one master and level, sample cards, unique ids out of order and far
// apart), and
// with replaced first and last keys: the order is the one a plain stable sort by the ordering's
// keys gives, each key read from the card in every comparison.
TEST_F(MemberSortTest, EveryOrderingMatchesAStableSortByItsKeys) {
  // The event tables must be loaded before the event below is made, as it takes its row from them.
  // Bonus rows exist for 1004, 1012 and 1016; the other masters used here have none.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>("id,name,type,master_release_label_id\n1,Icons,ICON_COLLECTION,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(
      "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n"
      "1,1004,[1000/2000],[]\n1,1012,[1000],[]\n1,1016,[500],[]\n"));
  const Tarsk::EventData event(Tarsk::EventMstTable::Get(1));
  // Both favourites occur twice among the ten masters below, so the favourite sort gets large
  // groups of equal keys on either side of the mark.
  Tarsk::MngCardData::SaveFavoriteCardId(1012);
  Tarsk::MngCardData::SaveFavoriteCardId(1001);
  CardList cards;
  // 1012, 1001 and 1004 each stand here twice, which gives twins within one round of ten. Forty
  // cards make four rounds.
  const std::uint32_t masters[] = {1012, 1001, 1016, 1004, 1001, 1014, 1012, 1002, 1004, 1020};
  for (std::size_t i = 0; i < 40; ++i) {
    const std::uint32_t master = masters[i % std::size(masters)];
    // Samples fall on i = 5, 18 and 31, spread through the input, so the sort has to gather them
    // at the end under the default hooks.
    if (i % 13 == 5) {
      cards.push_back(Sample(master));
      continue;
    }
    // Unique ids out of input order; every third card a twin of the one before it in level.
    cards.push_back(Owned(1000 - (i * 37) % 101, master, static_cast<std::int32_t>((i / 3) * 400)));
  }
  // Unique ids further apart than 32 bits: the unlock sort's keys do not fit one number.
  cards.push_back(Owned(std::uint64_t{1} << 40, 1014));
  // The deck holds plain pointers to cards owned by the list above, so that list must outlive it.
  // Indexes 0, 2 and 3 are owned cards of 1012, 1016 and 1004.
  const MemberSortController::DeckCards deck{cards[0].get(), cards[2].get(), cards[3].get()};

  using Card = Tarsk::CardData;
  // Three-way comparison by less-than alone. It avoids a subtraction, which could overflow for
  // unique ids far apart, and it works for bools as well.
  const auto cmp = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
  // The keys of one sort type, as the ordering's table gives them.
  const auto typeKeys = [&](SortType type, bool asc, const MemberSortController::DeckCards* d, const Tarsk::EventData* e,
                            Tarsk::CARD_TYPE cardType) -> std::function<int(const Card&, const Card&)> {
    // Multiplying a comparison by this turns it round for a descending sort. Keys that must not
    // follow the direction are written without it.
    const int dir = asc ? 1 : -1;
    // The value follows the direction, but the rarity behind it does not: among cards of equal
    // level, UR stands before R in ascending and descending lists alike.
    const auto byValue = [&, dir](std::function<std::int64_t(const Card&)> value) {
      // The returned function outlives this call, so it copies the value, the direction and the
      // comparison and holds no reference to them.
      return [=](const Card& a, const Card& b) {
        if (const int c = dir * cmp(value(a), value(b))) return c;
        return -cmp(static_cast<int>(a.Rarity()), static_cast<int>(b.Rarity()));
      };
    };
    // The number picks the attribute: 0 smile, 1 pure, 2 cool. Alone, the card's own value counts;
    // with a deck, the parameter calculated within that deck; during an event without a deck, the
    // value plus its event part.
    const auto attribute = [d, e](int which) {
      return [=](const Card& c) -> std::int64_t {
        if (d == nullptr && e == nullptr) return which == 0 ? c.Smile() : which == 1 ? c.Pure() : c.Cool();
        // The position 2 and the bonus argument 0 must be the ones given to the controller below,
        // or the two sides would compare different values.
        const auto s = Tarsk::DeckUtils::CalcDeckStatus(&c, d ? Tarsk::DeckUtils::CardList(*d) : Tarsk::DeckUtils::CardList(), 2, e, 0, nullptr);
        if (d != nullptr)
          return which == 0 ? Tarsk::DeckUtils::CalcSmileStatusParam(s, true)
                 : which == 1 ? Tarsk::DeckUtils::CalcPureStatusParam(s, true)
                              : Tarsk::DeckUtils::CalcCoolStatusParam(s, true);
        return which == 0 ? s.Smile + s.EventParam.Smile : which == 1 ? s.Pure + s.EventParam.Pure : s.Cool + s.EventParam.Cool;
      };
    };
    switch (type) {
      // All four keys follow the direction here, the rarity too. Descending puts cards of the
      // wanted type first: a match against a non-match compares as 1, times -1 gives -1, so the
      // match goes before.
      case SortType::RecommendedGuest:
        return [=](const Card& a, const Card& b) {
          if (const int c = dir * cmp(a.CardType() == cardType, b.CardType() == cardType)) return c;
          if (const int c = dir * cmp(static_cast<int>(a.Rarity()), static_cast<int>(b.Rarity()))) return c;
          if (const int c = dir * cmp(a.UniqueId(), b.UniqueId())) return c;
          return dir * cmp(a.CardId(), b.CardId());
        };
      case SortType::Unlock: return byValue([](const Card& c) { return static_cast<std::int64_t>(c.UniqueId()); });
      case SortType::Favorite:
        return [=](const Card& a, const Card& b) {
          // True is greater than false, and the minus puts the marked card first. No direction
          // enters, and the rarity behind it is descending as well.
          if (const int c = -cmp(Tarsk::MngCardData::CheckFavoriteCardId(a.CardId()), Tarsk::MngCardData::CheckFavoriteCardId(b.CardId())))
            return c;
          return -cmp(static_cast<int>(a.Rarity()), static_cast<int>(b.Rarity()));
        };
      case SortType::Level: return byValue([](const Card& c) -> std::int64_t { return c.Level(); });
      case SortType::Rarity: return byValue([](const Card& c) -> std::int64_t { return static_cast<int>(c.Rarity()); });
      case SortType::Smile: return byValue(attribute(0));
      case SortType::Pure: return byValue(attribute(1));
      case SortType::Cool: return byValue(attribute(2));
      case SortType::Hp: return byValue([](const Card& c) -> std::int64_t { return c.Hp(); });
      // A constant key makes all cards equal, so this type is ordered by rarity and then by the
      // last hook.
      case SortType::Kizuna: return byValue([](const Card&) -> std::int64_t { return 0; });
      case SortType::SkillLevel: return byValue([](const Card& c) -> std::int64_t { return c.SkillLevel(); });
      case SortType::EventPt: return byValue([e](const Card& c) -> std::int64_t { return c.GetEventBonusValue(e); });
      // Reached for SizeOf, which the loop below includes. With no key of its own the order comes
      // from the hooks alone.
      default: return [](const Card&, const Card&) { return 0; };
    }
  };
  struct Hooks {
    MemberSortController::StartFilter start;
    MemberSortController::EndFilter end;
  };
  // Copies of the controller's own hooks, taken before the loop overwrites them, so that they can
  // be put back for the filter check at the end.
  const Hooks defaults{controller->OnSortStartFilter, controller->OnSortEndFilter};
  // Replaced hooks: no first key, and a last key that follows the direction (as the album has it).
  const Hooks replaced{[](const Card&, const Card&) { return 0; },
                       [cmp](bool asc, const Card& a, const Card& b) { return (asc ? 1 : -1) * cmp(a.CardId(), b.CardId()); }};
  for (const Hooks* hooks : {&defaults, &replaced}) {
    controller->OnSortStartFilter = hooks->start;
    controller->OnSortEndFilter = hooks->end;
    // Up to and including SizeOf, so the value past the last real type is sorted too.
    for (int t = 0; t <= static_cast<int>(SortType::SizeOf); ++t) {
      for (const bool asc : {true, false}) {
        for (const int context : {0, 1, 2}) {  // alone, with the deck, during the event
          const auto type = static_cast<SortType>(t);
          // The deck and the event are never given together; a null pointer stands for the one
          // that is absent.
          const auto* d = context == 1 ? &deck : nullptr;
          const auto* e = context == 2 ? &event : nullptr;
          // The wanted type must be the same here and in the controller's call. PURE has cards in
          // the input, 1014 among them, so the recommended sort finds both matches and
          // non-matches.
          const auto keys = typeKeys(type, asc, d, e, Tarsk::CARD_TYPE::PURE);
          // The one combination in which the last hook is not asked, whichever hooks are set:
          // release time and card id are compared directly, both turned round.
          const bool favouriteDescending = type == SortType::Favorite && !asc;
          CardList expected = cards;
          // Keys are tried in turn: first hook, the type's keys, last hook. A card for which all
          // of them are equal keeps its input place, which is what the stable sort adds.
          std::stable_sort(expected.begin(), expected.end(), [&](const CardPtr& pa, const CardPtr& pb) {
            const Card& a = *pa;
            const Card& b = *pb;
            if (const int c = hooks->start(a, b)) return c < 0;
            if (const int c = keys(a, b)) return c < 0;
            if (favouriteDescending) {
              if (const int c = -cmp(a.ReleaseTime().UnixTime(), b.ReleaseTime().UnixTime())) return c < 0;
              // The arguments are swapped, so the higher card id goes first: 1007 before 1001.
              return cmp(b.CardId(), a.CardId()) < 0;
            }
            return hooks->end(asc, a, b) < 0;
          });
          const CardList sorted = controller->GetSortCardDataList(cards, type, asc, d, 2, e, 0, Tarsk::CARD_TYPE::PURE);
          // Card pointers are compared, not ids, so two twins in exchanged places count as a
          // failure.
          EXPECT_EQ(sorted, expected) << "type " << t << (asc ? " ascending" : " descending") << " context " << context
                                      << (hooks == &replaced ? " replaced hooks" : "");
        }
      }
    }
  }
  // A filter in effect: the same ordering over the cards that pass.
  controller->OnSortStartFilter = defaults.start;
  controller->OnSortEndFilter = defaults.end;
  controller->RaritySelection()[0] = true;  // UR only
  CardList passing;
  for (const CardPtr& c : cards)
    if (c->Rarity() == Tarsk::RARITY::UR) passing.push_back(c);
  // The second call runs under the same filter, which every card of its input passes. Equal
  // results mean that dropping cards does not disturb the order of the rest.
  EXPECT_EQ(controller->GetSortCardDataList(cards, SortType::Level, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE),
            controller->GetSortCardDataList(passing, SortType::Level, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE));
  // The equality above would also hold if both results were empty; the count rules that out.
  EXPECT_EQ(controller->GetSortCardDataList(cards, SortType::Level, false, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE).size(),
            passing.size());
}

// More cards of distinct keys than the grouped sort takes (hundreds of unique ids, some twice
// over with their master: equal keys), their keys in one 64-bit number or, with unique ids a
// whole 64 bits apart, in two: the unlock order is still the stable sort's, ties in input order.
TEST_F(MemberSortTest, ManyDistinctKeysMatchAStableSortByTheirKeys) {
  const std::uint32_t masters[] = {1012, 1001, 1016, 1004, 1014, 1002, 1020};
  // The first rule gives 1, 920, 839 and so on without a repeat. In the second, i = 2 and i = 3
  // both give 2920, so neighbours share an id. The third puts every fifth id at or above 2 to the
  // power 63, among small multiples of 977.
  struct Case {
    const char* name;
    std::size_t count;
    std::uint64_t (*uniqueId)(std::size_t i);
  } cases[] = {
      {"distinct", 600, [](std::size_t i) -> std::uint64_t { return (i * 7919) % 1000 + 1; }},
      {"pairs", 700, [](std::size_t i) -> std::uint64_t { return ((i / 2) * 7919) % 5000 + 1; }},
      {"64 bits apart", 600, [](std::size_t i) -> std::uint64_t { return i % 5 == 0 ? (std::uint64_t{1} << 63) + i : i * 977; }},
  };
  const auto cmp = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
  for (const Case& c : cases) {
    CardList cards;
    for (std::size_t i = 0; i < c.count; ++i) {
      // Dividing by two gives both cards of a pair the same master as well; otherwise their rarity
      // or card id could settle the order and no tie would be left to test.
      const std::uint32_t master = masters[(i / 2) % std::size(masters)];
      // Samples fall on i = 3, 100, 197 and so on. Where one replaces a card of a pair, the
      // partner stands alone.
      cards.push_back(i % 97 == 3 ? Sample(master) : Owned(c.uniqueId(i), master));
    }
    for (const bool asc : {true, false}) {
      CardList expected = cards;
      std::stable_sort(expected.begin(), expected.end(), [&](const CardPtr& pa, const CardPtr& pb) {
        const Tarsk::CardData& a = *pa;
        const Tarsk::CardData& b = *pb;
        if (const int k = cmp(a.IsSampleCard(), b.IsSampleCard())) return k < 0;
        // Unique ids are compared as signed numbers. An id of 2 to the power 63 plus 5 becomes
        // negative, so such cards come first in ascending order, before id 977.
        if (const int k = (asc ? 1 : -1) * cmp(static_cast<std::int64_t>(a.UniqueId()), static_cast<std::int64_t>(b.UniqueId()))) return k < 0;
        // From here on the keys ignore the direction: rarity descending, then release time and
        // card id ascending.
        if (const int k = -cmp(static_cast<int>(a.Rarity()), static_cast<int>(b.Rarity()))) return k < 0;
        if (const int k = cmp(a.ReleaseTime().UnixTime(), b.ReleaseTime().UnixTime())) return k < 0;
        return cmp(a.CardId(), b.CardId()) < 0;
      });
      EXPECT_EQ(controller->GetSortCardDataList(cards, SortType::Unlock, asc, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE), expected)
          << c.name << (asc ? " ascending" : " descending");
    }
  }
}

// Writing and reading are not mirror images. The writer puts the name of each position into the
// text, while the reader goes by the place of an entry and uses its name just to see whether it is
// a known one.
TEST_F(MemberSortTest, SelectionsAreStoredByNameAndReadBackByPosition) {
  EXPECT_EQ(MemberSortController::SuitString({true, true, true, true}), "Heart:True,Diamond:True,Spade:True,Clover:True");
  EXPECT_EQ(MemberSortController::SuitString({false, false, false, false}), "Heart:False,Diamond:False,Spade:False,Clover:False");
  // Two flags give two entries: a short list is written as far as it goes and not filled up with
  // the remaining groups.
  EXPECT_EQ(MemberSortController::GroupString({true, false}), "TRUV:True,PLOMRE:False");
  EXPECT_EQ(MemberSortController::RarityString({true, false, true}), "UR:True,SR:False,R:True");
  EXPECT_EQ(MemberSortController::SuitString({}), "");
  // Empty text clears all flags, but an unreadable entry leaves its flag alone. In the third case
  // the middle flag starts true and stays true at Bogus, and the last starts false and stays false
  // at maybe. A fourth entry has no flag to go to and is ignored.
  struct Case {
    const char* text;
    std::vector<bool> before, after;
  } cases[] = {
      {"", {true, true, true}, {false, false, false}},
      {"UR:true,SR:FALSE,R:True", {false, true, false}, {true, false, true}},
      {"UR:True,Bogus:False,R:maybe", {false, true, false}, {true, true, false}},  // bad entries keep their place
      {"R:True", {false, false, false}, {true, false, false}},                     // the place counts, not the name
      {"UR:True,SR:True,R:True,UR:False", {false, false, false}, {true, true, true}},
      {"ur:True", {false, false, false}, {false, false, false}},  // names are case-sensitive
  };
  for (const Case& k : cases) {
    // The reader changes the flags in place, so it gets a copy and the starting flags of the case
    // stay as they are.
    std::vector<bool> flags = k.before;
    MemberSortController::ReadRarityString(k.text, flags);
    EXPECT_EQ(flags, k.after) << k.text;
  }
}

// A stored sort type is not taken over blindly: event points are not offered here without an
// event, so the controller falls back to unlock order while the stored filter choices still apply.
TEST_F(MemberSortTest, SavedStateRoundTripsAndAnUnofferedEventSortBecomesUnlock) {
  // A reference into the save data, so values set here are the ones the controller loads, and what
  // it stores can be read back through it.
  auto& record = Tarsk::MngSaveData::OptionSaveData().MemberSort();
  record.SelectSortType(static_cast<int>(SortType::EventPt));
  record.SelectRarityTypes("UR:True,SR:False,R:False");
  controller->Init(nullptr);
  EXPECT_EQ(controller->SelectSortType(), SortType::Unlock);
  controller->LoadSortSaveData();
  EXPECT_EQ(controller->SelectSortType(), SortType::Unlock);
  // The fallback is written to the record too, so the record and the controller agree after
  // loading.
  EXPECT_EQ(record.SelectSortType(), static_cast<int>(SortType::Unlock));
  EXPECT_EQ(controller->RaritySelection(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(record.IsSortAllCheck());
  // The offered names: ten for the member list without an event (no recommended, no event points).
  EXPECT_EQ(controller->GetSortTypeNameArray().size(), 10u);
  EXPECT_EQ(controller->GetSortTypeNameArray().front(), Tarsk::TextMstTable::GetText("SortDialog_SortUnlock"));
  int changes = 0;
  controller->OnChangeSort = [&changes] { ++changes; };
  // The argument is a place in the offered names and not a SortType value. The two would differ
  // wherever a type is left out of the offer.
  controller->SaveSortData(2);  // the third offered entry: level
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(record.SelectSortType(), static_cast<int>(SortType::Level));
  // Storing a new sort type must leave the stored rarity filter as it was.
  EXPECT_EQ(record.SelectRarityTypes(), "UR:True,SR:False,R:False");
  EXPECT_EQ(controller->getValidSortType(SortType::RecommendedGuest), SortType::Unlock);

  // The guest list offers one type more, and its fallback for an unknown value is the recommended
  // order where the member list uses unlock. SizeOf itself is let through unchanged.
  auto* guest = Engine::SceneObject::CreateUI("Guest")->AddComponent<Lumeva::GuestSortController>();
  guest->Init(nullptr);
  EXPECT_EQ(guest->GetSortTypeNameArray().size(), 11u);
  EXPECT_EQ(guest->getValidSortType(SortType::SizeOf), SortType::SizeOf);
  EXPECT_EQ(guest->getValidSortType(static_cast<SortType>(40)), SortType::RecommendedGuest);
}

// Expected values are read from the card itself, so the test does not depend on the numbers in the
// tables. Unlock and event points expect 0, the latter because no event is given.
TEST_F(MemberSortTest, ParameterShownUnderACardFollowsTheSortType) {
  const CardPtr card = Owned(1, 1012);
  struct Case {
    SortType type;
    std::int32_t value;
    Tarsk::CardIcon::ParamType kind;
  } cases[] = {{SortType::Level, card->Level(), Tarsk::CardIcon::ParamType::Lv},
               {SortType::Smile, card->Smile(), Tarsk::CardIcon::ParamType::NumOnly},
               {SortType::Cool, card->Cool(), Tarsk::CardIcon::ParamType::NumOnly},
               {SortType::Hp, card->Hp(), Tarsk::CardIcon::ParamType::Hp},
               {SortType::SkillLevel, card->SkillLevel(), Tarsk::CardIcon::ParamType::SkillLv},
               {SortType::Unlock, 0, Tarsk::CardIcon::ParamType::NumOnly},
               {SortType::EventPt, 0, Tarsk::CardIcon::ParamType::EventPt}};
  for (const Case& k : cases) {
    // Called for its effect, not its result: it selects the type that the two getters below go by.
    controller->GetSortCardDataList({card}, k.type, true, nullptr, 0, nullptr, 0, Tarsk::CARD_TYPE::NONE);
    EXPECT_EQ(controller->GetParameterValue(card.get(), nullptr, 0, nullptr, 0), k.value) << static_cast<int>(k.type);
    EXPECT_EQ(controller->GetParameterType(card.get()), k.kind) << static_cast<int>(k.type);
  }
  // No card gives the level kind, even though the type selected last is event points.
  EXPECT_EQ(controller->GetParameterType(nullptr), Tarsk::CardIcon::ParamType::Lv);
}

// Uses no fixture, so it loads the release labels and cards itself.
TEST(MemberListDataTest, FindsPagesAndWraps) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Tarsk::ManagerTesting::kReleaseLabels));
  ASSERT_TRUE(::Testing::LoadSampleCards());
  CardList list;
  for (std::uint32_t i = 0; i < 5; ++i)
    list.push_back(std::make_shared<Tarsk::CardData>(Tarsk::ManagerTesting::CardRecord(10 + i, 1001 + i)));
  // The list holds 1001 to 1005, and the start is the last of them. One step on leads from index 4
  // to 0, and one step back from 0 to 4 again.
  MemberListData data(list[4], list);
  EXPECT_EQ(data.CardIndex(), 4);
  EXPECT_EQ(data.Move(1)->CardId(), 1001u);   // past the end: the first
  EXPECT_EQ(data.Move(-1)->CardId(), 1005u);  // before the first: the last
  // A sample card is found by its master card id.
  const CardPtr sample(Tarsk::CardData::CreateSampleCard(1003, 0, false, 0));
  // Card 1003 stands at index 2. Its absence from a list gives -1 and no current card, with
  // nothing put in its place.
  EXPECT_EQ(MemberListData(sample, list).CardIndex(), 2);
  EXPECT_EQ(MemberListData(sample, CardList{}).CardIndex(), -1);
  EXPECT_EQ(MemberListData(sample, CardList{}).GetCurrent(), nullptr);
  // Without a list: the card alone.
  const MemberListData alone(sample, std::nullopt);
  EXPECT_EQ(alone.Count(), 1);
  EXPECT_EQ(alone.GetCurrent(), sample);
  // A default object counts -1 and not 0, so a test for cards has to use greater than 0 and not
  // unequal to 0.
  EXPECT_EQ(MemberListData().Count(), -1);
  const auto friendInput = Lumeva::CardDetailSceneInput::CreateMyInputFriend(sample, false);
  EXPECT_EQ(friendInput.MemberList.Count(), 1);
  EXPECT_FALSE(friendInput.IsFriend);
  EXPECT_TRUE(friendInput.MovieUseEnable);
  EXPECT_FALSE(friendInput.LevelPracticeEnable);
  const auto detail = Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(list[1], list, true, false, true, true, true, true,
                                                                               Tarsk::SceneType::MemberListScene, false);
  EXPECT_TRUE(detail.LevelPracticeEnable);
  EXPECT_FALSE(detail.SkillPracticeEnable);
  EXPECT_EQ(detail.MemberList.CardIndex(), 1);
  // The member list reads its own input, a bare mode and a mission's input.
  EXPECT_EQ(Lumeva::MemberListSceneInput::From(std::any(Tarsk::SceneType::TrainingScene))->SceneType, Tarsk::SceneType::TrainingScene);
  EXPECT_EQ(Lumeva::MemberListSceneInput::From(std::any(Tarsk::MemberListInput{Tarsk::SceneType::PracticeScene}))->SceneType,
            Tarsk::SceneType::PracticeScene);
  // std::any is matched by exact type. A plain int is not taken for a scene type, so the result is
  // empty.
  EXPECT_FALSE(Lumeva::MemberListSceneInput::From(std::any(3)).has_value());
}

}  // namespace
