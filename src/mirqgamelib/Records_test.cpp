#include <gtest/gtest.h>

#include <functional>

#include "mirqgamelib/AccountRecords.h"
#include "mirqgamelib/PaymentRecords.h"
#include "mirqgamelib/testing/GameLibTest.h"

namespace {

using namespace MirqGameLib;

TEST(PluginRecordsTest, ReadersAreLenientAndTruncateTowardZero) {
  Product p(R"({"a": 2.9, "b": -2.9, "c": "12", "d": "12.5", "e": true})");
  EXPECT_EQ(p.readAsInt("a"), 2);
  EXPECT_EQ(p.readAsInt("b"), -2);
  EXPECT_EQ(p.readAsInt("c"), 12);
  EXPECT_EQ(p.readAsInt("d"), 0);
  EXPECT_EQ(p.readAsInt("e"), 0);
  EXPECT_EQ(p.readAsInt("missing"), 0);
  EXPECT_EQ(p.optInt("e", 7), 7);
  EXPECT_EQ(p.optString("a", "x"), std::nullopt);
  EXPECT_EQ(p.optString("missing", "x"), "x");
  EXPECT_THROW(Product("[1, 2]"), RecordBuildError);
  EXPECT_THROW(Product("not json"), RecordBuildError);
}

// A value of the wrong type falls back to the default and, in debug, is logged with the value
// and its type; a secret key's value stays out of the log.
TEST(PluginRecordsTest, CastFailuresNameTheValueAndItsType) {
  const Product p(R"({"n": "12", "t": 3, "o": {"receipt": "R-SECRET", "x": 1}, "purchase_token": 5})");
  struct Case {
    std::function<void()> read;
    const char* line;
  };
  const Case cases[] = {
      {[&] { EXPECT_EQ(p.optInt("n", 7), 7); }, "Cast key=n to int failed: \"12\" type=string"},
      {[&] { EXPECT_EQ(p.optDouble("n", 1.5), 1.5); }, "Cast key=n to double failed: \"12\" type=string"},
      {[&] { EXPECT_TRUE(p.optBool("t", true)); }, "Cast key=t to bool failed: 3 type=number"},
      {[&] { EXPECT_FALSE(p.optBool("o", false)); }, "Cast key=o to bool failed: {\"receipt\":\"***\",\"x\":1} type=object"},
      {[&] { EXPECT_TRUE(p.optBool("purchase_token", true)); }, "Cast key=purchase_token to bool failed: *** type=number"},
  };
  for (const Case& c : cases) {
    Testing::LogLines log;
    c.read();
    EXPECT_TRUE(log.Has(c.line)) << c.line;
    EXPECT_FALSE(log.Has("SECRET"));
  }
  Testing::LogLines quiet(false);
  EXPECT_EQ(p.optInt("n", 7), 7);
  EXPECT_FALSE(quiet.Has("Cast key="));
}

TEST(PluginRecordsTest, ProductKeysAndTheirRules) {
  Product text(R"({"price": "120"})");
  EXPECT_EQ(text.getPrice(), 120);
  EXPECT_EQ(text.getPriceString(), "120");
  Product number(R"({"price": 480})");
  EXPECT_EQ(number.getPriceString(), std::nullopt);
  EXPECT_EQ(number.getFormattedPrice(), "¥480");
  EXPECT_EQ(Product(R"({"price": 480, "formatted_price": ""})").getFormattedPrice(), "");

  EXPECT_EQ(Product(R"({"subscription_label": "monthly"})").getProductType(), Product::PRODUCT_TYPE_SUBSCRIPTION);
  EXPECT_EQ(Product(R"({"subscription_label": "monthly", "product_type": 0})").getProductType(), 0);
  EXPECT_EQ(Product(R"({"term_unit": "M"})").getSubscriptionTermUnit(), 3);
  EXPECT_EQ(Product(R"({"term_unit": 2})").getSubscriptionTermUnit(), 2);
  EXPECT_EQ(Product(R"({"term_unit": "X"})").getSubscriptionTermUnit(), 0);
  EXPECT_EQ(Product(R"({"free_term_unit": "Y"})").getSubscriptionFreeTermUnit(), 4);
  EXPECT_EQ(Product(R"({"charge_gem": "abc"})").getCharge(), 0);
  EXPECT_EQ(Product(R"({"charge_gem": 100})").getCharge(), 0);
  EXPECT_EQ(Product(R"({"charge_gem": "100"})").getCharge(), 100);
  EXPECT_TRUE(Product::isSubscriptionProduct(std::string("gem.subscription.1")));
  EXPECT_FALSE(Product::isSubscriptionProduct(std::nullopt));
}

TEST(PluginRecordsTest, ListsOrdersAndAlerts) {
  ProductList list(R"({"welcome": 1, "products": [{"product_id": "a", "priority": 3}, {"product_id": "b", "priority": 1},
                       {"product_id": "c", "priority": 2}]})");
  EXPECT_EQ(list.getProductCount(), 3);
  EXPECT_EQ(list.getProduct(3), nullptr);
  EXPECT_EQ(list.getProduct(-1), nullptr);
  list.sortByProductPriority();
  EXPECT_EQ(list.getProduct(0)->getProductId(), "b");

  EXPECT_FALSE(Order("{}").getNeedCaution());
  EXPECT_FALSE(Order(R"({"need_caution": "true"})").getNeedCaution());
  EXPECT_TRUE(Order(R"({"need_caution": true})").getNeedCaution());
  EXPECT_TRUE(Order(R"({"purchase_status": 3})").isPendingOrder());
  EXPECT_TRUE(Order(R"({"purchase_status": 6})").isPurchasedAnotherUser());

  PurchaseAlert alert("{}");
  EXPECT_EQ(alert.TotalAmount(), 0);
  EXPECT_FALSE(alert.AlertPurchase());
  PurchaseAlertSetting setting(true, 0);
  EXPECT_EQ(setting.toJsonString(), R"({"purchaseAlert":true,"thresholdAmount":0.0})");

  EXPECT_THROW(TransactionHistory(R"({"offset": "0"})"), RecordBuildError);
  TransactionHistory page(R"({"offset": "60", "limit": "20", "has_next": false, "transactions": [{"price": 1}]})");
  EXPECT_EQ(page.getOffset(), 60);
  ASSERT_TRUE(page.getTransactions());
  EXPECT_EQ(page.getTransactions()->size(), 1u);
  EXPECT_THROW(RestoreResult(R"({"order": {}, "success": "yes"})"), RecordBuildError);
  EXPECT_TRUE(Ticket::parseList("not json").empty());
  EXPECT_EQ(Ticket::parseList(R"({"tickets": [{"validDays": 3}, 1, {"validDays": 4}]})").size(), 1u);
}

