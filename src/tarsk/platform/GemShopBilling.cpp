/*
 * Reads the store's date texts and passes the gem shop's requests on to MngMGLData. ParseDate
 * serves two readers: ParseStoreTime lets a time follow the date, while SendRegisterAge accepts
 * nothing after it. The callbacks called here directly are the refusal of an unreadable birth date
 * and the filtered order list; other answers travel through the callbacks handed to the facade.
 */
#include "tarsk/platform/GemShopBilling.h"

#include <chrono>
#include <cstdio>

#include "fenlow/time/GameTime.h"
#include "tarsk/platform/MngMGLData.h"

namespace Tarsk {
namespace {

// Accepts text that starts with a date and stores in `consumed` how many characters the date took,
// so the caller decides what may follow. `consumed` is written only on success.
std::optional<std::chrono::year_month_day> ParseDate(const std::string& text, int* consumed) {
  int y = 0, m = 0, d = 0, n = 0;
  char s1 = 0, s2 = 0;
  // %n stores the position without counting as a conversion, so five matches mean a whole date.
  if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%n", &y, &s1, &m, &s2, &d, &n) != 5) return std::nullopt;
  if (!((s1 == '-' && s2 == '-') || (s1 == '/' && s2 == '/'))) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // Catches dates that have the right form but do not exist, such as 2024-02-30.
  if (!date.ok()) return std::nullopt;
  if (consumed) *consumed = n;
  return date;
}

}  // namespace

std::optional<std::int64_t> GemShopBilling::ParseStoreTime(const std::string& text) {
  int consumed = 0;
  const auto date = ParseDate(text, &consumed);
  if (!date) return std::nullopt;
  int hh = 0, mm = 0, ss = 0;
  const std::string rest = text.substr(static_cast<std::size_t>(consumed));
  if (!rest.empty()) {
    char sep = 0;
    int n = 0;
    // The length check refuses trailing text: " 10:00:00x" matches four fields, but n is 9 and the
    // rest has 10 characters.
    if (std::sscanf(rest.c_str(), "%c%2d:%2d:%2d%n", &sep, &hh, &mm, &ss, &n) != 4 || (sep != ' ' && sep != 'T') ||
        static_cast<std::size_t>(n) != rest.size() || hh > 23 || mm > 59 || ss > 59)
      return std::nullopt;
  }
  const auto days = std::chrono::sys_days(*date).time_since_epoch().count();
  // For "1970/01/02T09:00:01" this is 86400 + 32400 + 1 - 32400 = 86401. A date alone counts as
  // local midnight.
  return std::int64_t{days} * 86400 + hh * 3600 + mm * 60 + ss - Fenlow::GameTime::JST_UTC_HOUR_OFFSET * 3600;
}

bool GemShopBilling::IsLimitTimeOver(const MirqGameLib::Product& product) {
  // The limited date wins whenever it is not empty, even if it is earlier than the end date or
  // does not read.
  const std::string& text =
      product.getLimitedDatetime().empty() ? product.getEndDatetime() : product.getLimitedDatetime();
  const auto limit = ParseStoreTime(text);
  // A text that does not read means no limit, and the limit's own second still counts as on sale.
  return limit && *limit < Fenlow::GameTime::NowUnixTime();
}

void GemShopBilling::VerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<> onError) {
  MngMGLData::SendVerifyAge(std::move(onSuccess), std::move(onError));
}

void GemShopBilling::SendPurchaseAlert(const MirqGameLib::Product& product,
                                       System::Action<const MirqGameLib::PurchaseAlert&> onSuccess,
                                       System::Action<> onError) {
  MngMGLData::SendPurchaseAlert(product, std::move(onSuccess), std::move(onError));
}

void GemShopBilling::BuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                              System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) {
  MngMGLData::SendBuyOrder(product, std::move(onSuccess), std::move(onSuccessWithAlert), std::move(onError));
}

void GemShopBilling::SendRegisterAge(const std::string& birthDate, System::Action<> onSuccess,
                                     System::Action<> onError) {
  int consumed = 0;
  const auto date = ParseDate(birthDate, &consumed);
  if (!date || static_cast<std::size_t>(consumed) != birthDate.size()) {
    onError.Call();
    return;
  }
  MngMGLData::SendRegisterAge(true, *date, std::move(onSuccess), std::move(onError));
}

void GemShopBilling::GetPurchasedPendingOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                               System::Action<> onFailure) {
  MngMGLData::RestoreUnfinishedOrders(
      [onSuccess](const MngMGLData::Orders& orders) {
        // The list lives only for the length of the call, so a receiver must copy what it keeps.
        // It is empty when the facade gives no orders.
        std::vector<MirqGameLib::Order> purchased;
        if (orders)
          for (const auto& order : *orders)
            if (order.isPurchasedPendingOrder()) purchased.push_back(order);
        onSuccess.Call(purchased);
      },
      std::move(onFailure));
}

}  // namespace Tarsk
