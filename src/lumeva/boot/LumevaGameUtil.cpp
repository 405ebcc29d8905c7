/*
 * Answers the phase questions by comparing the game clock with dates that come through
 * DateSeconds, which chooses between the const table and the launch setting. A date that does not
 * count is an empty optional: the closed, refund and refund-over tests then say false, while the
 * playable test says true. The probe flag is looked at before the dates, except in the refund
 * test. Flag and launch setting are file-level state, written by the two setters and put back by
 * the StaticReset.
 */
#include "lumeva/boot/LumevaGameUtil.h"

#include "system/Statics.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Lumeva {

namespace {
// Kept across resets of the application; only a reset of the process state clears it.
bool ms_IsServerNotFound = false;
LumevaGameUtil::ServiceEnd ms_ServiceEnd = LumevaGameUtil::ServiceEnd::Table;
// Read only in At mode; SetServiceEnd stores 0 for the other modes so that no earlier time
// lingers.
std::int64_t ms_ServiceEndAt = 0;
const System::StaticReset s_lumevaGameUtilReset([] {
  ms_IsServerNotFound = false;
  ms_ServiceEnd = LumevaGameUtil::ServiceEnd::Table;
  ms_ServiceEndAt = 0;
});

std::int64_t Now() { return Fenlow::GameTime::Now().UnixTime(); }

std::optional<std::int64_t> TableSeconds(std::string_view id) {
  const auto date = LumevaGameUtil::UsableDate(id);
  if (!date) return std::nullopt;
  return date->UnixTime();
}

// A phase date: the table's, or as the launch setting moves it.
std::optional<std::int64_t> DateSeconds(std::string_view id) {
  using Mode = LumevaGameUtil::ServiceEnd;
  if (ms_ServiceEnd == Mode::Table) return TableSeconds(id);
  if (ms_ServiceEnd == Mode::Never) return std::nullopt;
  const bool isEnd = id == Tarsk::ConstId::LOCAL_P3_SERVICE_END;
  const auto tableEnd = TableSeconds(Tarsk::ConstId::LOCAL_P3_SERVICE_END);
  // The launch time stands in even when the table has no usable service end; only the refund dates
  // need the table's own end.
  if (isEnd) return ms_ServiceEndAt;
  // Without a table end there is nothing to keep the refund dates' distance from.
  if (!tableEnd) return std::nullopt;
  const auto date = TableSeconds(id);
  if (!date) return std::nullopt;
  // Shifts by the distance between the two ends: with a table end of 1000, a refund start of 1500
  // and a launch end of 1200, the result is 1500 + (1200 - 1000) = 1700.
  return *date + (ms_ServiceEndAt - *tableEnd);
}
}  // namespace

bool LumevaGameUtil::IsServerNotFound() { return ms_IsServerNotFound; }
void LumevaGameUtil::SetIsServerNotFound(bool notFound) { ms_IsServerNotFound = notFound; }

std::optional<Fenlow::GameTime> LumevaGameUtil::UsableDate(std::string_view virtualConstId) {
  const auto row = Tarsk::ConstMstTable::Get(virtualConstId);
  if (row == nullptr || !Tarsk::IGameMstExtensions::IsAvailable(*row) || !row->Value() || row->Value()->empty()) return std::nullopt;
  return Fenlow::GameTime::TryParseUtcToLocal(*row->Value());
}

void LumevaGameUtil::SetServiceEnd(ServiceEnd mode, std::int64_t endUnixTime) {
  ms_ServiceEnd = mode;
  ms_ServiceEndAt = mode == ServiceEnd::At ? endUnixTime : 0;
}

LumevaGameUtil::ServiceEnd LumevaGameUtil::ServiceEndMode() { return ms_ServiceEnd; }

std::optional<std::optional<std::int64_t>> LumevaGameUtil::LaunchClosing() {
  if (ms_ServiceEnd == ServiceEnd::Table) return std::nullopt;
  // The outer optional is filled and the inner one empty, which tells "the launch setting says no
  // closing time" apart from the Table case's "no launch setting".
  if (ms_ServiceEnd == ServiceEnd::Never) return std::optional<std::int64_t>();
  return std::optional<std::int64_t>(ms_ServiceEndAt);
}

bool LumevaGameUtil::IsGameClosed() {
  if (ms_IsServerNotFound) return true;
  const auto end = DateSeconds(Tarsk::ConstId::LOCAL_P3_SERVICE_END);
  // The end second itself counts as closed. IsGamePlayable uses the strict opposite, so for the
  // same flag, date and clock exactly one of the two is true.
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
  // Both dates are needed; a start without an end does not open an endless refund period.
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
