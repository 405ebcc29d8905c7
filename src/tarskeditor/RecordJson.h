#pragma once
// Plain records written as indented JSON text (four spaces, fields in the given order), the
// form of the settings assets' ToString.

#include <initializer_list>
#include <string>
#include <utility>

namespace TarskEditor::Detail {

using JsonField = std::pair<const char*, const std::string&>;

// {"name": "value", ...} indented by four spaces; invalid UTF-8 is replaced, not thrown.
std::string ToIndentedJson(std::initializer_list<JsonField> fields);

}  // namespace TarskEditor::Detail
