#pragma once
// What the home-screen presets may use: the backgrounds and foreground effects the player
// owns and the cards the player may show, as the last preset answer gave them, and the call
// that saves one preset slot.

#include <cstdint>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "system/Delegate.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngPresetData {
 public:
  static const std::vector<ProtocolData::PossessionCardData>& CardList();
  static const std::vector<std::uint32_t>& PresetBackgroundIds();
  static const std::vector<std::uint32_t>& PresetForegroundIds();

  // Each list becomes 1000 default entries until the next preset answer.
  static void Init();
  // On success the three lists become the answer's (an absent list reads empty), then
  // onComplete runs. A failing answer calls nothing back.
  static void SendPresetGetApi(System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Saves one slot on the server; nothing here changes. A failing answer calls nothing back.
  static void SendSavePresetSettingApi(std::int32_t slot, std::uint32_t master_preset_background_id,
                                       std::uint32_t master_preset_foreground_id, std::uint32_t master_card_id,
                                       std::uint32_t illust_master_card_id, bool isEvolve, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
};

}  // namespace Tarsk
