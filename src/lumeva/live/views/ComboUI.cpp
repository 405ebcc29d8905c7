#include "lumeva/live/views/ComboUI.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva::Scenes::Live {

namespace {
Engine::Sprite* At(const std::vector<Engine::Ref<Engine::Sprite>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

int ComboNumber::Style(std::int32_t combo) {
  if (combo <= 50) return 1;
  if (combo <= 100) return 2;
  return std::min(kStyleCount, static_cast<int>((combo - 1) / 100) + 2);
}

void ComboNumber::Init() { m_DigitBuffer.assign(m_DigitSpriteRendererList.size(), -1); }

void ComboNumber::SetCombo(std::int32_t combo) {
  m_Style = Style(combo);
  const auto style = static_cast<std::size_t>(m_Style - 1);
  if (m_TitleSpriteRenderer) {
    if (Engine::Sprite* title = At(m_LiveSpriteAtlas, style)) m_TitleSpriteRenderer->setSprite(title);
  }
  if (m_DigitBuffer.size() != m_DigitSpriteRendererList.size()) Init();
  std::int32_t v = std::max(combo, 0);
  for (std::size_t i = 0; i < m_DigitSpriteRendererList.size(); ++i) {
    Engine::Image* digit = m_DigitSpriteRendererList[i].Get();
    const bool on = v > 0;
    m_DigitBuffer[i] = on ? v % 10 : -1;
    if (digit) {
      if (digit->sceneObject()->activeSelf() != on) digit->sceneObject()->SetActive(on);
      if (Engine::Sprite* s = on ? At(m_SpriteAtlas, style * 10 + static_cast<std::size_t>(v % 10)) : nullptr) digit->setSprite(s);
    }
    v /= 10;
  }
  if (m_DigitWidth <= 0.0f) return;
  std::size_t shown = 0;
  while (shown < m_DigitBuffer.size() && m_DigitBuffer[shown] >= 0) ++shown;
  for (std::size_t i = 0; i < shown; ++i) {
    Engine::Image* digit = m_DigitSpriteRendererList[i].Get();
    if (!digit) continue;
    auto* rect = static_cast<Engine::RectTransform*>(digit->transform());
    Engine::Vector2 p = rect->anchoredPosition();
    p.x = m_DigitWidth * (static_cast<float>(shown - 1) * 0.5f - static_cast<float>(i));
    rect->setAnchoredPosition(p);
  }
}

int ComboNumber::ShownDigit(std::size_t i) const { return i < m_DigitBuffer.size() ? m_DigitBuffer[i] : -1; }

void ComboNumber::SetVisible(bool visible) {
  if (m_TitleSpriteRenderer) m_TitleSpriteRenderer->setEnabled(visible);
  for (auto& d : m_DigitSpriteRendererList)
    if (d) d->setEnabled(visible);
}

void ComboUI::Init() {
  if (m_NormalNumber) m_NormalNumber->Init();
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  // Without a size option the pop eases back to the display's own size.
  m_SizeScale = baseScale;
  Deactivate();
}

void ComboUI::Play(std::int32_t combo, float liveTime) {
  m_Shown = true;
  if (m_NormalNumber) {
    m_NormalNumber->SetVisible(true);
    m_NormalNumber->SetCombo(combo);
  }
  m_PlayedAt = liveTime;
  Step(liveTime);
}

void ComboUI::Deactivate() {
  m_Shown = false;
  m_PlayedAt = -1.0f;
  if (m_NormalNumber) m_NormalNumber->SetVisible(false);
}

void ComboUI::Step(float liveTime) {
  if (m_PlayedAt < 0.0f) return;
  // A pop that eases back to the display's size over the pop time.
  const float k = std::clamp((liveTime - m_PlayedAt) / m_PopSeconds, 0.0f, 1.0f);
  const float pop = m_PopScale + (1.0f - m_PopScale) * k;
  transform()->setLocalScale(m_SizeScale * pop);
  if (k >= 1.0f) m_PlayedAt = -1.0f;
}

void ComboUI::SetSize(float size) {
  if (baseScale == Engine::Vector3{}) baseScale = transform()->localScale();
  m_SizeScale = baseScale * (size / 100.0f);
  transform()->setLocalScale(m_SizeScale);
}

void ComboUI::SetTransparent(float t) {
  const float a = std::clamp(t, 0.0f, 1.0f);
  auto tint = [a](Engine::Image* image) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = a;
    image->setColor(c);
  };
  for (Engine::Image* image : sceneObject()->GetComponentsInChildren<Engine::Image>(true)) tint(image);
}

LUMEVA_COMPONENT_DEFINE(ComboNumber, "Lumeva.Scenes.Live.ComboNumber", m_SpriteAtlas, m_LiveSpriteAtlas, m_TitleSpriteRenderer,
                        m_DigitSpriteRendererList, m_DigitWidth);
LUMEVA_COMPONENT_DEFINE(ComboUI, "Lumeva.Scenes.Live.ComboUI", m_NormalNumber, m_PopSeconds, m_PopScale);

}  // namespace Lumeva::Scenes::Live
