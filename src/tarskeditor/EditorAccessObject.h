#pragma once
// Editor assets describing one server environment: the abstract EditorAccessObject, the
// CustomAccessObject holding every endpoint itself, and the PresetAccessObject taking its
// endpoints from a shared EditorServerConfig.

#include <memory>
#include <string>

#include "engine/Object.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarskeditor/EditorServerConfig.h"

namespace TarskEditor {

class EditorAccessObject : public Engine::EngineObject, public Tarsk::IServerConfig {
 public:
  // One "Name:value\n" line per property; the album key line shows only whether a key is
  // set ("True" or "False"), never the key.
  std::string ToString() const;

 protected:
  EditorAccessObject() = default;
};

class CustomAccessObject final : public EditorAccessObject {
 public:
  struct Fields {
    std::string m_identifier;
    bool m_isDebug = false;
    std::string m_api;
    std::string m_cdn;
    std::string m_maintenance;
    std::string m_inquiry;
    std::string m_AlbumCdn;
    std::string m_AlbumCdnEncryptKey;
  };

  static CustomAccessObject* Create();
  static CustomAccessObject* Create(Fields fields);

  std::string Identifier() const override { return m_Fields.m_identifier; }
  bool IsDebug() const override { return m_Fields.m_isDebug; }
  std::string Api() const override { return m_Fields.m_api; }
  std::string Cdn() const override { return m_Fields.m_cdn; }
  std::string Maintenance() const override { return m_Fields.m_maintenance; }
  std::string Inquiry() const override { return m_Fields.m_inquiry; }
  std::string AlbumCdn() const override { return m_Fields.m_AlbumCdn; }
  std::string AlbumCdnEncryptKey() const override { return m_Fields.m_AlbumCdnEncryptKey; }

 private:
  explicit CustomAccessObject(Fields fields) : m_Fields(std::move(fields)) {}
  Fields m_Fields;
};

class PresetAccessObject final : public EditorAccessObject {
 public:
  struct Fields {
    std::string m_identifier;
    bool m_isDebug = false;
    Engine::Ref<EditorServerConfig> m_server;
  };

  static PresetAccessObject* Create();
  static PresetAccessObject* Create(Fields fields);

  std::string Identifier() const override { return m_Fields.m_identifier; }
  bool IsDebug() const override { return m_Fields.m_isDebug; }
  // The endpoints of m_server; without a (live) server config they throw
  // System::NullReferenceException.
  std::string Api() const override { return Server().Api(); }
  std::string Cdn() const override { return Server().Cdn(); }
  std::string Maintenance() const override { return Server().Maintenance(); }
  std::string Inquiry() const override { return Server().Inquiry(); }
  std::string AlbumCdn() const override { return Server().AlbumCdnServer(); }
  std::string AlbumCdnEncryptKey() const override { return Server().AlbumCdnEncryptKey(); }

 private:
  explicit PresetAccessObject(Fields fields) : m_Fields(std::move(fields)) {}
  const EditorServerConfig& Server() const;
  Fields m_Fields;
};

}  // namespace TarskEditor
