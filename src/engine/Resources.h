#pragma once
// The resources folder (Application::resourcesPath()): assets by path without extension.
// Load finds the first file whose name without extension matches; paths that leave the
// folder ("..", absolute paths) find nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace Engine {

// A text or binary asset: its bytes, and the bytes read as UTF-8 text.
class TextAsset final : public EngineObject {
 public:
  static TextAsset* Create(std::string name, std::vector<std::uint8_t> bytes);
  const std::vector<std::uint8_t>& bytes() const { return m_Bytes; }
  std::string text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }

 private:
  TextAsset() = default;
  std::vector<std::uint8_t> m_Bytes;
};

class Resources {
 public:
  // Null when there is no such asset.
  static TextAsset* LoadTextAsset(const std::string& path);
  static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);
};

}  // namespace Engine