TEST(PluginRecordsTest, RefundAndSubscriptionRecords) {
  RefundBalance refund(R"({"balance_charge_gem": "120", "balance_free_gem": 5, "balance_total_gem": "x", "payback_code": "P1"})");
  EXPECT_EQ(refund.getCharge(), 120);
  EXPECT_EQ(refund.getFree(), 0);  // a number where a text is expected reads as none
  EXPECT_EQ(refund.getTotal(), 0);
  EXPECT_EQ(refund.getPaybackCode(), "P1");
  EXPECT_EQ(RefundBalance().getPaybackCode(), "");

  Subscription sub(R"({"subscription_label": "monthly", "start_datetime": "2026-01-01", "auto_renew": 1, "status": "1",
                       "provider": "store", "term_type": 1, "grace_period_type": 1, "count_purchase": 4.7})");
  EXPECT_EQ(sub.getSubscriptionLabel(), "monthly");
  EXPECT_EQ(sub.getSubscriptionStartDatetime(), "2026-01-01");
  EXPECT_EQ(sub.getSubscriptionEndDatetime(), "");
  EXPECT_EQ(sub.getAutoRenew(), Subscription::SUBSCRIPTION_AUTO_RENEW_NOT_ALLOWED);
  EXPECT_EQ(sub.getStatus(), Subscription::SUBSCRIPTION_STATUS_INVALID);
  EXPECT_EQ(sub.getProvider(), "store");
  EXPECT_EQ(sub.getTermType(), Subscription::SUBSCRIPTION_TERM_TYPE_FREE);
  EXPECT_EQ(sub.getGracePeriodType(), Subscription::SUBSCRIPTION_GRACE_PERIOD_TYPE_YES);
  EXPECT_EQ(sub.getCountPurchase(), 4);

  EXPECT_TRUE(Subscription::parseList("[").empty());
  EXPECT_TRUE(Subscription::parseList(R"({"tickets": [{}]})").empty());
  const auto subs = Subscription::parseList(R"({"subscriptions": [{"status": 0}, {"status": 1}, "x", {"status": 0}]})");
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[1].getStatus(), 1);

  EXPECT_THROW(SubscriptionHistory(R"({"offset": 0, "limit": 10})"), RecordBuildError);
  EXPECT_THROW(SubscriptionHistory(R"({"has_next": true, "subscriptions": [1]})"), RecordBuildError);
  SubscriptionHistory history(R"({"offset": 20, "limit": "10", "has_next": true,
                                  "subscriptions": [{"notification_type": "RENEWED", "provider": "store"}]})");
  EXPECT_EQ(history.getOffset(), 20);
  EXPECT_EQ(history.getLimit(), 10);
  EXPECT_TRUE(history.hasNext());
  ASSERT_TRUE(history.getSubscriptions());
  EXPECT_EQ(history.getSubscriptions()->at(0).getNotificationType(), "RENEWED");
  EXPECT_EQ(history.getSubscriptions()->at(0).getNotificationDatetime(), "");
  EXPECT_FALSE(SubscriptionHistory(R"({"has_next": false, "subscriptions": {}})").getSubscriptions());
}

