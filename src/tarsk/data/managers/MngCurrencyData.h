#pragma once
// The player's gems (paid and free parts as the server counts them) and point balances (coins,
// seals, live stamps), kept from every answer that carries them.

#include <cstdint>
#include <memory>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngCurrencyData {
 public:
  using PointDataTable = Fenlow::ListDictionary<POINT_TYPE, std::shared_ptr<PointData>>;

  // -1 each before the first gem record.
  static std::int64_t TotalGemAmount();
  static std::int64_t ChargeGemAmount();
  static std::int64_t FreeGemAmount();
  // 0 for a type without a balance.
  static std::int32_t GetPointAmount(POINT_TYPE pointType);
  static std::int32_t CoinAmount() { return GetPointAmount(POINT_TYPE::COIN); }
  static std::int32_t SealAmount() { return GetPointAmount(POINT_TYPE::SEAL); }
  static std::int32_t LiveStampAmount() { return GetPointAmount(POINT_TYPE::LIVE_STAMP); }
  // The balances in the order their types first arrived.
  static Fenlow::Collections::ReadOnlyListView<std::shared_ptr<PointData>> PointDataList();

  static ManagerUpdateEvent& OnUpdateGemData();
  static ManagerUpdateEvent& OnUpdatePointData();

  // A record whose three figures are all below 0 (an absent gem) is ignored.
  static void SetGemData(const ProtocolData::Gem& data);
  static void SetPointDatas(const std::vector<ProtocolData::Point>& pointList);

  // Drops the subscribers of both events, gems back to -1, no balances.
  static void Init();
};

}  // namespace Tarsk
