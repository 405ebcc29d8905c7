#include "tarsk/data/model/GachaSetData.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "fenlow/text/Format.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

namespace {

template <class List>
auto FindByNumber(const List& list, std::uint32_t number) -> const typename List::value_type::second_type* {
  for (const auto& [key, value] : list)
    if (key == number) return &value;
  return nullptr;
}

template <class Table, class Predicate>
auto RowsWhere(Predicate predicate) {
  std::vector<typename Table::RowPtr> rows;
  for (const auto& row : Table::Items())
    if (predicate(*row)) rows.push_back(row);
  return rows;
}

}  // namespace

std::vector<MstPtr<LotteryStepupMst>> LotteryStepupRows(std::uint32_t lotteryId) {
  return RowsWhere<LotteryStepupMstTable>([&](const LotteryStepupMst& r) { return r.MasterLotteryId() == lotteryId; });
}

template <class RarityIdOf>
void GachaSetDataBase::Build(const std::vector<MstPtr<LotteryPriceMst>>& priceRows, RarityIdOf rarityIdOf) {
  std::vector<MstPtr<LotteryPriceMst>> built;
  for (const auto& price : priceRows) {
    const std::uint32_t number = price->Number();
    if (FindByNumber(m_rarityList, number) != nullptr) {
      Engine::Log::Error(Fenlow::StringExtensions::AsFormat(
          "Lottery {0}: a second price row of number {1} (price id {2}) is left out", m_id, number, price->Id()));
      continue;
    }
    built.push_back(price);
    const std::uint32_t rarityId = rarityIdOf(number);
    const auto rarityRows =
        RowsWhere<LotteryRarityMstTable>([&](const LotteryRarityMst& r) { return r.Id() == rarityId; });

    GachaItemList pool;
    GachaRarityList rarities;
    std::vector<RARITY> ensured;
    for (const auto& rarity : rarityRows) {
      for (const auto& item : LotteryMstExtensions::ToItemMsts(*rarity)) pool.push_back(GachaItemData::Create(item));
      rarities.push_back(GachaRarityData::Create(rarity));
      if (rarity->Ensured() != 0) ensured.push_back(rarity->Rarity());
    }
    std::stable_sort(pool.begin(), pool.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
    std::sort(ensured.begin(), ensured.end());
    ensured.erase(std::unique(ensured.begin(), ensured.end()), ensured.end());

    m_itemList.emplace_back(number, std::move(pool));
    m_rarityList.emplace_back(number, std::move(rarities));
    m_ensureRareList.emplace_back(number, std::move(ensured));
    m_priceList.push_back(std::make_shared<GachaPriceData>(price, m_LotteryMst->Name()));
  }
  m_bonusData = std::make_shared<GachaBonusItemData>(built);
}

GachaPriceList GachaSetDataBase::PriceList() const {
  GachaPriceList list;
  for (const auto& price : m_priceList)
    if (price->IsAvailable()) list.push_back(price);
  return list;
}

std::shared_ptr<IGachaPriceData> GachaSetDataBase::FindAvailablePrice(std::uint32_t priceNumber) const {
  for (const auto& price : m_priceList)
    if (price->Number() == priceNumber && price->IsAvailable()) return price;
  return nullptr;
}

const GachaItemList* GachaSetDataBase::FindItems(std::uint32_t priceNumber) const {
  return FindByNumber(m_itemList, priceNumber);
}

const std::vector<RARITY>* GachaSetDataBase::FindEnsureRares(std::uint32_t priceNumber) const {
  return FindByNumber(m_ensureRareList, priceNumber);
}

const GachaRarityList* GachaSetDataBase::GetRarityList(std::uint32_t priceNumber) const {
  return FindByNumber(m_rarityList, priceNumber);
}

RARITY GachaSetDataBase::GetMinEnsureRare(std::uint32_t priceNumber) const {
  const auto* rares = FindEnsureRares(priceNumber);
  return rares == nullptr || rares->empty() ? RARITY::NONE : rares->front();
}

bool GachaSetDataBase::GetOverEnsureRare(std::uint32_t priceNumber) const {
  const auto* rares = FindEnsureRares(priceNumber);
  return rares != nullptr && rares->size() > 1;
}

void GachaSetDataBase::SetPlayCount(std::uint32_t id, std::int32_t countNum, std::uint32_t priceNumber,
                                    std::int32_t count, std::int32_t dailyCount) {
  if (id != m_id || countNum != m_countNumber) return;
  if (auto price = FindAvailablePrice(priceNumber)) price->SetExecuteCount(count, dailyCount);
}

void GachaSetDataBase::Run(std::uint32_t priceNumber) {
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (auto price = FindAvailablePrice(priceNumber)) {
    const auto next = [&](std::int32_t n) { return n < kMax ? n + 1 : n; };
    price->SetExecuteCount(next(price->CountLimit().NowCount()), next(price->DailyLimit().NowCount()));
  }
}

template <class Keep>
GachaPhotoList GachaSetDataBase::PhotoList(std::uint32_t priceNumber, Keep keep) const {
  GachaItemList kept;
  if (const auto* pool = FindItems(priceNumber))
    for (const auto& item : *pool)
      if (item->IsAvailable() && keep(*item)) kept.push_back(item);
  return IGachaItemDataExtensions::WherePhotoItem(kept);
}

template <class Keep>
GachaPhotoList GachaSetDataBase::PhotoAllList(Keep keep) const {
  GachaPhotoList all;
  for (const auto& entry : m_itemList)
    for (auto& photo : PhotoList(entry.first, keep)) {
      const bool seen = std::any_of(all.begin(), all.end(), [&](const auto& p) { return p->DetailId() == photo->DetailId(); });
      if (!seen) all.push_back(std::move(photo));
    }
  return all;
}

GachaPhotoList GachaSetDataBase::GetPhotoDataList(std::uint32_t priceNumber) const {
  return PhotoList(priceNumber, [](const IGachaItemData&) { return true; });
}
GachaPhotoList GachaSetDataBase::GetPickupDataList(std::uint32_t priceNumber) const {
  return PhotoList(priceNumber, [](const IGachaItemData& i) { return i.IsPickup(); });
}
GachaPhotoList GachaSetDataBase::GetShowDataList(std::uint32_t priceNumber) const {
  return PhotoList(priceNumber, [](const IGachaItemData& i) { return i.IsShow(); });
}
GachaPhotoList GachaSetDataBase::GetPickupDataAllList() const {
  return PhotoAllList([](const IGachaItemData& i) { return i.IsPickup(); });
}
GachaPhotoList GachaSetDataBase::GetShowDataAllList() const {
  return PhotoAllList([](const IGachaItemData& i) { return i.IsShow(); });
}

GachaPhotoList GachaSetDataBase::EnsurePhotoList(std::uint32_t priceNumber, bool ensured) const {
  const GachaRarityList* rarities = GetRarityList(priceNumber);
  return PhotoList(priceNumber, [&](const IGachaItemData& item) {
    return rarities != nullptr && std::any_of(rarities->begin(), rarities->end(), [&](const auto& r) {
             return r->IsEnsure() == ensured && r->HasGroup(item);
           });
  });
}
GachaPhotoList GachaSetDataBase::GetEnsurePhotoDataList(std::uint32_t priceNumber) const {
  return EnsurePhotoList(priceNumber, true);
}
GachaPhotoList GachaSetDataBase::GetNotEnsurePhotoDataList(std::uint32_t priceNumber) const {
  return EnsurePhotoList(priceNumber, false);
}

GachaRarityList GachaSetDataBase::RarityListWhere(std::uint32_t priceNumber, bool ensured) const {
  GachaRarityList list;
  if (const auto* rarities = GetRarityList(priceNumber))
    for (const auto& r : *rarities)
      if (r->IsEnsure() == ensured) list.push_back(r);
  return list;
}
GachaRarityList GachaSetDataBase::GetEnsureRarityList(std::uint32_t priceNumber) const {
  return RarityListWhere(priceNumber, true);
}
GachaRarityList GachaSetDataBase::GetNotEnsureRarityList(std::uint32_t priceNumber) const {
  return RarityListWhere(priceNumber, false);
}

GachaPriceList GachaSetDataBase::GetGemUseOnly() const {
  GachaPriceList list;
  for (const auto& p : PriceList())
    if (p->ConsumeType() == CONSUME_TYPE::GEM || p->ConsumeType() == CONSUME_TYPE::CHARGE_GEM) list.push_back(p);
  return list;
}

GachaPriceList GachaSetDataBase::GetTicketUseOnly() const {
  GachaPriceList list;
  for (const auto& p : PriceList())
    if (p->ConsumeType() == CONSUME_TYPE::ITEM) list.push_back(p);
  return list;
}

bool GachaSetDataBase::IsFinisCheck(std::uint32_t priceNumber) const {
  const auto price = FindAvailablePrice(priceNumber);
  return !price || price->CountLimit().IsOver();
}

bool GachaSetDataBase::IsDisplayable() const {
  const bool checkLack = m_LotteryMst && m_LotteryMst->CheckDisplayableLottery() == 1;
  const GachaPriceList prices = PriceList();
  return std::any_of(prices.begin(), prices.end(),
                     [&](const auto& p) { return !checkLack || !GachaPriceDataExtensions::IsLack(*p); });
}

PremiumGachaSetData::PremiumGachaSetData(MstPtr<Tarsk::LotteryMst> lottery, std::int32_t countNumber)
    : GachaSetDataBase(std::move(lottery), countNumber) {
  const std::uint32_t priceId = m_LotteryMst->MasterLotteryPriceId();
  const std::uint32_t rarityId = m_LotteryMst->MasterLotteryRarityId();
  Build(RowsWhere<LotteryPriceMstTable>([&](const LotteryPriceMst& r) { return r.Id() == priceId; }),
        [&](std::uint32_t) { return rarityId; });
}

bool PremiumGachaSetData::IsFinish() const {
  const GachaPriceList prices = PriceList();
  return std::all_of(prices.begin(), prices.end(), [](const auto& p) { return p->CountLimit().IsOver(); });
}

StepupGachaSetData::StepupGachaSetData(MstPtr<Tarsk::LotteryMst> lottery, MstPtr<Tarsk::LotteryStepupMst> step)
    : GachaSetDataBase(std::move(lottery), step->Count()), m_LotteryStepupMst(std::move(step)) {
  const std::uint32_t priceId = m_LotteryMst->MasterLotteryPriceId();
  const std::uint32_t stepPriceId = m_LotteryStepupMst->MasterLotteryPriceId();
  auto prices = RowsWhere<LotteryPriceMstTable>(
      [&](const LotteryPriceMst& r) { return r.Id() == priceId && r.Number() != 1; });
  for (auto& row : RowsWhere<LotteryPriceMstTable>(
           [&](const LotteryPriceMst& r) { return r.Id() == stepPriceId && r.Number() == 1; }))
    prices.push_back(std::move(row));
  const std::uint32_t rarityId = m_LotteryMst->MasterLotteryRarityId();
  const std::uint32_t stepRarityId = m_LotteryStepupMst->MasterLotteryRarityId();
  Build(prices, [&](std::uint32_t number) { return number == 1 ? stepRarityId : rarityId; });

  const auto steps = LotteryStepupRows(m_id);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::int32_t count = steps[i]->Count();
    MinStepNo = i == 0 ? count : std::min(MinStepNo, count);
    MaxStepNo = i == 0 ? count : std::max(MaxStepNo, count);
  }
}

