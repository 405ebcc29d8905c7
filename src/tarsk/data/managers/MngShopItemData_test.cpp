/*
 * Checks the shop items against a three-row master table: which are listed, which can be found,
 * and how pushed counts and request answers reach them. Counts arrive by a direct push or inside
 * an answer, and the callbacks read them at once, which proves that the push is handled before the
 * caller is told. The failure cases expect onError and no success callback.
 */
#include "tarsk/data/managers/MngShopItemData.h"

#include <gtest/gtest.h>

#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/ShopBuyPort.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// Items 4 and 2 are on sale; 3 lies on a closed label.
class MngShopItemDataTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(LoadReleaseLabels());
    ASSERT_TRUE(MstTesting::WriteAndLoad<ShopItemMstTable>(
        "id,name,master_billing_shop_id,consume_type,price,buy_limit,master_release_label_id\n"
        "4,Drink,40,GEM,100,3,1\n3,Old,30,GEM,100,0,2\n2,Coin Pack,20,POINT,10,0,1\n"));
    MngShopItemData::Init();
    // Builds the items from the rows loaded above, so the table has to be written first.
    MngShopItemData::CreateWithMst();
  }
  // Counts in master order, that is for items 4, 3 and 2, whether they are on sale or not.
  static std::vector<std::int32_t> Counts() {
    std::vector<std::int32_t> counts;
    for (const auto& item : MngShopItemData::ShopItemDataList()) counts.push_back(item->Count);
    return counts;
  }
};

TEST_F(MngShopItemDataTest, EveryRowIsAnItemButOnlyThoseOnSaleAreFoundOrCounted) {
  // The closed item 3 contributes its 30 here, although it is absent from the available list
  // below.
  EXPECT_EQ(MngShopItemData::MasterBillingShopIdsOfShopItem(), (std::vector<std::uint32_t>{40, 30, 20}));
  ASSERT_EQ(MngShopItemData::AvailableShopItemDataList().size(), 2u);
  // Leaving out item 3 moves item 2 from third place to index 1.
  EXPECT_EQ(MngShopItemData::AvailableShopItemDataList()[1]->ShopItemMst()->Id(), 2u);
  EXPECT_NE(MngShopItemData::GetShopItemData(4), nullptr);
  EXPECT_EQ(MngShopItemData::GetShopItemData(3), nullptr);
  EXPECT_EQ(MngShopItemData::GetShopItemData(99), nullptr);

  int raised = 0;
  MngShopItemData::OnUpdateShopItemData() += [&] { ++raised; };
  Protocol::OnUpdateShopListNotify().Invoke({{.master_shop_item_id = 3, .count = 5}, {.master_shop_item_id = 4, .count = 2}});
  Protocol::OnUpdateShopListNotify().Invoke({{.master_shop_item_id = 77, .count = 1}});
  // Item 4 took its 2. Item 3 is in the table but not available, so its pushed 5 was dropped, and
  // 77 matched nothing.
  EXPECT_EQ(Counts(), (std::vector<std::int32_t>{2, 0, 0}));
  EXPECT_EQ(raised, 2);  // once per list, also when nothing matched

  MngShopItemData::Init();
  EXPECT_EQ(MngShopItemData::ShopItemDataList().Count(), 0);
}

TEST_F(MngShopItemDataTest, TheShopListArrivesBeforeItsCallbackAndAFailureEndsInOnError) {
  Answer("shop", R"({"shop_list":[{"master_shop_item_id":2,"count":6}],"premium_pass_list":[]})");
  // No pushed count is negative, so -1 means that the callback has not run yet.
  int countSeen = -1;
  MngShopItemData::RequestShop([&] { countSeen = MngShopItemData::GetShopItemData(2)->Count; },
                               [] { ADD_FAILURE() << "the list succeeded"; });
  ASSERT_TRUE(RunUntil([&] { return countSeen >= 0; }));
  EXPECT_EQ(countSeen, 6);

  Answer("shop", "{}", kSilentCode);
  bool failed = false;
  MngShopItemData::RequestShop([] { ADD_FAILURE() << "no success"; }, [&] { failed = true; });
  ASSERT_TRUE(RunUntil([&] { return failed; }));
}

TEST_F(MngShopItemDataTest, InstalledAsTheShopBuyRequestOfTheModel) {
  MngShopItemData::InstallPorts();
  ASSERT_TRUE(ShopBuyPort::IsInstalled());
  Answer("shop_buy", R"({"shop_list":[{"master_shop_item_id":4,"count":1}]})");
  int countSeen = -1;
  // Goes through the port instead of the manager, so it passes only if InstallPorts connected the
  // two.
  ShopBuyPort::RequestShopBuy(ShopItemMstTable::Get(4), [&] { countSeen = MngShopItemData::GetShopItemData(4)->Count; },
                              [] { ADD_FAILURE() << "the purchase succeeded"; });
  ASSERT_TRUE(RunUntil([&] { return countSeen >= 0; }));
  EXPECT_EQ(countSeen, 1);
  EXPECT_NE(LastBody().find(R"("master_shop_item_id":4)"), std::string::npos) << LastBody();

  Answer("shop_buy", "{}", kSilentCode);
  // Counts instead of flagging, because the refusal at the end must add exactly one more error to
  // the same variable.
  int errors = 0;
  ShopBuyPort::RequestShopBuy(ShopItemMstTable::Get(4), [] { ADD_FAILURE() << "no success"; }, [&] { ++errors; });
  ASSERT_TRUE(RunUntil([&] { return errors == 1; }));

  // No row: refused at once, nothing sent.
  MngShopItemData::RequestShopBuy(nullptr, [] { ADD_FAILURE() << "no success"; }, [&] { ++errors; });
  // Checked without RunUntil: the error has to be raised inside the call itself.
  EXPECT_EQ(errors, 2);
  // The two attempts are the successful and the failed purchase; the call without a row added
  // none.
  EXPECT_EQ(peer->AttemptCount(), 2u);
}

}  // namespace
}  // namespace Tarsk
