#include "tarsk/records/RecordJson.h"

#include <utility>

#include "tarsk/records/RecordJsonImpl.h"

namespace Tarsk {

RecordReadError::RecordReadError(std::string path, std::string reason)
    : m_path(std::move(path)), m_reason(std::move(reason)) {
  m_what = m_path.empty() ? m_reason : m_path + ": " + m_reason;
}

void RecordReadError::Prepend(std::string_view part) {
  if (m_path.empty() || m_path.front() == '[')
    m_path.insert(0, part);
  else
    m_path.insert(0, std::string(part) + ".");
  m_what = m_path + ": " + m_reason;
}

}  // namespace Tarsk

namespace Tarsk::RecordJson {

void FailType(std::string_view expected, const std::string& found) {
  throw RecordReadError({}, "expected " + std::string(expected) + ", found " + found);
}

void FailRange(std::string_view expected, const std::string& found) {
  throw RecordReadError({}, "out of range for " + std::string(expected) + ": " + found);
}

Json ParseText(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    throw RecordReadError({}, std::string("not JSON: ") + e.what());
  }
}

std::string DumpText(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace Tarsk::RecordJson