bool StepupGachaSetData::IsFinisCheck(std::uint32_t priceNumber) const {
  if (priceNumber != 1) return GachaSetDataBase::IsFinisCheck(priceNumber);
  const auto price = FindAvailablePrice(1);
  if (!price) return true;
  MstPtr<Tarsk::LotteryStepupMst> last;
  for (const auto& step : LotteryStepupRows(m_id))
    if (!last || step->Count() >= last->Count()) last = step;
  return last && last->NextCount() == 0 && price->CountLimit().NowCount() >= m_countNumber;
}

bool StepupGachaSetData::IsFinish() const {
  const GachaPriceList prices = PriceList();
  return std::all_of(prices.begin(), prices.end(), [this](const auto& p) { return IsFinisCheck(p->Number()); });
}

namespace GachaDataExtensions {
std::string GetEnsureText(const IGachaSetData& set, std::uint32_t priceNumber) {
  const std::string rarity = RarityUtils::GetNameText(set.GetMinEnsureRare(priceNumber));
  const char* id = set.GetOverEnsureRare(priceNumber) ? "GachaTop_EnsureRareOverContains" : "GachaTop_EnsureRareOnly";
  return TextMstTable::GetText(id, rarity, set.EnsureCount());
}
}  // namespace GachaDataExtensions

