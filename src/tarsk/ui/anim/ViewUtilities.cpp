#include "tarsk/ui/anim/ViewUtilities.h"

namespace Tarsk {

void RankNumber::SetRankNum(int rank) {
  int r = std::max(rank, 0);
  for (auto& image : m_DigitSpriteRendererList) {
    if (image) {
      auto* parent = image->transform()->parent();
      if (parent) parent->sceneObject()->SetActive(r > 0);
      if (r > 0 && m_SpriteAtlas) image->setSprite(m_SpriteAtlas->GetSprite(Fenlow::StringExtensions::AsFormat(SpriteFormat, r % 10)));
    }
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

}  // namespace Tarsk
