/*
 * Implements small view helpers that work independently of one another: rank digits, a switched
 * pair of objects, jacket loading, a fixed mesh, copies of a template object and text trimming.
 * The jacket loader is the one piece of state outside the objects; all jackets share it, and a
 * static reset empties it.
 */
#include "tarsk/ui/anim/ViewUtilities.h"

#include "engine/templates/TemplateAssets.h"
#include "system/Statics.h"
#include "tarsk/ui/controls/ImageUtilities.h"

namespace Tarsk {

namespace {
// The loader is built on first use, so it does not depend on the order in which other statics are
// set up.
JacketImage::SpriteLoader& Loader() {
  static JacketImage::SpriteLoader loader;
  return loader;
}
System::StaticReset s_viewUtilitiesReset([] { Loader() = nullptr; });

void LoadFromTemplateAssets(const std::string& path, const Engine::Component*, System::Action<Engine::Sprite*> onLoaded) {
  onLoaded.Call(static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), path)));
}
}  // namespace

void JacketImage::SetSpriteLoader(SpriteLoader loader) { Loader() = std::move(loader); }

void JacketImage::Initialize(std::uint32_t musicId) {
  const std::uint64_t request = ++m_Request;
  Engine::Ref<JacketImage> self(this);
  const auto path = Fenlow::StringExtensions::AsFormat(kPathFormat, musicId);
  auto onLoaded = System::Action<Engine::Sprite*>([self, request](Engine::Sprite* sprite) {
    // If requests 1 and 2 overlap and 1 answers last, 1 no longer equals m_Request and is dropped.
    // A null sprite leaves the shown image as it is.
    if (!self || self->m_Request != request || sprite == nullptr) return;
    ImageExtensions::TrySetSprite(self->renderer, sprite);
  });
  if (Loader()) {
    Loader()(path, this, std::move(onLoaded));
  } else if (Engine::TemplateAssets::HasLoader(typeid(Engine::Sprite))) {
    LoadFromTemplateAssets(path, this, std::move(onLoaded));
  }
}

void FanLineRenderer::Start() {
  // The band never moves, so its vertices are laid once.
  m_Mesh.vertices = {{0.9f, 0, 19}, {0.1f, 0, 13}, {1.9f, 0, 19}, {1.1f, 0, 13}};
  m_Mesh.uv = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  // The two triangles share the edge from 1 to 2 and wind the same way round, so both face the
  // same side.
  m_Mesh.triangles = {0, 1, 2, 1, 3, 2};
  m_HasMesh = true;
}

void RankNumber::SetRankNum(int rank) {
  // For 105 on four images, r runs through 105, 10, 1 and 0: the images get 5, 0 and 1, and the
  // fourth is hidden. The inner zero shows because r is still 10 there. Digits beyond the last
  // image are not drawn.
  int r = std::max(rank, 0);
  for (auto& image : m_DigitSpriteRendererList) {
    if (image) {
      auto* parent = image->transform()->parent();
      if (parent) parent->sceneObject()->SetActive(r > 0);
      if (r > 0 && m_SpriteAtlas) image->setSprite(m_SpriteAtlas->GetSprite(Fenlow::StringExtensions::AsFormat(SpriteFormat, r % 10)));
    }
    // This stands outside the null check so that a missing image still uses up its digit and the
    // later ones keep their places.
    r /= 10;
  }
}

void OnOffSelector::Select(bool on) {
  if (m_On) m_On->SetActive(on);
  if (m_OFF) m_OFF->SetActive(!on);
}

Engine::SceneObject* Prefab::InstantiateToParent(Engine::Transform* parent, bool isWorldPositionStays) const {
  auto* copy = Instantiate();
  if (copy) copy->transform()->SetParent(parent, isWorldPositionStays);
  return copy;
}

std::string StringAppender::ToString() const {
  const auto end = mBuilder.find_last_not_of(" \t\r\n\v\f");
  return end == std::string::npos ? std::string() : mBuilder.substr(0, end + 1);
}

LUMEVA_COMPONENT_DEFINE(RankNumber, "RankNumber", m_SpriteAtlas, m_DigitSpriteRendererList);
LUMEVA_COMPONENT_DEFINE(OnOffSelector, "OnOffSelector", m_On, m_OFF);
LUMEVA_COMPONENT_DEFINE(JacketImage, "JacketImage", renderer);
LUMEVA_COMPONENT_DEFINE(LumevaAtlasCache, "LumevaAtlasCache", spriteSets);
LUMEVA_COMPONENT_DEFINE(FanLineRenderer, "FanLineRenderer", m_MeshMaterial);

}  // namespace Tarsk
