#pragma once
// AstcHeader: turns .astc picture files (16-byte header, then the compressed blocks) into
// textures, decoding the blocks on the processor with libastcenc. Requests are queued and
// served one per frame by the shared reader component, so a page of many pictures spreads its
// decoding over several frames. Only 5x5, 6x6 and 8x8 blocks are read; the data behind the
// header must be exactly the size the header implies, and each side is at most kMaxSide.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "system/Delegate.h"

namespace Lumeva::Scripts::Album {

class AstcHeader : public Engine::Behaviour {
 public:
  static constexpr int HEADER_SIZE = 16;
  static constexpr int OFFSET_BLOCK_WIDTH = 4;
  static constexpr int OFFSET_BLOCK_HEIGHT = 5;
  static constexpr int OFFSET_WIDTH = 7;
  static constexpr int OFFSET_HEIGH = 10;
  static constexpr int kMaxSide = 4096;

  // The compressed formats read (block width x height).
  enum class Format : std::int32_t { None = -1, ASTC_5x5 = 0, ASTC_6x6 = 1, ASTC_8x8 = 2 };

  struct ProgressData {
    std::int32_t totalCount = 0;
    std::int32_t processedCount = 0;
    bool IsRuntime() const;
  };

  using TextureCallback = System::Action<Engine::Texture2D*>;

  static AstcHeader* Instance();
  // Queues the file on the shared reader; the callback runs from its frame update, never here.
  // Throws System::InvalidOperationException when there is no shared reader.
  static void Read(std::vector<std::uint8_t> fileData, TextureCallback onComplete);

  // A texture made from the file, or none (too short, empty size, a side above kMaxSide, an
  // unsupported block size, data that is not the size the header implies, undecodable blocks).
  static Engine::Texture2D* GetTexture(std::span<const std::uint8_t> fileData);
  // The decoded pixels, bottom row first (as textures keep them); none as for GetTexture.
  static std::optional<std::vector<Engine::Color32>> Decode(std::span<const std::uint8_t> fileData, Engine::Vector2Int& size);
  static Engine::Vector2Int GetTexSize(std::span<const std::uint8_t> fileData);
  static Engine::Vector2Int GetBlockSize(std::span<const std::uint8_t> fileData);
  static Format GetFormat(std::span<const std::uint8_t> fileData);
  static std::vector<std::uint8_t> GetImageData(std::span<const std::uint8_t> fileData);

  const ProgressData& Progress() const { return m_ProgressData; }
  std::size_t Pending() const { return m_Tasks.size(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Task {
    std::vector<std::uint8_t> fileData;
    TextureCallback onComplete;
  };
  std::deque<Task> m_Tasks;
  ProgressData m_ProgressData;

 public:
  LUMEVA_COMPONENT_DECLARE(AstcHeader);
};

}  // namespace Lumeva::Scripts::Album
