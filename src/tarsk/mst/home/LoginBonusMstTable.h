#pragma once
// Login bonuses: kind, event, whether the day sequence repeats, the board template and
// background, and the character voice line of the board.

#include <cstdint>
#include <string>

#include "tarsk/enums/LOGIN_BONUS_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LoginBonusMst final : IGameMst {
  LUMEVA_MST_ROW(LoginBonusMst, "Tarsk.LoginBonusMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (LOGIN_BONUS_TYPE, Type, _type),
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::uint32_t, Loop, _loop),
                 (std::int32_t, Priority, _priority),
                 (std::string, PrefabName, _prefabName),
                 (std::string, BoardSpriteName, _boardSpriteName),
                 (std::uint32_t, MasterVoiceId, _masterVoiceId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LoginBonusMstTable final : public GameMstTableBase<LoginBonusMstTable, LoginBonusMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LoginBonusMstTable, "Mst/login_bonus");
  static std::uint32_t KeyOf(const LoginBonusMst& row) { return row.Id(); }
};

}  // namespace Tarsk
