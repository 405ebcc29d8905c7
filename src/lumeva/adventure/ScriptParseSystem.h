#pragma once
// Reads the text of an adventure script into its command records, in file order.
//
// A script is lines of bar-separated columns: the line number, the command name (or its
// number) and the parameters. A column in double quotes may hold line breaks and bars' worth
// of text: inside a quoted column line breaks become line feeds of the parameter and the
// quotes go. "$" in a line stands for a line feed. Rows with fewer than two columns or an
// empty command column are skipped; a line number that is not a number reads 0.
//
// A command column naming no command, or a script longer than kMaxScriptBytes, is a script
// error (AdventureScriptError): nothing of the script is returned.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lumeva/adventure/CommandData.h"

namespace Tarsk::Scenes::Adventure {

class AdventureScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptParseSystem {
 public:
  static constexpr char DELIM_CHAR = '|';
  static constexpr char DUMMY_CHAR = '$';
  static constexpr char SEARCH_CHAR = '"';
  static constexpr char ESCAPE_CHAR = '\n';
  static constexpr int PARAM_LINENUM = 0;
  static constexpr int PARAM_COMMAND = 1;
  // Far above any story; a larger text is refused before it is read.
  static constexpr std::size_t kMaxScriptBytes = 8u * 1024u * 1024u;

  void Init() {}
  CommandList Read(std::string_view contents) const;
  // Only the ShowBackground, ShowStill, Talk and PlayBgm commands of the list, in order.
  static CommandList CreateEpisodeCommand(const CommandList& list);
};

}  // namespace Tarsk::Scenes::Adventure
