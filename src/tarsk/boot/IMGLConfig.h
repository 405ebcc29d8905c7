#pragma once
// Minimal form of the platform game library's settings contract: the application id and
// secret. The client's configuration classes implement it; this header holds only the
// contract.

#include <string>

namespace Tarsk::MGL {

class IMGLConfig {
 public:
  virtual ~IMGLConfig() = default;
  virtual std::string AppId() const = 0;
  virtual std::string AppSecret() const = 0;
};

}  // namespace Tarsk::MGL
