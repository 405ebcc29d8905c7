/*
 * Splits CSV text into records in one forward pass, counting lines for its error messages. Bad
 * quoting throws; a header row comes back like any other record, and field counts are not
 * compared.
 */
#include "tarsk/masterdata/base/Csv.h"

#include "system/Exceptions.h"

namespace Tarsk::Csv {
namespace {

[[noreturn]] void Fail(std::size_t line, const char* fault) {
  throw System::FormatException("CSV line " + std::to_string(line) + ": " + fault + ".");
}

}  // namespace

std::vector<Record> Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<Record> records;
  std::size_t pos = 0;
  std::size_t line = 1;
  const std::size_t n = text.size();
  // A carriage return ends a line only before a line feed; alone it is field data.
  auto atLineEnd = [&](std::size_t at) { return at >= n || text[at] == '\n' || (text[at] == '\r' && at + 1 < n && text[at + 1] == '\n'); };
  auto skipLineEnd = [&] {
    if (pos < n && text[pos] == '\r') ++pos;
    if (pos < n && text[pos] == '\n') ++pos;
    ++line;
  };
  while (pos < n) {
    if (atLineEnd(pos)) {  // empty line
      skipLineEnd();
      continue;
    }
    Record record;
    // Kept because line moves on inside quoted text; an unclosed quote is reported where its
    // record began.
    const std::size_t recordLine = line;
    while (true) {
      std::string field;
      if (pos < n && text[pos] == '"') {
        ++pos;
        while (true) {
          if (pos >= n) Fail(recordLine, "a quoted field is not closed");
          char c = text[pos++];
          if (c == '"') {
            // A doubled quote stands for one, so "a""b" reads as a"b.
            if (pos < n && text[pos] == '"') {
              field += '"';
              ++pos;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          field += c;
        }
        if (pos < n && text[pos] != ',' && !atLineEnd(pos)) Fail(line, "text follows a closing quote");
      } else {
        std::size_t start = pos;
        while (pos < n && text[pos] != ',' && !atLineEnd(pos)) {
          if (text[pos] == '"') Fail(line, "a quote inside an unquoted field");
          ++pos;
        }
        field.assign(text.substr(start, pos - start));
      }
      record.push_back(std::move(field));
      // A comma always starts another field, even at the end of the text: "a," gives "a" and an
      // empty field.
      if (pos < n && text[pos] == ',') {
        ++pos;
        continue;
      }
      break;
    }
    records.push_back(std::move(record));
    if (pos < n) skipLineEnd();
  }
  return records;
}

}  // namespace Tarsk::Csv
