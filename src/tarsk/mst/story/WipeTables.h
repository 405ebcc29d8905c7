#pragma once
// Wipes (the transitions between screens) with their animation path and sound-effect keys,
// and play lists of wipe ids from which the wipe system picks one at random.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct WipeMst final : IGameMst {
  LUMEVA_MST_ROW(WipeMst, "Tarsk.WipeMst",
                 (std::uint32_t, Id, _id),
                 (std::string, PrefabPath, _prefabPath),
                 (std::string, ReadySeKey, _readySeKey),
                 (std::string, WipeSeKey, _wipeSeKey),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class WipeMstTable final : public GameMstTableBase<WipeMstTable, WipeMst, std::uint32_t> {
  LUMEVA_MST_TABLE(WipeMstTable, "Mst/wipe");
  static std::uint32_t KeyOf(const WipeMst& row) { return row.Id(); }
};

struct WipePlayListMst final : IGameMst {
  LUMEVA_MST_ROW(WipePlayListMst, "Tarsk.WipePlayListMst",
                 (std::uint32_t, Id, _id),
                 (std::vector<std::uint32_t>, WipeIdList, _wipeIdList),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class WipePlayListMstTable final : public GameMstTableBase<WipePlayListMstTable, WipePlayListMst, std::uint32_t> {
  LUMEVA_MST_TABLE(WipePlayListMstTable, "Mst/wipe_play_list");
  static std::uint32_t KeyOf(const WipePlayListMst& row) { return row.Id(); }
};

}  // namespace Tarsk
