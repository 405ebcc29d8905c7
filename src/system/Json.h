#pragma once
// The JSON library (nlohmann/json) as the client includes it: every file that reads or writes
// JSON includes this header rather than <nlohmann/json.hpp>.
//
// The document types, their writer, and their readers of the inputs the client parses (text in
// a string or a character range, bytes in a vector or a span) are instantiated once, in
// Json.cpp; the declarations below keep each includer from instantiating and compiling them
// again, which was about half of a JSON-heavy file's compile time. Other inputs (a stream)
// are instantiated where they are used, as before.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace System::JsonInput {
using Text = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using Chars = nlohmann::detail::iterator_input_adapter<const char*>;
using Bytes = nlohmann::detail::iterator_input_adapter<std::vector<std::uint8_t>::const_iterator>;
using ByteSpan = nlohmann::detail::iterator_input_adapter<std::span<const std::uint8_t>::iterator>;
}  // namespace System::JsonInput

// The instantiations of one document type, each preceded by `prefix` (extern, or nothing).
#define SYSTEM_JSON_READER(prefix, Document, Input)                                  \
  prefix template class nlohmann::detail::lexer<Document, System::JsonInput::Input>; \
  prefix template class nlohmann::detail::parser<Document, System::JsonInput::Input>;
#define SYSTEM_JSON_DOCUMENT(prefix, Template, Document)                           \
  prefix template class Template;                                                  \
  prefix template class nlohmann::detail::serializer<Document>;                    \
  prefix template class nlohmann::detail::json_sax_dom_parser<Document>;           \
  prefix template class nlohmann::detail::json_sax_dom_callback_parser<Document>;  \
  SYSTEM_JSON_READER(prefix, Document, Text)                                       \
  SYSTEM_JSON_READER(prefix, Document, Chars)                                      \
  SYSTEM_JSON_READER(prefix, Document, Bytes)                                      \
  SYSTEM_JSON_READER(prefix, Document, ByteSpan)
#define SYSTEM_JSON_TEMPLATES(prefix)                                                    \
  SYSTEM_JSON_DOCUMENT(prefix, nlohmann::basic_json<>, nlohmann::json)                   \
  SYSTEM_JSON_DOCUMENT(prefix, nlohmann::basic_json<nlohmann::ordered_map>, nlohmann::ordered_json)

SYSTEM_JSON_TEMPLATES(extern)