namespace GachaPriceDataExtensions {

std::int64_t ToCurretHasCount(const IGachaPriceData& price) {
  switch (price.ConsumeType()) {
    case CONSUME_TYPE::CHARGE_GEM:
    case CONSUME_TYPE::GEM: return ConsumeTypeExtensions::GetOwnAmount(price.ConsumeType(), 0);
    case CONSUME_TYPE::ITEM: {
      const auto ticket = price.TicketMst();
      return ConsumeTypeExtensions::GetOwnAmount(CONSUME_TYPE::ITEM, ticket ? ticket->Id() : 0);
    }
    default: return -1;
  }
}

std::string ToConsumeName(const IGachaPriceData& price) {
  return ConsumeUtils::GetConsumeName(price.ConsumeType(), price.PointType(), price.TicketMst().get());
}

std::string ToConsumeNameWithValue(const IGachaPriceData& price) { return std::to_string(price.Price()) + ToConsumeName(price); }

std::string ToCurretHasCountText(const IGachaPriceData& price, std::int64_t value) {
  switch (price.ConsumeType()) {
    case CONSUME_TYPE::GEM:
    case CONSUME_TYPE::CHARGE_GEM: return OverflowUtils::AdaptOverflowFormat_Gem(value, false);
    case CONSUME_TYPE::ITEM: return std::to_string(value);
    default: return {};
  }
}

std::string ToCurretHasCountText(const IGachaPriceData& price) { return ToCurretHasCountText(price, ToCurretHasCount(price)); }

bool IsLack(const IGachaPriceData& price) {
  const auto ticket = price.TicketMst();
  return ConsumeTypeExtensions::GetOwnAmount(price.ConsumeType(), ticket ? ticket->Id() : 0) < price.Price();
}

std::string GetLimtText(const IGachaPriceData& price) {
  const std::int32_t total = price.CountLimit().RemainingCount();
  const std::int32_t daily = price.DailyLimit().RemainingCount();
  const bool isDaily = price.RepeatType() == GACHA_REPEAT_TYPE::DAILY;
  switch (price.TimesType()) {
    case GACHA_TIMES_TYPE::ONCE:
      return TextMstTable::GetText(isDaily ? "GachaTop_LimitDailyOnceCountAny" : "GachaTop_LimitCountOnce", total);
    case GACHA_TIMES_TYPE::ANY:
      return isDaily ? TextMstTable::GetText("GachaTop_LimitDailyAnyCountAny", total, daily)
                     : TextMstTable::GetText("GachaTop_LimitCountAny", total);
    default:
      return isDaily ? TextMstTable::GetText("GachaTop_BuyButton_Balloon_Daily", daily) : std::string();
  }
}

}  // namespace GachaPriceDataExtensions

