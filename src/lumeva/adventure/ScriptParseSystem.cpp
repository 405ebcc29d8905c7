#include "lumeva/adventure/ScriptParseSystem.h"

#include "fenlow/general/EnumUtils.h"
#include "fenlow/text/StringExtensions.h"

namespace Tarsk::Scenes::Adventure {

namespace {

// A quoted piece: line breaks become the stand-in character and the quotes go.
void RewriteQuoted(std::string_view piece, std::string& out) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const char c = piece[i];
    if (c == ScriptParseSystem::SEARCH_CHAR) continue;
    if (c == '\r') {
      if (i + 1 < piece.size() && piece[i + 1] == '\n') ++i;
      out += ScriptParseSystem::DUMMY_CHAR;
    } else if (c == '\n') {
      out += ScriptParseSystem::DUMMY_CHAR;
    } else {
      out += c;
    }
  }
}

// The pieces between bars, quoted ones rewritten, joined again.
std::string JoinPieces(std::string_view contents) {
  std::string joined;
  joined.reserve(contents.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = contents.find(ScriptParseSystem::DELIM_CHAR, start);
    const std::string_view piece = contents.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    // A quote after the first character makes the piece a quoted one.
    if (piece.size() > 1 && piece.find(ScriptParseSystem::SEARCH_CHAR, 1) != std::string_view::npos) RewriteQuoted(piece, joined);
    else joined += piece;
    // The last piece has no bar after it, so the loop ends before one is added.
    if (bar == std::string_view::npos) break;
    joined += ScriptParseSystem::DELIM_CHAR;
    start = bar + 1;
  }
  return joined;
}

std::string_view Trim(std::string_view text) { return Fenlow::detail::TrimWhiteSpace(text); }

CommandType ReadCommandType(std::string_view column, std::int32_t lineNum) {
  const std::string_view name = Trim(column);
  // The first character alone decides between number and name. A number is cast without a range
  // check, so "99" gives a value outside the table; "9x" is never looked up as a name.
  if (!name.empty() && ((name[0] >= '0' && name[0] <= '9') || name[0] == '+' || name[0] == '-')) {
    if (auto number = Fenlow::StringExtensions::ToIntOrNull(std::string(name))) return static_cast<CommandType>(*number);
  } else {
    using Traits = Fenlow::EnumTraits<CommandType>;
    for (std::size_t i = 0; i < Traits::Count; ++i)
      if (Traits::Names[i] == name) return Traits::Values[i];
  }
  throw AdventureScriptError("adventure script: line " + std::to_string(lineNum) + " names no command: \"" +
                             std::string(column.substr(0, 64)) + "\"");
}

void ReadLine(std::string_view line, CommandList& list) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = line.find(ScriptParseSystem::DELIM_CHAR, start);
    std::string column(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    // Runs after the cut at the bars and on all columns, so a "$" typed in an unquoted column
    // becomes a line feed too.
    for (char& c : column)
      if (c == ScriptParseSystem::DUMMY_CHAR) c = ScriptParseSystem::ESCAPE_CHAR;
    columns.push_back(std::move(column));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // The count is tested first because column 1 exists only in a row with a bar. A command column
  // of blanks is not empty and ends in the error of ReadCommandType.
  if (columns.size() < 2 || columns[ScriptParseSystem::PARAM_COMMAND].empty()) return;
  const std::int32_t lineNum = Fenlow::StringExtensions::ToIntOrNull(columns[ScriptParseSystem::PARAM_LINENUM]).value_or(0);
  const CommandType type = ReadCommandType(columns[ScriptParseSystem::PARAM_COMMAND], lineNum);
  std::vector<CommandParam> params;
  params.reserve(columns.size() - 2);
  // A bar at the row's end leaves an empty last parameter: "4|PlayBgm|12|" gives "12" and "".
  for (std::size_t i = 2; i < columns.size(); ++i) params.emplace_back(std::move(columns[i]));
  list.push_back(std::make_shared<const NormalCommandData>(lineNum, type, std::move(params)));
}

}  // namespace

CommandList ScriptParseSystem::Read(std::string_view contents) const {
  // Checked before JoinPieces reserves a copy as large as the text.
  if (contents.size() > kMaxScriptBytes)
    throw AdventureScriptError("adventure script: " + std::to_string(contents.size()) + " bytes is more than a script may hold");
  const std::string joined = JoinPieces(contents);
  const std::string_view text = joined;
  CommandList list;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    ReadLine(text.substr(start, end - start), list);
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return list;
}

// The new list points to the same records as the old one.
CommandList ScriptParseSystem::CreateEpisodeCommand(const CommandList& list) {
  CommandList episode;
  for (const auto& c : list) {
    switch (c->CommandType()) {
      case CommandType::ShowBackground:
      case CommandType::ShowStill:
      case CommandType::Talk:
      case CommandType::PlayBgm:
        episode.push_back(c);
        break;
      default:
        break;
    }
  }
  return episode;
}

}  // namespace Tarsk::Scenes::Adventure
