#pragma once
// A plain holder of the platform library's application id and secret.

#include <string>

#include "tarsk/boot/IMGLConfig.h"

namespace Tarsk::MGL {

class MGLConfig final : public IMGLConfig {
 public:
  MGLConfig(std::string appId, std::string secret) : m_AppId(std::move(appId)), m_AppSecret(std::move(secret)) {}
  std::string AppId() const override { return m_AppId; }
  std::string AppSecret() const override { return m_AppSecret; }
  // "AppId :<id>"; the secret never goes into text.
  std::string ToString() const { return "AppId :" + m_AppId; }

 private:
  std::string m_AppId;
  std::string m_AppSecret;
};

}  // namespace Tarsk::MGL
