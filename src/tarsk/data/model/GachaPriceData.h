#pragma once
// One price of a gacha draw set with its draw counters and limits; the set's rarity entries
// and bonus rewards per price number.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "system/EnumTraits.h"
#include "tarsk/data/model/GachaItemData.h"
#include "tarsk/data/model/IConsumeData.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"

namespace Tarsk {

FENLOW_ENUM(GACHA_REPEAT_TYPE, std::int32_t, UNLIMITED = 0, DAILY = 1);
FENLOW_ENUM(GACHA_TIMES_TYPE, std::int32_t, UNLIMITED = 0, ANY = 1, ONCE = 2);

class GachaLimitData {
 public:
  static const GachaLimitData Unlimited;

  // MaxCount 0 (or less): no limit.
  explicit GachaLimitData(std::int32_t maxCount) : MaxCount(maxCount) {}

  std::int32_t NowCount() const { return m_nowCount; }
  bool IsLimited() const { return MaxCount > 0; }
  bool IsOver() const { return MaxCount >= 1 && m_nowCount >= MaxCount; }
  std::int32_t RemainingCount() const { return MaxCount - m_nowCount > 0 ? MaxCount - m_nowCount : 0; }
  bool IsSingle() const { return MaxCount == 1; }
  // Clamped to the maximum when limited.
  void SetCount(std::int32_t count) { m_nowCount = MaxCount > 0 && count > MaxCount ? MaxCount : count; }

  std::int32_t MaxCount;

 private:
  std::int32_t m_nowCount = 0;
};

class IGachaPriceData : public IConsumeData {
 public:
  virtual std::uint32_t Number() const = 0;
  virtual std::int32_t PlayCount() const = 0;
  virtual const GachaLimitData& DailyLimit() const = 0;
  virtual const GachaLimitData& CountLimit() const = 0;
  virtual GACHA_REPEAT_TYPE RepeatType() const = 0;
  virtual GACHA_TIMES_TYPE TimesType() const = 0;
  // None when the price names no item row.
  virtual MstPtr<ItemMst> TicketMst() const = 0;
  virtual bool IsFree() const = 0;
  virtual bool HasOption() const = 0;
  virtual void SetExecuteCount(std::int32_t count, std::int32_t dailyCount) = 0;
  virtual MstPtr<LotteryPriceMst> PriceMst() const = 0;
  virtual bool IsAvailable() const = 0;
};

class GachaPriceData final : public IGachaPriceData {
 public:
  GachaPriceData(MstPtr<LotteryPriceMst> mst, std::string lotteryName);

  std::uint32_t Id() const { return m_mst->Id(); }
  std::uint32_t Number() const override { return m_mst->Number(); }
  std::int32_t PlayCount() const override { return m_mst->Count(); }
  const GachaLimitData& DailyLimit() const override { return m_dailyLimit; }
  const GachaLimitData& CountLimit() const override { return m_countLimit; }
  GACHA_REPEAT_TYPE RepeatType() const override;
  GACHA_TIMES_TYPE TimesType() const override;
  MstPtr<ItemMst> TicketMst() const override;
  bool IsFree() const override { return m_mst->ConsumeType() == CONSUME_TYPE::NONE && m_mst->Price() == 0; }
  bool HasOption() const override { return m_dailyLimit.MaxCount >= 1 || m_countLimit.MaxCount > 0; }
  void SetExecuteCount(std::int32_t count, std::int32_t dailyCount) override;
  MstPtr<LotteryPriceMst> PriceMst() const override { return m_mst; }
  bool IsAvailable() const override;

  std::string Name() const override { return m_name; }
  std::int64_t Price() const override { return m_mst->Price(); }
  CONSUME_TYPE ConsumeType() const override { return m_mst->ConsumeType(); }
  POINT_TYPE PointType() const override { return POINT_TYPE::NONE; }
  std::uint32_t DetailId() const override { return m_mst->MasterItemId(); }
  std::int32_t Value() const override { return m_mst->Count(); }

