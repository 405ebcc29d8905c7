#pragma once
// How the client answers a result code of the game server: its dialog, reset and silent flags.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

// The game server's result codes; 0 is success.
FENLOW_ENUM(RESULT_CODE, int, SUCCESS = 0, ERROR_GENERIC = 1, ERROR_INTERNAL_SERVER = 2, ERROR_BAD_REQUEST = 3,
            ERROR_NOT_FOUND = 4, ERROR_UNAUTHORIZED = 5, ERROR_ADMIN_UNAUTHORIZED = 6, ERROR_FORBIDDEN = 7,
            ERROR_NOT_IMPLEMENTED = 8, ERROR_SERVICE_UNAVAILABLE = 9, ERROR_MAINTENANCE = 10, ERROR_DATA_MISMATCH = 11,
            ERROR_GAME_VERSION_UPDATED = 12, ERROR_RESOURCE_UPDATED = 13, ERROR_SESSION = 14, ERROR_FUNCTION_LOCK = 15,
            ERROR_USER_NOT_FOUND = 16, ERROR_USER_STAMINA_MAX = 17, ERROR_USER_STAMINA_SHORTAGE = 18,
            ERROR_ITEM_NOT_FOUND = 19, ERROR_ITEM_SHORTAGE = 20, ERROR_ITEM_UNKNOWN_EFFECT = 21, ERROR_ITEM_EXPIRED = 22,
            ERROR_POINT_SHORTAGE = 23, ERROR_FRIEND_MAX_SELF = 24, ERROR_FRIEND_MAX_OTHER = 25,
            ERROR_FRIEND_REQUEST_MAX_SELF = 26, ERROR_FRIEND_REQUEST_MAX_OTHER = 27, ERROR_FRIEND_PENDING_MAX_SELF = 28,
            ERROR_FRIEND_PENDING_MAX_OTHER = 29, ERROR_FRIEND_ALREADY_REQUEST = 30, ERROR_FRIEND_ALREADY_PENDING = 31,
            ERROR_FRIEND_ALREADY_FRIEND = 32, ERROR_FRIEND_REQUEST_REJECT = 33, ERROR_FRIEND_NOT_FOUND = 34,
            ERROR_EVENT_CLOSED = 35, ERROR_MISSION_EXPIRED = 36, ERROR_GIFT_EXPIRED = 37, ERROR_MIGRATE_WRONG_PARAM = 38,
            ERROR_MIGRATE_ALREADY_COMPLETED = 39, ERROR_MULTI_PENALTY_PERIOD = 40, ERROR_MULTI_MISS_RATIO = 41,
            ERROR_MULTI_LIVE_LEVEL_NOT_AVAILABLE = 42, WARNING_EXCEPTION = 10000);

struct ResultCodeMst final : IGameMst {
  LUMEVA_MST_ROW(ResultCodeMst, "Tarsk.ResultCodeMst",
                 (RESULT_CODE, ResultCode, _resultCode),
                 (std::string, MasterDialogId, _masterDialogId),
                 (std::uint32_t, ResetFlag, _resetFlag),
                 (std::uint32_t, SilentFlag, _silentFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// Keyed by the code's number.
class ResultCodeMstTable final : public GameMstTableBase<ResultCodeMstTable, ResultCodeMst, RESULT_CODE> {
  LUMEVA_MST_TABLE(ResultCodeMstTable, "Mst/result_code");
  static RESULT_CODE KeyOf(const ResultCodeMst& row) { return row.ResultCode(); }
};

}  // namespace Tarsk
