#pragma once
// What a gacha offer sells at one moment: its prices with the pool, rarity entries, guarantees
// and bonus rewards of each price number. A premium offer has one set, a step-up offer one per
// step.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tarsk/enums/LOTTERY_TYPE.h"
#include "tarsk/data/model/GachaPriceData.h"
#include "tarsk/mst/gacha/LotteryTables.h"

namespace Tarsk {

using GachaItemList = std::vector<std::shared_ptr<IGachaItemData>>;
using GachaPhotoList = std::vector<std::shared_ptr<IPhotoGachaItemData>>;
using GachaRarityList = std::vector<std::shared_ptr<IGachaRarityData>>;
using GachaPriceList = std::vector<std::shared_ptr<IGachaPriceData>>;

class IGachaSetData {
 public:
  virtual ~IGachaSetData() = default;
  virtual std::uint32_t Id() const = 0;
  virtual std::int32_t CountNum() const = 0;
  // The prices whose label is open now, in build order.
  virtual GachaPriceList PriceList() const = 0;
  virtual const GachaBonusItemData& BonusItem() const = 0;
  virtual std::int32_t EnsureCount() const = 0;
  virtual bool IsFinish() const = 0;
  virtual LOTTERY_TYPE LotteryType() const = 0;
  virtual std::uint32_t ExchangeItemId() const = 0;
  virtual bool GetHasEnsure(std::uint32_t priceNumber) const = 0;
  // None when the number has no rarity rows.
  virtual const GachaRarityList* GetRarityList(std::uint32_t priceNumber) const = 0;
  virtual bool GetOverEnsureRare(std::uint32_t priceNumber) const = 0;
  virtual void SetPlayCount(std::uint32_t id, std::int32_t countNum, std::uint32_t priceNumber, std::int32_t count,
                            std::int32_t dailyCount) = 0;
  virtual void Run(std::uint32_t priceNumber) = 0;
  virtual GachaPhotoList GetPickupDataList(std::uint32_t priceNumber) const = 0;
  virtual GachaPhotoList GetPickupDataAllList() const = 0;
  virtual GachaPhotoList GetShowDataList(std::uint32_t priceNumber) const = 0;
  virtual GachaPhotoList GetShowDataAllList() const = 0;
  virtual GachaPhotoList GetPhotoDataList(std::uint32_t priceNumber) const = 0;
  virtual GachaPriceList GetGemUseOnly() const = 0;
  virtual GachaPriceList GetTicketUseOnly() const = 0;
  virtual GachaRarityList GetEnsureRarityList(std::uint32_t priceNumber) const = 0;
  virtual GachaRarityList GetNotEnsureRarityList(std::uint32_t priceNumber) const = 0;
  virtual GachaPhotoList GetEnsurePhotoDataList(std::uint32_t priceNumber) const = 0;
  virtual GachaPhotoList GetNotEnsurePhotoDataList(std::uint32_t priceNumber) const = 0;
  virtual RARITY GetMinEnsureRare(std::uint32_t priceNumber) const = 0;
  virtual bool IsFinisCheck(std::uint32_t priceNumber) const = 0;
  virtual bool IsDisplayable() const = 0;
};

class GachaSetDataBase : public IGachaSetData {
 public:
  std::uint32_t Id() const override { return m_id; }
  std::int32_t CountNum() const override { return m_countNumber; }
  GachaPriceList PriceList() const override;
  const GachaBonusItemData& BonusItem() const override { return *m_bonusData; }
  std::int32_t EnsureCount() const override { return 1; }
  LOTTERY_TYPE LotteryType() const override { return m_LotteryMst ? m_LotteryMst->Type() : LOTTERY_TYPE::NONE; }
  std::uint32_t ExchangeItemId() const override { return m_LotteryMst ? m_LotteryMst->ExchangeMasterItemId() : 0; }
  bool GetHasEnsure(std::uint32_t priceNumber) const override { return GetMinEnsureRare(priceNumber) != RARITY::NONE; }
  const GachaRarityList* GetRarityList(std::uint32_t priceNumber) const override;
  bool GetOverEnsureRare(std::uint32_t priceNumber) const override;
  void SetPlayCount(std::uint32_t id, std::int32_t countNum, std::uint32_t priceNumber, std::int32_t count,
                    std::int32_t dailyCount) override;
  void Run(std::uint32_t priceNumber) override;
  GachaPhotoList GetPickupDataList(std::uint32_t priceNumber) const override;
  GachaPhotoList GetPickupDataAllList() const override;
  GachaPhotoList GetShowDataList(std::uint32_t priceNumber) const override;
  GachaPhotoList GetShowDataAllList() const override;
  GachaPhotoList GetPhotoDataList(std::uint32_t priceNumber) const override;
  GachaPriceList GetGemUseOnly() const override;
  GachaPriceList GetTicketUseOnly() const override;
  GachaRarityList GetEnsureRarityList(std::uint32_t priceNumber) const override;
  GachaRarityList GetNotEnsureRarityList(std::uint32_t priceNumber) const override;
  GachaPhotoList GetEnsurePhotoDataList(std::uint32_t priceNumber) const override;
  GachaPhotoList GetNotEnsurePhotoDataList(std::uint32_t priceNumber) const override;
  RARITY GetMinEnsureRare(std::uint32_t priceNumber) const override;
  bool IsFinisCheck(std::uint32_t priceNumber) const override;
  bool IsDisplayable() const override;

  const MstPtr<Tarsk::LotteryMst>& LotteryMst() const { return m_LotteryMst; }

