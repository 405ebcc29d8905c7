#include "tarsk/data/managers/MngStaminaData.h"

#include <algorithm>
#include <limits>

#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

ProtocolData::Stamina ms_StaminaProtocolData;
ManagerUpdateEvent ms_NotifyStaminaDataUpdate;

void Construct() {
  ms_StaminaProtocolData = {};
  ms_NotifyStaminaDataUpdate = nullptr;
  Protocol::OnUpdateStaminaNotify() +=
      [](const ProtocolData::Stamina& record) { MngStaminaData::UpdateStaminaProtocolData(record); };
}

ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngStaminaDataReset([] {
  ms_StaminaProtocolData = {};
  ms_NotifyStaminaDataUpdate = nullptr;
});

// Seconds since the record's time; none when the subtraction does not fit (treated as a
// record from the future, which does not recover).
bool Elapsed(std::int64_t& elapsed) {
  return !__builtin_sub_overflow(Fenlow::GameTime::NowUnixTime(), ms_StaminaProtocolData.last_updated_time, &elapsed);
}

}  // namespace

std::int64_t MngStaminaData::RecoverInterval() {
  return std::max<std::int32_t>(ConstMstTable::GetInt(ConstId::STAMINA_RECOVER_TIME, 0), 0);
}

std::int32_t MngStaminaData::MaxStamina() {
  s_construction.Ensure();
  const auto row = UserRankMstTable::Get(MngUserData::Rank());
  return row ? row->MaxLp() : 0;
}

// All of it in 64 bits: the points gained over a long absence neither wrap into a negative
// count (which would lose the recovery) nor overflow the sum.
std::int32_t MngStaminaData::Stamina() {
  s_construction.Ensure();
  const std::int32_t stored = ms_StaminaProtocolData.stamina;
  const std::int32_t max = MaxStamina();
  std::int64_t value = stored;
  const std::int64_t interval = RecoverInterval();
  std::int64_t elapsed = 0;
  // Without a pushed record (time 0 after Init) there is nothing to recover from.
  const bool hasRecord = ms_StaminaProtocolData.last_updated_time > 0;
  if (hasRecord && stored < max && interval > 0 && Elapsed(elapsed) && elapsed >= 0) {
    const std::int64_t gained = elapsed / interval;
    value = gained >= static_cast<std::int64_t>(max) - stored ? max : stored + gained;
  }
  return static_cast<std::int32_t>(std::max<std::int64_t>(value, 0));
}

std::int64_t MngStaminaData::TimeToRecoverStamina() {
  s_construction.Ensure();
  if (Stamina() >= MaxStamina()) return 0;
  const std::int64_t interval = RecoverInterval();
  if (interval <= 0 || ms_StaminaProtocolData.last_updated_time <= 0) return 0;
  std::int64_t elapsed = 0;
  if (!Elapsed(elapsed)) return std::numeric_limits<std::int64_t>::max();
  // A record from the future recovers its first point one interval after its own time.
  if (elapsed < 0) return elapsed < -(std::numeric_limits<std::int64_t>::max() - interval)
                              ? std::numeric_limits<std::int64_t>::max()
                              : interval - elapsed;
  return interval - elapsed % interval;
}

ManagerUpdateEvent& MngStaminaData::OnUpdateStaminaData() {
  s_construction.Ensure();
  return ms_NotifyStaminaDataUpdate;
}

const ProtocolData::Stamina& MngStaminaData::StaminaProtocolData() {
  s_construction.Ensure();
  return ms_StaminaProtocolData;
}

void MngStaminaData::Init() {
  s_construction.Ensure();
  ms_StaminaProtocolData = {};
}

void MngStaminaData::UpdateStaminaProtocolData(const ProtocolData::Stamina& record) {
  s_construction.Ensure();
  if (record.last_updated_time <= 0) return;
  ms_StaminaProtocolData = record;
  ms_NotifyStaminaDataUpdate.Call();
}

void MngStaminaData::InstallPorts() {
  s_construction.Ensure();
  StaminaUtils::Settings::SetStaminaSource([] { return MngStaminaData::Stamina(); });
}

}  // namespace Tarsk