TEST(AccountRecordsTest, MigrationAndAccounts) {
  MigrationVerifyResult result(R"({"migration_token": "t", "src_x_uid": "12345", "balance_charge_gem": 300})");
  EXPECT_EQ(result.balance().getCharge(), 300);
  EXPECT_EQ(result.sourceXUID(), "12345");
  EXPECT_TRUE(Migration3rdPartyUserAccount::parseList("not json").empty());
  EXPECT_TRUE(Migration3rdPartyUserAccount::parseList(R"({"accounts": []})").empty());
  EXPECT_EQ(Xuid(R"({"x_uid": "42"})").getXuid(), "42");
}

TEST(AccountRecordsTest, ErrorMessagesByLevel) {
  struct Case {
    const char* json;
    std::int32_t code;
    std::string message;
  } cases[] = {
      {R"({"error_code": 7004, "error_level": 1, "error_message": "x"})", 7004, "引継ぎコードとパスワードの検証に失敗しました。"},
      {R"({"error_code": 16004, "error_level": 1, "error_message": "x"})", 16004, "x"},
      {R"({"error_code": 500, "error_level": 2})", 500, "システムに内部エラーが発生しました。エラーコード:500"},
      {R"({"error_code": "7004"})", 0, ""},
      {R"({})", 0, ""},
  };
  for (const auto& c : cases) {
    PaymentError error(c.json);
    EXPECT_EQ(error.ErrorCode(), c.code) << c.json;
    EXPECT_EQ(error.ErrorMessage(), c.message) << c.json;
  }
}

TEST(AccountRecordsTest, TheCodeVocabularyNamesTheLibrarysCodes) {
  using C = PaymentError::ErrorCodeType;
  // Two numbers carry two names each.
  static_assert(C::COMMON_OAUTH_SIGNATURE_ERROR == 1001 && C::AUTHORIZE_INIT_ERROR == 1001);
  static_assert(C::QUERY_ORDER_EXIST_UNFINISHED_PENDING_ORDER == 16010 && C::SUBMIT_NOT_ENOUGH_DMM_POINTS == 16010);
  static_assert(static_cast<int>(ThirdPartyAccountType::ThirdPartyAccountLINE) == 4 &&
                static_cast<int>(ThirdPartyAccountType::ThirdPartyAccountApple) == 5);
  // Warnings with a fixed message, reached by their names.
  const std::pair<std::int32_t, std::string> warnings[] = {
      {C::VERIFY_MIGRATION_LOCKED, "引継ぎコードとパスワードの検証失敗が規定回数に達しました。"},
      {C::VERIFY_MIGRATION_USER_ACCOUNT_LOCKED, "アカウントとパスワードの検証失敗が規定回数に達しました。"},
      {C::MIGRATION_USER_LOCKED, "引き継ぎがロックされています。"},
      {C::REGISTER_MIGRATION_ACCOUNT_INVALID_ACCOUNT, "アカウントのフォーマットが不正です。"},
      {C::QUERY_ORDER_TICKET_OVER_MAX_VALID_DAYS, "通算のチケット有効期間が180日を超えてしまう為、購入できません。"},
      {C::SUBMIT_FAMILY_DEFFERED, "その課金は保護者ユーザの許可待ちの状態です。"},
      {C::VERIFY_AGE_CONTRADICT_AGE_GROUP_BIRTHDAY, "指定した年齢帯と誕生日が合っていません。 "},
      {C::REGISTER_AGE_CONTRADICT_AGE_GROUP_BIRTHDAY, "指定した年齢帯と誕生日が合っていません。"},
      {C::REGISTER_AGE_UPDATE_MINOR_USER_BIRTHDAY, "未成年ユーザの誕生日は変更できません"},
      {C::QUERY_ORDER_REFUSED_IN_CLOSED_APP, "x"},  // no fixed message
  };
  for (const auto& [code, message] : warnings) {
    const PaymentError error(nlohmann::json{{"error_code", code}, {"error_level", 1}, {"error_message", "x"}}.dump());
    EXPECT_EQ(error.ErrorMessage(), message) << code;
  }
}

}  // namespace
