/*
 * Numbers every ask and hands that number to the callback, so an answer is used only while its ask
 * is still the newest.
 */
#include "engine/ui/LateBoundSprite.h"

#include "engine/SceneObject.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/ui/Image.h"

namespace Engine {

void LateBoundSprite::SetSprite(std::string atlasTag, std::string spriteName) {
  m_AtlasTag = std::move(atlasTag);
  m_SpriteName = std::move(spriteName);
  // Cleared even while disabled, so the next OnEnable asks for the new names.
  m_Asked = false;
  if (isActiveAndEnabled()) Ask();
}

void LateBoundSprite::OnEnable() {
  if (!m_Asked) Ask();
}

void LateBoundSprite::Ask() {
  m_Asked = true;
  // Reset before the request, because the answer can arrive inside RequestSprite.
  m_Answered = false;
  const std::uint64_t ask = ++m_Ask;
  if (m_AtlasTag.empty() || m_SpriteName.empty()) {  // names nothing: the image keeps its own sprite
    m_Answered = true;
    return;
  }
  Ref<LateBoundSprite> self(this);
  SpriteAtlasManager::RequestSprite(m_AtlasTag, m_SpriteName, [self, ask](Sprite* sprite) {
    if (!self || self->m_Ask != ask) return;
    self->m_Answered = true;
    if (auto* image = self->GetComponent<Image>()) image->setSprite(sprite);
  });
}

LUMEVA_COMPONENT_DEFINE(LateBoundSprite, "LateBoundSprite", m_AtlasTag, m_SpriteName);

}  // namespace Engine
