#pragma once
// The records the exchange item list is entered with, and their factories, so that the gacha
// screens (the result scene, the bonus dialog) can open it without the screen that receives
// them: the exchange shown with its point type and event, the input and the save record.

#include <cstdint>
#include <optional>

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/EXCHANGE_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/scene/SceneController.h"

namespace Lumeva::ExchangeSceneData {

struct Data {
  Data() = default;
  explicit Data(Tarsk::MstPtr<Tarsk::ExchangeMst> mst) : ExchangeMst(std::move(mst)) {
    if (!ExchangeMst) return;
    const std::uint32_t value = ExchangeMst->Value();
    PointType = value <= 3 ? static_cast<Tarsk::POINT_TYPE>(value) : Tarsk::POINT_TYPE::NONE;
    if (ExchangeMst->ExchangeType() != Tarsk::EXCHANGE_TYPE::EVENT) return;
    for (const auto& item : Tarsk::ExchangeItemMstTable::Items())
      if (item && item->Value() == value && item->ConsumeType() == ExchangeMst->ConsumeType()) {
        EventId = item->MasterEventId();
        break;
      }
  }
  Tarsk::CONSUME_TYPE ConsumeType() const { return ExchangeMst ? ExchangeMst->ConsumeType() : Tarsk::CONSUME_TYPE::NONE; }
  std::uint32_t Value() const { return ExchangeMst ? ExchangeMst->Value() : 0; }
  Tarsk::EXCHANGE_TYPE ExchangeType() const { return ExchangeMst ? ExchangeMst->ExchangeType() : Tarsk::EXCHANGE_TYPE::NONE; }

  Tarsk::MstPtr<Tarsk::ExchangeMst> ExchangeMst;
  Tarsk::POINT_TYPE PointType = Tarsk::POINT_TYPE::NONE;
  std::uint32_t EventId = 0;
};
// The input the list is pushed with.
struct MyInput : Data {
  using Data::Data;
};
// Kept while other screens lie on the list.
struct MySave : Data {
  using Data::Data;
  float ScrollPosition = 1.0f;
};

inline MyInput CreateInputData(Tarsk::MstPtr<Tarsk::ExchangeMst> exchangeMst) { return MyInput(std::move(exchangeMst)); }
// The first exchange of the table (whatever its availability) paid like this; none without one.
inline std::optional<MyInput> CreateInputData(Tarsk::CONSUME_TYPE consumeType, std::uint32_t value) {
  for (const auto& row : Tarsk::ExchangeMstTable::Items())
    if (row && row->ConsumeType() == consumeType && row->Value() == value) return MyInput(row);
  return std::nullopt;
}

// Pushes the exchange item list over the current screen with that exchange as its input, or
// with none without a row (the list then shows the exchange it showed last). It does not ask
// whether the exchange can be entered.
inline void OpenScene(const Tarsk::MstPtr<Tarsk::ExchangeMst>& exchangeMst) {
  if (exchangeMst) Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::ExchangeItemListScene, CreateInputData(exchangeMst));
  else Tarsk::SceneController::PushSceneAdditive(Tarsk::SceneType::ExchangeItemListScene);
}

}  // namespace Lumeva::ExchangeSceneData
