/*
 * Turns UTF-8 source text into a flat list of styled characters, with links and sprites in side
 * lists that the characters refer to by index. Parser walks the bytes once; at a '<' it tries a
 * tag, and one that is unknown, malformed or too long is shown as plain text. Accepted style tags
 * change the current style, kept in small stacks and counters, and Emit copies that style into
 * each character, so a reader of the result needs no tags.
 */
#include "engine/text/RichText.h"

#include <unicode/utf8.h>

#include <array>
#include <charconv>

namespace Engine {

namespace {

// Longest distance from '<' to '>', so a stray '<' far before a '>' stays text and a tag's body
// has at most 127 bytes.
constexpr std::size_t kMaxTagLength = 128;
constexpr int kMaxDepth = 16;

// ASCII only, so the result does not depend on the locale and the bytes of longer UTF-8 sequences
// pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Accepts 3, 4, 6 or 8 hex digits after '#', or a name from the table, in either case; out is
// written only on success.
bool ParseColor(std::string_view v, Color& out) {
  v = Unquote(v);
  if (!v.empty() && v[0] == '#') {
    const std::string_view hex = v.substr(1);
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < hex.size() && i < d.size(); ++i) {
      d[i] = HexDigit(hex[i]);
      if (d[i] < 0) return false;
    }
    auto pair = [&](int i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
    // A short digit is doubled, as d * 17 is d * 16 + d: #f80 gives 255, 136 and 0, the same as
    // #ff8800.
    auto single = [&](int i) { return static_cast<float>(d[i] * 17) / 255.0f; };
    switch (hex.size()) {
      case 3: out = {single(0), single(1), single(2), 1.0f}; return true;
      case 4: out = {single(0), single(1), single(2), single(3)}; return true;
      case 6: out = {pair(0), pair(2), pair(4), 1.0f}; return true;
      case 8: out = {pair(0), pair(2), pair(4), pair(6)}; return true;
      default: return false;
    }
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr std::array<Named, 8> kNamed{{{"black", {0, 0, 0, 1}},
                                                {"blue", {0, 0, 1, 1}},
                                                {"green", {0, 1, 0, 1}},
                                                {"orange", {1, 128.0f / 255.0f, 0, 1}},
                                                {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
                                                {"red", {1, 0, 0, 1}},
                                                {"white", {1, 1, 1, 1}},
                                                {"yellow", {1, 1, 0, 1}}}};
  for (const Named& n : kNamed) {
    if (EqualsNoCase(v, n.name)) {
      out = n.color;
      return true;
    }
  }
  return false;
}

bool ParseNumber(std::string_view v, float& out) {
  if (v.empty()) return false;
  const char* end = v.data() + v.size();
  auto [p, ec] = std::from_chars(v.data(), end, out);
  // The whole text must be a number: "12px" leaves p before end. from_chars also reads inf and
  // nan, which isfinite refuses.
  return ec == std::errc() && p == end && std::isfinite(out);
}

// Works out a nested size from the one around it: a plain number replaces it, a percentage scales
// it with its offset, and a sign adds to the offset. Inside an absolute 20 with delta 4, "50%"
// gives 10 and 2, "+3" gives 20 and 7, and "30" gives 30 and 0.
bool ParseSize(std::string_view v, const SizeSpec& parent, SizeSpec& out) {
  v = Unquote(v);
  if (v.empty()) return false;
  out = parent;
  float n = 0.0f;
  if (v.back() == '%') {
    if (!ParseNumber(v.substr(0, v.size() - 1), n) || n < 0.0f) return false;
    const float f = n / 100.0f;
    // A negative absolute means that none is set; the factor then goes into the scale.
    if (out.absolute >= 0.0f) {
      out.absolute *= f;
    } else {
      out.scale *= f;
    }
    out.delta *= f;
    return true;
  }
  if (v.front() == '+' || v.front() == '-') {
    const bool negative = v.front() == '-';
    if (!ParseNumber(v.substr(1), n)) return false;
    out.delta += negative ? -n : n;
    return true;
  }
  if (!ParseNumber(v, n) || n < 0.0f) return false;
  out = SizeSpec{n, 1.0f, 0.0f};
  return true;
}

bool ParseIndex(std::string_view v, std::int32_t& out) {
  v = Unquote(v);
  if (v.empty()) return false;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // Overflow is reported through ec. A negative number is already in out by now, so callers must
  // drop it on false.
  return ec == std::errc() && p == v.data() + v.size() && out >= 0;
}

// A tag's name and its value after "=" (or after the first space, for attributes).
struct Tag {
  std::string_view name;
  std::string_view value;
  std::string_view attributes;  // after the name and a space
  bool hasValue = false;
};

Tag Split(std::string_view body) {
  Tag tag;
  // Whichever comes first, '=' or a space, ends the name: "size=30" has the value "30", while
  // "sprite index=3" has the attributes "index=3".
  std::size_t end = 0;
  while (end < body.size() && body[end] != '=' && body[end] != ' ') ++end;
  tag.name = body.substr(0, end);
  if (end < body.size() && body[end] == '=') {
    tag.value = body.substr(end + 1);
    tag.hasValue = true;
  } else if (end < body.size()) {
    tag.attributes = body.substr(end + 1);
  }
  return tag;
}

// The value of `key=` among space-separated attributes (quoted values may hold spaces).
bool Attribute(std::string_view attrs, std::string_view key, std::string_view& out) {
  // Steps through the pairs from the left; a word without '=' or an unclosed quote ends the search
  // with false, even when the key follows later.
  std::size_t i = 0;
  while (i < attrs.size()) {
    while (i < attrs.size() && attrs[i] == ' ') ++i;
    std::size_t eq = i;
    while (eq < attrs.size() && attrs[eq] != '=' && attrs[eq] != ' ') ++eq;
    if (eq >= attrs.size() || attrs[eq] != '=') return false;
    const std::string_view name = attrs.substr(i, eq - i);
    std::size_t v = eq + 1, vend = v;
    if (v < attrs.size() && (attrs[v] == '"' || attrs[v] == '\'')) {
      vend = attrs.find(attrs[v], v + 1);
      if (vend == std::string_view::npos) return false;
      ++vend;
    } else {
      while (vend < attrs.size() && attrs[vend] != ' ') ++vend;
    }
    if (EqualsNoCase(name, key)) {
      out = Unquote(attrs.substr(v, vend - v));
      return true;
    }
    i = vend;
  }
  return false;
}

class Parser {
 public:
  Parser(std::string_view source, ParsedText& out) : m_Source(source), m_Out(out) {}

  void Run(bool richText) {
    std::size_t i = 0;
    const std::size_t n = m_Source.size();
    while (i < n) {
      // A refused tag leaves i in place, so the '<' is then decoded below as an ordinary
      // character.
      if (richText && m_Source[i] == '<' && TryTag(i)) continue;
      const auto start = static_cast<std::uint32_t>(i);
      UChar32 c = 0;
      std::int32_t pos = static_cast<std::int32_t>(i);
      U8_NEXT(m_Source.data(), pos, static_cast<std::int32_t>(n), c);
      i = static_cast<std::size_t>(pos);
      // U8_NEXT gives a negative value for ill-formed UTF-8 but still advances, so the loop goes
      // on and the bad bytes show as U+FFFD.
      if (c < 0) c = 0xFFFD;
      // Dropping the return makes "\r\n" one line break; source positions still count its byte.
      if (c == '\r') continue;
      if (c == '\t') c = ' ';
      Emit(static_cast<char32_t>(c), start, c == '\n' ? StyledCharKind::LineBreak : StyledCharKind::Glyph);
    }
    CloseLink();
  }

 private:
  void Emit(char32_t c, std::uint32_t source, StyledCharKind kind, std::int32_t sprite = -1) {
    StyledChar ch;
    ch.codepoint = c;
    ch.sourceIndex = source;
    ch.kind = kind;
    ch.bold = m_Bold > 0;
    ch.hasColor = m_ColorDepth > 0;
    // The innermost colour is at depth - 1. It is copied, so a later closing tag does not affect
    // characters already emitted.
    if (ch.hasColor) ch.color = m_Colors[m_ColorDepth - 1];
    ch.size = m_SizeDepth > 0 ? m_Sizes[m_SizeDepth - 1] : SizeSpec{};
    ch.link = m_Link;
    ch.sprite = sprite;
    m_Out.chars.push_back(ch);
  }

  // Tags nested deeper than the stacks keep the innermost kept style; their closing tags
  // are matched first.
  static void Pop(int& depth, int& overflow) {
    // With 18 nested colours the stack holds 16 and overflow is 2, so the first two closing tags
    // only lower the overflow and the third removes a kept colour.
    if (overflow > 0) {
      --overflow;
    } else if (depth > 0) {
      --depth;
    }
  }

  std::uint32_t AddName(std::string_view name) {
    // An offset stays right when the string reallocates, which a pointer would not.
    const auto offset = static_cast<std::uint32_t>(m_Out.names.size());
    m_Out.names.append(name);
    return offset;
  }

  void CloseLink() {
    if (m_Link < 0) return;
    RichTextLink& link = m_Out.links[static_cast<std::size_t>(m_Link)];
    link.characterCount = static_cast<std::int32_t>(m_Out.chars.size()) - link.firstCharacter;
    m_Link = -1;
  }

  // Applies the tag starting at `i` and moves past it; false to show it as text.
  bool TryTag(std::size_t& i) {
    const std::size_t close = m_Source.find('>', i + 1);
    if (close == std::string_view::npos || close - i > kMaxTagLength) return false;
    const std::string_view body = m_Source.substr(i + 1, close - i - 1);
    // Apply changes nothing when it returns false, so the same bytes can be shown as text.
    if (!Apply(body, static_cast<std::uint32_t>(i))) return false;
    i = close + 1;
    return true;
  }

  bool Apply(std::string_view body, std::uint32_t source) {
    if (body.empty()) return false;
    // A closing tag with nothing open is still taken out of the text; the counters stop at zero.
    if (body[0] == '/') {
      const std::string_view name = body.substr(1);
      if (EqualsNoCase(name, "color")) {
        Pop(m_ColorDepth, m_ColorOverflow);
      } else if (EqualsNoCase(name, "size")) {
        Pop(m_SizeDepth, m_SizeOverflow);
      } else if (EqualsNoCase(name, "b")) {
        if (m_Bold > 0) --m_Bold;
      } else if (EqualsNoCase(name, "link")) {
        CloseLink();
      } else {
        return false;
      }
      return true;
    }
    const Tag tag = Split(body);
    if (EqualsNoCase(tag.name, "b") && !tag.hasValue && tag.attributes.empty()) {
      ++m_Bold;
      return true;
    }
    if (EqualsNoCase(tag.name, "br") && !tag.hasValue && tag.attributes.empty()) {
      Emit(U'\n', source, StyledCharKind::LineBreak);
      return true;
    }
    if (EqualsNoCase(tag.name, "color") && tag.hasValue) {
      Color c;
      if (!ParseColor(tag.value, c)) return false;
      if (m_ColorDepth < kMaxDepth) {
        m_Colors[m_ColorDepth++] = c;
      } else {
        ++m_ColorOverflow;
      }
      return true;
    }
    if (EqualsNoCase(tag.name, "size") && tag.hasValue) {
      SizeSpec s;
      if (!ParseSize(tag.value, m_SizeDepth > 0 ? m_Sizes[m_SizeDepth - 1] : SizeSpec{}, s)) return false;
      if (m_SizeDepth < kMaxDepth) {
        m_Sizes[m_SizeDepth++] = s;
      } else {
        ++m_SizeOverflow;
      }
      return true;
    }
    if (EqualsNoCase(tag.name, "link") && tag.hasValue) {
      // Links do not nest: a new one ends the one before, and a single closing tag ends the new
      // one.
      CloseLink();
      const std::string_view id = Unquote(tag.value);
      RichTextLink link;
      link.idOffset = AddName(id);
      link.idLength = static_cast<std::uint32_t>(id.size());
      link.firstCharacter = static_cast<std::int32_t>(m_Out.chars.size());
      m_Link = static_cast<std::int32_t>(m_Out.links.size());
      m_Out.links.push_back(link);
      return true;
    }
    if (EqualsNoCase(tag.name, "sprite")) {
      RichTextSprite sprite;
      std::string_view v;
      // Three forms, tried in order: "sprite=3", a non-empty name, then an index; the name wins
      // when both attributes are given.
      if (tag.hasValue) {
        if (!ParseIndex(tag.value, sprite.index)) return false;
      } else if (Attribute(tag.attributes, "name", v) && !v.empty()) {
        sprite.nameOffset = AddName(v);
        sprite.nameLength = static_cast<std::uint32_t>(v.size());
      } else if (Attribute(tag.attributes, "index", v)) {
        if (!ParseIndex(v, sprite.index)) return false;
      } else {
        return false;
      }
      m_Out.sprites.push_back(sprite);
      Emit(U'\uFFFC', source, StyledCharKind::Sprite, static_cast<std::int32_t>(m_Out.sprites.size() - 1));
      return true;
    }
    return false;
  }

  std::string_view m_Source;
  ParsedText& m_Out;
  std::array<Color, kMaxDepth> m_Colors{};
  std::array<SizeSpec, kMaxDepth> m_Sizes{};
  int m_ColorDepth = 0;
  int m_SizeDepth = 0;
  int m_ColorOverflow = 0;
  int m_SizeOverflow = 0;
  int m_Bold = 0;
  // Index into the links of the output; -1 while none is open.
  std::int32_t m_Link = -1;
};

}  // namespace

void ParseRichText(std::string_view source, bool richText, ParsedText& out) {
  // Cleared first, because the parser appends and takes its indices and offsets from the current
  // sizes of these lists.
  out.clear();
  Parser(source, out).Run(richText);
}

}  // namespace Engine
