/*
 * Keeps three file-level lists, cards, background ids and foreground ids, and replaces them
 * together from each successful preset answer. The accessors hand out references to these lists,
 * so a caller sees new contents after the next Init or answer, but element references and
 * iterators do not survive it. Saving a slot only forwards its arguments and leaves the lists
 * alone.
 */
#include "tarsk/data/managers/MngPresetData.h"

#include "system/Statics.h"
#include "tarsk/records/recv/RecvPresetGetR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

constexpr std::size_t kInitialLength = 1000;

std::vector<ProtocolData::PossessionCardData> ms_card_list;
std::vector<std::uint32_t> ms_master_preset_background_ids;
std::vector<std::uint32_t> ms_master_preset_foreground_ids;

// A static reset leaves the lists empty, unlike Init, which fills them with default entries.
const System::StaticReset s_mngPresetDataReset([] {
  ms_card_list.clear();
  ms_master_preset_background_ids.clear();
  ms_master_preset_foreground_ids.clear();
});

template <class T>
std::vector<T> OrEmpty(const std::optional<std::vector<T>>& list) {
  // Returns a copy, so the stored lists do not depend on the lifetime of the answer.
  return list ? *list : std::vector<T>();
}

}  // namespace

const std::vector<ProtocolData::PossessionCardData>& MngPresetData::CardList() { return ms_card_list; }
const std::vector<std::uint32_t>& MngPresetData::PresetBackgroundIds() { return ms_master_preset_background_ids; }
const std::vector<std::uint32_t>& MngPresetData::PresetForegroundIds() { return ms_master_preset_foreground_ids; }

void MngPresetData::Init() {
  ms_card_list.assign(kInitialLength, ProtocolData::PossessionCardData{});
  ms_master_preset_background_ids.assign(kInitialLength, 0);
  ms_master_preset_foreground_ids.assign(kInitialLength, 0);
}

void MngPresetData::SendPresetGetApi(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Protocol::send_preset_get(System::Action<const RecvPresetGetR&>([onComplete](const RecvPresetGetR& answer) {
    // An answer without data counts as one with no lists: all three become empty rather than
    // keeping their old contents.
    const RecvPresetGetRData data = answer.data.value_or(RecvPresetGetRData{});
    ms_master_preset_background_ids = OrEmpty(data.master_preset_background_ids);
    ms_master_preset_foreground_ids = OrEmpty(data.master_preset_foreground_ids);
    ms_card_list = OrEmpty(data.card_list);
    // Runs last, so the caller can read all three new lists from inside onComplete.
    onComplete.Call();
  }), std::move(onError));
}

void MngPresetData::SendSavePresetSettingApi(std::int32_t slot, std::uint32_t master_preset_background_id,
                                             std::uint32_t master_preset_foreground_id, std::uint32_t master_card_id,
                                             std::uint32_t illust_master_card_id, bool isEvolve,
                                             System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Protocol::send_save_preset_setting(slot, master_preset_background_id, master_preset_foreground_id, master_card_id,
                                     illust_master_card_id, static_cast<std::uint8_t>(isEvolve ? 1 : 0),
                                     std::move(onComplete), std::move(onError));
}

}  // namespace Tarsk
