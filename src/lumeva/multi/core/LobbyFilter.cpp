/*
 * Compiles a filter text into a flat list of nodes and evaluates that list against a room's
 * properties. Parse bounds the length and lends a fresh filter to a parser, which first splits the
 * whole text into tokens and then walks them by recursive descent, writing nodes straight into the
 * filter. Nodes name their children by index, and the root index is set last, once the whole text
 * has been consumed. Matches starts at that root and recurses; a root below zero stands for the
 * empty filter.
 */
#include "lumeva/multi/core/LobbyFilter.h"

#include <cctype>
#include <charconv>

namespace Lumeva::Multi {

namespace {

enum class LobbyFilterTok { Int, Key, Cmp, And, Or, LParen, RParen, End };

struct LobbyFilterToken {
  LobbyFilterTok kind = LobbyFilterTok::End;
  std::string text;
  std::int32_t value = 0;
};

bool LobbyFilterAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool LobbyFilterDigit(char c) { return c >= '0' && c <= '9'; }

// `upper` must already be in capitals, since just `word` is folded. So "and" and "And" are
// operators too and cannot serve as keys.
bool LobbyFilterUpperEquals(std::string_view word, std::string_view upper) {
  if (word.size() != upper.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(word[i])) != upper[i]) return false;
  return true;
}

}  // namespace

class LobbyFilterParser {
 public:
  LobbyFilterParser(std::string_view text, LobbyFilter& out) : m_Text(text), m_Out(out) {}

  bool Run(std::string* error) {
    if (!Tokenize()) return Fail(error);
    if (m_Tokens.size() == 1) return true;  // only the end: an empty filter
    const int root = ParseOr(0);
    // Leftover tokens fail as well: "C0 = 1)" parses as a comparison, then stops at the bracket
    // and gets the general message.
    if (root < 0 || Peek().kind != LobbyFilterTok::End) return Fail(error);
    m_Out.m_Root = root;
    return true;
  }

 private:
  bool Fail(std::string* error) {
    if (error) *error = m_Error.empty() ? "not a filter" : m_Error;
    // Nodes added before the error are dropped, so the filter holds no half-built tree.
    m_Out.m_Nodes.clear();
    m_Out.m_Root = -1;
    return false;
  }

