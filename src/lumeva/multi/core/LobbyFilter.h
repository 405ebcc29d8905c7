#pragma once
// The SQL-like filter of a lobby's random joins and room lists, for example
//   ( 10500 > C1 AND 9500 < C1 ) AND ( C0 = 1 OR C0 = 3 )
// Operands are 32-bit integers and lobby keys (letters and digits, starting with a letter);
// comparisons =, <>, !=, <, <=, >, >=; AND binds before OR; parentheses group. The parser is
// bounded (MaxFilterBytes, MaxTokens, MaxDepth) and never throws: a text that does not parse
// gives an error. An empty filter matches every room. A comparison with a key the room does not
// have, or whose value is not an integer, is false.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lumeva/multi/core/RoomTypes.h"

namespace Lumeva::Multi {

class LobbyFilter {
 public:
  static constexpr std::size_t MaxTokens = 128;
  static constexpr std::size_t MaxDepth = 16;

  // None with `error` set when the text is not a filter.
  static std::optional<LobbyFilter> Parse(std::string_view text, std::string* error = nullptr);
  bool Matches(const PropertyTable& lobbyProperties) const;
  bool MatchesAll() const { return m_Nodes.empty(); }

 private:
  enum class Op : std::uint8_t { Eq, Ne, Lt, Le, Gt, Ge, And, Or };
  struct Operand {
    bool isKey = false;
    std::int32_t value = 0;
    std::string key;
  };
  struct Node {
    Op op = Op::Eq;
    int left = -1, right = -1;  // children of And / Or
    Operand a, b;               // operands of a comparison
  };
  friend class LobbyFilterParser;
  bool Eval(int node, const PropertyTable& props) const;
  std::vector<Node> m_Nodes;
  int m_Root = -1;
};

}  // namespace Lumeva::Multi
