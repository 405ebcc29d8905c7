#pragma once
// The key of the master-data files: the asset path of a table's file and its plain content.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TextAsset;
}

namespace Tarsk {

class GameMstKey {
 public:
  // `assetPath` with ".bytes" appended unless it already ends so.
  static std::string GetPath(std::string_view assetPath);
  // The plain content (gzip bytes) of a master file, decrypted with the master-data pass
  // phrase (Encrypt::KeySettings). Throws as Cryptograph::Crypter::Decrypt does.
  static std::vector<std::uint8_t> Get(const Engine::TextAsset& textAsset);
  static std::vector<std::uint8_t> Get(std::span<const std::uint8_t> file);
  // A master file of `content` (gzip bytes), for authoring.
  static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> content);
};

}  // namespace Tarsk
