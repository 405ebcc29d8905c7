#pragma once
// Comma-separated values as RFC 4180 defines them: records end at LF or CRLF, fields are
// separated by ",", a field in double quotes may hold commas, line breaks and doubled quotes
// ("" for one "). A leading UTF-8 byte-order mark is skipped, empty lines are skipped, and
// a final line break ends the last record. Malformed input (a quote inside an unquoted
// field, text after a closing quote, an unterminated quote) throws System::FormatException
// naming the line.

#include <string>
#include <string_view>
#include <vector>

namespace Tarsk::Csv {

using Record = std::vector<std::string>;

std::vector<Record> Parse(std::string_view text);

}  // namespace Tarsk::Csv
