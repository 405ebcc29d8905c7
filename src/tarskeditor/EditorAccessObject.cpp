/*
 * Turns one environment into text and creates the two concrete assets. ToString works through the
 * virtual getters, so a preset and a custom object with equal values give equal text. A preset
 * looks its shared config up anew on each endpoint call, so destroying that config later makes
 * ToString throw too.
 */
#include "tarskeditor/EditorAccessObject.h"

#include "system/Exceptions.h"
#include "tarskeditor/Adopt.h"

namespace TarskEditor {

namespace {
void AppendLine(std::string& out, const char* name, const std::string& value) {
  out += name;
  out += ':';
  out += value;
  out += '\n';
}
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string EditorAccessObject::ToString() const {
  std::string text;
  AppendLine(text, "Identifier", Identifier());
  AppendLine(text, "IsDebug", BoolText(IsDebug()));
  AppendLine(text, "Api", Api());
  AppendLine(text, "Cdn", Cdn());
  AppendLine(text, "Maintenance", Maintenance());
  AppendLine(text, "Inquiry", Inquiry());
  AppendLine(text, "AlbumCdn", AlbumCdn());
  // Only emptiness is tested: "k3y" gives True, an empty key False.
  AppendLine(text, "AlbumCdnEncryptKey", BoolText(!AlbumCdnEncryptKey().empty()));
  return text;
}

CustomAccessObject* CustomAccessObject::Create() { return Create(Fields{}); }

CustomAccessObject* CustomAccessObject::Create(Fields fields) {
  return Detail::Adopt(new CustomAccessObject(std::move(fields)));
}

PresetAccessObject* PresetAccessObject::Create() { return Create(Fields{}); }

PresetAccessObject* PresetAccessObject::Create(Fields fields) {
  return Detail::Adopt(new PresetAccessObject(std::move(fields)));
}

const EditorServerConfig& PresetAccessObject::Server() const {
  const EditorServerConfig* server = m_Fields.m_server.Get();
  // Null here covers a reference never set as well as a config destroyed since.
  if (server == nullptr)
    throw System::NullReferenceException("PresetAccessObject '" + m_Fields.m_identifier + "' has no server config.");
  return *server;
}

}  // namespace TarskEditor
