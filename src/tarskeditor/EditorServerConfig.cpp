/*
 * Creates the server settings asset and writes its endpoints as JSON through the shared record
 * writer.
 */
#include "tarskeditor/EditorServerConfig.h"

#include "tarskeditor/Adopt.h"
#include "tarskeditor/RecordJson.h"

namespace TarskEditor {

EditorServerConfig* EditorServerConfig::Create() { return Create(Fields{}); }

EditorServerConfig* EditorServerConfig::Create(Fields fields) {
  return Detail::Adopt(new EditorServerConfig(std::move(fields)));
}

std::string EditorServerConfig::ToString() const {
  // The order here is the order of the output. A field added to Fields appears only once it is
  // listed here too.
  return Detail::ToIndentedJson({{"m_apiServer", m_Fields.m_apiServer},
                                 {"m_cdnServer", m_Fields.m_cdnServer},
                                 {"m_maintenanceFile", m_Fields.m_maintenanceFile},
                                 {"m_inquiryServer", m_Fields.m_inquiryServer},
                                 {"m_AlbumCdnServer", m_Fields.m_AlbumCdnServer}});
}

}  // namespace TarskEditor