  bool Tokenize() {
    std::size_t i = 0;
    while (i < m_Text.size()) {
      // At most 128 tokens come before the End token, which also bounds the height of the tree.
      if (m_Tokens.size() >= LobbyFilter::MaxTokens) return Err("too many tokens");
      const char c = m_Text[i];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++i;
        continue;
      }
      LobbyFilterToken t;
      if (c == '(' || c == ')') {
        t.kind = c == '(' ? LobbyFilterTok::LParen : LobbyFilterTok::RParen;
        ++i;
      } else if (LobbyFilterDigit(c) || (c == '-' && i + 1 < m_Text.size() && LobbyFilterDigit(m_Text[i + 1]))) {
        std::size_t j = i + 1;
        while (j < m_Text.size() && LobbyFilterDigit(m_Text[j])) ++j;
        // Eleven characters fit "-2147483648", the longest plain 32-bit number. 99999999999 passes
        // here, is read in 64 bits without overflow and fails the range test below.
        if (j - i > 11) return Err("number too long");
        std::int64_t v = 0;
        const auto r = std::from_chars(m_Text.data() + i, m_Text.data() + j, v);
        if (r.ec != std::errc() || v < INT32_MIN || v > INT32_MAX) return Err("number out of range");
        t.kind = LobbyFilterTok::Int;
        t.value = static_cast<std::int32_t>(v);
        i = j;
      } else if (LobbyFilterAlpha(c)) {
        std::size_t j = i + 1;
        while (j < m_Text.size() && (LobbyFilterAlpha(m_Text[j]) || LobbyFilterDigit(m_Text[j]))) ++j;
        const std::string_view word = m_Text.substr(i, j - i);
        if (LobbyFilterUpperEquals(word, "AND")) {
          t.kind = LobbyFilterTok::And;
        } else if (LobbyFilterUpperEquals(word, "OR")) {
          t.kind = LobbyFilterTok::Or;
        } else {
          if (word.size() > RoomLimits::MaxKeyBytes) return Err("key too long");
          t.kind = LobbyFilterTok::Key;
          t.text = std::string(word);
        }
        i = j;
      } else if (c == '=' || c == '<' || c == '>' || c == '!') {
        std::size_t j = i + 1;
        // Takes two characters where they belong together, so "<=" is not split into "<" and "=".
        // This also forms "==", which ParsePrimary refuses.
        if (j < m_Text.size() && (m_Text[j] == '=' || (c == '<' && m_Text[j] == '>'))) ++j;
        t.kind = LobbyFilterTok::Cmp;
        t.text = std::string(m_Text.substr(i, j - i));
        if (t.text == "!") return Err("bad comparison");
        i = j;
      } else {
        return Err("unexpected character");
      }
      m_Tokens.push_back(std::move(t));
    }
    // The End token keeps Peek and Next inside the list, and makes a blank text exactly one token
    // long.
    m_Tokens.push_back(LobbyFilterToken{});
    return true;
  }

  bool Err(const char* why) {
    m_Error = why;
    return false;
  }
  const LobbyFilterToken& Peek() const { return m_Tokens[m_Pos]; }
  // Stays on the End token once there, so a text that breaks off, such as "C0 =", yields End
  // instead of a read past the list.
  const LobbyFilterToken& Next() { return m_Tokens[m_Pos < m_Tokens.size() - 1 ? m_Pos++ : m_Pos]; }

  // Indices stay valid while the vector grows, where pointers would not. Children are added before
  // their parent.
  int Add(LobbyFilter::Node node) {
    m_Out.m_Nodes.push_back(std::move(node));
    return static_cast<int>(m_Out.m_Nodes.size()) - 1;
  }

  // OR of ANDs: AND binds first.
  int ParseOr(std::size_t depth) { return ParseChain(depth, LobbyFilterTok::Or); }
  int ParseAnd(std::size_t depth) { return ParseChain(depth, LobbyFilterTok::And); }

  // Operands joined by one operator, left to right: ORs of ANDs, ANDs of primaries.
  int ParseChain(std::size_t depth, LobbyFilterTok joiner) {
    const auto operand = [&] { return joiner == LobbyFilterTok::Or ? ParseAnd(depth) : ParsePrimary(depth); };
    int left = operand();
    while (left >= 0 && Peek().kind == joiner) {
      Next();
      const int right = operand();
      if (right < 0) return -1;
      LobbyFilter::Node n;
      n.op = joiner == LobbyFilterTok::Or ? LobbyFilter::Op::Or : LobbyFilter::Op::And;
      n.left = left;
      n.right = right;
      // The chain grows to the left: a OR b OR c becomes (a OR b) OR c. 32 comparisons with 31
      // joiners take 127 tokens, so the token limit bounds the recursion in Eval as well.
      left = Add(std::move(n));
    }
    return left;
  }

  int ParsePrimary(std::size_t depth) {
    if (Peek().kind == LobbyFilterTok::LParen) {
      // Only brackets raise the depth: sixteen nested ones pass, the seventeenth is refused before
      // the recursion.
      if (depth + 1 > LobbyFilter::MaxDepth) {
        Err("nested too deeply");
        return -1;
      }
      Next();
      const int inner = ParseOr(depth + 1);
      if (inner < 0) return -1;
      if (Next().kind != LobbyFilterTok::RParen) {
        Err("missing )");
        return -1;
      }
      return inner;
    }
    LobbyFilter::Node n;
    if (!ParseOperand(n.a)) return -1;
    const LobbyFilterToken& cmp = Next();
    if (cmp.kind != LobbyFilterTok::Cmp) {
      Err("missing comparison");
      return -1;
    }
    if (cmp.text == "=") n.op = LobbyFilter::Op::Eq;
    else if (cmp.text == "<>" || cmp.text == "!=") n.op = LobbyFilter::Op::Ne;
    else if (cmp.text == "<") n.op = LobbyFilter::Op::Lt;
    else if (cmp.text == "<=") n.op = LobbyFilter::Op::Le;
    else if (cmp.text == ">") n.op = LobbyFilter::Op::Gt;
    else if (cmp.text == ">=") n.op = LobbyFilter::Op::Ge;
    else {
      Err("bad comparison");
      return -1;
    }
    if (!ParseOperand(n.b)) return -1;
    return Add(std::move(n));
  }

  // Accepts a number or a key on either side, so "10500 > C1" and "C1 < 10500" both work.
  bool ParseOperand(LobbyFilter::Operand& o) {
    const LobbyFilterToken& t = Next();
    if (t.kind == LobbyFilterTok::Int) {
      o.value = t.value;
      return true;
    }
    if (t.kind == LobbyFilterTok::Key) {
      o.isKey = true;
      o.key = t.text;
      return true;
    }
    return Err("missing operand");
  }

  std::string_view m_Text;
  LobbyFilter& m_Out;
  std::vector<LobbyFilterToken> m_Tokens;
  std::size_t m_Pos = 0;
  std::string m_Error;
};

// `error` is written on failure and left as it was on success.
std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text, std::string* error) {
  if (text.size() > RoomLimits::MaxFilterBytes) {
    if (error) *error = "filter too long";
    return std::nullopt;
  }
  LobbyFilter filter;
  LobbyFilterParser parser(text, filter);
  if (!parser.Run(error)) return std::nullopt;
  return filter;
}

bool LobbyFilter::Matches(const PropertyTable& lobbyProperties) const {
  return m_Root < 0 || Eval(m_Root, lobbyProperties);
}

bool LobbyFilter::Eval(int index, const PropertyTable& props) const {
  const Node& n = m_Nodes[static_cast<std::size_t>(index)];
  if (n.op == Op::And) return Eval(n.left, props) && Eval(n.right, props);
  if (n.op == Op::Or) return Eval(n.left, props) || Eval(n.right, props);
  const auto value = [&](const Operand& o) -> std::optional<std::int64_t> {
    if (!o.isKey) return o.value;
    const auto v = props.GetInt(o.key);
    if (!v) return std::nullopt;
    return *v;
  };
  const auto a = value(n.a);
  const auto b = value(n.b);
  // A missing value makes even <> false: "c0 <> 1" fails for a room that has just C0. Under an OR
  // the other side can still match.
  if (!a || !b) return false;
  switch (n.op) {
    case Op::Eq: return *a == *b;
    case Op::Ne: return *a != *b;
    case Op::Lt: return *a < *b;
    case Op::Le: return *a <= *b;
    case Op::Gt: return *a > *b;
    case Op::Ge: return *a >= *b;
    default: return false;
  }
}

}  // namespace Lumeva::Multi
