#pragma once
// Gacha pool entries (one lottery item row each) and the entries of a draw answer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/enums/RARITY.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"

namespace Tarsk {

class IGachaItemData {
 public:
  virtual ~IGachaItemData() = default;
  // The item row's id: the pool id its rarity rows point to.
  virtual std::uint32_t GroupId() const = 0;
  virtual REWARD_TYPE RewardType() const = 0;
  virtual bool IsPickup() const = 0;
  virtual bool IsShow() const = 0;
  virtual std::uint32_t DetailId() const = 0;
  virtual RARITY Rarity() const = 0;
  virtual std::uint32_t Number() const = 0;
  virtual std::int32_t Priority() const = 0;
  virtual bool IsAvailable() const = 0;
};

class IPhotoGachaItemData : public virtual IGachaItemData {
 public:
  // None when the card master lacks the card.
  virtual std::shared_ptr<const Tarsk::CardData> CardData() const = 0;
};

class GachaItemData : public virtual IGachaItemData {
 public:
  // A card entry for CARD, an item entry for ITEM, an empty entry for anything else.
  static std::shared_ptr<IGachaItemData> Create(const MstPtr<LotteryItemMst>& mst);

  std::uint32_t GroupId() const override { return m_mst->Id(); }
  REWARD_TYPE RewardType() const override { return m_mst->Type(); }
  bool IsPickup() const override { return m_mst->Pickup() != 0; }
  bool IsShow() const override { return m_mst->Show() != 0; }
  std::uint32_t DetailId() const override { return m_mst->Value(); }
  std::uint32_t Number() const override { return m_mst->Number(); }
  std::int32_t Priority() const override { return m_mst->Priority(); }
  bool IsAvailable() const override;
  const LotteryItemMst& Mst() const { return *m_mst; }

 protected:
  explicit GachaItemData(MstPtr<LotteryItemMst> mst) : m_mst(std::move(mst)) {}
  MstPtr<LotteryItemMst> m_mst;
};

class PhotoGachaItemData final : public GachaItemData, public IPhotoGachaItemData {
 public:
  explicit PhotoGachaItemData(MstPtr<LotteryItemMst> mst);
  RARITY Rarity() const override { return m_cardData ? m_cardData->Rarity() : RARITY::NONE; }
  std::shared_ptr<const Tarsk::CardData> CardData() const override { return m_cardData; }
  // "card id / card name / character name / rarity".
  std::string ToString() const;

 private:
  std::shared_ptr<const Tarsk::CardData> m_cardData;
};

class ItemGachaItemData final : public GachaItemData {
 public:
  explicit ItemGachaItemData(MstPtr<LotteryItemMst> mst)
      : GachaItemData(std::move(mst)), m_itemData(ItemData::CreateEmptyData(m_mst->Value())) {}
  RARITY Rarity() const override { return RARITY::R; }
  const Tarsk::ItemData& ItemData() const { return m_itemData; }

