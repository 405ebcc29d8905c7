#include "tarsk/data/model/GachaItemData.h"

#include <algorithm>

#include "fenlow/text/Format.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Tarsk {

namespace {

std::shared_ptr<const CardData> SampleCard(std::uint32_t cardId) {
  return std::shared_ptr<const CardData>(CardData::CreateSampleCard(cardId, 0, false, 0));
}

}  // namespace

std::shared_ptr<IGachaItemData> GachaItemData::Create(const MstPtr<LotteryItemMst>& mst) {
  if (!mst) return std::make_shared<EmptyGachaItemData>();
  switch (mst->Type()) {
    case REWARD_TYPE::CARD: return std::make_shared<PhotoGachaItemData>(mst);
    case REWARD_TYPE::ITEM: return std::make_shared<ItemGachaItemData>(mst);
    default: return std::make_shared<EmptyGachaItemData>();
  }
}

bool GachaItemData::IsAvailable() const { return IGameMstExtensions::IsAvailable(*m_mst); }

PhotoGachaItemData::PhotoGachaItemData(MstPtr<LotteryItemMst> mst)
    : GachaItemData(std::move(mst)), m_cardData(SampleCard(m_mst->Value())) {}

std::string PhotoGachaItemData::ToString() const {
  const std::string cardName = m_cardData ? m_cardData->CardName() : std::string();
  const std::string charaName = m_cardData ? m_cardData->CharacterMst().Name() : std::string();
  return Fenlow::StringExtensions::AsFormat("{0} / {1} / {2} / {3}", DetailId(), cardName, charaName, Rarity());
}

GachaResultData::GachaResultData(MstPtr<LotteryItemMst> itemMst, const ProtocolData::LotteryItem& item)
    : m_itemMst(std::move(itemMst)), m_isNewFlag(item.is_new != 0), m_exchangeItemAmount(item.exchange_item.amount) {}

GachaPhotoResultData::GachaPhotoResultData(MstPtr<LotteryItemMst> itemMst, const ProtocolData::LotteryItem& item)
    : GachaResultData(std::move(itemMst), item), m_cardData(SampleCard(m_itemMst->Value())) {}

std::shared_ptr<GachaResultData> GachaResultData::Create(const ProtocolData::LotteryItem& item) {
  MstPtr<LotteryItemMst> row = LotteryItemMstTable::Get(item.master_lottery_item_id, item.master_lottery_item_number);
  if (!row) return nullptr;
  if (row->Type() == REWARD_TYPE::CARD) return std::make_shared<GachaPhotoResultData>(std::move(row), item);
  return std::make_shared<GachaItemResultData>(std::move(row), item);
}

std::shared_ptr<GachaPhotoSampleData> GachaResultData::CreateCardData(std::uint32_t cardId) {
  auto sample = std::make_shared<GachaPhotoSampleData>();
  if (auto card = SampleCard(cardId)) {
    sample->detailId = cardId;
    sample->cardData = std::move(card);
  }
  return sample;
}

}  // namespace Tarsk
