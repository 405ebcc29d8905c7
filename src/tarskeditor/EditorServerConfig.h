#pragma once
// Editor settings asset of one server's endpoints, shared by the preset access objects.

#include <memory>
#include <string>

#include "engine/Object.h"

namespace TarskEditor {

class EditorServerConfig final : public Engine::EngineObject {
 public:
  struct Fields {
    std::string m_apiServer;
    std::string m_cdnServer;
    std::string m_maintenanceFile;
    std::string m_inquiryServer;
    std::string m_AlbumCdnServer;
    std::string m_AlbumCdnEncryptKey;
  };

  // A new asset adopted by the object database.
  static EditorServerConfig* Create();
  static EditorServerConfig* Create(Fields fields);

  const std::string& Api() const { return m_Fields.m_apiServer; }
  const std::string& Cdn() const { return m_Fields.m_cdnServer; }
  const std::string& Maintenance() const { return m_Fields.m_maintenanceFile; }
  const std::string& Inquiry() const { return m_Fields.m_inquiryServer; }
  const std::string& AlbumCdnServer() const { return m_Fields.m_AlbumCdnServer; }
  const std::string& AlbumCdnEncryptKey() const { return m_Fields.m_AlbumCdnEncryptKey; }

  // The fields as indented JSON, without the album key.
  std::string ToString() const;

 private:
  explicit EditorServerConfig(Fields fields) : m_Fields(std::move(fields)) {}
  Fields m_Fields;
};

}  // namespace TarskEditor
