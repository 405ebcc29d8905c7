#include "tarsk/data/model/GachaPriceData.h"

#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Tarsk {

const GachaLimitData GachaLimitData::Unlimited(0);
const std::shared_ptr<const GachaBonusItemData> GachaBonusItemData::Empty = std::make_shared<GachaBonusItemData>();

GachaPriceData::GachaPriceData(MstPtr<LotteryPriceMst> mst, std::string lotteryName)
    : m_mst(std::move(mst)),
      m_name(std::move(lotteryName)),
      m_dailyLimit(m_mst->DailyLimitCount()),
      m_countLimit(m_mst->LimitCount()) {}

GACHA_REPEAT_TYPE GachaPriceData::RepeatType() const {
  return m_dailyLimit.MaxCount > 0 ? GACHA_REPEAT_TYPE::DAILY : GACHA_REPEAT_TYPE::UNLIMITED;
}

GACHA_TIMES_TYPE GachaPriceData::TimesType() const {
  if (m_countLimit.MaxCount < 1) return GACHA_TIMES_TYPE::UNLIMITED;
  return m_countLimit.MaxCount == 1 ? GACHA_TIMES_TYPE::ONCE : GACHA_TIMES_TYPE::ANY;
}

MstPtr<ItemMst> GachaPriceData::TicketMst() const {
  if (!m_ticketMst) m_ticketMst = ItemMstTable::Get(m_mst->MasterItemId());
  return m_ticketMst;
}

void GachaPriceData::SetExecuteCount(std::int32_t count, std::int32_t dailyCount) {
  m_countLimit.SetCount(count);
  m_dailyLimit.SetCount(dailyCount);
}

bool GachaPriceData::IsAvailable() const { return IGameMstExtensions::IsAvailable(*m_mst); }

bool EmptyGachaPriceData::IsAvailable() const { return IGameMstExtensions::IsAvailable(LotteryPriceMst()); }

GachaBonusItemData::GachaBonusItemData(const std::vector<MstPtr<LotteryPriceMst>>& priceRows) {
  for (const auto& price : priceRows) {
    for (const auto& reward : LotteryRewardMstTable::Items()) {
      if (reward->Id() != price->MasterLotteryRewardId()) continue;
      m_rewardMstTable[price->Number()].push_back(reward);
      break;
    }
  }
}

const GachaBonusItemData::RewardList* GachaBonusItemData::GetBonus(std::uint32_t priceNumber) const {
  const auto it = m_rewardMstTable.find(priceNumber);
  return it == m_rewardMstTable.end() ? nullptr : &it->second;
}

bool GachaBonusItemData::HasReward(std::uint32_t priceNumber) const {
  const RewardList* list = GetBonus(priceNumber);
  return list != nullptr && !list->empty();
}

bool GachaBonusItemData::IsSingle(std::uint32_t priceNumber) const {
  const RewardList* list = GetBonus(priceNumber);
  return list != nullptr && list->size() == 1;
}

}  // namespace Tarsk
