/*
 * Parses a label's opening and closing texts once, after the row is read, and answers availability
 * questions by comparing those times with the game clock. The static methods of the table look a
 * label up by id and pass the question to its row, choosing an answer themselves when there is no
 * row.
 */
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

#include "fenlow/text/Format.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

Fenlow::GameTime ReadTime(const std::string& text) { return Fenlow::GameTime::TryParseUtcToLocal(text); }

}  // namespace

void ReleaseLabelMst::AfterParsed() {
  m_OpenedAt = ReadTime(_openedAt);
  m_ClosedAt = ReadTime(_closedAt);
}

bool ReleaseLabelMst::IsAvailable() const {
  // The clock is read once, so both ends are compared with the same instant.
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  const std::int64_t open = m_OpenedAt.UnixTime();
  const std::int64_t close = m_ClosedAt.UnixTime();
  if (open == 0 && close == 0) return true;
  if (open == 0) return now <= close;
  if (close == 0) return now >= open;
  // With open 100 and close 200, 100 and 200 are both available and 201 is not.
  return open <= now && now <= close;
}

bool ReleaseLabelMst::IsTimeLimited() const { return m_ClosedAt.UnixTime() > 0; }

bool ReleaseLabelMst::IsClosed() const {
  if (m_ClosedAt.UnixTime() == 0) return false;
  // Strictly greater, to match the inclusive end in IsAvailable: at the closing second itself the
  // label is still available and not closed.
  return Fenlow::GameTime::NowUnixTime() > m_ClosedAt.UnixTime();
}

std::string ReleaseLabelMst::ToEndDateText() const {
  const std::string month = TextMstTable::GetText("Common_Month", m_ClosedAt.Month());
  const std::string day = TextMstTable::GetText("Common_Day", m_ClosedAt.Day());
  return Fenlow::StringExtensions::AsFormat(DATE_FORMAT, month, day);
}

bool ReleaseLabelMstTable::IsAvailable(std::uint32_t releaseLabelId) {
  auto label = Get(releaseLabelId);
  return label != nullptr && label->IsAvailable();
}

bool ReleaseLabelMstTable::IsTimeLimited(std::uint32_t releaseLabelId) {
  auto label = Get(releaseLabelId);
  return label != nullptr && label->IsTimeLimited();
}

bool ReleaseLabelMstTable::IsClosed(std::uint32_t releaseLabelId) {
  auto label = Get(releaseLabelId);
  return label == nullptr || label->IsClosed();
}

}  // namespace Tarsk
