#include "lumeva/album/AstcHeader.h"

#include "engine/Log.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Lumeva::Scripts::Album {

namespace {

Engine::Ref<AstcHeader> s_astcInstance;
const System::StaticReset s_astcHeaderReset([] { s_astcInstance = nullptr; });

}  // namespace

bool AstcHeader::ProgressData::IsRuntime() const { return s_astcInstance && s_astcInstance->enabled(); }

AstcHeader* AstcHeader::Instance() { return s_astcInstance.Get(); }

void AstcHeader::Read(std::vector<std::uint8_t> fileData, TextureCallback onComplete) {
  AstcHeader* reader = Instance();
  if (reader == nullptr) throw System::InvalidOperationException("no ASTC reader is placed");
  reader->m_Tasks.push_back({std::move(fileData), std::move(onComplete)});
  ++reader->m_ProgressData.totalCount;
}

Engine::Texture2D* AstcHeader::GetTexture(std::span<const std::uint8_t> fileData) {
  Engine::Vector2Int size;
  auto pixels = AstcFile::Decode(fileData, size);
  if (!pixels) return nullptr;
  Engine::Texture2D* texture = Engine::Texture2D::Create(size.x, size.y);
  texture->SetPixels32(*pixels);
  texture->Apply();
  return texture;
}

void AstcHeader::Awake() { s_astcInstance = Engine::Ref<AstcHeader>(this); }

void AstcHeader::Update() {
  if (m_Tasks.empty()) {
    m_ProgressData = {};
    return;
  }
  Task task = std::move(m_Tasks.front());
  m_Tasks.pop_front();
  Engine::Texture2D* texture = nullptr;
  try {
    texture = GetTexture(task.fileData);
  } catch (const std::exception& error) {
    Engine::Log::Warning(std::string("AstcHeader: a picture could not be decoded: ") + error.what());
  }
  ++m_ProgressData.processedCount;
  task.onComplete.Call(texture);
}

void AstcHeader::OnDestroy() {
  // Every queued request still ends: with no texture.
  auto tasks = std::move(m_Tasks);
  m_Tasks.clear();
  for (auto& task : tasks) task.onComplete.Call(nullptr);
  if (s_astcInstance.Get() == this) s_astcInstance = nullptr;
}

LUMEVA_COMPONENT_DEFINE(AstcHeader, "Lumeva.Scripts.Album.AstcHeader");

}  // namespace Lumeva::Scripts::Album
