/*
 * Creates the game library settings asset and writes it as JSON, passing only the application id
 * to the writer, so the secret never enters the text.
 */
#include "tarskeditor/EditorGameLibConfig.h"

#include "tarskeditor/Adopt.h"
#include "tarskeditor/RecordJson.h"

namespace TarskEditor {

EditorGameLibConfig* EditorGameLibConfig::Create() { return Create(Fields{}); }

EditorGameLibConfig* EditorGameLibConfig::Create(Fields fields) {
  return Detail::Adopt(new EditorGameLibConfig(std::move(fields)));
}

std::string EditorGameLibConfig::ToString() const {
  return Detail::ToIndentedJson({{"m_appId", m_Fields.m_appId}});
}

}  // namespace TarskEditor