 private:
  MstPtr<LotteryPriceMst> m_mst;
  mutable MstPtr<ItemMst> m_ticketMst;
  std::string m_name;
  GachaLimitData m_dailyLimit;
  GachaLimitData m_countLimit;
};

class EmptyGachaPriceData final : public IGachaPriceData {
 public:
  std::uint32_t Number() const override { return 0; }
  std::int32_t PlayCount() const override { return 1; }
  const GachaLimitData& DailyLimit() const override { return GachaLimitData::Unlimited; }
  const GachaLimitData& CountLimit() const override { return GachaLimitData::Unlimited; }
  GACHA_REPEAT_TYPE RepeatType() const override { return GACHA_REPEAT_TYPE::UNLIMITED; }
  GACHA_TIMES_TYPE TimesType() const override { return GACHA_TIMES_TYPE::UNLIMITED; }
  MstPtr<ItemMst> TicketMst() const override { return std::make_shared<const ItemMst>(); }
  bool IsFree() const override { return true; }
  bool HasOption() const override { return false; }
  void SetExecuteCount(std::int32_t, std::int32_t) override {}
  MstPtr<LotteryPriceMst> PriceMst() const override { return std::make_shared<const LotteryPriceMst>(); }
  bool IsAvailable() const override;

  std::string Name() const override { return {}; }
  std::int64_t Price() const override { return 0; }
  CONSUME_TYPE ConsumeType() const override { return CONSUME_TYPE::NONE; }
  POINT_TYPE PointType() const override { return POINT_TYPE::NONE; }
  std::uint32_t DetailId() const override { return 0; }
  std::int32_t Value() const override { return 0; }
};

class IGachaRarityData {
 public:
  virtual ~IGachaRarityData() = default;
  virtual std::uint32_t Id() const = 0;
  virtual RARITY Rarity() const = 0;
  virtual bool IsEnsure() const = 0;
  virtual std::int32_t PickupRatio() const = 0;
  virtual bool HasGroup(const IGachaItemData& item) const = 0;
  virtual std::uint32_t ItemId() const = 0;
};

class GachaRarityData final : public IGachaRarityData {
 public:
  static std::shared_ptr<GachaRarityData> Create(MstPtr<LotteryRarityMst> mst) {
    return std::make_shared<GachaRarityData>(std::move(mst));
  }
  explicit GachaRarityData(MstPtr<LotteryRarityMst> mst) : m_mst(std::move(mst)) {}

  std::uint32_t Id() const override { return m_mst->Id(); }
  RARITY Rarity() const override { return m_mst->Rarity(); }
  RARITY Key() const { return m_mst->Rarity(); }
  bool IsEnsure() const override { return m_mst->Ensured() != 0; }
  std::int32_t Ratio() const { return m_mst->Ratio(); }
  std::int32_t PickupRatio() const override { return m_mst->PickupRatio(); }
  bool HasGroup(const IGachaItemData& item) const override { return item.GroupId() == m_mst->MasterLotteryItemId(); }
  std::uint32_t ItemId() const override { return m_mst->MasterLotteryItemId(); }

 private:
  MstPtr<LotteryRarityMst> m_mst;
};

class GachaBonusItemData {
 public:
  using RewardList = std::vector<MstPtr<LotteryRewardMst>>;
  static const std::shared_ptr<const GachaBonusItemData> Empty;

  GachaBonusItemData() = default;
  // For each price row, the first reward row of its reward id, under the price's number.
  explicit GachaBonusItemData(const std::vector<MstPtr<LotteryPriceMst>>& priceRows);

  // None when the number has no entry.
  const RewardList* GetBonus(std::uint32_t priceNumber) const;
  bool HasReward(std::uint32_t priceNumber) const;
  bool IsSingle(std::uint32_t priceNumber) const;

 private:
  std::map<std::uint32_t, RewardList> m_rewardMstTable;
};

}  // namespace Tarsk