 private:
  Tarsk::ItemData m_itemData;
};

class EmptyGachaItemData final : public IGachaItemData {
 public:
  std::uint32_t GroupId() const override { return 0; }
  REWARD_TYPE RewardType() const override { return REWARD_TYPE::NONE; }
  bool IsPickup() const override { return false; }
  bool IsShow() const override { return false; }
  std::uint32_t DetailId() const override { return 0; }
  RARITY Rarity() const override { return RARITY::NONE; }
  std::uint32_t Number() const override { return 0; }
  std::int32_t Priority() const override { return 0; }
  bool IsAvailable() const override { return false; }
  std::uint32_t Key() const { return 0; }
};

namespace IGachaItemDataExtensions {
// The card entries of a sequence, in order.
template <class Items>
std::vector<std::shared_ptr<IPhotoGachaItemData>> WherePhotoItem(const Items& items) {
  std::vector<std::shared_ptr<IPhotoGachaItemData>> photos;
  for (const auto& item : items) {
    if (!item || item->RewardType() != REWARD_TYPE::CARD) continue;
    if (auto photo = std::dynamic_pointer_cast<IPhotoGachaItemData>(item)) photos.push_back(std::move(photo));
  }
  return photos;
}
}  // namespace IGachaItemDataExtensions

// ---- Draw results ----

class IGachaResultData {
 public:
  virtual ~IGachaResultData() = default;
  virtual REWARD_TYPE RewardType() const = 0;
  virtual bool IsNew() const = 0;
  virtual std::uint32_t DetailId() const = 0;
  virtual std::int32_t Amount() const = 0;
  virtual std::int32_t ExchangeItemAmount() const = 0;
};

class IPhotoResultData : public virtual IGachaResultData {
 public:
  virtual std::shared_ptr<const Tarsk::CardData> CardData() const = 0;
};

class GachaPhotoSampleData;

class GachaResultData : public virtual IGachaResultData {
 public:
  // The result of one answer entry; none when no item row has its id and number.
  static std::shared_ptr<GachaResultData> Create(const ProtocolData::LotteryItem& item);
  static std::shared_ptr<GachaPhotoSampleData> CreateCardData(std::uint32_t cardId);

  REWARD_TYPE RewardType() const override { return m_itemMst->Type(); }
  bool IsNew() const override { return m_isNewFlag; }
  std::uint32_t DetailId() const override { return m_itemMst->Value(); }
  std::int32_t Amount() const override { return m_itemMst->Amount(); }
  std::int32_t ExchangeItemAmount() const override { return m_exchangeItemAmount; }
  std::uint32_t LotteryItemMstId() const { return m_itemMst->Id(); }
  std::uint32_t LotteryItemNumber() const { return m_itemMst->Number(); }

 protected:
  GachaResultData(MstPtr<LotteryItemMst> itemMst, const ProtocolData::LotteryItem& item);
  MstPtr<LotteryItemMst> m_itemMst;
  bool m_isNewFlag = false;
  std::int32_t m_exchangeItemAmount = 0;
};

class GachaPhotoResultData final : public GachaResultData, public IPhotoResultData {
 public:
  GachaPhotoResultData(MstPtr<LotteryItemMst> itemMst, const ProtocolData::LotteryItem& item);
  std::shared_ptr<const Tarsk::CardData> CardData() const override { return m_cardData; }

 private:
  std::shared_ptr<const Tarsk::CardData> m_cardData;
};

class GachaItemResultData final : public GachaResultData {
 public:
  GachaItemResultData(MstPtr<LotteryItemMst> itemMst, const ProtocolData::LotteryItem& item)
      : GachaResultData(std::move(itemMst), item) {}
};

// A card shown without a draw (exchange, tutorial, sample screens).
class GachaPhotoSampleData final : public IPhotoResultData {
 public:
  REWARD_TYPE RewardType() const override { return REWARD_TYPE::CARD; }
  bool IsNew() const override { return isNew; }
  std::uint32_t DetailId() const override { return detailId; }
  std::int32_t Amount() const override { return amount; }
  std::int32_t ExchangeItemAmount() const override { return exchangeItemAmount; }
  std::shared_ptr<const Tarsk::CardData> CardData() const override { return cardData; }

  std::shared_ptr<const Tarsk::CardData> cardData;
  bool isNew = false;
  std::uint32_t detailId = 0;
  std::int32_t amount = 0;
  std::int32_t exchangeItemAmount = 0;
};

class GachaResultDummyData final : public IGachaResultData {
 public:
  REWARD_TYPE RewardType() const override { return REWARD_TYPE::NONE; }
  bool IsNew() const override { return false; }
  std::uint32_t DetailId() const override { return 0; }
  std::int32_t Amount() const override { return 0; }
  std::int32_t ExchangeItemAmount() const override { return 0; }
};

}  // namespace Tarsk
