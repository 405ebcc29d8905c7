#pragma once
// Editor settings asset of the platform game library: application id and secret.

#include <memory>
#include <string>

#include "engine/Object.h"
#include "tarsk/boot/IMGLConfig.h"

namespace TarskEditor {

class EditorGameLibConfig final : public Engine::EngineObject, public Tarsk::MGL::IMGLConfig {
 public:
  struct Fields {
    std::string m_appId;
    std::string m_secret;
  };

  static EditorGameLibConfig* Create();
  static EditorGameLibConfig* Create(Fields fields);

  std::string AppId() const override { return m_Fields.m_appId; }
  std::string AppSecret() const override { return m_Fields.m_secret; }

  // The fields as indented JSON, without the secret.
  std::string ToString() const;

 private:
  explicit EditorGameLibConfig(Fields fields) : m_Fields(std::move(fields)) {}
  Fields m_Fields;
};

}  // namespace TarskEditor
