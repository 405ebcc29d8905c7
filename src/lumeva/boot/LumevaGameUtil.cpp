#include "lumeva/boot/LumevaGameUtil.h"

#include "system/Statics.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Lumeva {

namespace {
// Kept across resets of the application; only a reset of the process state clears it.
bool ms_IsServerNotFound = false;
const System::StaticReset s_reset([] { ms_IsServerNotFound = false; });

std::int64_t Now() { return Fenlow::GameTime::Now().UnixTime(); }

std::optional<std::int64_t> DateSeconds(std::string_view id) {
  const auto date = LumevaGameUtil::UsableDate(id);
  if (!date) return std::nullopt;
  return date->UnixTime();
}
}  // namespace

bool LumevaGameUtil::IsServerNotFound() { return ms_IsServerNotFound; }
void LumevaGameUtil::SetIsServerNotFound(bool notFound) { ms_IsServerNotFound = notFound; }

std::optional<Fenlow::GameTime> LumevaGameUtil::UsableDate(std::string_view virtualConstId) {
  const auto row = Tarsk::ConstMstTable::Get(virtualConstId);
  if (row == nullptr || !Tarsk::IGameMstExtensions::IsAvailable(*row) || !row->Value() || row->Value()->empty()) return std::nullopt;
  return Fenlow::GameTime::TryParseUtcToLocal(*row->Value());
}

bool LumevaGameUtil::IsGameClosed() {
  if (ms_IsServerNotFound) return true;
  const auto end = DateSeconds(Tarsk::ConstId::LOCAL_P3_SERVICE_END);
  return end && Now() >= *end;
}

bool LumevaGameUtil::IsGamePlayable() {
  if (ms_IsServerNotFound) return false;
  const auto end = DateSeconds(Tarsk::ConstId::LOCAL_P3_SERVICE_END);
  return !end || Now() < *end;
}

bool LumevaGameUtil::IsPaybackPeriod() {
  const auto start = DateSeconds(Tarsk::ConstId::LOCAL_P4_REFUND_START);
  const auto end = DateSeconds(Tarsk::ConstId::LOCAL_P5_REFUND_END);
  if (!start || !end) return false;
  const auto now = Now();
  return *start <= now && now < *end;
}

bool LumevaGameUtil::IsEndPayback() {
  if (ms_IsServerNotFound) return true;
  const auto end = DateSeconds(Tarsk::ConstId::LOCAL_P5_REFUND_END);
  return end && Now() >= *end;
}

}  // namespace Lumeva