namespace LotteryMstExtensions {

std::vector<MstPtr<LotteryImageMst>> ToImageMsts(const Tarsk::LotteryMst& lottery) {
  const std::uint32_t id = lottery.MasterLotteryImageId();
  return RowsWhere<LotteryImageMstTable>([&](const LotteryImageMst& r) { return r.Id() == id; });
}

MstPtr<LotteryImageMst> ToImageMst(const Tarsk::LotteryMst& lottery) {
  for (const auto& row : ToImageMsts(lottery))
    if (IGameMstExtensions::IsAvailable(*row)) return row;
  return nullptr;
}

std::vector<MstPtr<LotteryRarityMst>> ToRarityMsts(const Tarsk::LotteryMst& lottery) {
  const std::uint32_t id = lottery.MasterLotteryRarityId();
  return RowsWhere<LotteryRarityMstTable>(
      [&](const LotteryRarityMst& r) { return r.Id() == id && IGameMstExtensions::IsAvailable(r); });
}

std::vector<MstPtr<LotteryPriceMst>> ToPriceMsts(const Tarsk::LotteryMst& lottery) {
  const std::uint32_t id = lottery.MasterLotteryPriceId();
  return RowsWhere<LotteryPriceMstTable>(
      [&](const LotteryPriceMst& r) { return r.Id() == id && IGameMstExtensions::IsAvailable(r); });
}

std::vector<MstPtr<LotteryItemMst>> ToItemMsts(const LotteryRarityMst& rarity) {
  const std::uint32_t id = rarity.MasterLotteryItemId();
  return RowsWhere<LotteryItemMstTable>([&](const LotteryItemMst& r) { return r.Id() == id; });
}

MstPtr<LotteryItemMst> FindFromIdWithNumber(const std::vector<MstPtr<LotteryItemMst>>& items, std::uint32_t id,
                                            std::uint32_t number) {
  for (const auto& item : items)
    if (item && item->Id() == id && item->Number() == number) return item;
  return nullptr;
}

std::string ToPeriodTimeText(const Tarsk::LotteryMst* lottery) {
  return lottery == nullptr ? std::string() : StartdashLeftText(lottery->StartdashExpireTime());
}

std::string StartdashLeftText(std::int64_t expire) {
  const std::int64_t elapsed = OfferStatePort::ElapsedSinceStart();
  const std::int64_t left = elapsed < expire ? expire - elapsed : 0;
  return Fenlow::StringExtensions::AsFormat("{0:D2}:{1:D2}:{2:D2}", left / 3600, left / 60 % 60, left % 60);
}

}  // namespace LotteryMstExtensions

}  // namespace Tarsk
