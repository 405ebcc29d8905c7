/*
 * Builds a JSON object from name and value pairs and dumps it as text.
 */
#include "tarskeditor/RecordJson.h"

#include "system/Json.h"

namespace TarskEditor::Detail {

std::string ToIndentedJson(std::initializer_list<JsonField> fields) {
  // Starting from object() makes an empty list give {} rather than null.
  nlohmann::ordered_json record = nlohmann::ordered_json::object();
  for (const auto& [name, value] : fields) record[name] = value;
  return record.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace TarskEditor::Detail