 protected:
  GachaSetDataBase() = default;
  GachaSetDataBase(MstPtr<Tarsk::LotteryMst> lottery, std::int32_t countNumber) : m_LotteryMst(std::move(lottery)),
      m_id(m_LotteryMst ? m_LotteryMst->Id() : 0), m_countNumber(countNumber) {}
  // Builds prices, pools, rarities, guarantees and bonuses from price rows P; `rarityIdOf`
  // names the rarity set of a price number. A second row of a number already built is left
  // out and reported.
  template <class RarityIdOf>
  void Build(const std::vector<MstPtr<LotteryPriceMst>>& priceRows, RarityIdOf rarityIdOf);
  // The first available price of that number, or none.
  std::shared_ptr<IGachaPriceData> FindAvailablePrice(std::uint32_t priceNumber) const;

  MstPtr<Tarsk::LotteryMst> m_LotteryMst;
  std::uint32_t m_id = 0;
  std::int32_t m_countNumber = 0;
  GachaPriceList m_priceList;
  // In insertion order.
  std::vector<std::pair<std::uint32_t, GachaItemList>> m_itemList;
  std::vector<std::pair<std::uint32_t, GachaRarityList>> m_rarityList;
  std::vector<std::pair<std::uint32_t, std::vector<RARITY>>> m_ensureRareList;
  std::shared_ptr<const GachaBonusItemData> m_bonusData = GachaBonusItemData::Empty;

 private:
  const GachaItemList* FindItems(std::uint32_t priceNumber) const;
  const std::vector<RARITY>* FindEnsureRares(std::uint32_t priceNumber) const;
  template <class Keep>
  GachaPhotoList PhotoList(std::uint32_t priceNumber, Keep keep) const;
  template <class Keep>
  GachaPhotoList PhotoAllList(Keep keep) const;
  GachaPhotoList EnsurePhotoList(std::uint32_t priceNumber, bool ensured) const;
  GachaRarityList RarityListWhere(std::uint32_t priceNumber, bool ensured) const;
};

class PremiumGachaSetData final : public GachaSetDataBase {
 public:
  PremiumGachaSetData(MstPtr<Tarsk::LotteryMst> lottery, std::int32_t countNumber);
  bool IsFinish() const override;
};

class StepupGachaSetData final : public GachaSetDataBase {
 public:
  StepupGachaSetData(MstPtr<Tarsk::LotteryMst> lottery, MstPtr<LotteryStepupMst> step);
  bool IsFinish() const override;
  bool IsFinisCheck(std::uint32_t priceNumber) const override;

  std::int32_t StepNo() const { return m_LotteryStepupMst->Count(); }
  std::int32_t MinStepNo = 0;
  std::int32_t MaxStepNo = 0;
  const MstPtr<Tarsk::LotteryStepupMst>& LotteryStepupMst() const { return m_LotteryStepupMst; }

 private:
  MstPtr<Tarsk::LotteryStepupMst> m_LotteryStepupMst;
};

// No lottery row: id 0, count number 0, no prices; always finished.
class EmptyGachaSetData final : public GachaSetDataBase {
 public:
  EmptyGachaSetData() = default;
  bool IsFinish() const override { return true; }
  bool IsFinisCheck(std::uint32_t) const override { return true; }
};

// The step rows of a lottery in table order.
std::vector<MstPtr<LotteryStepupMst>> LotteryStepupRows(std::uint32_t lotteryId);

namespace GachaDataExtensions {
// The guarantee text of a price.
std::string GetEnsureText(const IGachaSetData& set, std::uint32_t priceNumber);
}  // namespace GachaDataExtensions

namespace GachaPriceDataExtensions {
std::string ToConsumeName(const IGachaPriceData& price);
// The price in decimal directly followed by the consume name.
std::string ToConsumeNameWithValue(const IGachaPriceData& price);
// Paid gems for CHARGE_GEM, all gems for GEM, the ticket's held amount for ITEM; -1 otherwise.
std::int64_t ToCurretHasCount(const IGachaPriceData& price);
// Gems under the overflow rule, tickets in decimal, empty otherwise.
std::string ToCurretHasCountText(const IGachaPriceData& price, std::int64_t value);
std::string ToCurretHasCountText(const IGachaPriceData& price);
bool IsLack(const IGachaPriceData& price);
std::string GetLimtText(const IGachaPriceData& price);
}  // namespace GachaPriceDataExtensions

namespace LotteryMstExtensions {
std::vector<MstPtr<LotteryImageMst>> ToImageMsts(const Tarsk::LotteryMst& lottery);
MstPtr<LotteryImageMst> ToImageMst(const Tarsk::LotteryMst& lottery);
std::vector<MstPtr<LotteryRarityMst>> ToRarityMsts(const Tarsk::LotteryMst& lottery);
std::vector<MstPtr<LotteryPriceMst>> ToPriceMsts(const Tarsk::LotteryMst& lottery);
std::vector<MstPtr<LotteryItemMst>> ToItemMsts(const LotteryRarityMst& rarity);
MstPtr<LotteryItemMst> FindFromIdWithNumber(const std::vector<MstPtr<LotteryItemMst>>& items, std::uint32_t id,
                                            std::uint32_t number);
// Time left of the row's own start-dash window, "HH:mm:ss"; empty for no row.
std::string ToPeriodTimeText(const Tarsk::LotteryMst* lottery);
// Time left until `expireSeconds` after the player's start time, "HH:mm:ss" (hours may take
// more digits); zeros once passed.
std::string StartdashLeftText(std::int64_t expireSeconds);
}  // namespace LotteryMstExtensions

}  // namespace Tarsk
