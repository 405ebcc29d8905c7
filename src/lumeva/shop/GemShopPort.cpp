/*
 * Adapts the shop's purchase interface to GemShopController. Calls pass straight through, except
 * that age registration first turns its text into a checked date, and an age check without a
 * registration is answered as an ordinary success. Install registers one shared instance, together
 * with the function that lists subscription product ids for the master tables. The port has no
 * fields, so whatever a purchase has to remember lives behind the controller.
 */
#include "lumeva/shop/GemShopPort.h"

#include <chrono>
#include <optional>

#include "fenlow/time/GameTime.h"
#include "lumeva/shop/GemShopController.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace Lumeva {
namespace {

std::optional<std::chrono::year_month_day> GemShopPortBirth(const std::string& text) {
  // These checks come first so that the substr offsets below are in range; "1999-1-2" is refused
  // here because it has 8 characters.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // With plain digits in the other eight places, std::stoi can neither throw nor read a sign, and
  // 9999 is the largest value it meets.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{std::stoi(text.substr(0, 4))},
                                         std::chrono::month{static_cast<unsigned>(std::stoi(text.substr(5, 2)))},
                                         std::chrono::day{static_cast<unsigned>(std::stoi(text.substr(8, 2)))}};
  // Digits alone do not make a date: 2023-02-29 gets through the checks above and stops here. This
  // has to precede the sys_days conversion, whose result is unspecified for a month such as 13.
  if (!date.ok()) return std::nullopt;
  const auto now = Fenlow::GameTime::Now();
  const std::chrono::year_month_day today{std::chrono::year{now.Year()}, std::chrono::month{static_cast<unsigned>(now.Month())},
                                          std::chrono::day{static_cast<unsigned>(now.Day())}};
  // Compares whole days on the game's clock, so a birthday equal to today is accepted.
  if (std::chrono::sys_days{date} > std::chrono::sys_days{today}) return std::nullopt;
  return date;
}

}  // namespace

void GemShopPort::Install() {
  Tarsk::ShopUtils::SetGemShopPort(std::make_shared<GemShopPort>());
  // The subscription master filters its rows by the subscription products the billing client
  // fetched last (none while the library is not in use).
  Tarsk::SubscriptionProductSource::SetSource([](const std::optional<std::string>& productId) {
    // The ids are read when the source is called, not at install, so a list fetched later is seen
    // without installing again.
    std::vector<std::string> ids;
    for (const auto& product : ShopBilling::GetSubscriptionProductList(productId)) ids.push_back(product.getProductId());
    return ids;
  });
}

bool GemShopPort::IsLimitTimeOver(const MirqGameLib::Product& product) {
  return GemShopController::IsLimitTimeOver(product);
}

void GemShopPort::VerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<> onError) {
  // onSuccess is needed by both branches and is therefore copied. Moving it into the second
  // argument could empty it before the lambda captures it, as the order of argument evaluation is
  // unspecified.
  GemShopController::VerifyAge([onSuccess] { onSuccess.Call(MirqGameLib::AgeVerification(R"({"age_group":"0"})")); },
                               onSuccess, std::move(onError));
}

void GemShopPort::SendPurchaseAlert(const MirqGameLib::Product& product,
                                    System::Action<const MirqGameLib::PurchaseAlert&> onSuccess, System::Action<> onError) {
  GemShopController::SendPurchaseAlert(product, std::move(onSuccess), std::move(onError));
}

void GemShopPort::BuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                           System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) {
  GemShopController::BuyOrder(product, std::move(onSuccess), std::move(onSuccessWithAlert), std::move(onError));
}

void GemShopPort::SendRegisterAge(const std::string& birthDate, System::Action<> onSuccess, System::Action<> onError) {
  const auto date = GemShopPortBirth(birthDate);
  if (!date) {
    onError.Call();
    return;
  }
  GemShopController::SendRegisterAge(*date, std::move(onSuccess), std::move(onError));
}

void GemShopPort::GetPurchasedPendingOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                            System::Action<> onFailure) {
  GemShopController::RestoreUnfinishedOrders(std::move(onSuccess), std::move(onFailure));
}

}  // namespace Lumeva
