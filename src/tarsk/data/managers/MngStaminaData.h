#pragma once
// The player's stamina (LP): the last stamina record the server pushed, and what it is worth
// now. The value is derived on every read from that record and the game clock; nothing counts
// it with a timer.

#include <cstdint>

#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngStaminaData {
 public:
  // The stamina now: the record's value grown by one point per full recovery interval since
  // its time, up to the maximum. A value at or above the maximum stays as it is; a record
  // from the future (clock behind) gives its value, and so does the empty record before the
  // first push; the result is never below 0.
  static std::int32_t Stamina();
  // The `_maxLp` of the user-rank row of the player's rank; 0 without a row.
  static std::int32_t MaxStamina();
  // Seconds until the next point; 0 when full or when stamina does not recover.
  static std::int64_t TimeToRecoverStamina();
  // Seconds per point (the constant STAMINA_RECOVER_TIME, 0 when missing: no recovery).
  static std::int64_t RecoverInterval();

  static ManagerUpdateEvent& OnUpdateStaminaData();
  static const ProtocolData::Stamina& StaminaProtocolData();

  static void Init();
  static void CreateWithMst() {}
  // A missing record or one without a positive update time is ignored.
  static void UpdateStaminaProtocolData(const ProtocolData::Stamina& record);

  // Installs the stamina source of StaminaUtils::Settings.
  static void InstallPorts();

 private:
  static void Construct();
};

}  // namespace Tarsk
