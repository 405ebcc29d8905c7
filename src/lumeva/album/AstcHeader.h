#pragma once
// AstcHeader: turns .astc picture files into textures (the file format is AstcFile's). The
// engine's textures hold plain RGBA pixels and take no compressed block data, so the blocks are
// decoded on the processor before the upload.
// Requests are queued and served one per frame by the shared reader component, so a page of
// many pictures spreads its decoding over several frames.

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
#include "lumeva/album/files/AstcFile.h"
#include "system/Delegate.h"

namespace Lumeva::Scripts::Album {

class AstcHeader : public Engine::Behaviour {
 public:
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

  // A texture made from the file, or none (AstcFile::Decode says when).
  static Engine::Texture2D* GetTexture(std::span<const std::uint8_t> fileData);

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
