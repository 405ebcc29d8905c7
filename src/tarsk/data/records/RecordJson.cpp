/*
 * Builds the errors for reading JSON records and handles the fields in RecvData. The Fail
 * functions and ParseText throw a RecordReadError with an empty path, and Prepend puts enclosing
 * parts in front of it, innermost first, rebuilding the message.
 */
#include "tarsk/data/records/RecordJson.h"

#include <utility>

#include "tarsk/data/records/RecordJsonImpl.h"

namespace Tarsk {

RecordReadError::RecordReadError(std::string path, std::string reason)
    : m_path(std::move(path)), m_reason(std::move(reason)) {
  m_what = m_path.empty() ? m_reason : m_path + ": " + m_reason;
}

void RecordReadError::Prepend(std::string_view part) {
  // No dot goes before an index: "[3]" prefixed with "items" becomes "items[3]", and prefixing
  // that with "data" gives "data.items[3]".
  if (m_path.empty() || m_path.front() == '[')
    m_path.insert(0, part);
  else
    m_path.insert(0, std::string(part) + ".");
  m_what = m_path + ": " + m_reason;
}

}  // namespace Tarsk

namespace Tarsk::RecordJson {

namespace {

std::string Describe(const Json& found) {
  // Strings, arrays and objects show their type name only, which keeps long content out of the
  // message.
  if (found.is_number() || found.is_boolean()) return found.dump();
  return found.type_name();
}

}  // namespace

void FailType(std::string_view expected, const Json& found) {
  throw RecordReadError({}, "expected " + std::string(expected) + ", found " + Describe(found));
}

void FailRange(std::string_view expected, const Json& found) {
  throw RecordReadError({}, "out of range for " + std::string(expected) + ": " + Describe(found));
}

Json ParseText(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    throw RecordReadError({}, std::string("not JSON: ") + e.what());
  }
}

// Invalid UTF-8 is written as the replacement character; the default handler would throw instead.
std::string DumpText(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

void ReadHeader(const Json& j, RecvData& out) {
  ReadKey(j, "code", out.code);
  ReadKey(j, "server_time", out.server_time);
  ReadKey(j, "message", out.message);
}

void WriteHeader(Json& j, const RecvData& in) {
  j["code"] = in.code;
  j["server_time"] = in.server_time;
  if (!in.message.empty()) j["message"] = in.message;
}

}  // namespace Tarsk::RecordJson
