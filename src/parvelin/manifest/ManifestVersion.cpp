/*
 * Turns published version lists into records and picks the one a load should use. Text enters
 * through ParseCsv or ParseJson, which share a size limit: the CSV path checks and normalises
 * dates, while the JSON path takes strings as they stand. DoGet then orders the records by
 * BuildDate, which parses each stored date string again. In DLManifestVersionLoader, LoadWait has
 * to run to its end first, leaving either the text or an error, and Get parses that text
 * afterwards. Dates are whole seconds from 0001-01-01, converted by way of day counts from 1970.
 */
#include "parvelin/manifest/ManifestVersion.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include "system/Json.h"

#include "engine/Application.h"
#include "system/Exceptions.h"

namespace Parvelin {

namespace {

// Days from 1970-01-01 to a Gregorian date. Years are counted from March, so the leap day comes
// last and eras of 400 years have 146097 days each. For 1970-01-01, y becomes 1969, era 4, yoe
// 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // The -3 is converted to unsigned and the sum wraps back into range, so March gives 0 and
  // February 11.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, hence 1
// January; the last step moves the March-based year 1969 on to 1970.
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

// DaysFromCivil(1, 1, 1) is -719162, which makes this 62135596800.
const std::int64_t kEpochOffset = -DaysFromCivil(1, 1, 1) * 86400;  // seconds from 0001-01-01 to 1970

// Splits at "\n", "\r" or "\r\n". Empty lines inside the text are kept, so line numbers in error
// messages stay right; a final line break adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(std::move(line));
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::optional<std::int64_t> ManifestVersion::ParseDate(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char a = 0, b = 0, t = 0;
  int consumed = 0;
  // %n is not counted in the 9 and is compared with the whole length, so trailing text is refused.
  // The widths are maxima: "2026/1/2 3:4:5" passes too.
  if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c%2d:%2d:%2d%n", &y, &a, &mo, &b, &d, &t, &h, &mi, &s, &consumed) != 9 ||
      static_cast<std::size_t>(consumed) != text.size())
    return std::nullopt;
  if (a != b || (a != '/' && a != '-') || (t != ' ' && t != 'T')) return std::nullopt;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes kDays. %2d also reads a sign, hence the tests for
  // negative times.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return std::nullopt;
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + kEpochOffset + h * 3600 + mi * 60 + s;
}

std::string ManifestVersion::FormatDate(std::int64_t seconds) {
  const std::int64_t unix = seconds - kEpochOffset;
  std::int64_t days = unix / 86400, rem = unix % 86400;
  // Division truncates toward zero, so times before 1970 need flooring: -1 gives day 0 and rem -1,
  // corrected to day -1 and 86399, which is 23:59:59.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  std::int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  char out[96];
  std::snprintf(out, sizeof out, "%04lld/%02u/%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                static_cast<long long>(rem / 3600), static_cast<long long>(rem / 60 % 60), static_cast<long long>(rem % 60));
  return out;
}

// The minimum makes undated records sort before every dated one instead of dropping them.
std::int64_t ManifestVersion::BuildDate() const {
  return ParseDate(date_time).value_or(std::numeric_limits<std::int64_t>::min());
}

ManifestVersionTable ManifestVersionTable::ParseCsv(const std::string& text) {
  if (text.size() > kMaxBytes) throw System::FormatException("version list too large");
  ManifestVersionTable table;
  const auto lines = Lines(text);
  // Starts at 1 to skip the header, whose names are not looked at; columns go by position. There
  // is no quoting, values after the fourth are ignored, and an empty line counts as one value and
  // throws.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> values;
    std::size_t start = 0;
    for (;;) {
      const auto comma = lines[i].find(',', start);
      values.push_back(lines[i].substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (values.size() < 4) throw System::FormatException("version list line " + std::to_string(i + 1) + " has fewer than four values");
    const auto date = ManifestVersion::ParseDate(values[3]);
    if (!date) throw System::FormatException("version list line " + std::to_string(i + 1) + ": no date: " + values[3]);
    // Hash and date are stored in the form ToString and FormatDate give, so "2026-02-03T04:05:06"
    // becomes "2026/02/03 04:05:06".
    table.m_list.push_back({values[0], values[1], Bundles::Hash128::Parse(values[2]).ToString(), ManifestVersion::FormatDate(*date)});
  }
  return table;
}

// Fields are written raw, so they must hold no comma or line break if ParseCsv is to read them
// back.
std::string ManifestVersionTable::WriteCsv() const {
  std::string out = "environment,develop_version,asset_hash,date_time\n";
  for (const auto& v : m_list) out += v.environment + "," + v.develop_version + "," + v.asset_hash + "," + v.date_time + "\n";
  return out;
}

ManifestVersionTable ManifestVersionTable::ParseJson(const std::string& text) {
  if (text.size() > kMaxBytes) throw System::FormatException("version list too large");
  // With exceptions turned off, malformed text yields a discarded value that is no object, so it
  // ends in the same FormatException as a wrong shape.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("m_list") || !json["m_list"].is_array())
    throw System::FormatException("not a version list");
  ManifestVersionTable table;
  auto text_of = [](const nlohmann::json& row, const char* key) {
    // A const json needs the key to exist before [] is used, hence contains first. A missing or
    // non-string field becomes an empty string.
    return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : std::string();
  };
  for (const auto& row : json["m_list"]) {
    if (!row.is_object()) throw System::FormatException("not a version record");
    table.m_list.push_back({text_of(row, "environment"), text_of(row, "develop_version"), text_of(row, "asset_hash"),
                            text_of(row, "date_time")});
  }
  return table;
}

std::string ManifestVersionTable::WriteJson() const {
  auto list = nlohmann::json::array();
  for (const auto& v : m_list)
    list.push_back({{"environment", v.environment}, {"develop_version", v.develop_version}, {"asset_hash", v.asset_hash},
                    {"date_time", v.date_time}});
  return nlohmann::json{{"m_list", std::move(list)}}.dump(4);
}

std::string AppVersionEnvGetter::Get(const Platform&) const { return Engine::Application::version(); }

std::optional<ManifestVersion> NewestVersionSelector::Get(const Platform& platform, const ManifestVersionTable& table) const {
  const auto environment = m_EnvGetter->Get(platform);
  const auto version = m_VersionGetter->Get(platform);
  return DoGet(table, environment, version);
}

std::optional<ManifestVersion> NewestVersionSelector::DoGet(const ManifestVersionTable& table, const std::string& environment,
                                                            const std::string& version) {
  std::vector<const ManifestVersion*> ordered;
  for (const auto& v : table.m_list) ordered.push_back(&v);
  // Ascending and stable, so the last match below is the newest, and among equal dates the one
  // later in the list.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->BuildDate() < b->BuildDate(); });
  const ManifestVersion* found = nullptr;
  for (const auto* v : ordered)
    if (v->environment == environment && v->develop_version == version) found = v;
  if (found == nullptr) return std::nullopt;
  return *found;
}

Engine::Coroutine DLManifestVersionLoader::LoadWait() {
  // Cleared first so that a repeated load cannot leave the former text or error behind.
  m_Datas.reset();
  m_Error.reset();
  m_Req = Engine::WebRequest::Get(m_Location->FullPath());
  m_Req->SendWebRequest();
  while (!m_Req->isDone()) co_yield nullptr;
  if (m_Req->isHttpError()) {
    m_Error = Downloads::ParvelinResult::HttpError(m_Location.get(), m_Req->responseCode(), m_Req->error());
  } else if (m_Req->isNetworkError()) {
    m_Error = Downloads::ParvelinResult::NetworkError(m_Location.get(), m_Req->responseCode(), m_Req->error());
  } else {
    m_Datas = m_Req->text();
  }
}

// Without text, the error set by LoadWait stays as it is. When the list is readable but no record
// matches, the result is empty and m_Error is not set.
std::optional<ManifestVersion> DLManifestVersionLoader::Get(const Platform& platform) {
  if (!m_Datas) return std::nullopt;
  try {
    const auto table = m_Form == Form::Csv ? ManifestVersionTable::ParseCsv(*m_Datas) : ManifestVersionTable::ParseJson(*m_Datas);
    return m_Selector.Get(platform, table);
  } catch (const System::FormatException& e) {
    m_Error = Downloads::ParvelinResult::ClientError(std::string("Version list unreadable: ") + e.what());
    return std::nullopt;
  }
}

// Can be called repeatedly, and the destructor calls it as well. Get gives no version afterwards,
// but m_Error is kept.
void DLManifestVersionLoader::Dispose() {
  m_Datas.reset();
  if (m_Req) m_Req->Dispose();
  m_Req = nullptr;
}

}  // namespace Parvelin
